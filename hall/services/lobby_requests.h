#pragma once

namespace hall {

class Hall;

/// The way from the lobby to a table and back: catalogue, games, carry gold and rooms.
void ServeLobby(Hall& hall);

}  // namespace hall
