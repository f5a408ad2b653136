#pragma once

#include <memory>

namespace engine {

class LayoutDocument;
class Node;

/// Loads the document's sheets and makes its tree of nodes. Null for a null document. Only for
/// this folder.
Node* buildLayout(const std::shared_ptr<const LayoutDocument>& document);

}  // namespace engine
