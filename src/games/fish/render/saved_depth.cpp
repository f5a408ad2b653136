/*
 * Takes down GL's depth settings and puts them back: Read comes before DepthForModels, Restore
 * after the drawing.
 */
#include "games/fish/render/saved_depth.h"

#include <GLES2/gl2.h>

namespace fish {

SavedDepth SavedDepth::Read() {
  GLboolean write = GL_FALSE;
  GLint function = GL_LESS;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &write);
  glGetIntegerv(GL_DEPTH_FUNC, &function);
  return {.test = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE,
          .write = write == GL_TRUE,
          .function = static_cast<unsigned>(function)};
}

void SavedDepth::Restore() const {
  // Only the off states need a call, since DepthForModels has left testing and writing on.
  if (!test) glDisable(GL_DEPTH_TEST);
  glDepthFunc(function);
  if (!write) glDepthMask(GL_FALSE);
}

void DepthForModels() {
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace fish
