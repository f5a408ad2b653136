#pragma once

#include "core/main_event_id.h"
#include "core/memory_stream.h"

/// The base of every screen's event sink. The hub calls it on the UI thread.
class CGameEvent : public Implements<CGameEvent, CUnknownEx> {
 public:
  /// `data` is this sink's own copy of the payload, empty when there is none.
  virtual void OnEvent(MainEvent /*id*/, IMemoryStream& /*data*/) {}
};
