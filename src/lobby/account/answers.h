/// The answers of the web API that fill the account dialogs: entries of `g_screenAnswers`. Each
/// looks for its dialog on the running scene, and fills nothing when that has closed.
#pragma once

namespace engine {
struct HttpResponse;
}

namespace answers {

// The personal centre.
void onDownGameLog(const engine::HttpResponse& response);
void onDownPayLog(const engine::HttpResponse& response);

// The bag.
void onDownItems(const engine::HttpResponse& response);
void onItemsRecord(const engine::HttpResponse& response);
void onDownOrders(const engine::HttpResponse& response);
void onSaleItems(const engine::HttpResponse& response);
inline void onUseItems(const engine::HttpResponse& response) { onSaleItems(response); }

// Other players.
void onDownRanklist(const engine::HttpResponse& response);
void onDownFriendList(const engine::HttpResponse& response);
void onDownPlayerLook(const engine::HttpResponse& response);

// The shop.
void onGetAppleShop(const engine::HttpResponse& response);

}  // namespace answers
