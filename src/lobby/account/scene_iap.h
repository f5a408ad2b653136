#pragma once

#include <string>

#include "app/scene_script.h"
#include "app/scoped_sink.h"
#include "core/main_event_id.h"
#include "ui/running_scene.h"

/// The shop and its pay panel. The web API's answer lists the products (see answers.h), and the
/// hub places the order.
class CSceneIAP : public Creatable<CSceneIAP, CSceneScript> {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;

  /// For a product's button, which holds the product's id and price and lies beside its title.
  void OnClickBuy(engine::Widget& button);

 private:
  void ShowCharge(const std::string& name, const std::string& price);
  void Order(MainEvent wayToPay) const;

  /// Of the product being bought.
  std::string pid_;
  engine::Widget* payPanel_ = nullptr;
  ScopedSink sink_;
};
