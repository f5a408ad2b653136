/*
 * Gives each kind of element its announcements, its cleanup and its construction. Property changes
 * become main events, and the local player posts a second event for its own. The local player also
 * turns the use of a skill into a request to the server, telling the registry first when the
 * request is to enter a room. The running sum of gold changes works on whichever amount
 * GetCurrentGold picks, score or gold.
 */
#include "elements/element_kinds.h"

#include <cstring>

#include "core/config.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/main_event_post.h"
#include "elements/element_manage.h"
#include "engine/io/clock.h"
#include "net/game_connect.h"
#include "net/upcalls.h"

namespace {

void PostChange(MainEvent event, int32_t elementId, const PropertyRecord& record,
                const CValue& previous) {
  const _UPDATE_BUFFER change{elementId, record.address.BufferID, record.address.ObjectID,
                              record.value, previous};
  // Every text that a property holds is short enough to follow the record.
  const std::string_view text = previous.text;
  // The old text is handed over beside the change. One above the limit goes as empty, while the
  // event itself is still posted.
  PostMainEvent(event, change, text.size() <= kMaxPropertyText ? text : std::string_view());
}

/// The requests whose screens wait for the hall's answer.
bool IsAwaited(Skill id) {
  return id == Skill::EnterRoom || id == Skill::LeaveRoom || id == Skill::ChangeSex ||
         id == Skill::ChangeProfile;
}

}  // namespace

bool CElementBufferEvent::ServerSerialization(const PropertyRecord& record, IMemoryStream& stream,
                                              _SERIALIZATION_TYPE type) {
  // The level is tested first, so a lower one writes nothing. The result has to match what was
  // written, because the counts in a push's head are built from such answers.
  return type >= _SERIALIZATION_TYPE::Everything && WritePropertyRecord(stream, record);
}

void CElementBufferEvent::BufferUpdate(const PropertyRecord& record, const CValue& previous) {
  PostChange(MainEvent::PropertyChanged, GetID(), record, previous);
}

void CRoomObject::OnFreeMem() {
  CElement::OnFreeMem();
  SetGameID(0);
}

void CTipChangeGold::ResetChangeGold() {
  baseLine_ = GetCurrentGold();
  // With the clock far past 0, the next change opens a new sum, which takes the amount before that
  // change as its base.
  lastChange_ = 0;
}

int64_t CTipChangeGold::GetChanageGold(int64_t previous) {
  const int64_t now = engine::Clock::wallSeconds();
  // Each change extends the window, so a steady run keeps adding up. Going from 100 to 150 at
  // second 10 gives 50; to 170 at second 11 gives 70, still from 100; to 160 at second 13 starts
  // anew from 170 and gives -10.
  if (now - lastChange_ > 1) baseLine_ = previous;
  lastChange_ = now;
  // Both amounts are the server's, so the difference wraps rather than overflows.
  return static_cast<int64_t>(static_cast<uint64_t>(GetCurrentGold()) - baseLine_);
}

Ref<CPlayerElement> CPlayerElement::CreateInstance() {
  return CMemoryPool<CPlayerElement>::Alloc();
}

int64_t CPlayerElement::GetCurrentGold() const {
  const Ref<CSceneElement> scene = CConfig::GetSceneElement();
  // With no scene element the gold counts.
  return scene && scene->IsMatch() ? GetMatchScore() : GetGold();
}

void CPlayerElement::OnFreeMem() {
  CRoomObject::OnFreeMem();
  // The sum lives in plain fields that emptying the property map does not touch; left alone, it
  // would carry over to the next player held by this object.
  ForgetGoldChanges();
}

Ref<CMyPlayerElement> CMyPlayerElement::CreateInstance() {
  return CMemoryPool<CMyPlayerElement>::Alloc();
}

void CMyPlayerElement::Create() {
  CPlayerElement::Create();
  PostMainEvent(MainEvent::SelfCreated, GetID());
}

void CMyPlayerElement::BufferUpdate(const PropertyRecord& record, const CValue& previous) {
  CPlayerElement::BufferUpdate(record, previous);
  PostChange(MainEvent::SelfPropertyChanged, GetID(), record, previous);
}

void CMyPlayerElement::OnUseSkill(Skill id, IMemoryStream* body) {
  if (id == Skill::EnterRoom) {
    g_upcalls.showWait(LanguageText("enter_room"), "enter_room", kRequestWaitSeconds);
    // The room that the body names, which the registry holds to when the hall's word disagrees.
    const std::span<const uint8_t> asked = body ? Unread(*body) : std::span<const uint8_t>();
    int32_t room = 0;
    // A missing body, or one under four bytes, leaves 0, which the registry takes as a table of
    // the hall's choosing. The bytes are only looked at here, as the whole body is sent below.
    if (asked.size() >= sizeof(room)) std::memcpy(&room, asked.data(), sizeof(room));
    // Has to come before Send: the registry notes the room being left at this moment, and must
    // know the wish before the answering pushes arrive.
    CElementManage::CreateInstance()->AskedToEnter(room);
  }
  const Ref<CGameConnect> connection = CGameConnect::CreateInstance();
  // Set before sending, so that even an immediate answer is already awaited.
  if (IsAwaited(id)) connection->AwaitAnswer();
  connection->Send(Command::UseSkill, id, body ? Unread(*body) : std::span<const uint8_t>());
}

void CMyPlayerElement::OnRefuseSkill(Skill id) {
  GetLogger().log(LogLevel::Warn, "CMyPlayerElement::UseSkill skill %u not held\n",
                  static_cast<uint32_t>(id));
  g_upcalls.showMessage(LanguageText("skill_missing"), MessageKind::Tip, nullptr);
}

Ref<CItemsElement> CItemsElement::CreateInstance() { return CMemoryPool<CItemsElement>::Alloc(); }

void CItemsElement::OnFreeMem() {
  CRoomObject::OnFreeMem();
  ResetItemFields();
}

Ref<CChipsElement> CChipsElement::CreateInstance() { return CMemoryPool<CChipsElement>::Alloc(); }

Ref<CRoomElement> CRoomElement::CreateInstance() { return CMemoryPool<CRoomElement>::Alloc(); }

void CRoomElement::OnFreeMem() {
  CRoomObject::OnFreeMem();
  ResetItemFields();
  ResetPosScores();
}

Ref<CSceneElement> CSceneElement::CreateInstance() { return CMemoryPool<CSceneElement>::Alloc(); }

// The local player is never made here, since Player gives a plain CPlayerElement; its own element
// must already be registered under its id for a push to fill it. The default also takes numbers
// outside the enum, as the type is read straight from the stream.
Ref<CElement> CreateElement(ElementType type) {
  switch (type) {
    case ElementType::Player:
      return CPlayerElement::CreateInstance();
    case ElementType::Items:
      return CItemsElement::CreateInstance();
    case ElementType::Chips:
      return CChipsElement::CreateInstance();
    case ElementType::Room:
      return CRoomElement::CreateInstance();
    case ElementType::Scene:
      return CSceneElement::CreateInstance();
    default:
      return CElement::CreateInstance();
  }
}
