/*
 * Keeps a mesh's vertices and indices in memory, measures their box, and copies them to GL buffers
 * when these are first asked for in a context. The copy in memory stays, since a new context needs
 * another upload and `triangles` reads it. Drawing goes through bind, one indexed draw and unbind,
 * in that order.
 */
#include "engine/three_d/mesh.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/gl_context.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

void include(Box3D& box, Vec3 point) {
  const auto widen = [&](float Vec3::*axis) {
    box.lowest.*axis = std::min(box.lowest.*axis, point.*axis);
    box.highest.*axis = std::max(box.highest.*axis, point.*axis);
  };
  for (float Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) widen(axis);
}

// Leaves the new buffer bound to its target, so asking for a buffer name can change GL's bindings
// when it leads to an upload.
template <class T>
GLuint makeBuffer(GLenum target, const std::vector<T>& contents) {
  GLuint name = 0;
  glGenBuffers(1, &name);
  glBindBuffer(target, name);
  glBufferData(target, std::span(contents).size_bytes(), contents.data(), GL_STATIC_DRAW);
  return name;
}

// A location is an index into the list of names, whose null entry ends the loop.
void disableAttributes() {
  for (GLuint i = 0; kVertexAttributeNames[i]; ++i) glDisableVertexAttribArray(i);
}

}  // namespace

float Box3D::diagonal() const {
  const Vec3 size = highest - lowest;
  return std::hypot(size.x, size.y, size.z);
}

// Moves the centre as a point and sums the absolute matrix entries times the half sizes, which
// spares transforming eight corners. Half sizes of 2, 1 and 1 after a quarter turn about z reach 0
// * 2 + 1 * 1 = 1 along x and 2 along y.
Box3D Box3D::transformed(const Mat4& transform) const {
  const Vec3 centre = transform.transform((lowest + highest) * 0.5f);
  const Vec3 half = (highest - lowest) * 0.5f;
  const auto reach = [&](int row) {
    const float* m = transform.m + row;
    return std::abs(m[0]) * half.x + std::abs(m[4]) * half.y + std::abs(m[8]) * half.z;
  };
  const Vec3 extent{reach(0), reach(1), reach(2)};
  return {centre - extent, centre + extent};
}

Mesh::Mesh(std::vector<VertexAttribute> attributes, std::vector<float> vertices,
           std::vector<uint16_t> indices, Texture* texture)
    : attributes_(std::move(attributes)),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      texture_(texture ? texture : &Texture::white()) {
  // The sum must be complete before `position` is called, which steps through the floats by it.
  for (const VertexAttribute& attribute : attributes_) floatsPerVertex_ += attribute.components;
  if (vertices_.empty()) return;
  // Starts from the first vertex, as a box starting at zero would always take in the origin.
  // Without vertices the box stays as it was default-made.
  bounds_ = {position(0), position(0)};
  for (size_t i = 1; i * floatsPerVertex_ < vertices_.size(); ++i) include(bounds_, position(i));
}

Mesh::~Mesh() {
  // Buffers go with their context. In a newer one the same names could belong to other buffers, so
  // they are deleted only in the context that made them.
  if (context_ == 0 || context_ != gl::context()) return;
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

Vec3 Mesh::position(size_t vertex) const {
  const float* start = &vertices_[vertex * floatsPerVertex_];
  return {start[0], start[1], start[2]};
}

std::vector<Vec3> Mesh::triangles() const {
  std::vector<Vec3> corners;
  corners.reserve(indices_.size());
  for (const uint16_t index : indices_) corners.push_back(position(index));
  return corners;
}

void Mesh::upload() {
  context_ = gl::context();
  vertexBuffer_ = makeBuffer(GL_ARRAY_BUFFER, vertices_);
  indexBuffer_ = makeBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

unsigned Mesh::vertexBuffer() {
  if (context_ != gl::context()) upload();
  return vertexBuffer_;
}

unsigned Mesh::indexBuffer() {
  if (context_ != gl::context()) upload();
  return indexBuffer_;
}

void Mesh::bind() {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer());
  resetAttributes();

  size_t offset = 0;
  for (const VertexAttribute& attribute : attributes_) {
    // The usage's number is the location, matching the order of the attribute names. Position,
    // normal and uv start at bytes 0, 12 and 24 of a 32-byte vertex.
    const auto location = static_cast<GLuint>(attribute.usage);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.components, GL_FLOAT, GL_FALSE,
                          floatsPerVertex_ * sizeof(float), reinterpret_cast<const void*>(offset));
    offset += attribute.components * sizeof(float);
  }
}

void Mesh::drawIndices() const {
  // With an index buffer bound, the null pointer means offset 0 in it, so `bind` has to come
  // first.
  glDrawElements(GL_TRIANGLES, indices_.size(), GL_UNSIGNED_SHORT, nullptr);
}

void Mesh::unbind() {
  disableAttributes();
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// GL reads these fixed values only while an attribute's array is disabled. They belong to the
// context, not the mesh, so they are set anew each time.
void Mesh::resetAttributes() {
  disableAttributes();
  glVertexAttrib3f(static_cast<GLuint>(VertexUsage::Normal), 0, 0, 1);
  glVertexAttrib4f(static_cast<GLuint>(VertexUsage::Joints), 0, 0, 0, 0);
  glVertexAttrib4f(static_cast<GLuint>(VertexUsage::Weights), 1, 0, 0, 0);
}

}  // namespace engine
