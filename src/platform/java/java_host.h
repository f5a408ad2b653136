#pragma once

#include <jni.h>

#include "platform/host.h"

/// The host on a phone: each operation calls the method of the Java class CWebView, looked up
/// afresh. A class or method that is missing, or one that throws, leaves a line on the console and
/// nothing else. Arguments are never logged.
class JavaHost : public Host {
 public:
  /// The machine must outlive the host. The calling thread is attached to it on first use.
  explicit JavaHost(JavaVM& machine) : machine_(machine) {}

  void ShowWeb(const WebRectangle& rectangle) override;
  void UpdateUrl(const std::string& address) override;
  void RemoveWeb() override;
  void ShowSysWebView(const std::string& address) override;
  bool IsWifi() override;
  void PayWithWeChat(const std::string& order) override;
  void PayWithAlipay(const AlipayOrder& order) override;
  void GotoActivity() override;

 private:
  JavaVM& machine_;
};
