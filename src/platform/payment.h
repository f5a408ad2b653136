/// The bridges that hand an order, as the web API has prepared it, to the host. UI thread only.
#pragma once

#include <string>

class WeChatPay {
 public:
  /// The web API's answer, whole and unparsed.
  static void Pay(const std::string& order);
};

class AliPay {
 public:
  static void Pay(const std::string& orderNumber, const std::string& subject,
                  const std::string& body, const std::string& price,
                  const std::string& notifyAddress);
};
