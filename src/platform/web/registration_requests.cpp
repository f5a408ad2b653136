// SMS codes, registration and password reset.

#include "core/config.h"
#include "core/md5.h"
#include "platform/sign_in.h"
#include "platform/web/busy_request.h"
#include "platform/web/http_manage.h"
#include "platform/web/json_object.h"
#include "platform/web/web_address.h"
#include "ui/message_tip.h"

namespace {

// The platform's name completes the key: for a platform "x" the pattern is read from
// "platform_register_x".
constexpr char kRegisterPatterns[] = "platform_register_";
constexpr char kResetPatterns[] = "platform_modify_password_";

/// The address is the platform's own pattern in the configuration, filled with the values.
void SendRegistration(const char* patterns, const Credentials& credentials,
                      std::initializer_list<std::string_view> values,
                      BusyRequest::Handler handler) {
  // The overlay is up from here on and has no time-out, so each way out of this function must
  // either send the request or abandon it.
  const BusyRequest request("register_user", "register_user",
                            BusyRequest::Overlay::StaysUntilAnswered);
  // A Handler is a plain function pointer and can carry nothing along, so the credentials wait in
  // the configuration until onRegister reads them back for the sign-in.
  CConfig::SetValue("register_platform", credentials.platform);
  CConfig::SetValue("register_username", credentials.account);
  CConfig::SetValue("register_password", credentials.password);
  const engine::Value pattern = CConfig::GetValue(patterns + credentials.platform);
  // A platform without a pattern has no address to send to. The overlay is taken down and the
  // handler does not run.
  if (pattern.isNull()) return request.Abandon();
  request.Send({FillAddress(pattern.asString(), values)}, handler);
}

/// Tells the player about any other outcome.
bool Accepted(const engine::HttpResponse& response) {
  // A status other than 200 has already opened its box here, so the body is not read.
  if (!AnsweredOrSay(response, "error_register")) return false;
  const JsonObject answer(response.body);
  // A body that is no JSON object, or has no "result", reads as 0 and counts as a refusal.
  if (answer.Int("result") > 0) return true;
  CUIMessageTip::Show(answer.String("msg"));
  return false;
}

}  // namespace

void CHttpManage::sendSMS(const std::string& phone) {
  const std::string path =
      FillAddress("/api/sms_code/get_code.aspx?phone=%s&key=%s", {phone, RequestKey(phone)});
  BusyRequest("getCode_string", "getCode_string", BusyRequest::Overlay::StaysUntilAnswered)
      .Send({ServerAddress(path)}, onSendSMS);
}

void CHttpManage::Register(const std::string& platform, const std::string& user,
                           const std::string& password, const std::string& third) {
  // Values are matched to the pattern by position alone, so their order here must agree with the
  // configured patterns. The key comes last and covers the user name only.
  SendRegistration(kRegisterPatterns, {platform, user, password},
                   {user, password, third, RequestKey(user)}, onRegister);
}

void CHttpManage::Register(const std::string& platform, const std::string& user,
                           const std::string& password, const std::string& third,
                           const std::string& fourth) {
  SendRegistration(kRegisterPatterns, {platform, user, password},
                   {user, password, third, fourth, RequestKey(user)}, onRegister);
}

void CHttpManage::RegisterSMS(const std::string& platform, const std::string& phone,
                              const std::string& password, const std::string& /*countryCode*/,
                              const std::string& code) {
  // The address carries the digest, while the credentials keep the password as it was given, which
  // is what SignIn receives later. The key covers phone and code joined without a separator: "555"
  // and "42" are signed as "55542".
  SendRegistration(kRegisterPatterns, {platform, phone, password},
                   {phone, PasswordDigest(password), code, RequestKey(phone + code)}, onRegister);
}

void CHttpManage::ResetSMS(const std::string& platform, const std::string& phone,
                           const std::string& password, const std::string& /*countryCode*/,
                           const std::string& code) {
  SendRegistration(kResetPatterns, {platform, phone, password},
                   {phone, PasswordDigest(password), code, RequestKey(phone + code)}, onResetSMS);
}

// The result is dropped on purpose: Accepted has told the player about a refusal, and a code that
// was sent needs no further step.
void CHttpManage::onSendSMS(const Response& response) { Accepted(response); }

void CHttpManage::onRegister(const Response& response) {
  if (!Accepted(response)) return;
  // A password reset ends here as well, through onResetSMS, and signs in with the new password.
  SignIn({.platform = CConfig::GetValue("register_platform").asString(),
          .account = CConfig::GetValue("register_username").asString(),
          .password = CConfig::GetValue("register_password").asString()});
}
