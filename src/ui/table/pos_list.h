#pragma once

#include <vector>

/// Seats in the order in which they were added; a second base of the event sinks of tables that
/// keep such a list.
class CPosList {
 public:
  virtual ~CPosList() = default;

  virtual void AddPos(int seat) { positions_.push_back(seat); }

 protected:
  std::vector<int> positions_;
};
