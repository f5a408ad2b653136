/*
 * Builds the hall and the client that the lobby tests share. The hall offers the same small game
 * under each sign, and the client opens an empty named scene in place of each game's table. That
 * name is how a test knows that the player has sat down. Start has to come before a sign-in, as it
 * launches the client and puts the empty scenes in place.
 */
#include "tests/journeys/lobby/lobby_journey.h"

#include "core/language.h"
#include "engine/scene/director.h"
#include "lobby/catalogue/game_config.h"
#include "tests/support/hall/high_card.h"

namespace {

constexpr int kSigns[] = {4673, 4662, 4679, 4675, 4660, 4674, 4661,
                          4678, 4665, 4676, 4672, 4677, 4664, 4663};
constexpr char kTableName[] = "empty table";

hall::Options HallOfAllSigns() {
  hall::Options options{.keepJournal = true};
  // The copies differ by their sign alone, so a test may choose any sign and meet the same levels
  // and the same carry gold question.
  for (const int sign : kSigns) {
    hall::Game game = hall::HighCardGame({.seats = 4, .computers = 2, .carry = true});
    game.sign = hall::Sign{sign};
    game.levels = hall::StandardLevels(100);
    options.games.push_back(game);
  }
  return options;
}

engine::Scene* EmptyTable() {
  auto* scene = engine::create<engine::Scene>();
  scene->setName(kTableName);
  return scene;
}

}  // namespace

LobbyJourney::LobbyJourney() : Journey(HallOfAllSigns()) {}

void LobbyJourney::Start() {
  Launch();
  for (const int sign : kSigns) CGameConfig::SetSceneMaker(GameSign{sign}, EmptyTable);
}

void LobbyJourney::StartAndSignIn() {
  Start();
  SignIn();
  Await("the tiles", [this] { return IsShown(kTexasTile); });
}

void LobbyJourney::SitDown() {
  ChooseRoom(hall::Sign::Texas);
  TapWhenReady("Button_OK");
  Await("the table", [this] { return IsAtTable(); });
}

bool LobbyJourney::IsAtTable() const {
  return engine::director().runningScene()->name() == kTableName;
}

bool LobbyJourney::Says(const char* key) const { return ShowsText(LanguageText(key)); }
