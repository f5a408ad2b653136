/*
 * Fills an element from a push and writes one out in the same layout: a head with counts, the
 * property records, then the skills. While a push loads, the init flag keeps AddBuffer quiet; at
 * other times a stored record goes through OnAddMessage to the buffer table's handler for its
 * property. On the way out, that table's handlers also decide which records are written.
 */
#include "elements/element.h"

#include "core/main_event_post.h"
#include "elements/buffer_table.h"
#include "net/command.h"

Ref<CElement> CElement::CreateInstance() { return CMemoryPool<CElement>::Alloc(); }

void CElement::Create() {
  if (GetType() != ElementType::None) PostMainEvent(MainEvent::ElementCreated, GetID());
}

void CElement::PushInfo(const _ELEMENT_INFO& counts, IMemoryStream& stream) {
  // A push again that moves the element is told as a change of its seat too, so that the screens
  // leave the old one as they do on a change.
  const std::optional<PropertyRecord> seatBefore = GetBuffer(Property::Pos, GetID());
  std::optional<PropertyRecord> seatPushed;
  int32_t stored = 0;
  SetInit(true);
  for (; stored < counts.buffers; ++stored) {
    const std::optional<PropertyRecord> record = ReadPropertyRecord(stream);
    if (!record) break;
    AddBuffer(*record);
    if (record->address.BufferID == Property::Pos && record->address.ObjectID == GetID()) {
      seatPushed = record;
    }
  }
  // Reached after a malformed record too, since the loop breaks instead of returning; a flag left
  // set would silence every later AddBuffer.
  SetInit(false);
  if (seatBefore && seatPushed && seatPushed->value.AsInt() != seatBefore->value.AsInt()) {
    OnAddMessage(*seatPushed, seatBefore->value);
  }
  // The skills lie behind the property records, so after a failed read the stream no longer stands
  // where they begin.
  if (stored < counts.buffers) return;

  for (int32_t i = 0; i < counts.skills; ++i) {
    const std::optional<CSkill> skill = Read<CSkill>(stream);
    if (!skill) return;
    AddSkill(*skill);
  }
}

void CElement::Serialization(IMemoryStream& stream, _SERIALIZATION_TYPE type) {
  // The head goes out first but holds counts known only once the handlers have run, so the records
  // gather in a stream of their own. Of 5 properties whose handlers write 3, counts.buffers says
  // 3.
  const Ref<IMemoryStream> records = CreateMemoryStream();
  if (!records) return;
  _ELEMENT_INFO counts{};
  for (const PropertyRecord& record : GetAllBuffers()) {
    const IBufferData& handler = CBufferTable::CreateInstance()->Get(record.address.BufferID);
    if (handler.Serialization(*this, record, *records, type)) ++counts.buffers;
  }
  if (type >= _SERIALIZATION_TYPE::Skills) counts.skills = WriteSkills(*records);
  Append(stream, ElementHead{GetID(), GetType(), counts}, Unread(*records));
}

void CElement::SerializationPacket(IMemoryStream& stream, _SERIALIZATION_TYPE type) {
  const Ref<IMemoryStream> push = CreateMemoryStream();
  if (!push) return;
  Serialization(*push, type);
  stream.AddPacket(static_cast<uint32_t>(Command::PushElement), push->GetBuffer(),
                   push->GetCount());
}

void CElement::OnFreeMem() {
  RemoveAllBuffer();
  RemoveAllSkill();
}

void CElement::OnAddMessage(const PropertyRecord& record, const CValue& previous) {
  CBufferTable::CreateInstance()->Get(record.address.BufferID).Update(*this, record, previous);
}
