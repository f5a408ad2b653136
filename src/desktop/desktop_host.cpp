#include "desktop/desktop_host.h"

#include <SDL.h>

#include "engine/io/console.h"

void DesktopHost::ShowSysWebView(const std::string& address) {
  // The desktop would open anything else, a local program included, with whatever handles it.
  if (!address.starts_with("http://") && !address.starts_with("https://")) return;
  if (SDL_OpenURL(address.c_str()) != 0) engine::log("The system's browser could not be started.");
}
