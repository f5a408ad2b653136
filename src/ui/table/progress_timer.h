#pragma once

namespace engine {
class Node;
}

/// The ring that counts a turn down around a seat's head. A null node is skipped. UI thread only.
class CProgressTimer {
 public:
  /// The ring's tag among the node's children, and that of its countdown, which tells the seconds
  /// left.
  static constexpr int kTag = -555;

  /// Runs the ring from full to empty at the node's centre, after which it goes. A ring that is
  /// there starts afresh; a time of 0 or less only removes it.
  static void Start(engine::Node* node, float seconds);
  static void Stop(engine::Node* node);
};
