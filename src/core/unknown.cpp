/*
 * Counts references atomically and deletes the object when the last one goes, through
 * OnLastRelease, which a subclass may override.
 */
#include "core/unknown.h"

#include "core/logger.h"

// Relaxed order is enough, as whoever adds a reference already reaches the object through an
// existing one.
int32_t CUnknownEx::AddRef() { return references_.fetch_add(1, std::memory_order_relaxed) + 1; }

int32_t CUnknownEx::Release() {
  // Makes the writes of every earlier releaser visible to the thread that destroys the object.
  const int32_t left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) OnLastRelease();
  return left;
}

bool CUnknownEx::QueryInterface(const GUID& id, void** out) {
  return Offer<CUnknownEx>(this, id, out) || Offer<IUnknownEx>(this, id, out);
}

void CUnknownEx::OnLastRelease() { delete this; }

void LogFailedQuery(std::string_view typeName) {
  GetLogger().log(LogLevel::Warn, "QueryInterface FAILED:%.*s\n", static_cast<int>(typeName.size()),
                  typeName.data());
}
