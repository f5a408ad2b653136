/*
 * Keeps an element's properties in a hash map keyed by property and object id. Writes all end in
 * AddBuffer, which swaps the value under the lock and announces it after letting go; the typed
 * reads convert a copy that GetBuffer took under the same lock. The element's own properties are
 * filed under its id, and the id itself under object 0, so SetID has to come before the other
 * accessors are used.
 */
#include "elements/element_buffer.h"

#include "core/memory_pool.h"
#include "core/wire.h"

/// The pooled home of one property. Its element's lock guards it.
class CBuffer final : public CCircularMemory {
 public:
  static Ref<CBuffer> CreateInstance() { return CMemoryPool<CBuffer>::Alloc(); }

  // Without this, a reused buffer would give its former value as the previous one of a new
  // property.
  void OnFreeMem() override { record_ = {}; }

  const PropertyRecord& Get() const { return record_; }

  /// Gives the value held before.
  CValue Set(const PropertyRecord& record) {
    // A record without a positive ID keeps the one stored: over a stored 7, an incoming 0 leaves 7
    // and an incoming 9 makes it 9.
    const int32_t id = record.address.ID > 0 ? record.address.ID : record_.address.ID;
    record_.address = record.address;
    record_.address.ID = id;
    return std::exchange(record_.value, record.value);
  }

 private:
  PropertyRecord record_;
};

namespace {

uint64_t KeyOf(Property property, int32_t objectId) {
  // The property fills the low 32 bits and the object id the high 32, so property 5 of object 2
  // gives 8589934597. The id is widened before the shift, because shifting a 32-bit value by 32 is
  // undefined.
  return static_cast<uint32_t>(property) | uint64_t{static_cast<uint32_t>(objectId)} << 32;
}

Property SlotProperty(Property first, int slot) {
  // Relies on the properties of a run having consecutive values: slot 3 of a run that starts at 40
  // is 43.
  return static_cast<Property>(static_cast<int>(first) + slot);
}

bool IsSlot(int slot) { return slot >= 0 && slot < kPropertySlots; }

}  // namespace

CElementBuffer::CElementBuffer() = default;
CElementBuffer::~CElementBuffer() = default;

int32_t CElementBuffer::GetID() const {
  const ScopedLock lock(lock_);
  const PropertyRecord* record = Find(Property::ID, 0);
  return record ? record->value.AsInt() : 0;
}

void CElementBuffer::SetID(int32_t id) { AddBuffer({{.BufferID = Property::ID}, CValue(id)}); }

void CElementBuffer::AddBuffer(const PropertyRecord& record) {
  CValue previous;
  {
    const uint64_t key = KeyOf(record.address.BufferID, record.address.ObjectID);
    const ScopedLock lock(lock_);
    Ref<CBuffer>& buffer = buffers_[key];
    if (!buffer) buffer = CBuffer::CreateInstance();
    // The lookup above has already inserted an empty entry. It must go, since Find and
    // GetAllBuffers dereference every entry without a null check; `buffer` dangles after the
    // erase.
    if (!buffer) {
      buffers_.erase(key);
      return;
    }
    previous = buffer->Set(record);
  }
  // Another thread may have replaced the value by now, but the record and the previous value still
  // describe this one write.
  if (!GetInit()) OnAddMessage(record, previous);
}

std::optional<PropertyRecord> CElementBuffer::GetBuffer(Property property, int32_t objectId) const {
  const ScopedLock lock(lock_);
  const PropertyRecord* record = Find(property, objectId);
  return record ? std::optional(*record) : std::nullopt;
}

void CElementBuffer::RemoveBuffer(Property property, int32_t objectId) {
  const ScopedLock lock(lock_);
  buffers_.erase(KeyOf(property, objectId));
}

void CElementBuffer::RemoveAllBuffer() {
  const ScopedLock lock(lock_);
  buffers_.clear();
}

std::vector<PropertyRecord> CElementBuffer::GetAllBuffers() const {
  const ScopedLock lock(lock_);
  std::vector<PropertyRecord> records;
  records.reserve(buffers_.size());
  for (const auto& [key, buffer] : buffers_) records.push_back(buffer->Get());
  return records;
}

int32_t CElementBuffer::GetInt(Property property, int32_t fallback) const {
  const std::optional<PropertyRecord> record = GetBuffer(property, GetID());
  return record ? record->value.AsInt() : fallback;
}

int64_t CElementBuffer::GetInt64(Property property) const {
  const std::optional<PropertyRecord> record = GetBuffer(property, GetID());
  return record ? record->value.AsInt64() : 0;
}

std::optional<std::string> CElementBuffer::GetText(Property property) const {
  const std::optional<PropertyRecord> record = GetBuffer(property, GetID());
  if (!record) return std::nullopt;
  const std::string& text = record->value.text;
  // Without a zero byte, find gives npos and the whole text stays. The cut at the zero comes
  // first, so that the check for a split character looks at the real end.
  return DropCutCharacter(text.substr(0, text.find('\0')));
}

std::vector<uint8_t> CElementBuffer::GetBytes(Property property, size_t capacity) const {
  const std::optional<PropertyRecord> record = GetBuffer(property, GetID());
  if (!record || record->value.text.size() > capacity) return {};
  return {record->value.text.begin(), record->value.text.end()};
}

int64_t CElementBuffer::GetSlot(Property first, int slot) const {
  return IsSlot(slot) ? GetInt64(SlotProperty(first, slot)) : 0;
}

// Files the value under the id of this moment. A value set while the id is still 0 stays under
// object 0, where reads made after SetID do not find it.
void CElementBuffer::SetValue(Property property, CValue value) {
  AddBuffer({{.BufferID = property, .ObjectID = GetID()}, std::move(value)});
}

void CElementBuffer::SetBytes(Property property, std::span<const uint8_t> bytes) {
  // The write still takes place, so a list that is too long replaces the former one with an empty
  // one and is announced as such.
  if (bytes.size() > kMaxPropertyText) bytes = {};
  SetValue(property, CValue(std::string(bytes.begin(), bytes.end())));
}

void CElementBuffer::SetSlot(Property first, int slot, int64_t value) {
  if (IsSlot(slot)) SetValue(SlotProperty(first, slot), CValue(value));
}

// The pointer leads into the stored buffer and is good only while the lock is held; callers copy
// from it before they let go.
const PropertyRecord* CElementBuffer::Find(Property property, int32_t objectId) const {
  const auto buffer = buffers_.find(KeyOf(property, objectId));
  return buffer == buffers_.end() ? nullptr : &buffer->second->Get();
}
