#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class LayoutDocument;

/// A 2D skeletal animation: a tree of bones around the node's position, and its movements.
///
///     Skeleton::addFile("publish/Anivs.ExportJson");
///     auto* versus = create<Skeleton>("Anivs");
///     versus->play("AnimationVS", true);
///
/// A file, skeleton or movement that is not there is reported as a miss. UI thread only.
class Skeleton : public Node {
 public:
  /// Makes the skeleton of an ".ExportJson" file known by its name. Cheap when repeated.
  static bool addFile(std::string_view file);

  using Node::init;
  /// False, so that `create` gives null, for a name that no added file has.
  bool init(std::string_view name);

  /// Plays a movement from its start. Unless `loop` is given, the movement itself decides.
  bool play(std::string_view movement, std::optional<bool> loop = std::nullopt);
  bool playIndex(int index, std::optional<bool> loop = std::nullopt);
  void stop();
  /// Called when a movement that does not loop is complete. It may remove the node.
  void setCompleteHandler(std::function<void()> handler) { onComplete_ = std::move(handler); }

 private:
  std::shared_ptr<const LayoutDocument> document_;
  std::function<void()> onComplete_;
};

}  // namespace engine
