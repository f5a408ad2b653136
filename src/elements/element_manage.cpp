#include "elements/element_manage.h"

#include <algorithm>

#include "core/wire.h"
#include "elements/element_kinds.h"

namespace {

/// The room of a player, hand, pile or room that says which; 0 for none.
int32_t RoomOf(const CElement& element) {
  if (element.GetType() == ElementType::None || element.GetType() == ElementType::Scene) return 0;
  const std::optional<PropertyRecord> room = element.GetBuffer(Property::RoomID, element.GetID());
  return room ? room->value.AsInt() : 0;
}

bool IsSelf(CElement& element) { return TryQuery<CMyPlayerElement>(&element) != nullptr; }

}  // namespace

void CElementManage::CreateAllElement() {
  const Ref<CElementManage> registry = CreateInstance();
  const ScopedLock lock(registry->lock_);
  for (const auto& [id, entry] : registry->elements_) entry.element->Create();
}

Ref<CElement> CElementManage::Get(int32_t id) const {
  const ScopedLock lock(lock_);
  const auto entry = elements_.find(id);
  return entry == elements_.end() ? nullptr : entry->second.element;
}

Ref<CElement> CElementManage::GetFirst() const {
  const ScopedLock lock(lock_);
  return elements_.empty() ? nullptr : elements_.begin()->second.element;
}

Ref<CElement> CElementManage::Find(const Predicate& test) const {
  const ScopedLock lock(lock_);
  for (const auto& [id, entry] : elements_) {
    if (test(*entry.element)) return entry.element;
  }
  return nullptr;
}

size_t CElementManage::Size() const {
  const ScopedLock lock(lock_);
  return elements_.size();
}

void CElementManage::PushElement(const Ref<CElement>& element) {
  if (!element) return;
  const ScopedLock lock(lock_);
  elements_.emplace(element->GetID(), Entry{element});
}

Ref<CElement> CElementManage::PushElement(IMemoryStream& stream, Factory factory) {
  const std::optional<ElementHead> head = Read<ElementHead>(stream);
  if (!head) return nullptr;

  // Held throughout, so that the UI thread never finds a new element half filled.
  const ScopedLock lock(lock_);
  Ref<CElement> element = Get(head->id);
  if (element && IsSelf(*element) && OfTableLeft(*element, *head, stream, factory)) return nullptr;
  if (!element) element = factory(head->type);
  if (!element) return nullptr;
  element->SetID(head->id);
  element->PushInfo(head->counts, stream);
  Entry& entry = elements_[head->id];
  entry.element = element;
  if (entry.standing == Standing::Cleared) entry.standing = Standing::PushedAgain;
  KeepToOneRoom(*element);
  return elements_.contains(head->id) ? element : nullptr;
}

void CElementManage::KeepToOneRoom(CElement& pushed) {
  const int32_t room = RoomOf(pushed);
  if (room <= 0 || IsSelf(pushed)) return;
  // The local player's room decides which table is held, whatever order the hall pushes in; the
  // last room pushed decides only while the local player names none.
  const int32_t own = OwnRoom();
  if (own > 0) lastOwn_ = own;
  const auto ofAnotherRoom = [](int32_t of) {
    return [of](const auto& entry) {
      const int32_t other = RoomOf(*entry.second.element);
      return other > 0 && other != of && !IsSelf(*entry.second.element);
    };
  };
  if (own > 0 && room != own) {
    // Of a table left behind. Until the own room comes, it may be the own room's that lags.
    if (HoldsRoom(own)) elements_.erase(pushed.GetID());
    return;
  }
  if (pushed.GetType() == ElementType::Room) {
    // A new table: nothing of another one stays, nor of an earlier table of the same room, which
    // had a room element of its own.
    const int32_t id = pushed.GetID();
    const bool earlierTable = std::ranges::any_of(elements_, [id, room](const auto& entry) {
      return entry.first != id && entry.second.element->GetType() == ElementType::Room &&
             RoomOf(*entry.second.element) == room;
    });
    std::erase_if(elements_, [&, id](const auto& entry) {
      CElement& other = *entry.second.element;
      return ofAnotherRoom(room)(entry) ||
             (earlierTable && entry.first != id && RoomOf(other) > 0 && !IsSelf(other));
    });
    return;
  }
  // An element may come before its room: it goes only when the table of another room is held and
  // the local player names no room of its own.
  if (own <= 0 && !HoldsRoom(room) && std::ranges::any_of(elements_, [](const auto& entry) {
        return entry.second.element->GetType() == ElementType::Room &&
               RoomOf(*entry.second.element) > 0;
      })) {
    elements_.erase(pushed.GetID());
  }
}

bool CElementManage::HoldsRoom(int32_t room) const {
  return std::ranges::any_of(elements_, [room](const auto& entry) {
    return entry.second.element->GetType() == ElementType::Room &&
           RoomOf(*entry.second.element) == room;
  });
}

int32_t CElementManage::OwnRoom() const {
  int32_t own = 0;
  for (const auto& [id, entry] : elements_) {
    if (IsSelf(*entry.element)) own = RoomOf(*entry.element);
  }
  return own;
}

void CElementManage::AskedToEnter(int32_t room) {
  const ScopedLock lock(lock_);
  const int32_t own = OwnRoom();
  asked_ = Asked{std::max(room, 0), own > 0 ? own : lastOwn_};
}

bool CElementManage::OfTableLeft(CElement& self, const ElementHead& head, IMemoryStream& stream,
                                 Factory factory) {
  const int32_t own = RoomOf(self);
  if (own > 0) lastOwn_ = own;
  if (!asked_) return false;
  // Read into an element of no one's, so that the local player is not touched by what it says.
  const Ref<IMemoryStream> copy = CreateMemoryStream();
  const Ref<CElement> scratch = factory(head.type);
  if (!copy || !scratch) return false;
  if (const std::span<const uint8_t> rest = Unread(stream); !rest.empty()) {
    copy->Write(rest.data(), rest.size());
  }
  scratch->PushInfo(head.counts, *copy);
  const std::optional<PropertyRecord> named = scratch->GetBuffer(Property::RoomID, head.id);
  const int32_t room = named ? named->value.AsInt() : 0;
  Asked& asked = *asked_;
  // A table of the hall's choosing: the first room other than the one left is it, whether the
  // player's room was changed to it or he was pushed into it. The room left may be it as well.
  if (asked.room == 0 && own > 0 && own != asked.left) asked.room = own;
  if (room <= 0) return false;
  if (asked.room == 0) {
    if (room != asked.left) asked.room = room;
    return false;
  }
  if (room == asked.room) return false;
  // Not while he is still at the table he left, where a refused request leaves him.
  if (room == asked.left) return own == asked.room;
  // The hall has moved the player to a table that he did not ask for.
  asked_.reset();
  return false;
}

bool CElementManage::Remove(int32_t id) {
  decltype(elements_)::node_type removed;
  {
    const ScopedLock lock(lock_);
    removed = elements_.extract(id);
  }
  if (removed) removed.mapped().element->Clear();
  return !removed.empty();
}

void CElementManage::Clear() {
  const ScopedLock lock(lock_);
  elements_.clear();
  asked_.reset();
  lastOwn_ = 0;
}

void CElementManage::KeepOnly(int32_t id) {
  const ScopedLock lock(lock_);
  std::erase_if(elements_, [id](const auto& entry) { return entry.first != id; });
}

void CElementManage::MarkCleared(int32_t id) {
  const ScopedLock lock(lock_);
  const auto entry = elements_.find(id);
  if (entry != elements_.end()) entry->second.standing = Standing::Cleared;
}

bool CElementManage::RemoveCleared(int32_t id) {
  const ScopedLock lock(lock_);
  const auto entry = elements_.find(id);
  return entry != elements_.end() && entry->second.standing != Standing::PushedAgain && Remove(id);
}
