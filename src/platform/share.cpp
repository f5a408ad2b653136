#include "platform/share.h"

#include "core/main_event_post.h"
#include "engine/io/files.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace {

std::string PicturePath() { return engine::files::writablePath() + "winChips.jpg"; }

}  // namespace

void CShare::CapturePhotos() {
  engine::Scene* scene = engine::director().runningScene();
  engine::RenderTexture picture(engine::director().designSize());
  if (scene && picture.render(*scene) && picture.saveToFile(PicturePath())) {
    PostMainEvent(MainEvent::SharePhoto);
  }
}
