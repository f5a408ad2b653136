/*
 * Lets a phone number serve as an account name, proved by a code. SendCode stores a code for the
 * phone and prints it on the console; Register and ResetPassword then pass through RedeemCode,
 * which checks and erases it before the account is opened or changed. A code therefore works once.
 */
#include "hall/web/sms_routes.h"

#include <random>

#include "hall/hall.h"
#include "hall/signing.h"

namespace hall {
namespace {

constexpr size_t kPhoneLength = 11;
constexpr char kRegisterPath[] = "/api/sms_code/register.aspx";
constexpr char kResetPath[] = "/api/sms_code/modify_password.aspx";
constexpr char kQuery[] = "?phone=%s&password=%s&code=%s&key=%s";
constexpr char kWrongCode[] = "验证码不正确，请重新获取";

// Eleven digits beginning with 1; spaces or a country prefix fail.
bool IsPhone(const std::string& text) {
  return text.size() == kPhoneLength && text.front() == '1' &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

WebAnswer SendCode(Hall& hall, const WebRequest& request) {
  const std::string phone = request["phone"];
  if (!IsPhone(phone)) return Failure("手机号码不正确");
  std::random_device chance;
  // The range starts at 100000, so the code has six digits and no leading zero to lose in
  // to_string.
  const std::string code = std::to_string(std::uniform_int_distribution(100'000, 999'999)(chance));
  // A new code replaces the phone's earlier one.
  hall.accounts().smsCodes[phone] = code;
  hall.options().console("SMS code for " + phone + ": " + code);
  return Success();
}

/// Whether the request has a password and the phone's code, which it then uses up.
bool RedeemCode(Accounts& accounts, const WebRequest& request) {
  const auto sent = accounts.smsCodes.find(request["phone"]);
  if (sent == accounts.smsCodes.end() || sent->second != request["code"]) return false;
  // Tested before the erase, so a malformed password does not cost the code. The password must
  // arrive as a digest already, and is passed on as it comes.
  if (!IsPasswordDigest(request["password"])) return false;
  accounts.smsCodes.erase(sent);
  return true;
}

WebAnswer Register(Hall& hall, const WebRequest& request) {
  // Comes before RedeemCode, so this refusal leaves the code valid, for a reset for example.
  if (hall.accounts().Find(request["phone"])) return Failure("这个手机号已经注册过了");
  if (!RedeemCode(hall.accounts(), request)) return Failure(kWrongCode);
  hall.accounts().Open(request["phone"], request["password"]);
  return Success();
}

WebAnswer ResetPassword(Hall& hall, const WebRequest& request) {
  Account* account = hall.accounts().Find(request["phone"]);
  if (!account) return Failure("这个手机号还没有注册");
  if (!RedeemCode(hall.accounts(), request)) return Failure(kWrongCode);
  account->SetPassword(request["password"]);
  return Success();
}

}  // namespace

void ServeSms(Hall& hall) {
  WebApi& web = hall.web();
  web.configuration().insert({
      {"platform_register_sms", hall.WebAddress(kRegisterPath) + kQuery},
      {"platform_modify_password_sms", hall.WebAddress(kResetPath) + kQuery},
  });
  web.SignedRoute("/api/sms_code/get_code.aspx", {"phone"},
                  std::bind_front(SendCode, std::ref(hall)));
  web.SignedRoute(kRegisterPath, {"phone", "code"}, std::bind_front(Register, std::ref(hall)));
  web.SignedRoute(kResetPath, {"phone", "code"}, std::bind_front(ResetPassword, std::ref(hall)));
}

}  // namespace hall
