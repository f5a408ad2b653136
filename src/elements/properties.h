/*
 * Puts typed names on the numbered values in an element's buffer: a property setter wraps its
 * argument in a `CValue` and hands it to the buffer under a `Property` id, and the getter asks for
 * the same id. The buffer is a virtual base, so a kind composed of several of these classes still
 * has one store, and two classes that name the same id see the same value. The game id, the item
 * timing fields and the seat scores bypass that store and live in ordinary members.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "elements/element_buffer.h"

// The typed accessors that the element kinds are composed of.
//
// A getter gives 0 or an empty list for a property that the server never sent, unless it says
// otherwise; a list longer than the capacity asked for reads as empty too. A setter changes the
// local mirror only, and is announced like a change from the server. Plain fields are not
// properties: they never travel and belong to the UI thread.

using ByteList = std::vector<uint8_t>;

/// The seat of whoever is not seated, and of a banker who is the house.
inline constexpr int32_t kNoSeat = -1;

class CElementProperty : public virtual CElementBuffer {
 public:
  // A name that was never sent and an empty name look the same here; `GetHead` keeps the optional
  // for callers that need to tell.
  std::string GetName() const { return GetText(Property::Name).value_or(""); }
  void SetName(std::string_view name) { SetValue(Property::Name, CValue(name)); }
};

/// Where the element lives on the server's side.
class CElementNet : public virtual CElementBuffer {
 public:
  int32_t GetServerID() const { return GetInt(Property::ServerID); }
  // The parameter's type picks the `CValue` constructor and with it the tag that is stored:
  // `int32_t` gives `Int`, `int64_t` gives `Longlong`. Changing a parameter type here therefore
  // changes the stored value as well.
  void SetServerID(int32_t value) { SetValue(Property::ServerID, CValue(value)); }
  int32_t GetNetID() const { return GetInt(Property::NetID); }
  void SetNetID(int32_t value) { SetValue(Property::NetID, CValue(value)); }
  int64_t GetNetKey() const { return GetInt64(Property::NetKey); }
  // Stored as `Longlong`, so the getter has to be the 64-bit one to bring back the whole key.
  void SetNetKey(int64_t value) { SetValue(Property::NetKey, CValue(value)); }
};

/// Where a player, a hand or a pile is.
class CPositionProperty : public virtual CElementBuffer {
 public:
  int32_t GetRoomID() const { return GetInt(Property::RoomID); }
  void SetRoomID(int32_t value) { SetValue(Property::RoomID, CValue(value)); }
  // The fallback is -1 and not 0, so that `FindAtSeat(0)` does not match an element whose seat was
  // never sent. A search for `kNoSeat` matches those elements too.
  int32_t GetPos() const { return GetInt(Property::Pos, kNoSeat); }
  void SetPos(int32_t value) { SetValue(Property::Pos, CValue(value)); }

  int32_t GetGameID() const { return gameId_; }
  // Writes the member directly, so no property change is announced and nothing reaches the buffer.
  void SetGameID(int32_t id) { gameId_ = id; }

 private:
  int32_t gameId_ = 0;
};

/// The stakes on the ten areas or pots.
class CChipsProperty : public virtual CElementBuffer {
 public:
  // Slots run from 0 to 9 and count up from the id of `Chips0`: slot 3 is 1023 + 3 = 1026, which
  // is `Chips3`. Id 1033, right after slot 9, is already `Blind`. The run must stay unbroken in
  // `Property` for this to hold.
  int64_t GetChips(int slot) const { return GetSlot(Property::Chips0, slot); }
  // The value comes first and the slot second. Both are integers, so the compiler accepts them in
  // either order: `SetChips(500, 2)` puts 500 in slot 2.
  void SetChips(int64_t value, int slot) { SetSlot(Property::Chips0, slot, value); }
  // The numbered pairs from here on go through the slot calls above, so `GetChips0()` and
  // `GetChips(0)` cannot disagree.
  int64_t GetChips0() const { return GetChips(0); }
  void SetChips0(int64_t value) { SetChips(value, 0); }
  int64_t GetChips1() const { return GetChips(1); }
  void SetChips1(int64_t value) { SetChips(value, 1); }
  int64_t GetChips2() const { return GetChips(2); }
  void SetChips2(int64_t value) { SetChips(value, 2); }
  int64_t GetChips3() const { return GetChips(3); }
  void SetChips3(int64_t value) { SetChips(value, 3); }
  int64_t GetChips4() const { return GetChips(4); }
  void SetChips4(int64_t value) { SetChips(value, 4); }
  int64_t GetChips5() const { return GetChips(5); }
  void SetChips5(int64_t value) { SetChips(value, 5); }
  int64_t GetChips6() const { return GetChips(6); }
  void SetChips6(int64_t value) { SetChips(value, 6); }
  int64_t GetChips7() const { return GetChips(7); }
  void SetChips7(int64_t value) { SetChips(value, 7); }
  int64_t GetChips8() const { return GetChips(8); }
  void SetChips8(int64_t value) { SetChips(value, 8); }
  int64_t GetChips9() const { return GetChips(9); }
  void SetChips9(int64_t value) { SetChips(value, 9); }
};

/// A player's account, and its part in the round.
class CGameProperty : public CChipsProperty {
 public:
  // The stakes come with the base class. A kind that has this class must not list `CChipsProperty`
  // as well, since its base would then be there twice and `GetChips` would be ambiguous.
  int32_t GetSex() const { return GetInt(Property::Sex); }
  void SetSex(int32_t value) { SetValue(Property::Sex, CValue(value)); }
  int32_t GetIcon() const { return GetInt(Property::Icon); }
  void SetIcon(int32_t value) { SetValue(Property::Icon, CValue(value)); }
  /// The address of the head picture; nothing for a player who never had one.
  std::optional<std::string> GetHead() const { return GetText(Property::Head); }
  void SetHead(std::string_view address) { SetValue(Property::Head, CValue(address)); }
  int64_t GetGold() const { return GetInt64(Property::Gold); }
  void SetGold(int64_t value) { SetValue(Property::Gold, CValue(value)); }
  int64_t GetBank() const { return GetInt64(Property::Bank); }
  void SetBank(int64_t value) { SetValue(Property::Bank, CValue(value)); }
  int64_t GetMatchScore() const { return GetInt64(Property::MatchScore); }
  void SetMatchScore(int64_t value) { SetValue(Property::MatchScore, CValue(value)); }
  int32_t GetExp() const { return GetInt(Property::Exp); }
  void SetExp(int32_t value) { SetValue(Property::Exp, CValue(value)); }
  int32_t GetPlayCount() const { return GetInt(Property::PlayCount); }
  void SetPlayCount(int32_t value) { SetValue(Property::PlayCount, CValue(value)); }
  int32_t GetWinCount() const { return GetInt(Property::WinCount); }
  void SetWinCount(int32_t value) { SetValue(Property::WinCount, CValue(value)); }
  int32_t GetLostCount() const { return GetInt(Property::LostCount); }
  void SetLostCount(int32_t value) { SetValue(Property::LostCount, CValue(value)); }
  int32_t GetRanking() const { return GetInt(Property::Ranking); }
  void SetRanking(int32_t value) { SetValue(Property::Ranking, CValue(value)); }
  int32_t GetAdmin() const { return GetInt(Property::Admin); }

  int32_t GetReady() const { return GetInt(Property::Ready); }
  void SetReady(int32_t value) { SetValue(Property::Ready, CValue(value)); }
  // `CRoomProperty` and `CSceneProperty` have accessors of the same name for the same id, 1016.
  // Which state is meant depends on the element that is asked, and a number from one kind need not
  // mean the same on another.
  int32_t GetGameState() const { return GetInt(Property::GameState); }
  void SetGameState(int32_t value) { SetValue(Property::GameState, CValue(value)); }
  int32_t GetGameState1() const { return GetInt(Property::GameState1); }
  void SetGameState1(int32_t value) { SetValue(Property::GameState1, CValue(value)); }
  int32_t GetItemState() const { return GetInt(Property::ItemState); }
  void SetItemState(int32_t value) { SetValue(Property::ItemState, CValue(value)); }
  int32_t GetHost() const { return GetInt(Property::Host); }
  void SetHost(int32_t value) { SetValue(Property::Host, CValue(value)); }
  // Reads as 1 until a value arrives, so a missing value counts the same as a sent 1, and only an
  // explicit 0 reads as 0.
  int32_t GetIsPlay() const { return GetInt(Property::IsPlay, 1); }
  void SetIsPlay(int32_t value) { SetValue(Property::IsPlay, CValue(value)); }
};

/// Cards, tiles or a fish. The lists are `HandItems`, `ShownItems` and `MeldItems`; any other
/// reads as empty and takes no write.
class CItemsProperty : public virtual CElementBuffer {
 public:
  // The default capacity is the longest list that a property can carry. With a smaller one, the
  // result may be empty because the list is empty or because it did not fit: a list of 6 bytes
  // asked for with capacity 5 gives none, not the first 5.
  ByteList GetItems(Property list = Property::HandItems, size_t capacity = kMaxPropertyText) const;
  // Replaces the whole list; `AddItems` is the call that keeps what is there.
  void SetItems(std::span<const uint8_t> bytes, Property list = Property::HandItems);
  /// Changes nothing when the list would grow beyond 127 bytes.
  void AddItems(std::span<const uint8_t> bytes, Property list = Property::HandItems);

  // The same id, 1018, as in `CGameProperty`; a kind composed of both classes would share one
  // value and have to qualify the call.
  int32_t GetItemState() const { return GetInt(Property::ItemState); }
  void SetItemState(int32_t value) { SetValue(Property::ItemState, CValue(value)); }
  int32_t GetFlag() const { return GetInt(Property::Flag); }
  void SetFlag(int32_t value) { SetValue(Property::Flag, CValue(value)); }

  /// In microseconds of the engine's clock.
  int64_t GetCheckTime() const { return fields_.checkTime; }
  void SetCheckTime(int64_t time) { fields_.checkTime = time; }
  float GetStepTime() const { return fields_.stepTime; }
  void SetStepTime(float seconds) { fields_.stepTime = seconds; }
  bool GetFreeze() const { return fields_.frozen; }
  void SetFreeze(bool frozen) { fields_.frozen = frozen; }

 protected:
  // Puts the check time, the step time and the freeze flag back to their defaults in one
  // assignment. The item lists, the item state and the flag are in the buffer and stay as they
  // are.
  void ResetItemFields() { fields_ = {}; }

 private:
  // Grouped so that the reset covers them together. A field added here is reset without further
  // code, provided that its initializer is the value wanted after a reset.
  struct PlainFields {
    int64_t checkTime = 0;
    float stepTime = 0;
    bool frozen = false;
  };

  PlainFields fields_;
};

/// A table.
class CRoomProperty : public virtual CElementBuffer {
 public:
  int32_t GetGameState() const { return GetInt(Property::GameState); }
  void SetGameState(int32_t value) { SetValue(Property::GameState, CValue(value)); }
  int64_t GetBaseScore() const { return GetInt64(Property::BaseScore); }
  void SetBaseScore(int64_t value) { SetValue(Property::BaseScore, CValue(value)); }
  int64_t GetSpecialScore() const { return GetInt64(Property::SpecialScore); }
  void SetSpecialScore(int64_t value) { SetValue(Property::SpecialScore, CValue(value)); }
  int64_t GetBlind() const { return GetInt64(Property::Blind); }
  void SetBlind(int64_t value) { SetValue(Property::Blind, CValue(value)); }
  // Slot 0 of the `Chips` run, reached by its id directly, as a table does not derive from
  // `CChipsProperty` and has no accessors for the other nine.
  int64_t GetChips0() const { return GetInt64(Property::Chips0); }
  void SetChips0(int64_t value) { SetValue(Property::Chips0, CValue(value)); }
  // Reads as `kNoSeat` until it is sent, so a banker that is not known yet looks the same as the
  // house.
  int32_t GetBanker() const { return GetInt(Property::Banker, kNoSeat); }
  void SetBanker(int32_t value) { SetValue(Property::Banker, CValue(value)); }
  int32_t GetCurPos() const { return GetInt(Property::CurPos); }
  void SetCurPos(int32_t value) { SetValue(Property::CurPos, CValue(value)); }
  int32_t GetLastOutCardPos() const { return GetInt(Property::LastOutCardPos); }
  void SetLastOutCardPos(int32_t value) { SetValue(Property::LastOutCardPos, CValue(value)); }
  int32_t GetCardCount() const { return GetInt(Property::CardCount); }
  void SetCardCount(int32_t value) { SetValue(Property::CardCount, CValue(value)); }
  int32_t GetLaiZi() const { return GetInt(Property::LaiZi); }
  void SetLaiZi(int32_t value) { SetValue(Property::LaiZi, CValue(value)); }
  int32_t GetCheat() const { return GetInt(Property::Cheat); }
  void SetCheat(int32_t value) { SetValue(Property::Cheat, CValue(value)); }

  // Works like the `Chips` slots, from id 1040: slot 9 is 1049, and 1050 is already
  // `MinPlayerCount`. Slots outside 0 to 9 do not belong to the run.
  int64_t GetEdgepool(int slot) const { return GetSlot(Property::Edgepool0, slot); }
  void SetEdgepool(int64_t value, int slot) { SetSlot(Property::Edgepool0, slot, value); }
  int64_t GetEdgepool0() const { return GetEdgepool(0); }
  void SetEdgepool0(int64_t value) { SetEdgepool(value, 0); }
  int64_t GetEdgepool1() const { return GetEdgepool(1); }
  void SetEdgepool1(int64_t value) { SetEdgepool(value, 1); }
  int64_t GetEdgepool2() const { return GetEdgepool(2); }
  void SetEdgepool2(int64_t value) { SetEdgepool(value, 2); }
  int64_t GetEdgepool3() const { return GetEdgepool(3); }
  void SetEdgepool3(int64_t value) { SetEdgepool(value, 3); }
  int64_t GetEdgepool4() const { return GetEdgepool(4); }
  void SetEdgepool4(int64_t value) { SetEdgepool(value, 4); }
  int64_t GetEdgepool5() const { return GetEdgepool(5); }
  void SetEdgepool5(int64_t value) { SetEdgepool(value, 5); }
  int64_t GetEdgepool6() const { return GetEdgepool(6); }
  void SetEdgepool6(int64_t value) { SetEdgepool(value, 6); }
  int64_t GetEdgepool7() const { return GetEdgepool(7); }
  void SetEdgepool7(int64_t value) { SetEdgepool(value, 7); }
  int64_t GetEdgepool8() const { return GetEdgepool(8); }
  void SetEdgepool8(int64_t value) { SetEdgepool(value, 8); }
  int64_t GetEdgepool9() const { return GetEdgepool(9); }
  void SetEdgepool9(int64_t value) { SetEdgepool(value, 9); }

  // Returns a list of its own, so changing the result does not change the table; a changed list
  // has to be handed back to the setter.
  ByteList GetBackItems(size_t capacity = kMaxPropertyText) const {
    return GetBytes(Property::BackItems, capacity);
  }
  void SetBackItems(std::span<const uint8_t> bytes) { SetBytes(Property::BackItems, bytes); }
  ByteList GetOutItems(size_t capacity = kMaxPropertyText) const {
    return GetBytes(Property::OutItems, capacity);
  }
  void SetOutItems(std::span<const uint8_t> bytes) { SetBytes(Property::OutItems, bytes); }
  ByteList GetBankerList(size_t capacity = kMaxPropertyText) const {
    return GetBytes(Property::BankerList, capacity);
  }
  // There is no call here that appends, so adding a banker means reading the list, extending it
  // and setting it whole.
  void SetBankerList(std::span<const uint8_t> bytes) { SetBytes(Property::BankerList, bytes); }
  ByteList GetWayList(size_t capacity = kMaxPropertyText) const {
    return GetBytes(Property::WayList, capacity);
  }
  void SetWayList(std::span<const uint8_t> bytes) { SetBytes(Property::WayList, bytes); }

  /// A plain table of scores by seat.
  int64_t GetPosScore(int32_t seat) const;
  // Creates the seat's entry or overwrites it. The score comes first and the seat second, as in
  // `SetEdgepool`.
  void SetPosScore(int64_t score, int32_t seat) { posScores_[seat] = score; }

 protected:
  // Afterwards `GetPosScore` gives 0 for every seat, just as for a seat that was never set.
  void ResetPosScores() { posScores_.clear(); }

 private:
  // Keyed by the seat number itself, so seats need neither be consecutive nor start at 0.
  std::unordered_map<int32_t, int64_t> posScores_;
};

/// A hall or a match.
class CSceneProperty : public virtual CElementBuffer {
 public:
  int32_t GetGameState() const { return GetInt(Property::GameState); }
  void SetGameState(int32_t value) { SetValue(Property::GameState, CValue(value)); }
  int32_t GetMinPlayerCount() const { return GetInt(Property::MinPlayerCount); }
  void SetMinPlayerCount(int32_t value) { SetValue(Property::MinPlayerCount, CValue(value)); }
  int32_t GetRoomCount() const { return GetInt(Property::RoomCount); }
  void SetRoomCount(int32_t value) { SetValue(Property::RoomCount, CValue(value)); }
  int32_t GetPlayerCount() const { return GetInt(Property::PlayerCount); }
  void SetPlayerCount(int32_t value) { SetValue(Property::PlayerCount, CValue(value)); }
  ByteList GetPlayerList(size_t capacity = kMaxPropertyText) const {
    return GetBytes(Property::PlayerList, capacity);
  }
  void SetPlayerList(std::span<const uint8_t> bytes) { SetBytes(Property::PlayerList, bytes); }
  int64_t GetNextBlind() const { return GetInt64(Property::NextBlind); }
  void SetNextBlind(int64_t value) { SetValue(Property::NextBlind, CValue(value)); }
  /// Only the low 32 bits count.
  int64_t GetMatchTime() const { return GetInt(Property::MatchTime); }
  // Stores all 64 bits, while the getter reads the value back as 32: 4294967301, which is 2^32 +
  // 5, comes back as 5.
  void SetMatchTime(int64_t value) { SetValue(Property::MatchTime, CValue(value)); }
};
