#pragma once

#include "app/scoped_sink.h"
#include "ui/running_scene.h"

/// Moves gold between the purse and the bank. The server alone judges the amount, and answers with
/// the changed properties.
class CSceneBank : public Creatable<CSceneBank, engine::Layer> {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  /// 0 or less stands for all the gold.
  void OnQuickGold(int amount);
  /// Sends the typed amount times `direction`.
  void BankOperation(int direction);

  ScopedSink sink_;
};
