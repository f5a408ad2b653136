#pragma once

#include "engine/layout/node_reader.h"
#include "ui/clipping/option/clipping_option.h"

namespace engine {
class ClippingNode;
}

/// Lets compiled layouts hold clipping nodes. It registers itself with the engine as
/// "ClippingNodeReader" when the program loads. UI thread only.
class ClippingNodeReader : public engine::NodeReader {
 public:
  static ClippingNodeReader* getInstance();
  static engine::NodeReader* createInstance() { return getInstance(); }
  static void destroyInstance();
  static void purge() { destroyInstance(); }

  flatbuffers::Offset<ClippingNodeOption> createOptionsWithFlatBuffers(
      const tinyxml2::XMLElement& element, engine::format::Serializer& serializer) const {
    return WriteClippingNodeOption(element, serializer);
  }
  ResourceType getResourceType(std::string_view word, bool simulator = false) const {
    return ParseResourceType(word, simulator);
  }

  /// A stencil picture that is missing leaves an empty stencil.
  void setPropsWithFlatBuffers(engine::ClippingNode& node, const ClippingNodeOption& options) const;
  /// Null for damaged options.
  engine::Node* createNodeWithFlatBuffers(std::span<const uint8_t> options) override;
};
