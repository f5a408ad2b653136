#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Texture;

/// An upright box between two corners.
struct Box3D {
  Vec3 lowest;
  Vec3 highest;

  float diagonal() const;
  /// The upright box around the transformed one.
  Box3D transformed(const Mat4& transform) const;
};

/// What a vertex may hold, and the standard names under which a program finds it.
enum class VertexUsage { Position, Normal, Uv, Joints, Weights };
inline constexpr const char* kVertexAttributeNames[] = {"a_position", "a_normal",  "a_uv",
                                                        "a_joints",   "a_weights", nullptr};

/// So many floats of a vertex.
struct VertexAttribute {
  VertexUsage usage;
  int components;
};

/// Indexed triangles with one texture. Needs no GL context until it is first bound.
class Mesh : public Ref {
 public:
  /// Each vertex holds the attributes in their order, the position first. A null texture is white.
  Mesh(std::vector<VertexAttribute> attributes, std::vector<float> vertices,
       std::vector<uint16_t> indices, Texture* texture);

  Texture& texture() const { return *texture_; }
  /// Around the vertices at rest.
  const Box3D& bounds() const { return bounds_; }
  /// Three corners for each triangle.
  std::vector<Vec3> triangles() const;

  /// In the order in which each vertex holds them.
  const std::vector<VertexAttribute>& attributes() const { return attributes_; }
  /// Of one vertex, in bytes.
  int vertexSize() const { return static_cast<int>(floatsPerVertex_ * sizeof(float)); }
  /// Of 16 bits each, three for each triangle.
  int indexCount() const { return static_cast<int>(indices_.size()); }
  /// What it holds of vertices and indices.
  size_t bytes() const {
    return vertices_.size() * sizeof(float) + indices_.size() * sizeof(uint16_t);
  }
  /// The GL names of the buffers in the current context, which are uploaded first where needed.
  unsigned vertexBuffer();
  unsigned indexBuffer();

  /// Binds the vertex and the index buffer, uploading them first in a new context, and points the
  /// standard attributes at the vertices.
  void bind();
  /// One indexed draw with what is bound.
  void drawIndices() const;
  /// Leaves no buffer bound and no attribute enabled, as a command must.
  static void unbind();
  /// Disables every standard attribute, and gives those that a mesh may lack the values that it
  /// then reads: it faces the viewer and hangs on the first joint.
  static void resetAttributes();

 protected:
  ~Mesh() override;

 private:
  Vec3 position(size_t vertex) const;
  void upload();

  std::vector<VertexAttribute> attributes_;
  size_t floatsPerVertex_ = 0;
  std::vector<float> vertices_;
  std::vector<uint16_t> indices_;
  RefPtr<Texture> texture_;
  Box3D bounds_;
  int context_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
};

}  // namespace engine
