/*
 * Maps each listed property to a handler that knows which kind of element it applies to.
 * InitBufferTable fills the shared table once; afterwards Get picks the handler by property, and
 * the handler queries the element for its kind before doing anything. An unlisted property, or an
 * element of another kind, is passed over quietly.
 */
#include "elements/buffer_table.h"

#include <mutex>

#include "elements/element_kinds.h"

namespace {

template <typename Kind>
class CBufferData final : public IBufferData {
 public:
  bool Serialization(CElement& element, const PropertyRecord& record, IMemoryStream& stream,
                     _SERIALIZATION_TYPE type) const override {
    // An element of another kind gives false before the stream is touched.
    return TryQuery<Kind>(&element) && Kind::ServerSerialization(record, stream, type);
  }

  void Update(CElement& element, const PropertyRecord& record,
              const CValue& previous) const override {
    // The reference is held until BufferUpdate returns, so the element stays alive throughout the
    // announcement.
    if (const Ref<Kind> owner = TryQuery<Kind>(&element)) owner->BufferUpdate(record, previous);
  }
};

// Stands in for a missing handler, so callers of Get need no null check.
class CUnlistedData final : public IBufferData {
 public:
  bool Serialization(CElement&, const PropertyRecord&, IMemoryStream&,
                     _SERIALIZATION_TYPE) const override {
    return false;
  }

  void Update(CElement&, const PropertyRecord&, const CValue&) const override {}
};

}  // namespace

const IBufferData& CBufferTable::Get(Property property) const {
  // Never deleted, so references to it stay valid even while the process shuts down.
  static const auto* const unlisted = new CUnlistedData;
  const auto handler = handlers_.find(property);
  if (handler == handlers_.end()) return *unlisted;
  return *handler->second;
}

template <typename Kind>
void CBufferTable::Add(Property first, Property last) {
  // Both ends are included, and equal ends list one property. The loop goes by numeric value, and
  // a property listed twice keeps the later handler.
  for (auto id = static_cast<uint32_t>(first); id <= static_cast<uint32_t>(last); ++id) {
    handlers_[static_cast<Property>(id)] = std::make_unique<CBufferData<Kind>>();
  }
}

void InitBufferTable() {
  static std::once_flag once;
  // Concurrent callers wait here until the first has filled the table.
  std::call_once(once, [] {
    const Ref<CBufferTable> table = CBufferTable::CreateInstance();
    // The ranges follow the numeric order of Property: an enumerator inserted between two ends
    // joins that range and begins to travel, and one moved outside stops.
    table->Add<CRoomObject>(Property::ServerID, Property::NetKey);
    table->Add<CRoomObject>(Property::ID, Property::Exp);
    table->Add<CRoomObject>(Property::MatchScore, Property::Pos);
    table->Add<CRoomObject>(Property::Ready, Property::Ready);
    table->Add<CElementBufferEvent>(Property::GameState, Property::GameState);
    table->Add<CRoomObject>(Property::GameState1, Property::ItemState);
    table->Add<CRoomObject>(Property::HandItems, Property::WayList);
    table->Add<CSceneElement>(Property::MinPlayerCount, Property::MatchTime);
    table->Add<CRoomObject>(Property::BackItems, Property::LaiZi);
    table->Add<CPlayerElement>(Property::IsPlay, Property::Ranking);
    table->Add<CRoomObject>(Property::Cheat, Property::Cheat);
  });
}
