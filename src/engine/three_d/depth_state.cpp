/*
 * Snapshots the GL context's depth test, write mask and comparison, so that restore() can put them
 * back after enableDepth() or other calls.
 */
#include "engine/three_d/depth_state.h"

#include <GLES2/gl2.h>

namespace engine {

DepthState DepthState::current() {
  GLboolean write = GL_FALSE;
  GLint function = GL_LESS;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &write);
  glGetIntegerv(GL_DEPTH_FUNC, &function);
  return {.test = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE,
          .write = write == GL_TRUE,
          .function = static_cast<unsigned>(function)};
}

void DepthState::restore() const {
  (test ? glEnable : glDisable)(GL_DEPTH_TEST);
  glDepthFunc(function);
  glDepthMask(write);
}

void enableDepth() {
  glDisable(GL_CULL_FACE);
  // The mask governs glClear too: while it is off, depth cannot be cleared.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
