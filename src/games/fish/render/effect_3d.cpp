#include "games/fish/render/effect_3d.h"

#include "engine/scene/director.h"
#include "engine/three_d/program.h"

Effect3D::Effect3D(const char* vertexShaderFile, const char* fragmentShaderFile)
    : rendererRecreated_(engine::director().events().subscribe(
          engine::kRendererRecreatedEvent, [this, vertexShaderFile, fragmentShaderFile] {
            if (programState_)
              programState_->program().reload(vertexShaderFile, fragmentShaderFile);
          })) {}
