#pragma once

#include <memory>

#include "engine/layout/document.h"
#include "engine/scene/component.h"

namespace engine {

/// The actions that a layout has given to one node. Only for this folder.
class LayoutActions : public Component {
 public:
  static constexpr char kName[] = "layout actions";

  LayoutActions(std::shared_ptr<const LayoutDocument> document, const Animations& actions);

  /// -1 when there is no such action.
  int find(std::string_view name) const { return indexOf(&actions_, name); }
  void play(int index);
  void stop(int index);

  /// Starts the actions that play by themselves.
  void onEnter() override;

 private:
  std::shared_ptr<const LayoutDocument> document_;
  const Animations& actions_;
};

}  // namespace engine
