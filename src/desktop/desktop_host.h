#pragma once

#include <string>

#include "platform/host.h"

/// Stands in the place of the Java side and the sharing layer on a desktop. It counts as being on
/// Wi-Fi. The pages of the native web view open in the system's browser, as links do; what else is
/// asked of it, it declines with a tip. UI thread only.
class DesktopHost : public Host, public SharingLayer {
 public:
  /// `browser` is the program that opens an address: its one argument, found on the PATH.
  explicit DesktopHost(std::string browser = "xdg-open") : browser_(std::move(browser)) {}

  void ShowWeb(const WebRectangle& /*rectangle*/) override {}
  /// Opens the page in the browser.
  void UpdateUrl(const std::string& address) override;
  void RemoveWeb() override {}
  /// Hands http and https addresses to the browser, and ignores every other. When the browser
  /// cannot be started or reports a failure, a tip says so.
  void ShowSysWebView(const std::string& address) override;
  bool IsWifi() override { return true; }
  void PayWithWeChat(const std::string& /*order*/) override { Decline("desktop_no_payment"); }
  void PayWithAlipay(const AlipayOrder& /*order*/) override { Decline("desktop_no_payment"); }
  void GotoActivity() override { Decline("desktop_no_photo"); }

  void open(const std::string& /*applicationKey*/, bool /*extraOptions*/) override {}
  void setPlatformConfig(SharePlatform /*platform*/, const Dictionary& /*config*/) override {}
  /// Reports the share as cancelled.
  void showShareMenu(const ShareMenu& menu) override;

 private:
  /// Says so in a tip, and reports the flow as ended.
  static void Decline(const char* textKey);

  std::string browser_;
};
