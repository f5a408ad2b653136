#pragma once

#include "platform/host.h"

/// Stands in the Java side's place on a desktop. It has no embedded web view and counts as being
/// on Wi-Fi.
class DesktopHost : public Host {
 public:
  void ShowWeb(const WebRectangle& /*rectangle*/) override {}
  void UpdateUrl(const std::string& /*address*/) override {}
  void RemoveWeb() override {}
  /// Hands http and https addresses to the system's browser, and ignores every other.
  void ShowSysWebView(const std::string& address) override;
  bool IsWifi() override { return true; }
  void PayWithWeChat(const std::string& /*order*/) override { Decline("desktop_no_payment"); }
  void PayWithAlipay(const AlipayOrder& /*order*/) override { Decline("desktop_no_payment"); }
  void GotoActivity() override { Decline("desktop_no_photo"); }

 private:
  /// Says so in a tip, and reports the flow as ended.
  static void Decline(const char* textKey);
};
