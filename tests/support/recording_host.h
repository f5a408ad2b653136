/*
 * Takes the client's calls to the platform and to the sharing layer and keeps their arguments in
 * public fields, opening and paying nothing. The lists hold repeated calls in order, and the two
 * counters hold how many came. `wifi` works the other way round: a test sets it and `IsWifi`
 * answers with it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

/// A host and sharing layer that only note what they are asked to do.
struct RecordingHost : Host, SharingLayer {
  void ShowWeb(const WebRectangle& rectangle) override { webViews.push_back(rectangle); }
  void UpdateUrl(const std::string& address) override { loadedAddresses.push_back(address); }
  void RemoveWeb() override { ++webViewRemovals; }
  void ShowSysWebView(const std::string& address) override { openedAddresses.push_back(address); }
  bool IsWifi() override { return wifi; }
  void PayWithWeChat(const std::string& order) override { weChatOrders.push_back(order); }
  void PayWithAlipay(const AlipayOrder& order) override { alipayOrders.push_back(order); }
  void GotoActivity() override { ++photoPickers; }

  // The flag is dropped, and a second call overwrites the key of the first.
  void open(const std::string& applicationKey, bool) override { sharingKey = applicationKey; }
  // Settings given again for one platform replace the earlier ones.
  void setPlatformConfig(SharePlatform platform, const Dictionary& config) override {
    platforms[platform] = config;
  }
  void showShareMenu(const ShareMenu& menu) override { shareMenus.push_back(menu); }

  bool wifi = true;
  std::vector<WebRectangle> webViews;
  std::vector<std::string> loadedAddresses;
  int webViewRemovals = 0;
  int photoPickers = 0;
  std::vector<std::string> openedAddresses;
  std::vector<std::string> weChatOrders;
  std::vector<AlipayOrder> alipayOrders;
  std::string sharingKey;
  std::map<SharePlatform, Dictionary> platforms;
  std::vector<ShareMenu> shareMenus;
};
