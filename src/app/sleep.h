#pragma once

#include "core/wait_event.h"
#include "ui/running_scene.h"

/// The frame throttle: as the director's notification node it draws nothing, and pauses the UI
/// thread for 15 ms in every frame.
class CSleep : public Creatable<CSleep, engine::Node> {
 public:
  void visit(engine::Renderer&, const engine::Mat4&, bool) override {
    neverPosted_->TimedWait(std::chrono::milliseconds(15));
  }

 private:
  ::Ref<CWaitEvent> neverPosted_ = MakeRef<CWaitEvent>();
};
