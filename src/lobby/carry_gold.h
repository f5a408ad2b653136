#pragma once

#include <cstdint>

#include "ui/running_scene.h"

class IMemoryStream;

/// The server's question how much gold the player takes to the table: the payload of
/// `MainEvent::CarryGold`.
struct CarryGoldRequest {
  enum class Mode : int32_t { Ask = 0, TopUp = 1 };

  int64_t gold;
  /// What is carried now.
  int64_t current;
  int64_t least;
  int64_t limit;
  Mode mode;
};

/// Lets the player choose the amount. Closing it leaves the game.
class CSceneCarryGold : public Creatable<CSceneCarryGold, engine::Layer> {
 public:
  /// Opens the dialog, or answers a top-up at once while automatic carry is on. An unknown mode
  /// does nothing.
  static void Show(const CarryGoldRequest& request);
  /// The same for the payload of the event; nothing when it is cut short.
  static void Show(IMemoryStream& data);

  explicit CSceneCarryGold(const CarryGoldRequest& request);

  bool init() override;

 private:
  void OnChangeGold(int percent);
  void OnOK();
  void OnClose();
  void Choose(int64_t amount);

  CarryGoldRequest request_;
  int64_t chosen_ = 0;
};
