/*
 * Turns notices about elements into typed calls and supplies behaviour that tables share. A
 * payload carries an element id, or a change record that contains one; the element is fetched from
 * the registry, cast to the class of its kind and passed to the matching overload. Notices about
 * the scene element, and those about the local player that can affect the seat, then lead to
 * UpdateSceneState, which adjusts the overlays.
 */
#include "app/game_event.h"

#include "app/upper_screens.h"
#include "core/language.h"
#include "elements/lookups.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "net/game_connect.h"
#include "ui/by_name.h"
#include "ui/message_wait.h"
#include "ui/push_banner.h"
#include "ui/uicommon.h"

namespace {

// Both the language key of the text and the id passed to Show and Hide, which must agree for the
// message to be taken down.
constexpr char kWaitForSeat[] = "wait_game";

Ref<CElement> ReadElement(IMemoryStream& data) {
  const std::optional<int32_t> id = Read<int32_t>(data);
  return id ? CElementManage::GetElement(*id) : nullptr;
}

template <class Kind, class Visitor>
void VisitAs(CElement& element, const Visitor& visit) {
  // The query skips an element whose class does not match the type it reports.
  if (const Ref<Kind> typed = Query<Kind>(&element)) visit(*typed);
}

/// Calls `visit` with the element as the class of its kind.
template <class Visitor>
void Visit(CElement& element, const Visitor& visit) {
  switch (element.GetType()) {
    case ElementType::Player:
      return VisitAs<CPlayerElement>(element, visit);
    case ElementType::Items:
      return VisitAs<CItemsElement>(element, visit);
    case ElementType::Chips:
      return VisitAs<CChipsElement>(element, visit);
    case ElementType::Room:
      return VisitAs<CRoomElement>(element, visit);
    case ElementType::Scene:
      return VisitAs<CSceneElement>(element, visit);
    case ElementType::None:
      return;
  }
}

/// The player gives up waiting for a seat.
void _quit(IMemoryStream*) {
  const Ref<CMyPlayerElement> self = Self();
  // Only a player who is in a room uses the skill, but the game is quit in either case.
  if (self && self->GetRoomID() > 0) UseSelfSkill(Skill::LeaveRoom);
  CGameConnect::CreateInstance()->QuitGame();
}

/// The head's gold tip, made on first use.
engine::Node* GoldTipOf(engine::Node& head) {
  constexpr int kZOrder = 999;
  // Reusing the tip keeps repeated changes from stacking layouts on the head.
  if (engine::Node* tip = head.childByName("Panel_Tip_Change_Gold")) return tip;
  engine::Node* tip = AddLayout(&head, "publish/TipChangeGold.json");
  if (!tip) return nullptr;
  tip->setZOrder(kZOrder);
  tip->setPosition(head.contentSize().centre());
  return tip;
}

}  // namespace

void CGameEvent::RouteElementEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::ElementCreated:
      return UpdateElement(data);
    case MainEvent::SelfCreated:
      return UpdateSelfElement(data);
    case MainEvent::ElementRemoved:
      return ClearElement(data);
    case MainEvent::PropertyChanged:
      return UpdateBuffer(data);
    case MainEvent::SelfPropertyChanged:
      return UpdateSelfBuffer(data);
    default:
      return;
  }
}

void CGameEvent::OnUpdateElement(CElement& element) {
  // Visit passes the concrete class, so overload resolution picks a typed handler. With a plain
  // CElement& the call would come straight back here.
  Visit(element, [this](auto& typed) { this->OnUpdateElement(typed); });
  if (_find_scene(element)) UpdateSceneState();
}

void CGameEvent::OnUpdateBuffer(CElement& element, const _UPDATE_BUFFER& change) {
  Visit(element, [this, &change](auto& typed) { this->OnUpdateBuffer(typed, change); });
  if (_find_scene(element)) UpdateSceneState();
}

void CGameEvent::UpdateElement(IMemoryStream& data) {
  if (const Ref<CElement> element = ReadElement(data)) OnUpdateElement(*element);
}

void CGameEvent::UpdateSelfElement(IMemoryStream& data) {
  const Ref<CMyPlayerElement> self = Query<CMyPlayerElement>(ReadElement(data));
  if (!self) return;
  // The static type selects the overload for the local player directly, without Visit.
  OnUpdateElement(*self);
  UpdateSceneState();
}

void CGameEvent::ClearElement(IMemoryStream& data) {
  const Ref<CElement> element = ReadElement(data);
  if (!element) return;
  // The sink is told first, while the element can still be looked up, and the reference held here
  // keeps it alive until its id has been read for the removal.
  OnClearElement(*element);
  CElementManage::CreateInstance()->RemoveCleared(element->GetID());
}

void CGameEvent::UpdateBuffer(IMemoryStream& data) {
  const std::optional<_UPDATE_BUFFER> change = Read<_UPDATE_BUFFER>(data);
  if (!change) return;
  if (const Ref<CElement> element = CElementManage::GetElement(change->elementId)) {
    OnUpdateBuffer(*element, *change);
  }
}

void CGameEvent::UpdateSelfBuffer(IMemoryStream& data) {
  const std::optional<_UPDATE_BUFFER> change = Read<_UPDATE_BUFFER>(data);
  if (!change) return;
  const auto self = Query<CMyPlayerElement>(CElementManage::GetElement(change->elementId));
  if (!self) return;
  OnUpdateBuffer(*self, *change);
  // The seat is the only thing that UpdateSceneState reads from the player, so other properties
  // need no refresh.
  if (change->property == Property::Pos) UpdateSceneState();
}

void CGameEvent::UpdateHead(int elementId, int place, std::string_view file) {
  if (auto* head = Find<engine::ImageView>(GetUserPanel(place), "Image_Head")) {
    head->setPicture(file);
  }
  const Ref<CMyPlayerElement> self = Self();
  if (self && self->GetID() == elementId) UpdateMeHead(file);
}

void CGameEvent::UpdateMeHead(std::string_view file) {
  uicommon::setClippingHead(FindOptional(RunningScene(), "Panel_UserInfo"), "Image_2", file);
}

void CGameEvent::RemovePlayerPanel(int place) {
  engine::Widget* panel = GetUserPanel(place);
  engine::Node* container = panel ? panel->parent() : nullptr;
  // An item's panel sits in a container whose parent is the list view, hence the two steps up. A
  // panel placed anywhere else stays.
  if (container && dynamic_cast<engine::ListView*>(container->parent())) panel->removeFromParent();
}

void CGameEvent::UpdateSceneState() {
  const Ref<CMyPlayerElement> self = Self();
  const Ref<CSceneElement> scene = FindScene();
  if (!self || !scene) return;

  switch (static_cast<SceneState>(scene->GetGameState())) {
    case SceneState::Hall:
      // A negative seat means that the player has none yet: -1 shows the wait, while 0 is a real
      // seat and hides it.
      if (self->GetPos() < 0) {
        CUIMessageWait::Show(LanguageText(kWaitForSeat), kWaitForSeat, CUIMessageWait::kNoTimeOut,
                             _quit);
      } else {
        CUIMessageWait::Hide(kWaitForSeat);
      }
      break;
    case SceneState::MatchSignup:
      g_upperScreens.showMatchSignup();
      break;
    case SceneState::MatchRunning:
      g_upperScreens.hideMatchSignup();
      CUIPushWorldChat::Hide();
      CUIPushNotice::Hide();
      break;
  }
  // Outside the switch, so that a match shows its tip in whatever state it is.
  if (scene->IsMatch()) g_upperScreens.showMatchTip();
}

void CGameEvent::TipChangeGold(CPlayerElement& player, int64_t previous, Property property) {
  const Ref<CSceneElement> scene = FindScene();
  // In a match, a change of gold is ignored and one of the match score is shown; elsewhere it is
  // the other way round.
  if (!scene || property != (scene->IsMatch() ? Property::MatchScore : Property::Gold)) return;
  const int64_t change = player.GetChanageGold(previous);

  engine::Node* head = FindOptional(FindUserPanel(player.GetPos()), "Image_Head");
  if (!head) return;
  engine::Node* tip = GoldTipOf(*head);
  // %lld writes a sign only for negative numbers, so the plus is added by hand: 250 gives "+250",
  // -40 gives "-40" and 0 gives "0".
  SetText(tip, "Label_Change_Gold", Format(change > 0 ? "+%lld" : "%lld", change));
  uicommon::PlayAction(tip, "TipChangeGold");
}
