/*
 * Holds the factories of custom node readers by name, and applies the options that nodes have in
 * common. The layout builder uses both.
 */
#include "engine/layout/node_reader.h"

#include <map>
#include <string>

#include "engine/layout/document.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

auto& factories() {
  // Made on first use, so readers can be registered while other static objects are still being set
  // up.
  static std::map<std::string, NodeReaderFactory, std::less<>> factories;
  return factories;
}

}  // namespace

void registerNodeReader(std::string_view name, NodeReaderFactory factory) {
  // Registering a name again replaces the earlier factory.
  factories()[std::string(name)] = factory;
}

NodeReader* findNodeReader(std::string_view name) {
  const auto found = factories().find(name);
  // Calls the factory at every lookup; the reader itself is not kept here.
  return found == factories().end() ? nullptr : found->second();
}

void applyNodeOptions(Node& node, const format::NodeOptions& options, Size parentSize) {
  node.setName(textOf(options.name()));
  node.setTag(options.tag());
  // Without a size in the layout the node keeps the one it already has.
  if (options.size()) node.setContentSize(sizeOf(*options.size(), parentSize));
  // A position has the same form as a size, a share of the parent plus units, so width and height
  // stand for x and y here.
  const Size place = sizeOf(*options.position(), parentSize);
  node.setPosition(place.width, place.height);
  node.setAnchor({options.anchor()->x(), options.anchor()->y()});
  node.setScale(options.scale()->x(), options.scale()->y());
  node.setRotation(options.rotation());
  node.setZOrder(options.z());
  node.setOpacity(opacityOf(options.opacity()));
  node.setColor(colorOf(options.tint()).rgb());
  node.setVisible(options.visible());
}

}  // namespace engine
