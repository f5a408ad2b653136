#pragma once

#include <string>
#include <vector>

#include "layout_generated.h"

namespace engine::format {

/// What a node reader writes the options of one custom node with, while a layout is compiled.
struct Serializer {
  /// The options that every node has, already read from the node's element.
  NodeOptionsT nodeOptions;
  flatbuffers::FlatBufferBuilder builder;
  /// The sprite sheets that must be loaded before the node is made.
  std::vector<std::string> textures;
  /// In simulator mode, pictures that are only marked for packing are still plain files.
  bool simulator = false;
};

}  // namespace engine::format
