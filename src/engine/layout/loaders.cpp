/*
 * Joins loading a document and building its tree, with a variant for each use of the result.
 */
#include "engine/layout/loaders.h"

#include "engine/layout/builder.h"
#include "engine/layout/document.h"
#include "engine/widgets/widget.h"

namespace engine {

Widget* loadWidgetLayout(std::string_view file) {
  // A root that is not a widget gives null as well.
  return dynamic_cast<Widget*>(loadNodeFile(file));
}

Node* loadNodeFile(std::string_view file) { return buildLayout(LayoutDocument::load(file)); }

Node* loadSceneFile(std::string_view file) {
  Node* root = loadNodeFile(file);
  if (!root) return nullptr;
  auto* holder = create<Node>();
  // The holder takes the root's size, so that code measuring the scene sees the same extent.
  holder->setContentSize(root->contentSize());
  holder->addChild(root);
  return holder;
}

}  // namespace engine
