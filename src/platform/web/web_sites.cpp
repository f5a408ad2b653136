/*
 * Keeps one set of site addresses for the whole program, taken from the build settings on first
 * use and replaced as a whole by SetWebSite.
 */
#include "platform/web/web_sites.h"

#include "build_settings.h"

namespace {

WebSites& Current() {
  static WebSites sites{build_settings::kWebSite, build_settings::kMobileSite,
                        build_settings::kPartnerShop};
  return sites;
}

}  // namespace

const WebSites& Sites() { return Current(); }

void SetWebSite(const std::string& address) {
  if (address.empty()) return;
  Current() = {address, address, address};
}
