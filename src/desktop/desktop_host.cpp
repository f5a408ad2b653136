#include "desktop/desktop_host.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "core/language.h"
#include "core/main_event_post.h"
#include "engine/io/console.h"
#include "engine/scene/director.h"
#include "ui/uicommon.h"

extern char** environ;

namespace {

/// How often a started browser is asked whether it has ended.
constexpr float kBrowserPollSeconds = 0.2f;

void Tip(const char* textKey) { uicommon::MessageBox(LanguageText(textKey), MessageKind::Tip); }

void CannotBrowse(const std::string& why) {
  engine::log("The system's browser could not open the page: %s.", why.c_str());
  Tip("desktop_no_browser");
}

/// Waits, frame by frame, for the browser program to end, and tips when it failed. A program that
/// hands the page on to a running browser ends at once; one that shows the page itself ends when
/// the player closes it, and is reaped then.
void Watch(pid_t browser) {
  const std::string key = "browser-" + std::to_string(browser);
  engine::director().scheduler().schedule(key, kBrowserPollSeconds, [browser, key](float) {
    int status = 0;
    const pid_t ended = waitpid(browser, &status, WNOHANG);
    if (ended == 0) return;
    engine::director().scheduler().unschedule(key);
    if (ended < 0) return;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    CannotBrowse(WIFEXITED(status) ? "it ended with " + std::to_string(WEXITSTATUS(status))
                                   : "it was ended by a signal");
  });
}

}  // namespace

void DesktopHost::UpdateUrl(const std::string& address) {
  if (!address.empty()) ShowSysWebView(address);
}

void DesktopHost::ShowSysWebView(const std::string& address) {
  // The desktop would open anything else, a local program included, with whatever handles it.
  if (!address.starts_with("http://") && !address.starts_with("https://")) return;
  std::string program = browser_;
  std::string page = address;
  char* arguments[] = {program.data(), page.data(), nullptr};
  pid_t browser = 0;
  if (const int error =
          posix_spawnp(&browser, program.c_str(), nullptr, nullptr, arguments, environ);
      error != 0) {
    CannotBrowse(program + " cannot be started");
    return;
  }
  Watch(browser);
}

void DesktopHost::showShareMenu(const ShareMenu& menu) {
  Tip("desktop_no_sharing");
  menu.onResult(ShareState::Cancelled, SharePlatform{});
}

void DesktopHost::Decline(const char* textKey) {
  Tip(textKey);
  PostMainEvent(MainEvent::TempConnectOver);
}
