/// The product's web sites, whose pages the settings and the lobby's pages link to: settings of the
/// build, which a program may move at start-up to the hall that it plays against. UI thread.
#pragma once

#include <string>

struct WebSites {
  /// Its contact and privacy pages.
  std::string webSite;
  std::string mobileSite;
  /// Base address of the partner's web shop.
  std::string partnerShop;
};

const WebSites& Sites();

/// Puts all three at `address`, given as http://HOST:PORT; an empty one keeps the build's settings.
void SetWebSite(const std::string& address);
