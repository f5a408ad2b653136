/// The tables through which lower folders reach later ones. A new screen adds its rows to them.
#pragma once

namespace wiring {

/// What the game connection and the elements ask of the dialogs and the lobby.
void WireUpcalls();
/// The screens that the framework opens.
void WireScreens();
/// The scene names and keywords of layout scripts that lead to screens.
void WireScripts();
/// What the hub does about main events and the requests of the screens.
void WireHub();
/// The game factory: the table of each game sign.
void WireGames();
/// The account services that the lobby opens, and the answers of the web API that fill them.
void WireAccountScreens();
/// The lobby's other dialogs, and the screens of a match.
void WireDialogs();

}  // namespace wiring
