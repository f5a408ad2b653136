/*
 * Loads models by file name through a cache that holds a reference to each. A failed read is not
 * cached, so the next request tries the file again. Each successful load also hands the director
 * the function that later drops unused models.
 */
#include "engine/three_d/model.h"

#include <string>

#include "engine/io/files.h"
#include "engine/scene/kept_by_rule.h"
#include "engine/three_d/gltf_reader.h"
#include "engine/three_d/skin.h"

namespace engine {

namespace {

KeptByTheRule<RefPtr<Model>>& loaded() {
  static auto* models = new KeptByTheRule<RefPtr<Model>>;
  return *models;
}

}  // namespace

size_t Model::loadedBytes() {
  size_t sum = 0;
  loaded().forEach([&sum](const RefPtr<Model>& model) { sum += model->mesh().bytes(); });
  return sum;
}

void Model::letGoOfUnused(unsigned long askedSince) {
  // The cache's own reference counts as one, so a count above 1 means that something else holds
  // the model.
  loaded().letGoUnless([](const RefPtr<Model>& model) { return model->referenceCount() > 1; },
                       askedSince);
}

Model* Model::load(std::string_view file) {
  if (RefPtr<Model>* kept = loaded().find(file)) return *kept;
  const std::optional<std::string> bytes = files::read(file);
  Model* model = bytes ? readGltf(*bytes, std::string(file)) : nullptr;
  if (!model) return nullptr;
  loaded().keep(std::string(file), model);
  director().keepByTheRule(letGoOfUnused);
  return model;
}

Model::Model(Mesh* mesh, const Mat4& transform, std::unique_ptr<Skin> skin)
    : mesh_(mesh), transform_(transform), skin_(std::move(skin)) {}

// Defined here because the header only declares `Skin`, and deleting one needs its full type.
Model::~Model() = default;

bool Model::hasAnimation() const { return skin_ && skin_->isAnimated(); }

}  // namespace engine
