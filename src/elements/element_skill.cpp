/*
 * Keeps an element's skills in one map, which is touched only under the skill lock. Each change is
 * made under that lock and the hook is called after it is released, so a hook can read or change
 * the skills again.
 */
#include "elements/element_skill.h"

#include "core/wire.h"

void CElementSkill::AddSkill(const CSkill& skill) {
  bool gained = false;
  {
    const ScopedLock lock(skillLock_);
    // `second` is true for a new id and false for a replaced one.
    gained = skills_.insert_or_assign(skill.SkillID, skill).second;
  }
  if (gained) {
    OnActiveSkill(skill);
  } else {
    OnUpdateSkill(skill);
  }
}

std::optional<CSkill> CElementSkill::GetSkill(Skill id) const {
  const ScopedLock lock(skillLock_);
  const auto skill = skills_.find(id);
  return skill == skills_.end() ? std::nullopt : std::optional(skill->second);
}

void CElementSkill::RemoveSkill(Skill id) {
  decltype(skills_)::node_type lost;
  {
    const ScopedLock lock(skillLock_);
    // The extracted node keeps the skill alive for the hook; an unknown id gives an empty node and
    // no hook.
    lost = skills_.extract(id);
  }
  if (lost) OnInactiveSkill(lost.mapped());
}

void CElementSkill::RemoveAllSkill() {
  decltype(skills_) lost;
  {
    const ScopedLock lock(skillLock_);
    lost.swap(skills_);
  }
  for (const auto& [id, skill] : lost) OnInactiveSkill(skill);
}

bool CElementSkill::UseSkill(Skill id, IMemoryStream* body) {
  const std::optional<CSkill> skill = GetSkill(id);
  if (!skill || skill->Level <= 0) {
    OnRefuseSkill(id);
    return false;
  }
  OnUseSkill(id, body);
  return true;
}

int32_t CElementSkill::WriteSkills(IMemoryStream& stream) const {
  // Held throughout, so the number returned matches the records written.
  const ScopedLock lock(skillLock_);
  for (const auto& [id, skill] : skills_) Append(stream, skill);
  return static_cast<int32_t>(skills_.size());
}
