/*
 * Walks the client through tables by taps and compares what it shows with what the hall holds.
 * Disagreement puts the first difference into words; Agrees asks for it once, while AwaitAgreement
 * runs frames until there is none. Reachable and TapAndType serve a walk that picks its own
 * widgets, and both rely on the geometry of ObstacleTo and TouchPointOf. The other methods change
 * the hall or its answers directly, then run frames so that the client can follow.
 */
#include "tests/support/wanderer/wanderer.h"

#include <algorithm>

#include "core/config.h"
#include "core/language.h"
#include "core/wire.h"
#include "elements/lookups.h"
#include "elements/property_value.h"
#include "engine/scene/director.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/widget.h"
#include "hall/services/accounts.h"
#include "tests/support/sight.h"
#include "ui/message_wait.h"
#include "ui/table/scene_game.h"
#include "ui/uicommon.h"

namespace {

/// The moment of a question's box, and of the end of a leave that it asks for.
constexpr float kQuestionSeconds = 3;
// The login scene gets this long too, in ReadTheWordAndSignOut.
constexpr float kLeaveSeconds = 15;
constexpr float kReturnSeconds = 40;

template <class T>
void Collect(engine::Node& node, std::vector<T*>& found) {
  // An invisible node ends the search for its whole subtree. Opacity and clipping are not looked
  // at here, so callers that care ask IsInSight or ObstacleTo as well.
  if (!node.isVisible()) return;
  if (auto* each = dynamic_cast<T*>(&node)) found.push_back(each);
  for (engine::Node* child : node.children()) Collect(*child, found);
}

template <class T>
std::vector<T*> AllShown() {
  std::vector<T*> found;
  if (engine::Scene* scene = engine::director().runningScene()) Collect(*scene, found);
  return found;
}

}  // namespace

const std::vector<hall::Sign>& Wanderer::Signs() {
  using hall::Sign;
  static const std::vector<Sign> signs = {
      Sign::Texas,         Sign::LandLord,     Sign::Fish,          Sign::MaJiang,
      Sign::ZhaJinHua,     Sign::NiuNiu,       Sign::Baccarat,      Sign::FiveCard,
      Sign::WildLandLord,  Sign::FishForTwo,   Sign::MaJiangForTwo, Sign::NiuNiuForTwo,
      Sign::NiuNiuHundred, Sign::PaiJiuHundred};
  return signs;
}

bool Wanderer::IsAtTable() const { return uicommon::GetCurrentScene<CSceneGame>() != nullptr; }

bool Wanderer::CanLeaveTable() const {
  return CanTap("Button_Menu_Back") || CanTap("Button_Set") || CanTap("Button_Exit");
}

void Wanderer::LeaveTable() {
  if (CanTap("Button_Menu_Back")) {
    Tap("Button_Menu_Back");
  } else {
    // The four-seat fish table keeps its way out in a menu.
    if (!CanTap("Button_Exit")) {
      TapWhenReady("Button_Set");
      Wait(0.4f);
    }
    TapWhenReady("Button_Exit");
  }
  // A table may let the player go without a question, so a box that does not come within the wait
  // is no failure. Only a table that is still there after the next wait is one.
  if (WaitUntil([this] { return CanTap("Button_OK"); }, kQuestionSeconds)) Tap("Button_OK");
  Await(
      "the end of the table", [this] { return !IsAtTable(); }, kLeaveSeconds);
}

void Wanderer::TopUp() {
  {
    // The inner block gives the hall back before Step runs the client.
    const hall::LockedHall hall = Hall();
    hall::Player* player = FindSelf(*hall);
    if (player && player->gold() < hall::kStartingGold) {
      // Adds just the shortfall: a player 300 below the starting gold gets 300, and one above it
      // keeps what he has.
      player->AddGold(hall::kStartingGold - player->gold());
    }
  }
  Step();
}

bool Wanderer::IsBusy() const {
  const std::vector<CUIMessageWait*> overlays = AllShown<CUIMessageWait>();
  return std::any_of(overlays.begin(), overlays.end(),
                     [](const CUIMessageWait* overlay) { return IsInSight(*overlay); });
}

// The checks go from coarse to fine: whether there is a table at all, then room and seat, then
// name and gold. The first difference is returned, so a wrong seat can hide wrong gold.
std::string Wanderer::Disagreement() {
  const hall::LockedHall hall = Hall();
  const hall::Account* account = hall->accounts().Find(kAccount);
  if (!account || !hall->game().VisitOf(*account)) {
    // Without a visit the hall has nothing to compare with, so the one possible difference is a
    // client that still shows a table.
    return IsAtTable() ? "the client is at a table that the hall does not know of" : "";
  }
  const hall::Player* player = FindSelf(*hall);
  if (!player) return "";
  const hall::Table* table = hall->rooms().TableOf(*player);
  const Ref<CMyPlayerElement> self = ::Self();
  // The carry-gold question stands between the hall's seat and the client's table.
  const bool carrying = Find("Slider_Gold") != nullptr;
  if (table && !IsAtTable() && !carrying)
    return "the hall has the player at a table, not the client";
  if (!table && IsAtTable()) return "the client is at a table, the hall has the player elsewhere";
  // This has to come before the checks below, which read the client's player through this
  // reference.
  if (!self) return "the client has lost its player";
  // The hall can have a table here while the client has none, when the carry-gold question is up.
  // Room and seat are therefore compared only when both sides are at a table.
  if (table && IsAtTable() && self->GetRoomID() != table->roomId()) {
    return "the client is at room " + std::to_string(self->GetRoomID()) + ", the hall at " +
           std::to_string(table->roomId());
  }
  if (table && IsAtTable() && self->GetPos() != player->seat()) {
    return "the client has the player at seat " + std::to_string(self->GetPos()) +
           ", the hall at " + std::to_string(player->seat());
  }
  // The hall's name is cut to the limit of a property text before comparing, so a longer name does
  // not count as a difference.
  if (self->GetName() != CutText(player->name(), static_cast<size_t>(kMaxPropertyText))) {
    return "the client names the player \"" + self->GetName() + "\", the hall \"" + player->name() +
           "\"";
  }
  if (self->GetGold() != player->Get(hall::Property::Gold)) {
    return "the client shows " + std::to_string(self->GetGold()) + " gold, the hall holds " +
           std::to_string(player->Get(hall::Property::Gold));
  }
  return "";
}

bool Wanderer::Agrees() {
  return !IsBusy() && !ShowsText(LanguageText("reconnect")) && Disagreement().empty();
}

void Wanderer::AwaitAgreement(const std::string& after) {
  std::string last;
  const bool agrees = WaitUntil(
      [&] {
        // While the client is busy its screen may lag behind the hall, so no comparison is made,
        // and the reason is kept for the failure's words.
        if (IsBusy() || ShowsText(LanguageText("reconnect"))) {
          last = "the client is still busy or reconnecting";
          return false;
        }
        last = Disagreement();
        return last.empty();
      },
      kReturnSeconds);
  // WaitUntil only tells that the time ran out. An Await whose condition cannot hold, with no time
  // to spend, raises the failure with the last difference in it.
  if (!agrees)
    Await(
        "agreement with the hall after " + after + " (" + last + ")", [] { return false; }, 0);
}

void Wanderer::ReadTheWordAndSignOut() {
  TapWhenReady("Button_OK", kQuestionSeconds);
  Await(
      "the login", [this] { return Find("Button_Login") != nullptr; }, kLeaveSeconds);
}

hall::Table* Wanderer::OpenTable() {
  if (!IsAtTable()) return nullptr;
  const hall::LockedHall hall = Hall();
  const hall::Player* self = FindSelf(*hall);
  return self ? hall->rooms().TableOf(*self) : nullptr;
}

bool Wanderer::TryMoveSeat(int from, int to) {
  hall::Table* table = OpenTable();
  hall::Player* player = table ? table->At(from) : nullptr;
  // An empty seat or a move that the table refuses ends here, before any frame is run.
  if (!player || !table->MoveSeat(*player, to)) return false;
  Step(3);
  return true;
}

bool Wanderer::TryTakeAway(int seat) {
  hall::Table* table = OpenTable();
  if (!table || !table->At(seat)) return false;
  RemovePlayer(seat);
  return true;
}

std::vector<engine::Widget*> Wanderer::Reachable() {
  std::vector<engine::Widget*> widgets = AllShown<engine::Widget>();
  // Covered, disabled and out-of-view widgets go too, so a tap at the TouchPointOf a widget that
  // stays is not taken by another one above it.
  std::erase_if(widgets, [](engine::Widget* widget) {
    return !widget->isTouchEnabled() || ObstacleTo(*widget).has_value();
  });
  return widgets;
}

void Wanderer::TapAndType(engine::Widget& widget, std::string_view text) {
  // The tap may take the widget away.
  const bool field = dynamic_cast<engine::TextField*>(&widget) != nullptr;
  TapAt(TouchPointOf(widget));
  // The text goes to whatever holds the focus after the tap. A tap on anything but a field types
  // nothing, even if some field has the focus.
  if (field && engine::director().events().textFocus()) {
    engine::director().events().textFocus()->insertText(text);
    Step();
  }
}

void Wanderer::SpoilConfiguration(hall::ConfigurationAnswer spoilt) {
  // The spoilt answer must be in place before the relaunch, or the client would start with a good
  // list and the awaited word would not come.
  Rig().configuration = spoilt;
  Relaunch();
  Await("the word of a bad configuration",
        [this] { return ShowsText(LanguageText("error_down_config")); });
  // The list is whole again before the box is confirmed, so nothing that follows the tap can meet
  // the spoilt one.
  Rig().configuration = hall::ConfigurationAnswer::Whole;
  TapWhenReady("Button_OK");
  SignIn();
}
