/*
 * Builds clipping nodes from the compiled options of a layout. Registration at load time hands the
 * engine createInstance, which makes the one reader on first need; createNodeWithFlatBuffers then
 * verifies the bytes, applies the general node options and lets setPropsWithFlatBuffers add the
 * stencil.
 */
#include "ui/clipping/clipping_node_reader.h"

#include <memory>

#include "engine/render/clipping_node.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"

namespace {

std::unique_ptr<ClippingNodeReader> instance;

[[maybe_unused]] const bool kRegistered = [] {
  engine::registerNodeReader(kClippingNodeReader, &ClippingNodeReader::createInstance);
  return true;
}();

}  // namespace

ClippingNodeReader* ClippingNodeReader::getInstance() {
  if (!instance) instance = std::make_unique<ClippingNodeReader>();
  return instance.get();
}

// Pointers that getInstance gave out earlier dangle after this. The registration keeps working,
// since the next createInstance makes a new reader.
void ClippingNodeReader::destroyInstance() { instance.reset(); }

void ClippingNodeReader::setPropsWithFlatBuffers(engine::ClippingNode& node,
                                                 const ClippingNodeOption& options) const {
  const ResourceData& file = *options.file_data();
  const std::string path = flatbuffers::GetString(file.path());
  auto* stencil = engine::create<engine::Sprite>();
  stencil->setFrame(file.resource_type() == ResourceType::File ? engine::pictures().picture(path)
                                                               : engine::pictures().frame(path));
  stencil->setAnchor({0, 0});
  node.setAlphaThreshold(options.alpha_threshold());
  node.setStencil(stencil);
  // Runs after applyNodeOptions, so the stencil's size has the last word over any size set there.
  node.setContentSize(stencil->contentSize());
}

engine::Node* ClippingNodeReader::createNodeWithFlatBuffers(std::span<const uint8_t> options) {
  flatbuffers::Verifier verifier(options.data(), options.size());
  // Must come before GetClippingNodeOption, which only casts the bytes and would follow damaged
  // offsets out of the buffer.
  if (!VerifyClippingNodeOptionBuffer(verifier)) return nullptr;
  const ClippingNodeOption& stored = *GetClippingNodeOption(options.data());
  auto* node = engine::create<engine::ClippingNode>();
  engine::applyNodeOptions(*node, *stored.node_options());
  setPropsWithFlatBuffers(*node, stored);
  return node;
}
