/// The small dialogs around the shop that offer or grant gold. None sends anything to a server.
#pragma once

#include <cstdint>

#include "app/scene_script.h"
#include "app/scoped_sink.h"
#include "ui/running_scene.h"

/// Says that the gold does not suffice, and gives way to the shop.
class CSceneGoldLittle : public Creatable<CSceneGoldLittle, CSceneScript> {
 public:
  bool init() override;
};

/// Shows the picture that the configuration's "pay_image" names, if it names one.
class CSceneWebCharge : public Creatable<CSceneWebCharge, CSceneScript> {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  ScopedSink sink_;
};

/// The VIP grades, each of which opens the shop over this dialog.
class CSceneVip : public Creatable<CSceneVip, engine::Layer> {
 public:
  bool init() override;
};

/// Announces relief gold, which the server has granted already.
class CSceneBeneFits : public Creatable<CSceneBeneFits, CSceneScript> {
 public:
  /// `times` is how many grants are left. Does nothing while no scene runs.
  static void Show(int32_t times, int64_t gold);

  CSceneBeneFits(int32_t times, int64_t gold) : times_(times), gold_(gold) {}

  bool init() override;

 private:
  int32_t times_;
  int64_t gold_;
};
