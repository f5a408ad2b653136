#pragma once

#include <cstdint>
#include <string>

#include "app/scene_script.h"
#include "app/scoped_sink.h"
#include "core/main_event_id.h"
#include "ui/running_scene.h"

/// The bag: the player's tickets, to be sold back or exchanged, and the records of both. The web
/// API's answers fill its lists (see answers.h).
class CScenePackage : public Creatable<CScenePackage, CSceneScript> {
 public:
  static constexpr char kLayout[] = "ScenePackage.csb";

  bool init() override;
  void onEnter() override;
  void onExit() override;

  /// For the buttons of a ticket's row, which is their parent. The sale button's tag is the price.
  void OnClickSale(engine::Widget& button);
  void OnClickUse(engine::Widget& button);

 private:
  struct ChosenItem {
    int32_t pid = 0;
    /// How many the player has.
    int64_t number = 0;
    std::string name;
  };

  /// Raises the tab of that name and shows its panel alone.
  void ShowTab(std::string_view chosen);
  void BindCounter(engine::Node* panel);
  void OpenItemPanel(engine::Node* panel, std::string_view timeline, engine::Node* row);
  void OnSale();
  void OnUse();

  ChosenItem item_;
  float normalHeight_ = 0;
  float selectHeight_ = 0;
  engine::Node* salePanel_ = nullptr;
  engine::Node* usePanel_ = nullptr;
  ScopedSink sink_;
};
