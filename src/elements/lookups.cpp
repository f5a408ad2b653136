/*
 * Finds the local player by its configured id, and the table and the scene by searching the
 * elements.
 */
#include "elements/lookups.h"

#include "core/config.h"

Ref<CMyPlayerElement> CConfig::GetSelf() {
  const int32_t id = GetValue("character_id").asInt();
  // An id of 0 or below counts as no player and is not looked up.
  return id > 0 ? Query<CMyPlayerElement>(CElementManage::GetElement(id)) : nullptr;
}

Ref<CSceneElement> CConfig::GetSceneElement() {
  return Query<CSceneElement>(CElementManage::FindElement(_find_scene));
}

Ref<CMyPlayerElement> Self() { return CConfig::GetSelf(); }

Ref<CRoomElement> FindRoom() {
  return Query<CRoomElement>(CElementManage::FindElement(_find_room));
}

Ref<CSceneElement> FindScene() { return CConfig::GetSceneElement(); }
