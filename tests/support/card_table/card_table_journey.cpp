/*
 * Seats a test at a card table with chosen cards and gold, plays moves for a seat, and reads back
 * what the screen shows. The rig is set first, then the table is entered, and moves wait for their
 * turn. Readers take cards, chips and labels from the scene's nodes, while an audio observer
 * collects the sound files played, whose counts tell how far a deal has come.
 */
#include "tests/support/card_table/card_table_journey.h"

#include <algorithm>

#include "core/language.h"
#include "engine/audio/audio.h"
#include "engine/widgets/image_view.h"
#include "games/card_table/scene_card_table.h"
#include "tests/support/card_notation.h"
#include "ui/by_name.h"
#include "ui/table/chips_container.h"
#include "ui/uicommon.h"

namespace {

// The face is read from the picture's name: "card_12.png" leaves "12.png", of which stoi takes 12.
// A name with neither "back" nor a leading number there throws.
cards::Card FaceOf(const engine::Node& card) {
  const std::string& picture = uicommon::ChildrenOf<engine::ImageView>(&card).at(0)->pictureName();
  const std::string rest = picture.substr(std::string_view("card_").size());
  return rest.starts_with("back") ? cards::kFaceDown : std::stoi(rest);
}

}  // namespace

CardTableJourney::CardTableJourney() {
  engine::audio().setObserver(
      [this](auto /*kind*/, std::string_view file, bool /*loop*/) { heard_.emplace_back(file); });
}

// The observer holds this journey's address, so it must be gone before heard_ is.
CardTableJourney::~CardTableJourney() { engine::audio().setObserver(nullptr); }

// Needs one entry in golds for each seat taken, the local player's at index 0; three entries seat
// two computer players.
void CardTableJourney::SitDown(hall::Sign sign, const std::vector<int64_t>& golds,
                               std::string_view deck) {
  // The test controls that the journey has set stay as they are.
  hall::Rig& rig = Rig();
  rig.decks = {cards::Parse(deck)};
  rig.rolls = {0};
  rig.seat = 0;
  rig.computers = static_cast<int>(golds.size()) - 1;
  rig.computersWait = true;
  EnterTable(sign);
  for (hall::Player* player : Table().Players()) {
    // Adds the difference, which may be negative: 500 wanted with 2000 held adds -1500.
    player->AddGold(golds[player->seat()] - player->gold());
  }
}

hall::Player& CardTableJourney::AwaitTurn(int seat) {
  Await(Numbered("the turn of seat ", seat), [&] { return Table().HasTurn(*Table().At(seat)); });
  Wait(0.3f);
  // Looked up afresh after the wait; the seat must be occupied throughout.
  return *Table().At(seat);
}

void CardTableJourney::Move(int seat, hall::Skill skill, const hall::Bytes& body) {
  EXPECT_TRUE(Table().Use(AwaitTurn(seat), skill, body)) << "seat " << seat;
  Step(2);
}

std::string CardTableJourney::CardsIn(const std::string& row) const {
  std::vector<cards::Card> shown;
  for (const engine::Node* card : Get(row).children()) {
    if (card->isShown()) shown.push_back(FaceOf(*card));
  }
  return cards::Names(shown);
}

std::string CardTableJourney::HandAt(int place) const {
  return CardsIn(Numbered("Panel_Item_", place, "/item_control"));
}

// A hidden label and a blank one both give an empty text.
std::string CardTableJourney::SeatText(int place, const std::string& label) const {
  const std::string path = Numbered("Panel_Player_", place, "/" + label);
  return IsShown(path) ? TextOf(path) : "";
}

int64_t CardTableJourney::ChipsIn(const std::string& panel) const {
  return uicommon::ChildrenOf<CChipsContainer>(&Get(panel)).at(0)->getChipsCount();
}

std::vector<int64_t> CardTableJourney::GoldOnScreen() {
  const CSceneCardTable& scene = *uicommon::GetCurrentScene<CSceneCardTable>();
  std::vector<int64_t> golds;
  for (const hall::Player* player : Table().Players()) {
    // Labels go by place on the screen, so the seat is converted first; an empty label makes stoll
    // throw.
    golds.push_back(std::stoll(SeatText(scene.ConvertPos(player->seat()), "Label_Gold")));
    EXPECT_EQ(golds.back(), player->gold()) << "seat " << player->seat();
  }
  return golds;
}

void CardTableJourney::ExpectNothingOverTheDialogs() const {
  constexpr std::string_view kDialogs[] = {"Panel_Help", "Panel_Chat"};
  const engine::Node* table = uicommon::GetCurrentScene<CSceneCardTable>();
  for (const std::string_view name : kDialogs) {
    const engine::Node& dialog = Get(name);
    // Z orders compare only among siblings, so the dialog must hang directly from the scene.
    EXPECT_EQ(dialog.parent(), table) << name << " lies inside the table's layout";
    for (const engine::Node* node : table->children()) {
      // A tie counts as over: with a dialog at z 10, a visible node at 10 fails and one at 9
      // passes.
      if (std::ranges::find(kDialogs, node->name()) == std::end(kDialogs) && node->isVisible() &&
          node->zOrder() >= dialog.zOrder()) {
        ADD_FAILURE() << name << " lies under " << node->name() << " at z " << node->zOrder();
      }
    }
  }
}

void CardTableJourney::AwaitDealtUnderTheDialogs(int cards) {
  Await("the deal", [&] {
    // Checked at each poll, so the layers are tested while cards are still flying, not only
    // afterwards.
    ExpectNothingOverTheDialogs();
    return TimesHeard("sound/send_card.wav") >= cards;
  });
}

int CardTableJourney::TimesHeard(const std::string& sound) const {
  return static_cast<int>(std::ranges::count(heard_, sound));
}

void CardTableJourney::LeaveWithTheQuestion() {
  Tap("Button_Menu_Back");
  EXPECT_TRUE(ShowsText(LanguageText("want_to_exit_msgbox")));
  TapWhenReady("Button_Cancel");
  // Cancelling must send the hall nothing; only the second round, confirmed, gives up the seat.
  EXPECT_TRUE(Received(hall::Skill::LeaveRoom).empty());
  TapWhenReady("Button_Menu_Back");
  TapWhenReady("Button_OK");
  Await("the room page", [this] { return IsShown("Button_back"); });
  EXPECT_EQ(Self().seat(), hall::kNoSeat);
}
