#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/lock.h"
#include "core/ref.h"
#include "elements/property_record.h"

class CBuffer;

/// The property map of an element, and the typed reads and writes that its accessors are made of.
///
/// Any thread may call it: values are read and written under the map's lock and handed out as
/// copies. Every write is announced, even of an equal value, unless a bulk load is under way.
class CElementBuffer {
 public:
  /// The element's id; 0 before it has one.
  int32_t GetID() const;
  void SetID(int32_t id);

  void AddBuffer(const PropertyRecord& record);
  std::optional<PropertyRecord> GetBuffer(Property property, int32_t objectId) const;
  /// Neither is announced.
  void RemoveBuffer(Property property, int32_t objectId);
  void RemoveAllBuffer();

  /// The bulk-load flag.
  void SetInit(bool loading) { loading_ = loading; }
  bool GetInit() const { return loading_; }

 protected:
  CElementBuffer();
  virtual ~CElementBuffer();

  /// Announces a change. Runs on the writing thread, outside the lock.
  virtual void OnAddMessage(const PropertyRecord& record, const CValue& previous) = 0;

  std::vector<PropertyRecord> GetAllBuffers() const;

  // The element's own properties. One that was never set reads as 0, empty or `fallback`.
  int32_t GetInt(Property property, int32_t fallback = 0) const;
  int64_t GetInt64(Property property) const;
  /// Up to its first zero byte, without a last character that a cut has split.
  std::optional<std::string> GetText(Property property) const;
  /// Empty too when the value is no list, or is longer than `capacity`.
  std::vector<uint8_t> GetBytes(Property property, size_t capacity) const;
  /// A slot of the run that starts at `first`; a slot outside it reads as 0 and takes no write.
  int64_t GetSlot(Property first, int slot) const;

  void SetValue(Property property, CValue value);
  /// More than 127 bytes store the empty list.
  void SetBytes(Property property, std::span<const uint8_t> bytes);
  void SetSlot(Property first, int slot, int64_t value);

 private:
  /// The caller holds the lock.
  const PropertyRecord* Find(Property property, int32_t objectId) const;

  mutable CLock lock_;
  std::unordered_map<uint64_t, Ref<CBuffer>> buffers_;
  std::atomic<bool> loading_ = false;
};
