#pragma once

#include "platform/host.h"

/// Stands in the Java side's place on a desktop. It has no embedded web view and counts as being
/// on Wi-Fi.
class DesktopHost : public Host {
 public:
  void RemoveWeb() override {}
  /// Hands http and https addresses to the system's browser, and ignores every other.
  void ShowSysWebView(const std::string& address) override;
  bool IsWifi() override { return true; }
  void PayWithWeChat(const std::string& /*order*/) override { DeclinePayment(); }
  void PayWithAlipay(const AlipayOrder& /*order*/) override { DeclinePayment(); }

 private:
  static void DeclinePayment();
};
