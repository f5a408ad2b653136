/// The application around the client: the Java layer on a phone, the desktop host elsewhere.
/// Screens do not call it themselves; they use the bridges (CWebView, ApiInteface and the like).
#pragma once

#include <map>
#include <string>
#include <vector>

struct AlipayOrder {
  std::string orderNumber;
  std::string subject;
  std::string body;
  std::string price;
  std::string notifyAddress;
};

/// In pixels of the frame, y counted down from the top.
struct WebRectangle {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

/// What the Java class CWebView offers. Called on the UI thread.
class Host {
 public:
  virtual ~Host() = default;

  /// Lays the native web view over the game, and has it load an address.
  virtual void ShowWeb(const WebRectangle& rectangle) = 0;
  virtual void UpdateUrl(const std::string& address) = 0;
  /// Removes the native web view; nothing when none is shown.
  virtual void RemoveWeb() = 0;
  /// Opens an address outside the game.
  virtual void ShowSysWebView(const std::string& address) = 0;
  virtual bool IsWifi() = 0;
  /// Each starts a payment, whose end the host reports with `MainEvent::TempConnectOver`.
  virtual void PayWithWeChat(const std::string& order) = 0;
  virtual void PayWithAlipay(const AlipayOrder& order) = 0;
  /// Opens the photo picker, whose end the host reports likewise.
  virtual void GotoActivity() = 0;
};

enum class SharePlatform { QqZone = 6, WeChatChat = 22, WeChatTimeline = 23 };

/// A sharing layer may report other states too.
enum class ShareState { Success = 1, Failure = 2, Cancelled = 3 };

struct ShareMenu {
  /// Empty for all.
  std::vector<SharePlatform> platforms;
  std::map<std::string, std::string> content;
  int x = 0;
  int y = 0;
  int arrowDirection = 0;
  /// May be called on any thread.
  void (*onResult)(ShareState state, SharePlatform platform) = nullptr;
};

/// The sharing layer's native bridge. Called on the UI thread.
class SharingLayer {
 public:
  using Dictionary = std::map<std::string, std::string>;

  virtual ~SharingLayer() = default;

  virtual void open(const std::string& applicationKey, bool extraOptions) = 0;
  virtual void setPlatformConfig(SharePlatform platform, const Dictionary& config) = 0;
  virtual void showShareMenu(const ShareMenu& menu) = 0;
};

/// Set by the start-up, not owned. While one is null, calls to it are skipped.
inline Host* g_host = nullptr;
inline SharingLayer* g_sharingLayer = nullptr;
