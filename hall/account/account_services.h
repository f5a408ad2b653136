/// The services behind the lobby bar. Each function is called once, by the hall's constructor.
#pragma once

namespace hall {

class Hall;

/// The bank, and relief gold for a character who has next to nothing.
void ServeGold(Hall& hall);
/// Sex, nickname and icon, password, the head photo, and the logs of the personal centre.
void ServeProfile(Hall& hall);
/// The bag's list and log, and selling and exchanging its items.
void ServeBag(Hall& hall);
/// Friends and requests for friendship, the rankings and a player's details.
void ServeFriends(Hall& hall);
/// The products and their orders. Gold is paid out when an order's notify address is called.
void ServeShop(Hall& hall);

}  // namespace hall
