#include "engine/scene/ref.h"

#include <cassert>
#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<Ref*>& releasePool() {
  static auto* pool = new std::vector<Ref*>;
  return *pool;
}

}  // namespace

void Ref::release() {
  assert(references_ > 0);
  if (--references_ > 0) return;
  // A destructor that holds the object for a moment must not destroy it a second time.
  references_ = std::numeric_limits<int>::max() / 2;
  delete this;
}

void Ref::autorelease() { releasePool().push_back(this); }

void drainReleasePool() {
  while (!releasePool().empty()) {
    for (Ref* object : std::exchange(releasePool(), {})) object->release();
  }
}

}  // namespace engine
