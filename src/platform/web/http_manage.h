#pragma once

#include <cstdint>
#include <string>

#include "platform/web/picture_notice.h"

namespace engine {
struct HttpResponse;
}

/// The client of the web API. UI thread only.
///
/// A request shows the busy overlay, is sent, and returns at once; its answer later hides the
/// overlay. One that needs the local player, or a body that is cut short, sends nothing and leaves
/// the overlay to its time-out. The answers that fill screens are in screen_answers.h.
class CHttpManage {
 public:
  /// The version of this build, as the configuration's "version" counts.
  static constexpr int GetNowVersion() { return 10011; }

  /// HOST or HOST:PORT, in place of the setting of the build.
  static void SetConfigServer(const std::string& server);

  // Start-up.

  /// Replaces the configuration store, then fetches the notice or forces an update.
  static void DownConfig();
  static void DownNotice();

  // Registration. When the server accepts one, the new account signs in.

  static void sendSMS(const std::string& phone);
  static void Register(const std::string& platform, const std::string& user,
                       const std::string& password, const std::string& third);
  static void Register(const std::string& platform, const std::string& user,
                       const std::string& password, const std::string& third,
                       const std::string& fourth);
  static void RegisterSMS(const std::string& platform, const std::string& phone,
                          const std::string& password, const std::string& countryCode,
                          const std::string& code);
  static void ResetSMS(const std::string& platform, const std::string& phone,
                       const std::string& password, const std::string& countryCode,
                       const std::string& code);

  // The local player's account.

  static void DownDayGameLog();
  static void DownPayLog();
  static void DownItems();
  static void ItemsRecord();
  static void DownOrders();
  /// int32 item id, int32 number.
  static void SaleItems(IMemoryStream& body);
  /// The same, then the 11 digits of a phone.
  static void UseItems(IMemoryStream& body);
  static void DownRanklist(int32_t mode);
  static void DownFriendList(int32_t mode);
  static void DownPlayerLook(int32_t playerId);
  static void ShareInfo();
  static void GetAppleShop();
  static void DownActivities();
  /// uint16 length, then a product id of at most 63 bytes.
  static void BuyProduct_wx(IMemoryStream& body);
  static void BuyProduct_alipay(IMemoryStream& body);
  static void UploadHead(int32_t characterId, const std::string& path);

  // Pictures. They show no overlay, and are announced once they are in the cache (see
  // picture_notice.h). An address that ends in no usable file name is not fetched.

  static void DownHead(PictureKind kind, int32_t playerId, int32_t index, const std::string& url);
  static void DownImage(PictureKind kind, int32_t index, const std::string& url);

 private:
  using Response = engine::HttpResponse;

  static void onDownConfig(const Response& response);
  static void OnDownConfigRetry(IMemoryStream* parameter);
  static void DownNewVersion(IMemoryStream* parameter);
  static void ShowVersionBox();
  static void onDownNotice(const Response& response);

  static void onSendSMS(const Response& response);
  static void onRegister(const Response& response);
  static void onResetSMS(const Response& response) { onRegister(response); }

  static void OnBuyProduct_wx(const Response& response);
  static void OnBuyProduct_alipay(const Response& response);
  static void onUploadHead(const Response& response);

  static std::string CheckHeadUrl(const std::string& url);
  static std::string CheckImageUrl(const std::string& url);
  /// Empty for an address that is not to be fetched.
  static std::string HeadUrlToPath(const std::string& url);
  static std::string ImageUrlToPath(const std::string& url);
};
