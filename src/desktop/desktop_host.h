#pragma once

#include "platform/host.h"

/// Stands in the place of the Java side and the sharing layer on a desktop. It counts as being on
/// Wi-Fi and has a browser; what else is asked of it, it declines with a tip.
class DesktopHost : public Host, public SharingLayer {
 public:
  void ShowWeb(const WebRectangle& /*rectangle*/) override {}
  void UpdateUrl(const std::string& address) override;
  void RemoveWeb() override {}
  /// Hands http and https addresses to the system's browser, and ignores every other.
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
};
