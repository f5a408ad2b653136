/*
 * Saves a picture of the running scene and opens the share menu with that picture or with a link.
 * CapturePhotos has to succeed before SharePhotos has a current file to offer, as both use one
 * fixed path. Each share goes through ShowMenu, which also registers the handler for the result.
 */
#include "platform/share.h"

#include "build_settings.h"
#include "core/main_event_post.h"
#include "engine/io/files.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "net/game_connect.h"
#include "platform/host.h"

namespace {

constexpr char kPictureType[] = "1";
constexpr char kLinkType[] = "2";

std::string PicturePath() { return engine::files::writablePath() + "winChips.jpg"; }

void shareResultHandler(ShareState state, SharePlatform platform) {
  // A state outside the three known ones matches neither branch and changes nothing.
  if (state == ShareState::Failure || state == ShareState::Cancelled) {
    CGameConnect::CreateInstance()->SetTempConnect(false);
  } else if (state == ShareState::Success &&
             (platform == SharePlatform::QqZone || platform == SharePlatform::WeChatTimeline)) {
    PostMainEvent(MainEvent::TempConnectOver);
  }
}

void ShowMenu(const char* type, const std::string& image) {
  // Without a sharing layer no menu opens, so no result is reported either.
  if (!g_sharingLayer) return;
  g_sharingLayer->showShareMenu({.content = {{"title", "Tivra-中文首创赛事级捕鱼手游"},
                                             {"content", "我去～这游戏真送礼品～乐坏宝宝了～"},
                                             {"image", image},
                                             {"url", build_settings::kSharedPage},
                                             {"type", type}},
                                 .x = 100,
                                 .y = 100,
                                 .arrowDirection = 4,
                                 .onResult = shareResultHandler});
}

}  // namespace

void CShare::ShareUrl() { ShowMenu(kLinkType, build_settings::kSharedIcon); }

void CShare::SharePhotos() { ShowMenu(kPictureType, PicturePath()); }

void CShare::CapturePhotos() {
  engine::Scene* scene = engine::director().runningScene();
  engine::RenderTexture picture(engine::director().designSize());
  // Evaluated left to right: only a rendered scene is saved, and the event is posted only once the
  // file has been written.
  if (scene && picture.render(*scene) && picture.saveToFile(PicturePath())) {
    PostMainEvent(MainEvent::SharePhoto);
  }
}
