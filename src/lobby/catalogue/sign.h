#pragma once

#include <functional>

#include "lobby/catalogue/category.h"

/// One kind of game in the catalogue, with its categories. Any thread may call it.
class CGameSign final : public Implements<CGameSign, CCircularMemory> {
 public:
  static Ref<CGameSign> CreateInstance() { return CMemoryPool<CGameSign>::Alloc(); }

  /// The id and the sort key are set once, before the sign is shared.
  void SetID(GameSign id) { id_ = id; }
  GameSign GetID() const { return id_; }
  void SetSort(int32_t sort) { sort_ = sort; }
  int32_t GetSort() const { return sort_; }

  /// Makes an empty one when there is none of that name; null only without memory.
  Ref<CCategory> GetCategory(const std::string& name);
  /// In the order of their icons.
  void EachCategory(const std::function<void(CCategory&)>& visit) const;
  void AddGame(const GameListRecord& record, IMemoryStream& award);
  void Clear();

  Ref<CGameInfo> FindGameInfo(int32_t gameId) const;
  /// The number of games.
  size_t GetSize() const;
  int64_t GetPlayerCount() const;
  /// The mode that its categories share, where all table modes count as one.
  GameMode GetMode() const;
  /// See `CCategory::ShowGame`.
  void ShowGame(const std::string& category);

  void OnFreeMem() override { Clear(); }

 private:
  std::vector<Ref<CCategory>> Categories() const;

  GameSign id_ = GameSign::None;
  int32_t sort_ = 0;
  mutable CLock lock_;
  std::map<std::string, Ref<CCategory>> categories_;
};
