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
constexpr float kLeaveSeconds = 15;
constexpr float kReturnSeconds = 40;

template <class T>
void Collect(engine::Node& node, std::vector<T*>& found) {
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

engine::Vec2 AnyPoint(std::mt19937& random) {
  const engine::Size design = engine::director().designSize();
  return {std::uniform_real_distribution<float>(0, design.width)(random),
          std::uniform_real_distribution<float>(0, design.height)(random)};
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
  if (WaitUntil([this] { return CanTap("Button_OK"); }, kQuestionSeconds)) Tap("Button_OK");
  Await(
      "the end of the table", [this] { return !IsAtTable(); }, kLeaveSeconds);
}

void Wanderer::TopUp() {
  {
    const hall::LockedHall hall = Hall();
    hall::Player* player = FindSelf(*hall);
    if (player && player->gold() < hall::kStartingGold) {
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

std::string Wanderer::Disagreement() {
  const hall::LockedHall hall = Hall();
  const hall::Account* account = hall->accounts().Find(kAccount);
  if (!account || !hall->game().VisitOf(*account)) {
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
  if (!self) return "the client has lost its player";
  if (table && IsAtTable() && self->GetRoomID() != table->roomId()) {
    return "the client is at room " + std::to_string(self->GetRoomID()) + ", the hall at " +
           std::to_string(table->roomId());
  }
  if (table && IsAtTable() && self->GetPos() != player->seat()) {
    return "the client has the player at seat " + std::to_string(self->GetPos()) +
           ", the hall at " + std::to_string(player->seat());
  }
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

void Wanderer::AwaitAgreement(const std::string& after) {
  std::string last;
  const bool agrees = WaitUntil(
      [&] {
        if (IsBusy() || ShowsText(LanguageText("reconnect"))) {
          last = "the client is still busy or reconnecting";
          return false;
        }
        last = Disagreement();
        return last.empty();
      },
      kReturnSeconds);
  if (!agrees)
    Await(
        "agreement with the hall after " + after + " (" + last + ")", [] { return false; }, 0);
}

void Wanderer::ReadTheWordAndSignOut() {
  TapWhenReady("Button_OK", kQuestionSeconds);
  Await(
      "the login", [this] { return Find("Button_Login") != nullptr; }, kLeaveSeconds);
}

std::string Wanderer::Meddle(std::mt19937& random) {
  const hall::Player* self = nullptr;
  hall::Table* table = nullptr;
  {
    const hall::LockedHall hall = Hall();
    self = FindSelf(*hall);
    table = self ? hall->rooms().TableOf(*self) : nullptr;
  }
  if (!table || !IsAtTable()) return "";
  const auto pick = [&random](const auto& among) {
    return among[std::uniform_int_distribution<size_t>(0, std::size(among) - 1)(random)];
  };
  std::vector<int> taken;
  std::vector<int> free;
  for (int seat = 0; seat < table->rules().seats; ++seat) {
    (table->At(seat) ? taken : free).push_back(seat);
  }
  switch (std::uniform_int_distribution(0, 3)(random)) {
    case 0:
      AnnounceTableAgain();
      return "the table announced again";
    case 1: {
      if (taken.empty() || free.empty()) return "";
      const int from = pick(taken);
      const int to = pick(free);
      hall::Player* player = table->At(from);
      if (!table->MoveSeat(*player, to)) return "";
      Step(3);
      return "a move from seat " + std::to_string(from) + " to " + std::to_string(to);
    }
    case 2: {
      // The pot tables fold a player taken away in mid-hand; the other dealers count on every
      // seat of a hand to its end, so there the walk takes players away between hands.
      constexpr hall::Sign kFoldingTables[] = {hall::Sign::Texas, hall::Sign::FiveCard,
                                               hall::Sign::ZhaJinHua};
      if (table->playing() &&
          std::ranges::find(kFoldingTables, table->sign()) == std::end(kFoldingTables)) {
        return "";
      }
      std::erase_if(taken, [table](int seat) { return !table->At(seat)->computer(); });
      if (taken.empty()) return "";
      const int seat = pick(taken);
      RemovePlayer(seat);
      return "the computer player at seat " + std::to_string(seat) + " taken away";
    }
    default: {
      // Each property again with its own value, in a tag wide enough to hold it.
      constexpr hall::Property kRead[] = {hall::Property::Blind, hall::Property::BaseScore,
                                          hall::Property::SpecialScore, hall::Property::Banker,
                                          hall::Property::Edgepool0};
      const hall::Property property = pick(kRead);
      const int64_t value = table->room().Get(property);
      std::vector<hall::ValueType> tags = {hall::ValueType::Int64};
      if (value >= 0 && value <= INT32_MAX) tags.push_back(hall::ValueType::Int32);
      if (value >= 0 && value <= UINT16_MAX) tags.push_back(hall::ValueType::Short);
      if (value >= 0 && value <= UINT8_MAX) tags.push_back(hall::ValueType::Char);
      const hall::ValueType tag = pick(tags);
      SetRoomProperty(property, tag, value);
      return "property " + std::to_string(static_cast<int>(property)) + " sent with tag " +
             std::to_string(static_cast<int>(tag));
    }
  }
}

void Wanderer::TapSomething(std::mt19937& random) {
  std::vector<engine::Widget*> widgets = AllShown<engine::Widget>();
  std::erase_if(widgets, [](engine::Widget* widget) {
    return !widget->isTouchEnabled() || ObstacleTo(*widget).has_value();
  });
  if (widgets.empty()) return TapAt(AnyPoint(random));
  engine::Widget& chosen =
      *widgets[std::uniform_int_distribution<size_t>(0, widgets.size() - 1)(random)];
  // The tap may take the widget away.
  const bool field = dynamic_cast<engine::TextField*>(&chosen) != nullptr;
  TapAt(TouchPointOf(chosen));
  if (field && engine::director().events().textFocus()) {
    constexpr const char* kTexts[] = {"",  "1", "tester", "13800138000", "一二三四五六七八九十",
                                      "-5"};
    engine::director().events().textFocus()->insertText(
        kTexts[std::uniform_int_distribution<size_t>(0, std::size(kTexts) - 1)(random)]);
    Step();
  }
}

void Wanderer::SendLongText(std::mt19937& random) {
  // The limit of what the client reads, and one byte more.
  const auto length =
      static_cast<size_t>(kMaxPropertyText + std::uniform_int_distribution(0, 1)(random));
  // Whole characters of three bytes, the last of which ends at the limit or crosses it.
  std::string text(length % 3, '!');
  while (text.size() < length) text += "长";
  // A box and a name need a character; a banner reaches the login screen too.
  const bool signedIn = FindSelf() != nullptr;
  const int kind = std::uniform_int_distribution(0, 2)(random);
  switch (signedIn ? kind : 1) {
    case 0:
      return SendMessageBox(hall::BoxKind::Tip, text);
    case 1:
      return PushBanner(hall::Banner::System, text);
    default:
      return Rename(text);
  }
}

void Wanderer::SpoilConfiguration(std::mt19937& random) {
  constexpr hall::ConfigurationAnswer kSpoilt[] = {hall::ConfigurationAnswer::Empty,
                                                   hall::ConfigurationAnswer::NotAList,
                                                   hall::ConfigurationAnswer::CutShort};
  Rig().configuration = kSpoilt[std::uniform_int_distribution<size_t>(0, 2)(random)];
  Relaunch();
  Await("the word of a bad configuration",
        [this] { return ShowsText(LanguageText("error_down_config")); });
  Rig().configuration = hall::ConfigurationAnswer::Whole;
  TapWhenReady("Button_OK");
  SignIn();
}

void Wanderer::DragSomewhere(std::mt19937& random) {
  const engine::Vec2 from = AnyPoint(random);
  DragAt(from, AnyPoint(random));
}
