#pragma once

#include <optional>
#include <unordered_map>

#include "core/lock.h"
#include "elements/skill_id.h"

class IMemoryStream;

/// A skill that an element holds, as it travels.
struct CSkill {
  int32_t ID = 0;
  Skill SkillID{};
  /// The skill can be used while this is above 0.
  int32_t Level = 0;
};

/// The skills of an element. Any thread may call it.
class CElementSkill {
 public:
  /// Adds the skill, or replaces the one with the same `SkillID`.
  void AddSkill(const CSkill& skill);
  std::optional<CSkill> GetSkill(Skill id) const;
  void RemoveSkill(Skill id);
  void RemoveAllSkill();

  /// Sends a request with the body's unread bytes. Nothing goes out unless this is the local
  /// player and it holds the skill at a level above 0; the local player tells why. False when the
  /// element does not hold the skill, so that a screen shows no state that the server never heard.
  bool UseSkill(Skill id, IMemoryStream* body = nullptr);

  /// Turns a skill that the server casts into main events. Runs on the transport's worker thread.
  virtual void OnCastSkill(Skill /*id*/, IMemoryStream& /*body*/) {}
  /// Casting and touching are the server's side of a skill: a mirror does nothing about them.
  virtual void CastSkill(Skill /*id*/, IMemoryStream& /*body*/) {}
  virtual void OnTouchSkill(Skill /*id*/, IMemoryStream& /*body*/) {}

 protected:
  virtual ~CElementSkill() = default;

  /// A skill was gained, replaced or lost. They run outside the skill lock.
  virtual void OnActiveSkill(const CSkill& /*skill*/) {}
  virtual void OnUpdateSkill(const CSkill& /*skill*/) {}
  virtual void OnInactiveSkill(const CSkill& /*skill*/) {}
  virtual void OnUseSkill(Skill /*id*/, IMemoryStream* /*body*/) {}
  /// The element does not hold the skill, or not at a level above 0.
  virtual void OnRefuseSkill(Skill /*id*/) {}

  /// Writes one record per skill and gives their number.
  int32_t WriteSkills(IMemoryStream& stream) const;

 private:
  mutable CLock skillLock_;
  std::unordered_map<Skill, CSkill> skills_;
};
