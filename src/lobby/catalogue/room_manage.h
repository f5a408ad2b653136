#pragma once

#include <vector>

#include "core/memory_pool.h"
#include "net/catalogue_records.h"

/// One table of the entered game. It does not change once it is listed.
class CRoom final : public Implements<CRoom, CCircularMemory> {
 public:
  /// Null without memory.
  static Ref<CRoom> CreateInstance(const RoomListRecord& record);

  int32_t GetID() const { return record_.id; }
  int32_t GetPlayerCount() const { return record_.playerCount; }
  int32_t GetPlayerMax() const { return record_.playerMax; }
  /// Above 0 while a hand is played.
  int32_t GetState() const { return record_.state; }

  void OnFreeMem() override { record_ = {}; }

 private:
  RoomListRecord record_{};
};

/// The rooms of the game that the player has entered, as the server last listed them. The
/// transport's worker thread fills it and the UI thread reads it.
class CRoomManage final : public Implements<CRoomManage, CUnknownEx> {
 public:
  static constexpr int32_t kNoRoom = -1;

  static Ref<CRoomManage> CreateInstance() { return Singleton<CRoomManage>(); }

  void AddRoom(const RoomListRecord& record);
  void Clear();

  /// The id of the fullest room that still has a free place, or kNoRoom.
  int32_t QuickFind() const;
  /// -1 for a room that is not listed.
  int32_t GetRoomPlayerCount(int32_t roomId) const;

  /// Draws the rooms, fullest first, on the page that is running. A tap on one enters it. UI
  /// thread.
  void RefreshRoomList() const;

 private:
  std::vector<Ref<CRoom>> FullestFirst() const;

  mutable CLock lock_;
  std::vector<Ref<CRoom>> rooms_;
};
