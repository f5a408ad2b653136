/*
 * Joins the hall's services and passes on to them what comes in by port, by web request or with
 * the passing of time. The constructor registers the request handlers and saves once; after that,
 * packets, disconnections, steps of time and web requests are each handled in full before the
 * store saves what they changed.
 */
#include "hall/hall.h"

#include <utility>

#include "hall/account/account_services.h"
#include "hall/services/banners.h"
#include "hall/services/lobby_requests.h"
#include "hall/services/sign_in_requests.h"
#include "hall/web/page_routes.h"
#include "hall/web/partner_routes.h"
#include "hall/web/sms_routes.h"
#include "hall/web/start_routes.h"

namespace hall {

// Members are built in the order the class declares them, so `options_` is filled before the
// others read it, and `store_` comes after the accounts, members and rooms it is given.
Hall::Hall(Options options)
    : options_(std::move(options)),
      accounts_(options_.administrators),
      rooms_(options_.games, options_.seed, rig_, timers_),
      members_(accounts_, rooms_, timers_, options_.seed),
      store_(options_.state, options_.openingTime, accounts_, members_, rooms_),
      game_(rooms_, timers_, options_.keepJournal),
      messages_(accounts_, options_.ports.message),
      web_(options_.keepJournal) {
  ServeStart(*this);
  ServeSms(*this);
  ServePartners(*this);
  ServePages(*this);
  ServeSignIn(*this);
  ServeLobby(*this);
  ServeBanners(*this);
  ServeGold(*this);
  ServeProfile(*this);
  ServeBag(*this);
  ServeFriends(*this);
  ServeShop(*this);
  store_.Save();
}

void Hall::Connect(Port port, Link& link) {
  if (port == Port::Game) game_.Connect(link);
}

void Hall::Receive(Port port, Link& link, const Packet& packet) {
  switch (port) {
    case Port::Game:
      game_.Receive(link, packet);
      break;
    case Port::Balancing:
      messages_.Balance(link, packet);
      break;
    case Port::Message:
      messages_.Receive(link, packet);
      break;
  }
  // Deserted rooms are closed before the save, so that it covers this too.
  rooms_.CloseDeserted();
  store_.Save();
}

void Hall::Disconnect(Port port, Link& link) {
  if (port == Port::Game) game_.Disconnect(link);
  if (port == Port::Message) messages_.Disconnect(link);
  store_.Save();
}

void Hall::Advance(Duration time) {
  // Timers run first, so the rooms advance from the state that the timers leave.
  timers_.Advance(time);
  rooms_.Advance(time);
  rooms_.CloseDeserted();
  store_.Save();
}

WebAnswer Hall::Answer(const WebRequest& request) {
  WebAnswer answer = web_.Answer(request);
  store_.Save();
  return answer;
}

std::string Hall::WebAddress(const std::string& path) const {
  return std::string("http://") + kLoopback + ":" + std::to_string(options_.ports.web) + path;
}

}  // namespace hall
