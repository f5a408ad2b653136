#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Texture;

/// A shader program for meshes, from two packaged files. It is linked when it is first used in a GL
/// context, and deleted when no frame has used it for a while (`gl::kProgramKeptUnusedSeconds`).
/// Besides the standard attributes (mesh.h) it may declare the built-in uniforms `mat4 u_model`,
/// `mat4 u_viewProjection` and `float u_time` (seconds, starting again at 1000).
class Program : public Ref {
 public:
  /// The program cached under `key`, made from the files when there is none.
  static Program& cached(std::string_view key, std::string_view vertexFile,
                         std::string_view fragmentFile);
  /// Draws a skinned mesh with "u_texture", tinted by "u_color".
  static Program& standard();

  Program(std::string_view vertexFile, std::string_view fragmentFile);

  /// Takes its sources from these files from now on, and is linked again.
  void reload(std::string_view vertexFile, std::string_view fragmentFile);

  /// Makes it GL's current program. False when it does not compile: then nothing may be drawn.
  [[nodiscard]] bool use();
  /// Whether it holds a linked program in the current context.
  bool isLinked() const;

  // For the program in use.

  void setBuiltInUniforms(const Mat4& modelTransform);
  void setUniform(std::string_view name, float value);
  /// A vec4, or an array of them.
  void setUniform(std::string_view name, std::span<const float> vectors);
  void setSampler(std::string_view name, int textureUnit);

 protected:
  ~Program() override;

 private:
  void discard();
  int location(std::string_view uniform);
  /// Deletes the GL programs of those gone unused.
  static void deleteUnused();

  std::string vertexSource_;
  std::string fragmentSource_;
  int context_ = 0;
  unsigned name_ = 0;
  double lastUsed_ = 0;
  std::map<std::string, int, std::less<>> locations_;
};

/// A program with values for its uniforms. Setting them needs no GL context.
class ProgramState : public Ref {
 public:
  explicit ProgramState(Program& program) : program_(&program) {}

  Program& program() const { return *program_; }
  void setUniform(const std::string& name, std::array<float, 4> vector) { vectors_[name] = vector; }
  void setTexture(const std::string& name, Texture& texture);

  /// Where a vertex holds the attribute of that standard name (mesh.h), in the vertex buffer that
  /// is bound when the attributes are.
  void setVertexAttribPointer(std::string_view name, int components, unsigned type, bool normalised,
                              int stride, size_t offset);
  /// Points the attributes at the bound vertex buffer. Those without a pointer read the values
  /// that `Mesh::resetAttributes` gives them.
  void bindVertexAttributes() const;

  /// Uses the program with these values and the built-in ones. False as for `Program::use`.
  [[nodiscard]] bool apply(const Mat4& modelTransform);

 private:
  struct AttributePointer {
    int components;
    unsigned type;
    bool normalised;
    int stride;
    size_t offset;
  };

  RefPtr<Program> program_;
  std::map<unsigned, AttributePointer> attributes_;
  std::map<std::string, std::array<float, 4>> vectors_;
  std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
