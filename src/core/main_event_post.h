#pragma once

#include "core/event_server.h"
#include "core/main_event_id.h"
#include "core/wire.h"

/// Posts a main event to the hub (app/main_event.h), from any thread.
///
/// A queued event is delivered on the UI thread at its next frame, in posting order, and shares
/// `payload`, which the poster must then leave alone. An unqueued one is delivered before the call
/// returns, so only the UI thread posts those.
void _SET_MAIN_EVENT(MainEvent id, IMemoryStream* payload, bool queued);

/// Queues a main event whose payload is the values, as `Append` writes them.
template <typename... Values>
void PostMainEvent(MainEvent id, const Values&... values) {
  if constexpr (sizeof...(Values) == 0) {
    _SET_MAIN_EVENT(id, nullptr, true);
  } else if (const Ref<IMemoryStream> payload = MakeBody(values...)) {
    _SET_MAIN_EVENT(id, payload.get(), true);
  }
}

/// The hub names itself here when it is made. Events delivered before that have no audience.
void SetMainEventHub(Ref<IEventEx> hub);
Ref<IEventEx> GetMainEventHub();
