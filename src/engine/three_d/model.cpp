#include "engine/three_d/model.h"

#include <map>
#include <string>

#include "engine/io/files.h"
#include "engine/three_d/gltf_reader.h"
#include "engine/three_d/skin.h"

namespace engine {

namespace {

std::map<std::string, RefPtr<Model>, std::less<>>& loaded() {
  static auto* models = new std::map<std::string, RefPtr<Model>, std::less<>>;
  return *models;
}

}  // namespace

size_t Model::loadedBytes() {
  size_t sum = 0;
  for (const auto& [file, model] : loaded()) sum += model->mesh().bytes();
  return sum;
}

Model* Model::load(std::string_view file) {
  auto* cache = &loaded();
  if (const auto found = cache->find(file); found != cache->end()) return found->second;
  const std::optional<std::string> bytes = files::read(file);
  Model* model = bytes ? readGltf(*bytes, std::string(file)) : nullptr;
  if (model) cache->emplace(file, model);
  return model;
}

Model::Model(Mesh* mesh, const Mat4& transform, std::unique_ptr<Skin> skin)
    : mesh_(mesh), transform_(transform), skin_(std::move(skin)) {}

Model::~Model() = default;

bool Model::hasAnimation() const { return skin_ && skin_->isAnimated(); }

}  // namespace engine
