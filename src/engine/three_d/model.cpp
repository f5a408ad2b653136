#include "engine/three_d/model.h"

#include <map>
#include <string>

#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/three_d/gltf_reader.h"
#include "engine/three_d/skin.h"

namespace engine {

namespace {

struct Kept {
  RefPtr<Model> model;
  /// The director's frame in which it was last asked for.
  unsigned long asked = 0;
};

std::map<std::string, Kept, std::less<>>& loaded() {
  static auto* models = new std::map<std::string, Kept, std::less<>>;
  return *models;
}

}  // namespace

size_t Model::loadedBytes() {
  size_t sum = 0;
  for (const auto& [file, kept] : loaded()) sum += kept.model->mesh().bytes();
  return sum;
}

void Model::letGoOfUnused(unsigned long askedSince) {
  std::erase_if(loaded(), [askedSince](const auto& entry) {
    const Kept& kept = entry.second;
    return kept.model->referenceCount() == 1 && kept.asked < askedSince;
  });
}

Model* Model::load(std::string_view file) {
  auto* cache = &loaded();
  const unsigned long now = director().frameNumber();
  if (const auto found = cache->find(file); found != cache->end()) {
    found->second.asked = now;
    return found->second.model;
  }
  const std::optional<std::string> bytes = files::read(file);
  Model* model = bytes ? readGltf(*bytes, std::string(file)) : nullptr;
  if (!model) return nullptr;
  cache->emplace(file, Kept{model, now});
  director().keepByTheRule(letGoOfUnused);
  return model;
}

Model::Model(Mesh* mesh, const Mat4& transform, std::unique_ptr<Skin> skin)
    : mesh_(mesh), transform_(transform), skin_(std::move(skin)) {}

Model::~Model() = default;

bool Model::hasAnimation() const { return skin_ && skin_->isAnimated(); }

}  // namespace engine
