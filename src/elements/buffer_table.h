#pragma once

#include <memory>
#include <unordered_map>

#include "elements/element.h"

/// Serialises one property and announces its changes, for the kinds of element that it applies to.
class IBufferData {
 public:
  virtual ~IBufferData() = default;

  /// True when it wrote the record.
  virtual bool Serialization(CElement& element, const PropertyRecord& record, IMemoryStream& stream,
                             _SERIALIZATION_TYPE type) const = 0;
  virtual void Update(CElement& element, const PropertyRecord& record,
                      const CValue& previous) const = 0;
};

/// Says which properties travel and are announced. Filled by `InitBufferTable` before any element
/// exists and only read afterwards, so it has no lock.
class CBufferTable final : public CUnknownEx {
 public:
  static Ref<CBufferTable> CreateInstance() { return Singleton<CBufferTable>(); }

  /// For a property that is not listed, a handler that does nothing.
  const IBufferData& Get(Property property) const;

  /// Lists the properties from `first` to `last` for the elements that are a `Kind`.
  template <typename Kind>
  void Add(Property first, Property last);

 private:
  std::unordered_map<Property, std::unique_ptr<IBufferData>> handlers_;
};

/// Called at start-up, before any connection. Further calls do nothing.
void InitBufferTable();
