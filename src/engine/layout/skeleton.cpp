/*
 * Builds a node tree from a layout document and plays that document's timelines on it. `addFile`
 * files the document under its root node's name, `init` finds it there and keeps it, and
 * `playIndex` runs a `Playback` from it. All movements share one tag, so a new one takes the place
 * of the one that runs.
 */
#include "engine/layout/skeleton.h"

#include <map>
#include <string>

#include "engine/io/misses.h"
#include "engine/layout/builder.h"
#include "engine/layout/playback.h"

namespace engine {
namespace {

auto& documentsByName() {
  static std::map<std::string, std::shared_ptr<const LayoutDocument>, std::less<>> documents;
  return documents;
}

}  // namespace

bool Skeleton::addFile(std::string_view file) {
  const std::shared_ptr<const LayoutDocument> document = LayoutDocument::load(file);
  if (!document) return false;
  // A later file with the same root name takes the entry over; skeletons already made keep their
  // own document.
  documentsByName()[std::string(textOf(document->layout().root()->options()->name()))] = document;
  return true;
}

bool Skeleton::init(std::string_view name) {
  const auto found = documentsByName().find(name);
  if (found == documentsByName().end()) {
    reportMiss(Miss::Action, name);
    return false;
  }
  document_ = found->second;
  setAnchor(kAnchorCentre);
  addChild(buildLayout(document_));
  return init();
}

bool Skeleton::play(std::string_view movement, std::optional<bool> loop) {
  const int index = indexOf(document_->layout().timelines(), movement);
  if (index < 0) reportMiss(Miss::Action, movement);
  return index >= 0 && playIndex(index, loop);
}

bool Skeleton::playIndex(int index, std::optional<bool> loop) {
  const Animations* movements = document_->layout().timelines();
  // As unsigned, a negative index becomes huge, so one comparison covers both ends.
  if (!movements || static_cast<unsigned>(index) >= movements->size()) {
    reportMiss(Miss::Action, "movement " + std::to_string(index));
    return false;
  }
  const format::Animation& movement = *movements->Get(index);
  const bool loops = loop.value_or(movement.loop());
  const auto onEnd = [this, loops] {
    // Called through a copy, because the handler may replace `onComplete_` or destroy this node
    // while it runs.
    if (const std::function<void()> handler = onComplete_; handler && !loops) handler();
  };
  create<Playback>(document_, movement, loops, onEnd)->replace(*this, Playback::kTimelineTag);
  return true;
}

void Skeleton::stop() { stopActionByTag(Playback::kTimelineTag); }

}  // namespace engine
