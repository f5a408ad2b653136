/*
 * Drives a hundred-player table for the tests above it and reads back what the screen shows.
 * SitDown rigs the shoe and enters, AwaitState and AwaitPayout follow the room's state, and Bet
 * taps as a player would. The reading methods take names, cards and pictures from the widgets
 * themselves, so a test compares the screen with the hall. Sounds are gathered from construction
 * on and never cleared, so TimesHeard counts over the whole journey.
 */
#include "tests/journeys/hundred/hundred_journey.h"

#include "engine/audio/audio.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "games/banker/hundred_table/scene_hundred_table.h"
#include "tests/support/card_notation.h"
#include "ui/by_name.h"
#include "ui/table/chips_container.h"
#include "ui/uicommon.h"

HundredJourney::HundredJourney(hall::Options options) : Journey(std::move(options)) {
  engine::audio().setObserver(
      [this](auto /*kind*/, std::string_view file, bool /*loop*/) { heard_.emplace_back(file); });
}

// The observer holds this object's address, so it must go before the object does.
HundredJourney::~HundredJourney() { engine::audio().setObserver(nullptr); }

void HundredJourney::SitDown(hall::Sign sign, const std::vector<hall::Bytes>& decks,
                             int computers) {
  // The rig is replaced whole, and before entering, so nothing set earlier survives and the first
  // deal already uses these decks.
  Rig() = {.decks = {decks.begin(), decks.end()}, .seat = 0, .computers = computers};
  EnterTable(sign);
}

void HundredJourney::AwaitState(State state) {
  const auto wanted = static_cast<int64_t>(state);
  // Met at once if the room is already in this state. To reach the same state of the next round,
  // wait for another one in between.
  Await(
      Numbered("state ", wanted),
      [&] { return Table().room().Get(hall::Property::GameState) == wanted; }, 45);
  Step(3);
}

void HundredJourney::AwaitPayout() {
  AwaitState(State::Open);
  // The hands are settled when no player is left in play; the short wait after it lets the screen
  // follow.
  Await("the payout", [this] { return Table().PlayersInHand().empty(); });
  Wait(0.6f);
}

void HundredJourney::LengthenHand(int hand, const hall::Bytes& more) {
  hall::Element* element = Table().Find(hall::ElementKind::Items, hand);
  // On a missing hand this fails the test and leaves only this method; the caller goes on.
  ASSERT_NE(element, nullptr);
  hall::Bytes longer = element->GetBytes(hall::Property::Items);
  longer.insert(longer.end(), more.begin(), more.end());
  element->SetBytes(hall::Property::Items, longer);
  // An open round announced again stays as shown, so the hands are read as a newcomer reads them.
  Reconnect();
  Step(5);
}

// The chip is its index in the list, not its value. Both taps go through the screen, so the table
// may still refuse the bet.
void HundredJourney::Bet(int chip, const std::string& stem) {
  TapAt(Get(Numbered("ListView_Chips/[", chip, "]")).worldBoundingBox().centre());
  TapAt(Get("Image_" + stem).worldBoundingBox().centre());
}

int64_t HundredJourney::PileOn(const std::string& stem) const {
  return Get<CChipsContainer>("Edgepool_" + stem).getChipsCount();
}

HundredJourney::Names HundredJourney::LitAreas() const {
  Names lit;
  for (const auto& area : uicommon::GetCurrentScene<CSceneHundredTable>()->style().areas) {
    if (IsShown("Light_" + std::string(area.stem))) lit.emplace_back(area.stem);
  }
  return lit;
}

std::string HundredJourney::CardsIn(const std::string& panel) const {
  // The tables spell this node's name in two ways.
  const engine::Node* hand = Find(panel + "/item_control");
  std::vector<cards::Card> shown;
  for (const engine::Node* card : (hand ? *hand : Get(panel + "/Item_Control")).children()) {
    if (!card->isShown() || card->children().empty()) continue;
    const std::string& picture = uicommon::ChildrenOf<engine::ImageView>(card)[0]->pictureName();
    const std::string rest = picture.substr(std::string_view("card_").size());
    // A picture such as "card_18.png" leaves "18.png", of which stoi reads 18 and stops at the
    // dot. Any name that goes on with "back" counts as face down.
    shown.push_back(rest.starts_with("back") ? cards::kFaceDown : std::stoi(rest));
  }
  return cards::Names(shown);
}

HundredJourney::Names HundredJourney::PicturesIn(const std::string& path) const {
  // A list view keeps its items in an inner container; any other node is read by its own children.
  const auto* list = Find<engine::ListView>(path);
  Names pictures;
  for (const auto* image :
       uicommon::ChildrenOf<engine::ImageView>(list ? list->innerContainer() : &Get(path))) {
    pictures.push_back(image->pictureName());
  }
  return pictures;
}

HundredJourney::Names HundredJourney::Queue() const {
  Names names;
  const engine::Node* entries = Get<engine::ListView>("ListView_Banker").innerContainer();
  for (const auto* entry : uicommon::ChildrenOf<engine::Text>(entries)) {
    names.push_back(entry->text());
  }
  return names;
}

int64_t HundredJourney::GoldOnScreen() {
  const int64_t gold = std::stoll(TextOf("Panel_UserInfo/Label_Gold"));
  EXPECT_EQ(gold, Self().gold());
  return gold;
}

int HundredJourney::TimesHeard(const std::string& sound) const {
  // Only the exact file name counts, with its folder and ending.
  return static_cast<int>(std::ranges::count(heard_, sound));
}
