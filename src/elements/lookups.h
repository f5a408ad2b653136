#pragma once

#include <optional>
#include <vector>

#include "core/wire.h"
#include "elements/element_kinds.h"
#include "elements/element_manage.h"

// How screens find elements and send requests. Every lookup gives null when there is none.

/// The local player.
Ref<CMyPlayerElement> Self();
/// The table.
Ref<CRoomElement> FindRoom();
/// The hall or match.
Ref<CSceneElement> FindScene();

/// The element with this id, if it is a `Kind`.
template <typename Kind>
Ref<Kind> GetElement(int32_t id) {
  return TryQuery<Kind>(CElementManage::GetElement(id).get());
}

/// The first `Kind` that passes `test`, which takes a `Kind&`.
template <typename Kind, typename Test>
Ref<Kind> FindElement(Test test) {
  return Query<Kind>(CElementManage::FindElement([&test](CElement& element) {
    const Ref<Kind> candidate = TryQuery<Kind>(&element);
    return candidate && test(*candidate);
  }));
}

/// The player, hand or pile at a server seat.
template <typename Kind>
Ref<Kind> FindAtSeat(int32_t seat) {
  return FindElement<Kind>([seat](Kind& element) { return element.GetPos() == seat; });
}

/// Every `Kind`, in the order of their ids.
template <typename Kind>
std::vector<Ref<Kind>> AllElements() {
  std::vector<Ref<Kind>> found;
  FindElement<Kind>([&found](Kind& element) {
    found.emplace_back(&element);
    return false;
  });
  return found;
}

/// Sends a request as the local player, with the values as its body (see `Append`). Without a
/// local player, or one that holds the skill, nothing is sent, and the result is false.
template <typename... Values>
bool TryUseSelfSkill(Skill skill, const Values&... values) {
  const Ref<CMyPlayerElement> self = Self();
  const Ref<IMemoryStream> body = MakeBody(values...);
  return self && body && self->UseSkill(skill, body.get());
}

/// The same, for a request whose screen shows nothing before the answer.
template <typename... Values>
void UseSelfSkill(Skill skill, const Values&... values) {
  TryUseSelfSkill(skill, values...);
}
