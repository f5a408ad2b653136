#include "elements/element_manage.h"

#include "core/wire.h"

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
  if (!element) element = factory(head->type);
  if (!element) return nullptr;
  element->SetID(head->id);
  element->PushInfo(head->counts, stream);
  Entry& entry = elements_[head->id];
  entry.element = element;
  if (entry.standing == Standing::Cleared) entry.standing = Standing::PushedAgain;
  return element;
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
