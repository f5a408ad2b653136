/// The way from a category to a seat, which the lobby and the room pages share. UI thread only.
#pragma once

#include <string>

#include "app/game_event.h"
#include "ui/tap.h"

class CCategory;

/// Whether the resources ask for the room list page, by holding a "SceneRoomList.json".
bool HasRoomListPage();

/// Answers the entered game's room list: opens the room list page if there is one, and otherwise
/// asks for a seat in the fullest room that has one.
void ChooseRoom();

/// Makes a tap on the widget `button` under `root` enter the category's best game.
void EnterOnTap(engine::Node* root, const std::string& button, CCategory& category, Click click);

/// Fills in a category's name, players, fee and prizes.
void FillMatchRow(engine::Node* row, const CCategory& category);

/// Takes a player who has entered a game from a room page to a table.
class CEventRoomGeneral : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override;

 protected:
  virtual void OnRefreshRoomList() { ChooseRoom(); }
};

/// The same for a page that shows the rooms and lets the player pick one.
class CEventRoomList : public CEventRoomGeneral {
 protected:
  void OnRefreshRoomList() override;
};
