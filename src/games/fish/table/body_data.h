/// The records that bodies and bullet nodes carry. UI thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory_pool.h"

namespace engine {
class Node;
}

enum class BodyType : int32_t { Bullet = 0, Fish = 1, Net = 2 };

/// What a rigid body stands for.
class CBodyData : public CCircularMemory {
 public:
  static Ref<CBodyData> CreateInstance() { return CMemoryPool<CBodyData>::Alloc(); }

  /// A bullet's id, which its net takes over, or a fish's element id.
  void SetID(int32_t id) { fields_.id = id; }
  int32_t GetID() const { return fields_.id; }
  /// The shooter; for a fish, its kind of prey.
  void SetPlayerID(int32_t id) { fields_.playerId = id; }
  int32_t GetPlayerID() const { return fields_.playerId; }
  void SetType(BodyType type) { fields_.type = type; }
  BodyType GetType() const { return fields_.type; }
  /// A bullet is active until it has touched something.
  void SetActive(bool active) { fields_.active = active; }
  bool GetActive() const { return fields_.active; }
  void SetAngle(int32_t angle) { fields_.angle = angle; }
  int32_t GetAngle() const { return fields_.angle; }
  /// The node that shows the body; not owned.
  void SetObj(engine::Node* node) { fields_.node = node; }
  engine::Node* GetObj() const { return fields_.node; }

  /// The fish that a net has touched, in that order.
  void AddPrey(int32_t fishId) { fields_.caught.push_back(fishId); }
  int GetPreyCount() const { return static_cast<int>(fields_.caught.size()); }
  const std::vector<int32_t>& GetPreyData() const { return fields_.caught; }
  size_t GetPreySize() const { return std::span(fields_.caught).size_bytes(); }

  void OnFreeMem() override { fields_ = Fields(); }

 private:
  struct Fields {
    int32_t id = 0;
    int32_t playerId = 0;
    BodyType type = BodyType::Bullet;
    bool active = false;
    int32_t angle = -1;
    engine::Node* node = nullptr;
    std::vector<int32_t> caught;
  };

  Fields fields_;
};

/// Who fired a bullet, and with which weapon.
class CBullet : public CUnknownEx {
 public:
  /// Makes a new record the node's user data. The node keeps it for as long as it lives.
  static CBullet& AttachTo(engine::Node& node);
  /// Null for a node without one.
  static CBullet* Of(const engine::Node& node);

  void SetID(int32_t shooterId) { id_ = shooterId; }
  int32_t GetID() const { return id_; }
  void SetItem(int32_t weapon) { item_ = weapon; }
  int32_t GetItem() const { return item_; }

 private:
  int32_t id_ = 0;
  int32_t item_ = 0;
};
