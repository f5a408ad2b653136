#pragma once

namespace engine {
struct HttpResponse;
}

/// The answers of the web API that fill a screen which this folder does not know. wiring/ fills the
/// table. Each runs on the UI thread whatever the status, after its request's busy overlay has been
/// hidden, and perhaps after its screen has closed.
struct ScreenAnswers {
  using Handler = void (*)(const engine::HttpResponse&);

  static void Ignore(const engine::HttpResponse& /*response*/) {}

  Handler onDownGameLog = Ignore;
  Handler onDownPayLog = Ignore;
  Handler onDownItems = Ignore;
  Handler onItemsRecord = Ignore;
  Handler onDownOrders = Ignore;
  Handler onSaleItems = Ignore;
  Handler onUseItems = Ignore;
  Handler onDownRanklist = Ignore;
  Handler onDownFriendList = Ignore;
  Handler onDownPlayerLook = Ignore;
  Handler onGetAppleShop = Ignore;
  Handler onDownActivities = Ignore;
  Handler onShareInfo = Ignore;
};

inline ScreenAnswers g_screenAnswers;
