#pragma once

#include <memory>
#include <string_view>

#include "engine/three_d/mesh.h"

namespace engine {

class Skin;

/// What a model file holds, shared by all its sprites. The file is binary glTF, whatever its name
/// says; its first mesh is read, with that mesh's skin and the first animation. UI thread only.
class Model : public Ref {
 public:
  /// Read once and kept while a node holds it, or until the engine lets go of what a new scene
  /// does not use (see `Director::keepByTheRule`); then read again when next asked for. Null when
  /// the file is missing (a miss) or is no model (a console line).
  static Model* load(std::string_view file);

  Model(Mesh* mesh, const Mat4& transform, std::unique_ptr<Skin> skin);

  Mesh& mesh() const { return *mesh_; }
  /// Where the file places its mesh.
  const Mat4& transform() const { return transform_; }
  /// Null for a rigid model.
  const Skin* skin() const { return skin_.get(); }
  bool hasAnimation() const;

  /// What the models kept hold of vertices and indices, in bytes.
  static size_t loadedBytes();
  /// Lets go of the models that nothing else holds and that nobody has asked for since that frame.
  static void letGoOfUnused(unsigned long askedSince);

 protected:
  ~Model() override;

 private:
  RefPtr<Mesh> mesh_;
  Mat4 transform_;
  std::unique_ptr<Skin> skin_;
};

}  // namespace engine
