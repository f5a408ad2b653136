#pragma once

#include <utility>

#include "app/game_event.h"

/// A screen's event sink, registered with the hub from `Open` in the screen's `onEnter` to `Close`
/// in its `onExit`, and never longer than this member lives. UI thread only.
class ScopedSink {
 public:
  ScopedSink() = default;
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;
  ~ScopedSink() { Close(); }

  /// Makes a new `Sink` for the screen, in place of any earlier one.
  template <class Sink, class... Arguments>
  Sink& Open(engine::Node& screen, Arguments&&... arguments) {
    const Ref<Sink> sink = MakeRef<Sink>(std::forward<Arguments>(arguments)...);
    Register(*sink, screen);
    return *sink;
  }

  void Close();

  /// The sink as the class that it was opened with; null while closed.
  template <class Sink = CGameEvent>
  Sink* Get() const {
    return static_cast<Sink*>(sink_.get());
  }

 private:
  void Register(CGameEvent& sink, engine::Node& screen);

  Ref<CGameEvent> sink_;
};
