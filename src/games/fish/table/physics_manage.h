#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/lock.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "games/fish/table/body_data.h"

namespace engine {
struct BodyDefinition;
class PhysicsShape;
class RigidBody;
}  // namespace engine

/// The bullets, nets and fish of one table as rigid bodies. Their contacts become the queued main
/// events `BulletContact`, `NetContact` and `BulletAtEdge`. UI thread only.
///
/// A body stays in its table, and keeps its node alive, until it is removed or another takes its
/// id. From then on it has no record and touches nothing.
class CPhysicsManage {
 public:
  CPhysicsManage() = default;
  CPhysicsManage(const CPhysicsManage&) = delete;
  CPhysicsManage& operator=(const CPhysicsManage&) = delete;
  virtual ~CPhysicsManage() { Clear(); }

  /// The layer of the bullets, which takes the walls too.
  virtual engine::Node* GetBulletPanel() = 0;

  /// It flies at the speed of the player's present weapon. False, and nothing, without that player.
  bool AddBullet(int32_t playerId, int32_t bulletId, engine::Node& node, engine::Vec2 start,
                 engine::Vec2 target, engine::Size size);
  /// Null for an unknown id.
  CBodyData* GetBullet(int32_t id) { return RecordIn(bullets_, id); }
  void RemoveBullet(int32_t id);
  void ActiveBullet(int32_t id);

  /// The collision mesh of `boxModel` is read once. A fish without one is listed, but never hit.
  void AddPery(int32_t fishId, int32_t kind, std::string_view boxModel, engine::Node& node);
  CBodyData* GetPery(int32_t id) { return RecordIn(fish_, id); }
  void RemovePery(int32_t id) { Take(fish_, id); }

  void AddBlow(int32_t playerId, int32_t netId, engine::Node& node, engine::Size size);
  CBodyData* GetBlow(int32_t id) { return RecordIn(nets_, id); }
  /// Takes the net out and, when it is the local player's, asks the server for what it has caught.
  void RemoveBlow(int32_t playerId, int32_t netId);
  /// Takes the net out without a request.
  void DropBlow(int32_t netId) { Take(nets_, netId); }

  void Clear();

  /// Four walls that throw bullets back, or four that report them.
  void SetBulletEdge();
  void SetBulletDisapperEdge();

 private:
  struct Body {
    engine::RefPtr<engine::Node> node;
    engine::RefPtr<engine::RigidBody> rigid;
    Ref<CBodyData> record;
  };
  using BodyTable = std::map<int32_t, Body>;

  struct _TRIANGLES_DATA {
    engine::RefPtr<engine::PhysicsShape> triangles;
    engine::Mat4 transform;
  };

  enum class Wall { Bottom, Left, Top, Right };

  BodyTable& TableOf(BodyType type);
  /// Gives the node the body, named by its id, and lists it. Null without a shape.
  engine::RigidBody* Enter(BodyType type, int32_t id, int32_t playerId, engine::Node& node,
                           const engine::BodyDefinition& definition);
  /// Returns the record; null for an unknown id.
  Ref<CBodyData> Take(BodyTable& table, int32_t id);
  CBodyData* RecordIn(const BodyTable& table, int32_t id);
  const _TRIANGLES_DATA& MeshOf(std::string_view boxModel);

  void AddWalls(float inset, void (CPhysicsManage::*onBullet)(Wall, engine::RigidBody&));
  void Bounce(Wall wall, engine::RigidBody& bullet);
  void Vanish(Wall wall, engine::RigidBody& bullet);

  CLock lock_;
  BodyTable bullets_;
  BodyTable fish_;
  BodyTable nets_;
  /// Only of bullets that have bounced.
  std::map<int32_t, Wall> lastWalls_;
  std::map<std::string, _TRIANGLES_DATA, std::less<>> meshes_;
};
