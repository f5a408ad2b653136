/*
 * Hands each order on to the host unchanged. Neither call returns a result; the host reports the
 * end separately.
 */
#include "platform/payment.h"

#include "platform/host.h"

void WeChatPay::Pay(const std::string& order) {
  if (g_host) g_host->PayWithWeChat(order);
}

void AliPay::Pay(const std::string& orderNumber, const std::string& subject,
                 const std::string& body, const std::string& price,
                 const std::string& notifyAddress) {
  if (g_host) g_host->PayWithAlipay({orderNumber, subject, body, price, notifyAddress});
}
