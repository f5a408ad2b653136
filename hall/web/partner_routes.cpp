/*
 * Registers accounts for two partner platforms through one shared route. The two configured
 * addresses differ only in how many parameters they carry; Register reads just the user and the
 * password.
 */
#include "hall/web/partner_routes.h"

#include "hall/hall.h"
#include "hall/signing.h"

namespace hall {
namespace {

constexpr char kRegisterPath[] = "/api/platform/register.aspx";

/// Opens the account, or confirms one that has this password.
WebAnswer Register(Accounts& accounts, const WebRequest& request) {
  const std::string user = request["user"];
  if (user.empty() || request["password"].empty()) return Failure("平台账号信息不完整");
  // The request carries the password itself, while accounts are opened and compared by digest.
  const std::string digest = PasswordDigest(request["password"]);
  const Account* known = accounts.Find(user);
  if (known && !known->HasPassword(digest)) return Failure("这个账号已经被占用了");
  // Asking again with the same password changes nothing and still succeeds.
  if (!known) accounts.Open(user, digest);
  return Success();
}

}  // namespace

void ServePartners(Hall& hall) {
  const std::string address = hall.WebAddress(kRegisterPath) + "?user=%s&password=%s&third=%s";
  hall.web().configuration().insert({
      {"platform_register_40952", address + "&key=%s"},
      {"platform_register_360", address + "&fourth=%s&key=%s"},
  });
  hall.web().SignedRoute(kRegisterPath, {"user"},
                         std::bind_front(Register, std::ref(hall.accounts())));
}

}  // namespace hall
