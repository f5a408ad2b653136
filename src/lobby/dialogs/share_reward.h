#pragma once

#include "ui/running_scene.h"

namespace engine {
struct HttpResponse;
}

/// Tells how many rewarded shares are left, and starts one. UI thread only.
class CShareReward : public Creatable<CShareReward, engine::Layer> {
 public:
  /// The web API's counts, for the dialog that is open.
  static void onShareInfo(const engine::HttpResponse& response);

  bool init() override;
  void onEnter() override;

 private:
  void OnShare();
};
