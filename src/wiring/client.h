/// The whole client, put together: the one place that knows every screen.
#pragma once

#include <string>

#include "app/app_delegate.h"

class Host;
class SharingLayer;

namespace wiring {

struct ClientOptions {
  /// HOST or HOST:PORT of the configuration server; empty keeps the setting of the build.
  std::string configServer;
  /// http://HOST:PORT of the product's web sites; empty keeps the settings of the build.
  std::string webSite;
  /// Where settings and downloads are kept; empty keeps the engine's writable path.
  std::string dataFolder;
  /// The folder that holds res/; empty keeps the engine's resource root.
  std::string resourceRoot;
  /// Not owned; they outlive the client. Without one, calls to it are skipped.
  Host* host = nullptr;
  SharingLayer* sharingLayer = nullptr;
};

/// Supplies every operation that a lower folder declares, and is then ready to be launched. One per
/// process, on the UI thread.
class Client : public AppDelegate {
 public:
  explicit Client(const ClientOptions& options);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client() override;

  /// Launches for a caller that runs the frames itself and at its own pace, so without the pause
  /// in each frame. A window launches the client with `Window::run`.
  void Launch();
};

}  // namespace wiring
