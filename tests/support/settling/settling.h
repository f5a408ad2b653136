#pragma once

#include <memory>

#include "hall/server/server.h"

/// Opens a hall on its sockets; throws when it cannot.
std::unique_ptr<hall::Server> OpenHall(hall::Options options);

/// Runs the server until nothing moves between it and this process's client: the client's due
/// timers have fired and its reconnects been made, both sides have handled every byte and every end
/// of a connection, and each web answer waits for the next frame. Throws when that takes a minute
/// of real time.
///
/// The client must be the only one on the hall's sockets; further players are `hall::Guest`s.
void SettleNetwork(hall::Server& server);
