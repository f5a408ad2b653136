#pragma once

#include <cstdint>
#include <string_view>

#include "core/main_event_id.h"
#include "core/memory_stream.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class CChipsElement;
class CElement;
class CItemsElement;
class CMyPlayerElement;
class CPlayerElement;
class CRoomElement;
class CSceneElement;
enum class Property : uint32_t;
struct _UPDATE_BUFFER;

/// The base of every screen's event sink. The screen owns it through a ScopedSink, and the hub
/// calls it on the UI thread.
///
/// It turns the notices about elements into typed calls, for a sink that passes them to
/// `RouteElementEvent`. A short payload, or the id of an element that is gone, calls nothing.
class CGameEvent : public Implements<CGameEvent, CUnknownEx> {
 public:
  /// The screen that made the sink; not owned.
  engine::Node* GetScreen() const { return screen_; }
  void SetScreen(engine::Node* screen) { screen_ = screen; }

  /// A table's seat panel, by its place on the screen and by the server's seat; null for none.
  virtual engine::Widget* GetUserPanel(int /*place*/) { return nullptr; }
  virtual engine::Widget* FindUserPanel(int /*seat*/) { return nullptr; }

  /// `data` is this sink's own copy of the payload, empty when there is none.
  virtual void OnEvent(MainEvent /*id*/, IMemoryStream& /*data*/) {}

 protected:
  /// For the `default:` of `OnEvent`: handles the five notices about elements and ignores the rest.
  /// The first sink that routes a removal takes the element out of the registry, so a sink that
  /// lives beside a table's must not route it.
  void RouteElementEvent(MainEvent id, IMemoryStream& data);

  // An element was created or announced again. The local player comes as a CPlayerElement first.

  virtual void OnUpdateElement(CElement& element);
  virtual void OnUpdateElement(CMyPlayerElement& /*self*/) {}
  virtual void OnUpdateElement(CPlayerElement& /*player*/) {}
  virtual void OnUpdateElement(CItemsElement& /*items*/) {}
  virtual void OnUpdateElement(CRoomElement& /*room*/) {}
  virtual void OnUpdateElement(CChipsElement& /*chips*/) {}
  virtual void OnUpdateElement(CSceneElement& /*scene*/) {}

  /// The element is about to leave the registry.
  virtual void OnClearElement(CElement& /*element*/) {}

  // One property has changed. Again the local player comes as a CPlayerElement first.

  virtual void OnUpdateBuffer(CElement& element, const _UPDATE_BUFFER& change);
  virtual void OnUpdateBuffer(CMyPlayerElement& /*self*/, const _UPDATE_BUFFER& /*change*/) {}
  virtual void OnUpdateBuffer(CPlayerElement& /*player*/, const _UPDATE_BUFFER& /*change*/) {}
  virtual void OnUpdateBuffer(CItemsElement& /*items*/, const _UPDATE_BUFFER& /*change*/) {}
  virtual void OnUpdateBuffer(CRoomElement& /*room*/, const _UPDATE_BUFFER& /*change*/) {}
  virtual void OnUpdateBuffer(CChipsElement& /*chips*/, const _UPDATE_BUFFER& /*change*/) {}
  virtual void OnUpdateBuffer(CSceneElement& /*scene*/, const _UPDATE_BUFFER& /*change*/) {}

  // The five notices one by one, for a sink that wants only some.

  virtual void UpdateElement(IMemoryStream& data);
  virtual void UpdateSelfElement(IMemoryStream& data);
  virtual void ClearElement(IMemoryStream& data);
  virtual void UpdateBuffer(IMemoryStream& data);
  virtual void UpdateSelfBuffer(IMemoryStream& data);

  // What most tables do.

  /// Shows a downloaded picture in "Image_Head" of a place; the local player's in the user panel
  /// too.
  virtual void UpdateHead(int elementId, int place, std::string_view file);
  virtual void UpdateMeHead(std::string_view file);
  /// Takes a seat panel out of the list view that it is an item of.
  virtual void RemovePlayerPanel(int place);
  /// Brings the overlays of a match, and the wait for a seat, in line with the scene element.
  virtual void UpdateSceneState();
  /// Floats the change over the player's head, if `property` is the one that is played for: the
  /// match score in a match, else the gold.
  virtual void TipChangeGold(CPlayerElement& player, int64_t previous, Property property);

 private:
  engine::Node* screen_ = nullptr;
};

/// A sink that knows its screen's class, which may be incomplete until `screen()` is called:
///
///     class CEventBank : public SinkOf<CSceneBank> {
template <class Screen, class Base = CGameEvent>
class SinkOf : public Base {
 public:
  using Base::Base;

 protected:
  Screen& screen() const { return static_cast<Screen&>(*this->GetScreen()); }
};
