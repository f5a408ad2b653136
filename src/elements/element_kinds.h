#pragma once

#include "elements/element.h"

// The kinds of element. Their accessors are in elements/properties.h.

/// An element whose properties travel and whose changes reach the screens, as far as the buffer
/// table lists them for its kind.
class CElementBufferEvent : public Implements<CElementBufferEvent, CElement> {
 public:
  /// True when it wrote the record.
  static bool ServerSerialization(const PropertyRecord& record, IMemoryStream& stream,
                                  _SERIALIZATION_TYPE type);
  virtual void BufferUpdate(const PropertyRecord& record, const CValue& previous);
};

/// Whatever is at a table, the table included.
class CRoomObject : public Implements<CRoomObject, CElementBufferEvent>, public CPositionProperty {
 public:
  void OnFreeMem() override;
};

/// Adds up changes of a player's gold that follow each other within a second. UI thread only.
class CTipChangeGold {
 public:
  /// The gold, or the match score during a match.
  virtual int64_t GetCurrentGold() const = 0;

  /// Starts counting from the current amount.
  void ResetChangeGold();
  /// The change so far, given the amount before the latest one.
  int64_t GetChanageGold(int64_t previous);

 protected:
  virtual ~CTipChangeGold() = default;
  void ForgetGoldChanges() { baseLine_ = lastChange_ = 0; }

 private:
  int64_t baseLine_ = 0;
  int64_t lastChange_ = 0;
};

class CPlayerElement : public Implements<CPlayerElement, CRoomObject>,
                       public CGameProperty,
                       public CTipChangeGold {
 public:
  static constexpr ElementType kType = ElementType::Player;
  static Ref<CPlayerElement> CreateInstance();

  ElementType GetType() const override { return kType; }
  int64_t GetCurrentGold() const override;
  void OnCastSkill(Skill id, IMemoryStream& body) override;
  void OnFreeMem() override;
};

/// The local player: the one element that sends requests. Its creation and its changes are
/// announced twice, as any player's and then as its own.
class CMyPlayerElement final : public Implements<CMyPlayerElement, CPlayerElement> {
 public:
  static Ref<CMyPlayerElement> CreateInstance();

  void Create() override;
  void BufferUpdate(const PropertyRecord& record, const CValue& previous) override;
  void OnCastSkill(Skill id, IMemoryStream& body) override;

 private:
  void OnUseSkill(Skill id, IMemoryStream* body) override;
  /// A request that the server has not granted would go unanswered: the player is told.
  void OnRefuseSkill(Skill id) override;
};

/// A hand of cards or tiles, or a fish.
class CItemsElement final : public Implements<CItemsElement, CRoomObject>, public CItemsProperty {
 public:
  static constexpr ElementType kType = ElementType::Items;
  static Ref<CItemsElement> CreateInstance();

  ElementType GetType() const override { return kType; }
  void OnFreeMem() override;
};

/// A pile of chips.
class CChipsElement final : public Implements<CChipsElement, CRoomObject>, public CChipsProperty {
 public:
  static constexpr ElementType kType = ElementType::Chips;
  static Ref<CChipsElement> CreateInstance();

  ElementType GetType() const override { return kType; }
  void OnCastSkill(Skill id, IMemoryStream& body) override;
};

/// A table.
class CRoomElement final : public Implements<CRoomElement, CRoomObject>,
                           public CRoomProperty,
                           public CItemsProperty {
 public:
  static constexpr ElementType kType = ElementType::Room;
  static Ref<CRoomElement> CreateInstance();

  ElementType GetType() const override { return kType; }
  void OnCastSkill(Skill id, IMemoryStream& body) override;
  void OnFreeMem() override;

  /// State 0 is a room with no hand under way; what the other states mean is the game's own.
  bool IsHandRunning() const { return GetGameState() != 0; }
};

/// The game state of the scene element.
enum class SceneState : int32_t { Hall = 1, MatchSignup = 2, MatchRunning = 3 };

/// The hall or the match that the tables belong to.
class CSceneElement final : public Implements<CSceneElement, CElementBufferEvent>,
                            public CSceneProperty {
 public:
  static constexpr ElementType kType = ElementType::Scene;
  static Ref<CSceneElement> CreateInstance();

  ElementType GetType() const override { return kType; }
  /// From its sign-up on, players stake their match score instead of their gold.
  bool IsMatch() const { return GetGameState() > static_cast<int32_t>(SceneState::Hall); }
};

/// A new element of the kind that a push names; a plain `CElement` for an unknown kind.
Ref<CElement> CreateElement(ElementType type);
