/*
 * Puts a frame buffer of its own in place of the window's, draws a node's tree into it with a
 * separate `Renderer`, and copies the pixels into an image. `FrameBuffer` binds itself when made
 * and gives way when destroyed, so drawing and reading must happen during its life.
 */
#include "engine/render/render_texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

/// Takes the place of the window's frame buffer for as long as it lives.
class FrameBuffer {
 public:
  FrameBuffer(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    color_ = attach(GL_RGBA8_OES, GL_COLOR_ATTACHMENT0);
    depth_ = attach(gl::kDepthFormat, GL_DEPTH_ATTACHMENT);
  }
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;

  ~FrameBuffer() {
    // Deleting the bound frame buffer makes GL bind 0 again, the window's.
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
  }

  static bool complete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  Image read() const {
    Image image(width_, height_);
    // GL counts rows from the bottom.
    for (int y = 0; y < height_; ++y) {
      // In an image 4 rows high, row 0 is read from GL's row 3.
      glReadPixels(0, height_ - 1 - y, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, y));
    }
    return image;
  }

 private:
  GLuint attach(GLenum format, GLenum attachment) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
  }

  int width_;
  int height_;
  GLuint name_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace

bool RenderTexture::render(Node& node) {
  if (gl::context() == 0) return false;
  const FrameBuffer target(static_cast<int>(size_.width), static_cast<int>(size_.height));
  if (!FrameBuffer::complete()) return false;

  const Camera& camera = director().camera();
  const Camera::Scope scope(camera);
  Renderer renderer;
  renderer.begin(camera, size_.width / camera.designSize().width);
  // The parent's transform puts the node where it stands in the scene, not at the origin.
  node.visit(renderer, node.parent() ? node.parent()->worldTransform() : Mat4{}, true);
  // Must come after the visit, which collects the pictures, and before rasterising, which would
  // draw those still being read as clear.
  renderer.awaitPictures();
  renderer.rasterise({{}, size_});
  image_ = target.read();
  return true;
}

}  // namespace engine
