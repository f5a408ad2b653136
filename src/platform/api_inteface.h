#pragma once

#include <string>

/// What screens ask of the device. UI thread only.
class ApiInteface {
 public:
  /// Opens the address in the system's browser.
  static void OpenUrl(const std::string& address);
  /// False when there is no host to ask.
  static bool IsWIFI();

  /// No host offers these two; they do nothing.
  static void OpenPhone(const std::string& /*number*/) {}
  static void OpenEmail(const std::string& /*address*/) {}
};
