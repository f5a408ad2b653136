/*
 * Holds what the shader effects share: reloading the program once the renderer is recreated, and
 * describing a mesh's vertices to it.
 */
#include "games/fish/render/effect_3d.h"

#include <GLES2/gl2.h>

#include "engine/scene/director.h"
#include "engine/three_d/mesh.h"
#include "engine/three_d/program.h"

// The callback keeps the two pointers, not the text, so the file names must outlive the effect.
Effect3D::Effect3D(const char* vertexShaderFile, const char* fragmentShaderFile)
    : rendererRecreated_(engine::director().events().subscribe(
          engine::kRendererRecreatedEvent, [this, vertexShaderFile, fragmentShaderFile] {
            if (programState_)
              programState_->program().reload(vertexShaderFile, fragmentShaderFile);
          })) {}

void Effect3D::PointAttributesAt(const engine::Mesh& mesh) {
  size_t offset = 0;
  for (const engine::VertexAttribute& attribute : mesh.attributes()) {
    programState_->setVertexAttribPointer(
        engine::kVertexAttributeNames[static_cast<int>(attribute.usage)], attribute.components,
        GL_FLOAT, false, mesh.vertexSize(), offset);
    // Attributes lie packed in their listed order: after one of three floats, the next begins at
    // byte 12.
    offset += attribute.components * sizeof(float);
  }
}
