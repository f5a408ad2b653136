#pragma once

#include "engine/widgets/widget.h"

/// Base of the panels whose layout carries scripts in hidden labels (see event_script.h).
///
/// In the first frame after each entry it runs every "InitEvent" label's script, and makes every
/// "Event" label's script the answer to a tap on the label's parent. UI thread only.
class CSceneScript : public engine::Widget {
 public:
  void onEnter() override;

  /// Runs the script of the "SliderEvent" label under `slider`.
  virtual void SlidPercentChangedEvent(engine::Widget& slider);

 protected:
  virtual void InitAction();
  /// Runs and binds the scripts of everything under `node`.
  virtual void RegisterScriptEvent(engine::Node& node);
  /// Runs the script of the tapped widget's own "Event" label.
  virtual void RunScriptEvent(engine::Widget& tapped);
};
