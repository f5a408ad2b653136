#pragma once

#include <memory>
#include <vector>

#include "core/lock.h"
#include "core/main_event_id.h"
#include "core/memory_stream.h"

class CGameEvent;

/// The event sinks of the live screens, each held by one reference, in registration order.
///
/// A sink may register or unregister sinks while it handles an event: the change applies from the
/// next event on.
class CEventManage {
 public:
  /// A null sink, or one that is registered already, is ignored.
  void RegisterEvent(CGameEvent* sink);
  void UnregisterEvent(CGameEvent* sink);
  void Clear();
  size_t SinkCount();

  /// Hands each sink its own copy of the payload's unread bytes, with no lock held.
  void Event(MainEvent id, IMemoryStream* payload);

 private:
  using Sinks = std::vector<Ref<CGameEvent>>;

  template <typename Change>
  void ChangeSinks(Change change);

  CLock lock_;
  /// Replaced, never changed, so that an event walks the list without copying it.
  std::shared_ptr<const Sinks> sinks_;
  /// Kept between events; null while one is handed out, so that a nested one gets its own.
  Ref<IMemoryStream> scratch_;
};
