/*
 * Links posted events to the screens. The constructor installs the object as the event hub, and an
 * event that arrives goes to the registered sinks first and then to the handler in g_hubHandlers.
 */
#include "app/main_event.h"

CMainEvent::CMainEvent() { SetMainEventHub(this); }

Ref<CMainEvent> CMainEvent::CreateInstance() { return Singleton<CMainEvent>(); }

void CMainEvent::RegisterGameEvent(CGameEvent* sink) { CreateInstance()->RegisterEvent(sink); }

void CMainEvent::UnregisterGameEvent(CGameEvent* sink) { CreateInstance()->UnregisterEvent(sink); }

void CMainEvent::DownHead(PictureKind kind, int32_t playerId, int32_t seat,
                          const std::optional<std::string>& address) {
  if (!address) return;
  // Whoever reads this payload must take kind, player, seat and address in this order.
  _SET_MAIN_EVENT(MainEvent::DownHead, MakeBody(kind, playerId, seat, *address).get(), false);
}

void CMainEvent::OnEvent(uint32_t id, IMemoryStream* data) {
  const auto event = static_cast<MainEvent>(id);
  Event(event, data);
  // The handler takes a reference, so an empty stream stands in for a missing payload.
  if (const Ref<IMemoryStream> payload = data ? Ref(data) : CreateMemoryStream()) {
    g_hubHandlers.onEvent(event, *payload);
  }
}
