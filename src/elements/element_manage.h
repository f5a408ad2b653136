#pragma once

#include <functional>
#include <map>
#include <optional>

#include "elements/element.h"

/// The registry of every mirrored element, in the order of their ids. Any thread may call it; an
/// element that is removed stays valid for whoever still holds it. Lookups give null for none.
/// elements/lookups.h has the typed lookups.
class CElementManage final : public CUnknownEx {
 public:
  /// Runs under the registry's lock.
  using Predicate = std::function<bool(CElement&)>;
  using Factory = Ref<CElement> (*)(ElementType);

  static Ref<CElementManage> CreateInstance() { return Singleton<CElementManage>(); }

  static Ref<CElement> GetElement(int32_t id) { return CreateInstance()->Get(id); }
  static Ref<CElement> FindElement(const Predicate& test) { return CreateInstance()->Find(test); }
  static bool RemoveElement(int32_t id) { return CreateInstance()->Remove(id); }
  /// Announces every element again, so that a new screen can draw the current state.
  static void CreateAllElement();

  Ref<CElement> Get(int32_t id) const;
  Ref<CElement> GetFirst() const;
  Ref<CElement> Find(const Predicate& test) const;
  size_t Size() const;

  /// Files the element under its id, unless that id is taken.
  void PushElement(const Ref<CElement>& element);
  /// Reads a push into the element with its id, which `factory` makes when there is none. The
  /// registry holds one table, that of the local player's room: a player, hand, pile or room of
  /// another room is not kept once that room is held, and gives null; it is kept until then, since
  /// it may come before its room. The room, pushed, drops whatever names another. While the local
  /// player names no room, the last room pushed decides.
  ///
  /// Where the local player's pushes disagree on his room, the room that the client asked to enter
  /// decides: a push that names the room he left, once he is at the one he asked for, is the last
  /// table's word and is not taken. A push that names any other room moves him there, as a hall
  /// that seats him by itself does, and from then on his newest push decides.
  Ref<CElement> PushElement(IMemoryStream& stream, Factory factory);

  /// The client asks to enter `room`, or a table of the hall's choosing for 0 (a game entered,
  /// a match, a return to the table after a reconnection). Stands until the next request or until
  /// the hall moves the player elsewhere by itself.
  void AskedToEnter(int32_t room);

  /// None of these is announced.
  bool Remove(int32_t id);
  void Clear();
  /// Removes every other element, with no moment at which this one is missing.
  void KeepOnly(int32_t id);

  /// The server has cleared the element, which stays until a screen has seen it go.
  void MarkCleared(int32_t id);
  /// Removes it then, unless the server has pushed it again in the meantime.
  bool RemoveCleared(int32_t id);

 private:
  /// Under the lock.
  void KeepToOneRoom(CElement& pushed);
  bool HoldsRoom(int32_t room) const;
  /// The room that the local player names; 0 for none.
  int32_t OwnRoom() const;
  /// Whether a push of the local player is the word of the table he left for the one he asked for.
  bool OfTableLeft(CElement& self, const ElementHead& head, IMemoryStream& stream, Factory factory);

  /// The server's last word on an element.
  enum class Standing { Present, Cleared, PushedAgain };

  struct Entry {
    Ref<CElement> element;
    Standing standing = Standing::Present;
  };

  /// The room that the client asked to enter (0 until the hall's choice is met), and the room of
  /// the table he left then.
  struct Asked {
    int32_t room = 0;
    int32_t left = 0;
  };

  mutable CLock lock_;
  std::map<int32_t, Entry> elements_;
  std::optional<Asked> asked_;
  /// The room that the local player named last, kept when he leaves it.
  int32_t lastOwn_ = 0;
};

inline bool _find_scene(CElement& element) { return element.GetType() == ElementType::Scene; }
inline bool _find_room(CElement& element) { return element.GetType() == ElementType::Room; }
