#pragma once

#include <string>

#include "app/scene_script.h"
#include "app/scoped_sink.h"
#include "ui/running_scene.h"

namespace engine {
struct HttpResponse;
}

/// Lists the running activities and shows the chosen one, at first the first, in the host's web
/// view. UI thread only.
class CSceneActivities : public Creatable<CSceneActivities, CSceneScript> {
 public:
  /// The web API's list, for the page that is open; nothing for an error or a refusal.
  static void onDownActivities(const engine::HttpResponse& response);

  bool init() override;
  void onEnter() override;
  void onExit() override;

  /// Shows the page of a row of the list; nothing for null.
  void OnGoUrl(engine::Node* row);

 private:
  ScopedSink sink_;
};
