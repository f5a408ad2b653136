/*
 * Drives the whole client through its screens against a practice hall, either a server in this
 * process or a program in another. Launch connects the client, and SignIn, ChooseRoom and
 * EnterTable walk on from there, each calling the earlier step if it is still to be done. Methods
 * that act on the hall change it directly and then run a few frames, so that the client has taken
 * the change when they return. BeforeFrame ties the two together: it settles the network and
 * passes the client's elapsed time on to the hall. Looking into the hall needs the server in this
 * process.
 */
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "core/config.h"
#include "engine/io/clock.h"
#include "engine/scene/director.h"
#include "hall/dealers/all_games.h"
#include "hall/hall.h"
#include "hall/services/sign_in_requests.h"
#include "tests/support/settling/settling.h"
#include "tests/support/sight.h"
#include "ui/table/scene_game.h"
#include "ui/uicommon.h"

namespace {

/// Enough for the configuration list and then the notice.
constexpr int kFramesToStart = 6;
/// Enough for a new scene to take the answers to what it asks on entering.
constexpr int kFramesToFill = 3;

/// Tells when the scene that runs now has been replaced.
std::function<bool()> SceneReplaced() {
  // Holding a reference keeps the old scene alive, so a new one cannot be given the same address
  // and pass for it.
  return [before = engine::RefPtr<engine::Scene>(engine::director().runningScene())] {
    return engine::director().runningScene() != before.get();
  };
}

template <typename Entry, typename Test>
std::vector<Entry> Those(const std::vector<Entry>& journal, Test test) {
  // The entries are copied, so a caller can keep them while the journal grows.
  std::vector<Entry> found;
  std::copy_if(journal.begin(), journal.end(), std::back_inserter(found), test);
  return found;
}

}  // namespace

// The journal is kept because the Received methods read it.
hall::Options Journey::DefaultHall() { return {.games = hall::AllGames(), .keepJournal = true}; }

Journey::Journey(hall::Options options) {
  if (options.state.empty()) options.state = world_.Path() + "/hall";
  server_ = OpenHall(std::move(options));
  // The client's clock at which the hall's time begins. BeforeFrame measures from here what the
  // hall has yet to live through.
  hallTime_ = engine::Clock::microseconds();
}

// The program is not started here: the test calls Start on hallProcess() before the client needs
// it. The wall clock in paced_ and the client's clock in hallTime_ are read together, as the pair
// that BeforeFrame compares.
Journey::Journey(HallElsewhere)
    : process_(std::make_unique<HallProcess>(world_.Path() + "/hall")),
      paced_(std::chrono::steady_clock::now()) {
  hallTime_ = engine::Clock::microseconds();
}

Journey::~Journey() {
  // Scenes go first, while the client they ran under still exists.
  engine::director().reset();
  client_.reset();
}

// Fills in only what the caller left empty, so a test can point the client elsewhere or give it
// another device.
void Journey::Launch(wiring::ClientOptions options) {
  const uint16_t web = server_ ? server_->ports().web : process_->ports().web;
  const std::string hall = hall::kLoopback + (":" + std::to_string(web));
  if (options.configServer.empty()) options.configServer = hall;
  // As ./run does: the hall serves the product's web sites too.
  if (options.webSite.empty()) options.webSite = "http://" + hall;
  if (!options.host) options.host = &device_;
  if (!options.sharingLayer) options.sharingLayer = &device_;
  client_ = std::make_unique<wiring::Client>(options);
  client_->Launch();
  Step(kFramesToStart);
}

// Only the client starts anew, with default options. The hall and its clock carry on, as does
// whatever the device has stored.
void Journey::Relaunch() {
  engine::director().reset();
  client_.reset();
  Launch();
}

void Journey::SubmitLogin(const std::string& account, const std::string& password) {
  if (!client_) Launch();
  // Remembered for FindSelf, which looks up the hall's player by this account.
  account_ = account;
  Await("the login form", [this] { return CanTap("Button_Login"); });
  Type("TextField_Login_Username", account);
  Type("TextField_Login_Password", password);
  Tap("Button_Login");
}

void Journey::SignIn(const std::string& account, const std::string& password) {
  SubmitLogin(account, password);
  Await("the end of the login", [this] { return !Find("Button_Login"); });
  // An account without a character is led to the form for one; otherwise the login ends in the
  // lobby or at a kept seat.
  if (Find("TextField_Name")) {
    Await("the character's form", [this] { return CanTap("TextField_Name"); });
    // The first character gets the usual nickname and later ones the name of their account, so
    // that two players differ. A hall in another process cannot be asked, so there the nickname is
    // used each time.
    const bool first = !server_ || Hall()->accounts().Characters().empty();
    Type("TextField_Name", first ? kNickname : account);
    // Taken before the tap, since it remembers the scene that is running at this moment.
    const auto created = SceneReplaced();
    Tap("Button_OK");
    Await("the lobby", created);
  }
  Step(kFramesToFill);
}

void Journey::ChooseRoom(hall::Sign sign, int level) {
  if (!client_ || Find("Button_Login")) SignIn();
  // A room page can lead back to a game page, and that to the lobby.
  for (int page = 0; page < 2 && Find("Button_back"); ++page) TapWhenReady("Button_back");
  TapWhenReady("Category_" + std::to_string(static_cast<int>(sign)));
  // A sign that also has matches opens its game page first.
  if (Find("Button_game")) TapWhenReady("Button_game");
  TapWhenReady("Panel_Buttons/Button_" + std::to_string(level));
}

void Journey::EnterTable(hall::Sign sign, int level) {
  ChooseRoom(sign, level);
  // A hall may ask for carry gold only in answer to the choice of a room.
  const auto atTable = [] { return uicommon::GetCurrentScene<CSceneGame>() != nullptr; };
  Await("the question or the table", [&] { return Find("Slider_Gold") || atTable(); });
  if (Find("Slider_Gold")) TapWhenReady("Button_OK");
  Await("the table", atTable);
  Step(kFramesToFill);
}

void Journey::AwaitMessageServer() {
  Await("the world chat", [this] { return Hall()->messages().listeners() > 0; });
}

// Throws instead of recording a failure, so that the steps after it do not run on the wrong
// screen. The texts on the screen go into the message to show where the walk got stuck.
void Journey::Await(const std::string& what, const std::function<bool()>& condition,
                    float seconds) {
  if (WaitUntil(condition, seconds)) return;
  std::string complaint = "waited in vain for " + what + "; the screen shows:";
  for (const std::string& text : ShownTexts()) complaint += " \"" + text + "\"";
  throw std::runtime_error(complaint);
}

void Journey::TapWhenReady(const std::string& path, float seconds) {
  Await(
      path, [&] { return CanTap(path); }, seconds);
  Tap(path);
}

hall::Player* Journey::FindSelf() { return FindSelf(*Hall()); }

// Null while the account is unknown or has no character yet. The account owns the player, so the
// pointer must not outlive it.
hall::Player* Journey::FindSelf(hall::Hall& hall) const {
  hall::Account* account = hall.accounts().Find(account_);
  return account ? account->character.get() : nullptr;
}

void Journey::OpenDetails(const std::string& head) {
  Tap(head);
  Await("the player's details", [this] { return IsShown("Panel_Player_look"); });
}

void Journey::ExpectUnderTheDetails(const std::vector<engine::Node*>& pieces) {
  // Without this an empty list would pass, as the loop would have nothing to check.
  EXPECT_FALSE(pieces.empty()) << "nothing in play to cover";
  for (engine::Node* piece : pieces) {
    EXPECT_THAT(ObstacleTo(*piece), testing::Optional(testing::HasSubstr("Panel_Player_look")))
        << piece->name() << " lies over the player's details";
  }
}

// Each constructor sets either process_ or server_, so just one of this method and server() works
// in a given journey.
HallProcess& Journey::hallProcess() {
  if (!process_) throw std::logic_error("the hall runs in this process");
  return *process_;
}

hall::Server& Journey::server() {
  if (!server_) throw std::logic_error("the hall runs in a process of its own");
  return *server_;
}

hall::Player& Journey::Self() {
  hall::Player* self = FindSelf();
  if (!self) throw std::runtime_error("nobody has signed in");
  return *self;
}

// Looked up anew at each call, because the player may have changed tables or left since the last
// one.
hall::Table& Journey::Table() {
  hall::Table* table = Hall()->rooms().TableOf(Self());
  if (!table) throw std::runtime_error("the player is not at a table");
  return *table;
}

std::vector<hall::Request> Journey::Received(hall::Command command) {
  return Those(Hall()->game().journal(),
               [command](const hall::Request& request) { return request.command == command; });
}

std::vector<hall::Request> Journey::Received(hall::Skill skill) {
  return Those(Hall()->game().journal(),
               [skill](const hall::Request& request) { return request.skill == skill; });
}

std::vector<hall::WebRequest> Journey::Received(const std::string& webPath) {
  return Those(Hall()->web().journal(),
               [&webPath](const hall::WebRequest& request) { return request.path == webPath; });
}

void Journey::SendMessageBox(hall::BoxKind kind, std::string_view text) {
  hall::ShowMessage(Self(), kind, text);
  Step(kFramesToFill);
}

void Journey::PushBanner(hall::Banner kind, std::string_view text) {
  Hall()->messages().Push(kind, text);
  Step(kFramesToFill);
}

// Both lengths come before both texts: for "ab" and "cde" the body holds the rank, 2, 3, "ab",
// "cde".
void Journey::EndMatch(int32_t rank, std::string_view first, std::string_view second) {
  Self().Send(hall::Command::MatchEnd,
              hall::Writer().Int32(rank).LengthOf(first).LengthOf(second).Text(first).Text(second));
  Step(kFramesToFill);
}

void Journey::Rename(std::string_view name) {
  Self().SetWholeText(hall::Property::Name, name);
  Step(kFramesToFill);
}

void Journey::CutConnection() { SetNetwork(hall::Network::Down); }
void Journey::StallConnection() { SetNetwork(hall::Network::Stalled); }
void Journey::RestoreConnection() { SetNetwork(hall::Network::Up); }

void Journey::Reconnect() {
  // Has to come before the cut, because CutConnection already runs frames in which the client may
  // change its scene.
  const auto back = SceneReplaced();
  CutConnection();
  RestoreConnection();
  Await("the client's return", back);
  Step(kFramesToFill);
}

// Acts on kAccount, whichever account the journey signed in with, and returns false when that
// account has no visit.
bool Journey::Kick(hall::BoxKind kind, const std::string& text, bool close) {
  const bool signedIn = WithVisit(kAccount, [&](hall::GameService& game, hall::Account& account) {
    game.Kick(account, kind, text, close);
  });
  Step(kFramesToFill);
  return signedIn;
}

bool Journey::SayGoodbye(const std::string& account) {
  const bool signedIn = WithVisit(
      account, [](hall::GameService& game, hall::Account& account) { game.SayGoodbye(account); });
  Step(kFramesToFill);
  return signedIn;
}

bool Journey::AnswerCharacterAgain() {
  bool answered = false;
  {
    // The inner block ends this lock before Step runs, since BeforeFrame asks for the hall again
    // in the frames that follow.
    const hall::LockedHall hall = Hall();
    hall::Account* account = hall->accounts().Find(kAccount);
    const hall::Visit* visit = account ? hall->game().VisitOf(*account) : nullptr;
    answered = visit && hall::AnswerCharacterAgain(*hall, *visit);
  }
  Step(kFramesToFill);
  return answered;
}

// The action runs while the hall is locked, so it must neither run frames nor call Hall() itself.
// It is skipped, and false returned, when the account is unknown or not signed in.
bool Journey::WithVisit(const std::string& name,
                        const std::function<void(hall::GameService&, hall::Account&)>& action) {
  const hall::LockedHall hall = Hall();
  hall::Account* account = hall->accounts().Find(name);
  if (!account || !hall->game().VisitOf(*account)) return false;
  action(hall->game(), *account);
  return true;
}

void Journey::EndAfter(hall::PacketMark mark, hall::Network then) { server().EndAfter(mark, then); }

bool Journey::SendHalfPacket() {
  constexpr uint32_t kFourMebibytes = 4 << 20;
  // Announces a body of 4194304 bytes but hands over four, which leaves the client waiting for the
  // rest.
  const bool sent =
      server().SendHalfPacket(hall::Command::ChangeProperty, kFourMebibytes, {1, 2, 3, 4});
  Step(kFramesToFill);
  return sent;
}

bool Journey::SilenceHall() {
  const bool silenced = server().Silence();
  Step(kFramesToFill);
  return silenced;
}

void Journey::ReplaceConnection() {
  constexpr double kHeartbeatSeconds = 5;
  server().ReplaceConnection();
  Settle();
  // Moves the clock by a whole heartbeat period without drawing a frame, so that the client's next
  // heartbeat is due. The hall receives the same five seconds in the next frame, as BeforeFrame
  // reads this clock.
  engine::Clock::step(kHeartbeatSeconds);
  Settle();
  Step(kFramesToFill);
}

void Journey::EnterBackground() {
  client_->onEnterBackground();
  // No frames are run here, as an app in the background draws none; only the network comes to
  // rest.
  Settle();
}

void Journey::EnterForeground() {
  client_->onEnterForeground();
  Step(kFramesToFill);
}

void Journey::RequestClose() {
  client_->onCloseRequest();
  Step(kFramesToFill);
}

void Journey::AnnounceTableAgain() {
  Table().AnnounceAgain();
  Step(kFramesToFill);
}

void Journey::MoveSeat(int from, int to) {
  hall::Player* player = Table().At(from);
  // An empty seat gives a null player, and the hall can refuse the move itself; both end the test
  // with the same message.
  if (!player || !Table().MoveSeat(*player, to)) {
    throw std::runtime_error("the hall cannot move seat " + std::to_string(from) + " to " +
                             std::to_string(to));
  }
  Step(kFramesToFill);
}

void Journey::RemovePlayer(int seat) {
  hall::Player* player = Table().At(seat);
  if (!player || !Table().Unseat(*player)) {
    throw std::runtime_error("nobody sits at seat " + std::to_string(seat));
  }
  Step(kFramesToFill);
}

void Journey::StandUp() {
  if (!Table().StandUp(Self())) throw std::runtime_error("the local player has no seat");
  Step(kFramesToFill);
}

// The type is passed apart from the number, so a test can send a property in a type of its choice.
void Journey::SetRoomProperty(hall::Property property, hall::ValueType type, int64_t number) {
  Table().room().SetAs(property, type, number);
  Step(kFramesToFill);
}

// Does nothing for a hall in another process, whose network cannot be settled from here.
void Journey::Settle() {
  if (server_) SettleNetwork(*server_);
}

void Journey::BeforeFrame() {
  if (!server_) {
    // The network is not this process's to settle; the client's time waits for the wall clock.
    std::this_thread::sleep_until(
        paced_ + std::chrono::microseconds(engine::Clock::microseconds() - hallTime_));
    return;
  }
  // Requests are taken first, at the time they were sent.
  Settle();
  // Rounded down to whole hall units. If these are milliseconds, 16667 microseconds give 16 ms.
  const auto due = std::chrono::floor<hall::Duration>(
      std::chrono::microseconds(engine::Clock::microseconds() - hallTime_));
  // Moves on only by what was handed over, so the remaining 667 microseconds count towards the
  // next frame and the clocks do not drift apart.
  hallTime_ += std::chrono::microseconds(due).count();
  // hallTime_ has moved on even when the clock is held, so time spent holding it is dropped and
  // not made up on release.
  if (!hallClockHeld_) Hall()->Advance(due);
  // Settled a second time so that what the hall's timers have just sent reaches the client in this
  // frame.
  Settle();
}

void Journey::SetNetwork(hall::Network network) {
  server().SetNetwork(network);
  Step(kFramesToFill);
}
