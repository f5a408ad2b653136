#include "desktop/desktop_host.h"

#include <SDL.h>

#include "core/language.h"
#include "core/main_event_post.h"
#include "engine/io/console.h"
#include "ui/uicommon.h"

namespace {

void Tip(const char* textKey) { uicommon::MessageBox(LanguageText(textKey), MessageKind::Tip); }

}  // namespace

void DesktopHost::UpdateUrl(const std::string& address) {
  if (!address.empty()) Tip("desktop_no_web_view");
}

void DesktopHost::ShowSysWebView(const std::string& address) {
  // The desktop would open anything else, a local program included, with whatever handles it.
  if (!address.starts_with("http://") && !address.starts_with("https://")) return;
  if (SDL_OpenURL(address.c_str()) != 0) engine::log("The system's browser could not be started.");
}

void DesktopHost::showShareMenu(const ShareMenu& menu) {
  Tip("desktop_no_sharing");
  menu.onResult(ShareState::Cancelled, SharePlatform{});
}

void DesktopHost::Decline(const char* textKey) {
  Tip(textKey);
  PostMainEvent(MainEvent::TempConnectOver);
}
