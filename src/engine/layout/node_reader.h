/// How the client lets compiled layouts hold kinds of nodes that the engine's loader lacks.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/geometry.h"

namespace engine {

class Node;

namespace format {
struct NodeOptions;
}

class NodeReader {
 public:
  virtual ~NodeReader() = default;

  /// Makes a node from the FlatBuffer that was stored for it, which nobody has verified yet.
  /// Null leaves the node and its children out.
  virtual Node* createNodeWithFlatBuffers(std::span<const uint8_t> options) = 0;
};

/// Gives a reader that it does not hand over.
using NodeReaderFactory = NodeReader* (*)();

/// May be called while the program loads.
void registerNodeReader(std::string_view name, NodeReaderFactory factory);
/// Null when none is registered under that name.
NodeReader* findNodeReader(std::string_view name);

/// Gives a node the options that every node has. Shares are those of `parentSize`.
void applyNodeOptions(Node& node, const format::NodeOptions& options, Size parentSize = {});

}  // namespace engine
