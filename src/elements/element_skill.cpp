#include "elements/element_skill.h"

#include "core/wire.h"

void CElementSkill::AddSkill(const CSkill& skill) {
  const ScopedLock lock(skillLock_);
  skills_[skill.SkillID] = skill;
}

std::optional<CSkill> CElementSkill::GetSkill(Skill id) const {
  const ScopedLock lock(skillLock_);
  const auto skill = skills_.find(id);
  return skill == skills_.end() ? std::nullopt : std::optional(skill->second);
}

void CElementSkill::RemoveSkill(Skill id) {
  const ScopedLock lock(skillLock_);
  skills_.erase(id);
}

void CElementSkill::RemoveAllSkill() {
  const ScopedLock lock(skillLock_);
  skills_.clear();
}

void CElementSkill::UseSkill(Skill id, IMemoryStream* body) {
  const std::optional<CSkill> skill = GetSkill(id);
  if (skill && skill->Level > 0) OnUseSkill(id, body);
}

int32_t CElementSkill::WriteSkills(IMemoryStream& stream) const {
  const ScopedLock lock(skillLock_);
  for (const auto& [id, skill] : skills_) Append(stream, skill);
  return static_cast<int32_t>(skills_.size());
}
