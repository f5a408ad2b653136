/// The whole client, launched for a fuzzer: no game or configuration server, a plain ground in the
/// login scene's place, and no address beyond this machine. One per process, on the fuzzer's
/// thread, which is the UI thread; it is never taken down.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/pictures.h"
#include "engine/scene/scene.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen.h"
#include "wiring/client.h"

namespace fuzz {

/// A loopback port that nobody listens on.
constexpr uint16_t kClosedPort = 1;

class LaunchedClient {
 public:
  /// Web requests to any host but this machine go to the proxy at `proxyPort` on it instead, so
  /// that an address out of fuzzed bytes reaches nobody.
  explicit LaunchedClient(uint16_t proxyPort = kClosedPort);

  Screen& screen() { return screen_; }
  RecordingHost& host() { return host_; }

  /// Runs the scene that `make` gives and lets it start up. Starts the director again first if an
  /// input has ended it, which lets every scene that is not running die. The pictures that the
  /// scene shows stay loaded for the next inputs, which would otherwise read them again each time.
  engine::Scene* Show(const std::function<engine::Scene*()>& make);
  /// Shows a fresh plain ground, as the login scene's stand-in.
  void ShowGround();
  /// Runs a few frames at the screen's pace, for the events to arrive, and then frames of a quarter
  /// second, so that what they started can finish without a frame for each sixtieth.
  void RunFor(float seconds);
  /// Runs frames until every web request has been answered and handled, or 5 seconds have passed.
  void SettleWeb();

 private:
  bool proxied_;
  engine::Pictures keptPictures_;
  Screen screen_;
  RecordingHost host_;
  wiring::Client client_;
};

}  // namespace fuzz
