/*
 * Builds the addresses of the web API from patterns and values. A caller makes a key with
 * RequestKey and passes it to FillAddress among the values; ServerAddress then puts the configured
 * server in front when the pattern is only a path.
 */
#include "platform/web/web_address.h"

#include "build_settings.h"
#include "core/config.h"
#include "core/format.h"
#include "core/md5.h"

namespace {

constexpr std::string_view kPlaceholder = "%s";
constexpr std::string_view kUnreserved =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const char letter : text) {
    if (kUnreserved.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      // The cast keeps bytes above 0x7F from turning negative where char is signed. A space
      // becomes "%20", and a two-byte UTF-8 letter becomes two such groups.
      encoded += '%' + Format("%02X", static_cast<uint8_t>(letter));
    }
  }
  return encoded;
}

}  // namespace

std::string RequestKey(std::string_view leadingValues, size_t maxLength) {
  return Md5Hex((std::string(leadingValues) + build_settings::kSigningSalt).substr(0, maxLength));
}

std::string FillAddress(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string address;
  const auto* value = values.begin();
  for (size_t place = pattern.find(kPlaceholder); place != std::string_view::npos;
       place = pattern.find(kPlaceholder)) {
    address += pattern.substr(0, place);
    if (value != values.end()) address += PercentEncoded(*value++);
    // The part already handled is dropped, so the search never looks into inserted values.
    // "a=%s&b=%s" with the single value "x y" gives "a=x%20y&b=".
    pattern.remove_prefix(place + kPlaceholder.size());
  }
  return address.append(pattern).substr(0, kLongTextLimit);
}

std::string ServerAddress(std::string_view path) {
  return CConfig::GetValue("url_server").asString().append(path).substr(0, kLongTextLimit);
}
