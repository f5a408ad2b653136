#include "app/scoped_sink.h"

#include "app/main_event.h"

void ScopedSink::Close() {
  if (sink_) CMainEvent::UnregisterGameEvent(sink_.get());
  sink_ = nullptr;
}

void ScopedSink::Register(CGameEvent& sink, engine::Node& screen) {
  Close();
  sink_ = Ref<CGameEvent>(&sink);
  sink.SetScreen(&screen);
  CMainEvent::RegisterGameEvent(&sink);
}
