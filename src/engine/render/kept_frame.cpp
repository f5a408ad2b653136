/*
 * Draws frames into a colour texture and copies it to the window, by a blit on GL ES 3 and with a
 * textured rectangle otherwise. A frame goes through bind, the caller's drawing, then show. Since
 * bind makes whatever is missing, the GL objects appear on first use and again after a change of
 * size or context. The context number noted there decides whether old GL names are deleted or
 * merely forgotten.
 */
#include "engine/render/kept_frame.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/render/gl_context.h"

namespace engine {
namespace {

constexpr char kVertexShader[] = R"(
attribute vec2 a_corner;
varying vec2 v_uv;

void main() {
  v_uv = a_corner;
  gl_Position = vec4(a_corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Every texel lands on its own pixel, which takes full precision across a wide frame.
constexpr char kFragmentShader[] = R"(
uniform sampler2D u_frame;
varying vec2 v_uv;

void main() { gl_FragColor = texture2D(u_frame, v_uv); }
)";

// Place 0 gives a_corner location 0, the attribute that show enables and points at the corners.
constexpr const char* kAttributes[] = {"a_corner", nullptr};

}  // namespace

KeptFrame::~KeptFrame() { release(); }

void KeptFrame::release() {
  // The picture goes first, as its own check still needs context_, which is cleared below.
  releasePicture();
  if (context_ != 0 && context_ == gl::context()) {
    glDeleteProgram(program_);
    glDeleteBuffers(1, &corners_);
  }
  program_ = corners_ = 0;
  context_ = 0;
}

void KeptFrame::releasePicture() {
  // Names from a context that is gone are only zeroed: in the present one the same numbers may
  // belong to other objects.
  if (context_ != 0 && context_ == gl::context()) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &depth_);
  }
  framebuffer_ = texture_ = depth_ = 0;
  size_ = {};
  holdsFrame_ = false;
}

// Needs the kept framebuffer bound and size_ set, so that the depth buffer matches the texture's
// size.
void KeptFrame::attachDepth(bool withDepth) {
  if (withDepth == (depth_ != 0)) return;
  if (withDepth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, gl::kDepthFormat, static_cast<GLsizei>(size_.width),
                          static_cast<GLsizei>(size_.height));
  } else {
    glDeleteRenderbuffers(1, &depth_);
    depth_ = 0;
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

bool KeptFrame::bind(Size pixels, bool withDepth, bool& holdsFrame) {
  if (context_ != gl::context()) release();
  if (size_ != pixels) releasePicture();
  if (context_ == 0) {
    context_ = gl::context();
    blits_ = gl::isGles3();
  }
  if (!blits_ && program_ == 0) {
    program_ = gl::buildProgram(kVertexShader,
                                std::string(gl::kFragmentPrecision) + kFragmentShader, kAttributes);
    constexpr float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  }
  if (texture_ == 0) {
    size_ = pixels;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixels.width),
                 static_cast<GLsizei>(pixels.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture lacks, and plain GL ES 2
    // samples sizes that are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  attachDepth(withDepth);
  const bool ready = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!ready) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The caller learns of the previous frame, while the flag is already set for the one it is about
  // to draw. A new texture thus reports false at first, and true at the next bind of the same size
  // unless forget comes between.
  holdsFrame = ready && holdsFrame_;
  holdsFrame_ = ready;
  return ready;
}

void KeptFrame::show(const Rect& viewport) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A scissor left on would confine both the clear and the copy.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (blits_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    const auto width = static_cast<GLint>(size_.width);
    const auto height = static_cast<GLint>(size_.height);
    const auto left = static_cast<GLint>(viewport.left());
    const auto bottom = static_cast<GLint>(viewport.bottom());
    // Copied pixel for pixel, from the viewport's corner: a picture 800 wide with left at 40 fills
    // columns 40 up to 840.
    glBlitFramebuffer(0, 0, width, height, left, bottom, left + width, bottom + height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return;
  }
  glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
  glDisable(GL_BLEND);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glUniform1i(glGetUniformLocation(program_, "u_frame"), 0);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisableVertexAttribArray(0);
}

}  // namespace engine
