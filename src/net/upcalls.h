#pragma once

#include <cstdint>
#include <string>

#include "core/message_kind.h"
#include "net/catalogue_records.h"

/// How long the busy overlay waits for the answer to a request.
inline constexpr float kRequestWaitSeconds = 10;

/// What the game connection and the elements ask of the dialogs and the lobby without knowing
/// them. wiring/ fills the table before the first connection; until then each call does nothing.
struct Upcalls {
  // Called on the UI thread.
  void (*showWait)(const std::string& text, const std::string& tag,
                   float seconds) = [](const std::string&, const std::string&, float) {};
  /// Replaces the running scene with a new login scene.
  void (*runLoginScene)() = [] {};

  // Called on the transport's worker thread.
  void (*hideWait)() = [] {};
  /// Hides the busy overlay only if it carries this tag, or none.
  void (*hideWaitTagged)(const std::string& tag) = [](const std::string&) {};
  void (*showMessage)(const std::string& text, MessageKind kind, MessageCallback onOk) =
      [](const std::string&, MessageKind, MessageCallback) {};
  void (*addGame)(const GameListRecord& game, IMemoryStream& award) = [](const GameListRecord&,
                                                                         IMemoryStream&) {};
  /// The mode of a game of the catalogue; 0 when it is unknown.
  int32_t (*gameMode)(int32_t gameId) = [](int32_t) { return 0; };
  void (*clearRooms)() = [] {};
  void (*addRoom)(const RoomListRecord& room) = [](const RoomListRecord&) {};
};

inline Upcalls g_upcalls;
