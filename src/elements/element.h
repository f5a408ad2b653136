#pragma once

#include <string>
#include <string_view>

#include "core/memory_pool.h"
#include "elements/element_buffer.h"
#include "elements/element_skill.h"
#include "elements/properties.h"

enum class ElementType : int32_t { None, Player, Items, Chips, Room, Scene };

/// How much of an element is written.
enum class _SERIALIZATION_TYPE { IdOnly, Skills, Everything };

/// How many records of each sort follow in a push.
struct _ELEMENT_INFO {
  int32_t buffers;
  int32_t skills;
};

/// What an element push starts with.
struct ElementHead {
  int32_t id;
  ElementType type;
  _ELEMENT_INFO counts;
};

/// The client's mirror of one of the server's objects: an id, properties and skills.
///
/// The transport's worker thread changes it while the UI thread reads it, so two reads may see two
/// moments. This base stands for a kind that the client does not know; it announces nothing.
class CElement : public Implements<CElement, CCircularMemory>,
                 public CElementSkill,
                 public CElementProperty,
                 public CElementNet {
 public:
  static Ref<CElement> CreateInstance();

  virtual ElementType GetType() const { return ElementType::None; }

  /// Announces the element as created.
  virtual void Create();
  /// The element has been removed from the registry by its id.
  virtual void Clear() {}

  /// Stores the records of a push without announcing them. Stops at the first that is malformed.
  void PushInfo(const _ELEMENT_INFO& counts, IMemoryStream& stream);

  /// Writes the element as a push, with the properties that the buffer table lets travel.
  void Serialization(IMemoryStream& stream, _SERIALIZATION_TYPE type);
  /// The same, as a whole packet.
  void SerializationPacket(IMemoryStream& stream, _SERIALIZATION_TYPE type);

  void OnFreeMem() override;

 private:
  void OnAddMessage(const PropertyRecord& record, const CValue& previous) override;
};
