#pragma once

#include <cstdint>

#include "core/memory_stream.h"

/// Receives numbered events. What the numbers mean is its own business; `data` may be null.
class IEventEx : public virtual IUnknownEx {
 public:
  virtual void OnEvent(uint32_t id, IMemoryStream* data) = 0;
};

/// Delivers events at once, or later in posting order. No lock is held while a target runs.
class IEventServer : public virtual IUnknownEx {
 public:
  /// Any thread. A queued event keeps its target and shares `data`, which the poster must then
  /// leave alone. True when the event was queued.
  virtual bool SetEvent(IEventEx* target, uint32_t id, IMemoryStream* data, bool queued) = 0;

  /// Delivers the queued events on the calling thread, those posted meanwhile included.
  virtual void DoEvents() = 0;
};

/// The process's one dispatcher.
Ref<IEventServer> CreateEventServer();
