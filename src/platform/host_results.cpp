/*
 * Turns the host's reports into main events, registrations and changes to the screen. The ends of
 * the photo picker and of a payment only post events, whereas the two logins register an account
 * at once.
 */
#include "platform/host_results.h"

#include "app/main_event.h"
#include "build_settings.h"
#include "core/language.h"
#include "platform/web_view.h"
#include "ui/message_tip.h"
#include "ui/running_scene.h"

namespace {

constexpr char kPartnerPlatform[] = "40952";
/// Of the panel under the partner's login page.
constexpr int kPartnerPanelTag = 1122;

}  // namespace

void OnPhotoResult(std::span<const uint8_t> photo) {
  // Posted without a photo too, since the picker has closed either way.
  PostMainEvent(MainEvent::TempConnectOver);
  if (!photo.empty()) PostMainEvent(MainEvent::SaveHead, photo);
}

void OnPaymentEnd() { PostMainEvent(MainEvent::TempConnectOver); }

void OnPartnerLogin(int32_t userId, bool failed) {
  if (failed) {
    CUIMessageTip::Show(LanguageText("error_config"));
  } else {
    // User id 17 gives the user name "40952_17".
    CMainEvent::Register({.platform = kPartnerPlatform,
                          .user = Format("%s_%d", kPartnerPlatform, userId),
                          .password = build_settings::kPartnerPassword});
  }
  // Runs after a failed login too; the panel may be missing, but the web view is closed
  // regardless.
  engine::Node* panel = RunningScene() ? RunningScene()->childByTag(kPartnerPanelTag) : nullptr;
  if (panel) panel->removeFromParent();
  CWebView::Close();
}

void On360Login(const std::string& user, const std::string& third, const std::string& fourth) {
  CMainEvent::Register({"360", user, build_settings::k360AppId, third, fourth});
}
