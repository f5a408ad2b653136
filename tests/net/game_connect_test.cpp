/*
 * Runs the real game connection against a scripted server on the loopback address and compares
 * bytes, events and upward calls. The fixture connects and takes the login, and LoadCharacter
 * brings the client to the point where a character is selected. From there a test lets the peer
 * speak, steps the clock, and reads what the client sent through Expect, what it posted through
 * TakeEvents and what it asked of the screens through TakeCalls. Packets are written as hex with
 * little-endian numbers and quoted text. Reconnects and time limits depend on the stepped clock,
 * so no test waits for them in real time.
 */
#include "net/game_connect.h"

#include <thread>

#include "build_settings.h"
#include "core/config.h"
#include "core/md5.h"
#include "elements/lookups.h"
#include "engine/io/user_defaults.h"
#include "net/message_service.h"
#include "net/upcalls.h"
#include "tests/support/peer/core_test.h"
#include "tests/support/peer/scripted_server.h"

namespace {

using namespace script;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 77 is 0x4d, so this id appears as 4d000000 in packets, and as the text '77' in the push-message
// login.
constexpr int32_t kSelf = 77;

/// The upward calls, each as a line of text.
Guarded<std::vector<std::string>> g_calls;

template <typename... Args>
void Note(const char* format, const Args&... args) {
  // The text is formatted before the list is locked, since calls may arrive on the connection's
  // worker thread while a test reads them.
  std::string call = Format(format, args...);
  g_calls.Update([&](std::vector<std::string>& calls) { calls.push_back(std::move(call)); });
}

// What follows the fixed part of the record is the award, so it is read to the end as plain text.
void NoteGame(const GameListRecord& game, IMemoryStream& award) {
  const GameTerms& terms = game.terms;
  Note(
      "game %d/%d %s/%d %d %s/%d %s mode %d blind %d gold %d/%d players %d/%d/%d fee %d time %d %s",
      static_cast<int>(game.sign), game.signSort, game.categoryName, game.categoryIcon, game.gameId,
      game.gameName, game.gameIcon, game.timeText, terms.mode, terms.blind, terms.leastGold,
      terms.carryGold, terms.playerCount, terms.minPlayerCount, terms.maxPlayerCount,
      terms.signupGold, terms.matchTime, ReadRestAsText(award));
}

// The message box is answered at once, so whatever hangs on its OK button runs within the same
// call. Game 5 has mode 3, and the other games have 0.
Upcalls NotingUpcalls() {
  return {
      .showWait = [](const std::string&, const std::string& tag,
                     float seconds) { Note("wait %s %g", tag, seconds); },
      .runLoginScene = [] { Note("login scene"); },
      .hideWait = [] { Note("hide"); },
      .hideWaitTagged = [](const std::string& tag) { Note("hide %s", tag); },
      .showMessage =
          [](const std::string& text, MessageKind kind, MessageCallback onOk) {
            Note("message %d %s", static_cast<int>(kind), text);
            if (onOk) onOk(nullptr);
          },
      .addGame = NoteGame,
      .gameMode = [](int32_t gameId) { return gameId == 5 ? 3 : 0; },
      .clearRooms = [] { Note("no rooms"); },
      .addRoom =
          [](const RoomListRecord& room) {
            Note("room %d %d/%d %d", room.id, room.playerCount, room.playerMax, room.state);
          },
  };
}

class GameConnect : public CoreTest {
 protected:
  // The upcalls and the account have to be in place before Connect, because the login packet is
  // built from the account. Connect can succeed before the server accepts, so AcceptLogin may
  // follow on the same thread.
  GameConnect() {
    g_calls.Set({});
    g_upcalls = NotingUpcalls();
    CConfig::SetValue("platform", "my");
    CConfig::SetValue("account", "player1");
    CConfig::SetValue("password", "secret1");
    connection_->SetStop(false);
    EXPECT_TRUE(connection_->Connect("127.0.0.1", server_.Port()));
    AcceptLogin();
  }

  void AcceptLogin() {
    // The digest is the MD5 of the password followed by the salt, in upper-case hex.
    std::string digest = Md5Hex(std::string("secret1") + build_settings::kSigningSalt);
    std::ranges::transform(digest, digest.begin(), toupper);
    peer_.reset(new Peer(server_.Accept()));
    // A packet starts with a marker, its whole length and its command. Here the length is 24 bytes
    // of numbers plus 2 + 7 + 32 bytes of text, which makes 65 or 0x41. The three text lengths
    // come before the texts.
    peer_->Expect("33333300 41000000 09000000 02000000 07000000 20000000 'my' 'player1' '" +
                  digest + "'");
  }

  // Takes the client through character selection: packet 11 pushes the character, 13 ends the
  // list, the client answers with command 15 and the id, and 16 confirms. PushHead names the id,
  // the kind and the numbers of property and skill records that follow.
  void LoadCharacter() {
    // Sending single bytes checks that the client puts a packet together from pieces, including
    // its header.
    peer_->SayByteByByte(Packet(11, PushHead(kSelf, 1, 3, 3) + TextRecord(1001, kSelf, "Alice") +
                                        Record(1005, kSelf, 4, 5000) + Record(1064, kSelf, 3, 1) +
                                        SkillRecord(1001, 1) + SkillRecord(1002, 1) +
                                        SkillRecord(1007, 0)) +
                         Packet(13));
    peer_->Expect("33333300 10000000 0f000000 4d000000");
    // The events of the push are dropped here, so that the check below sees just the answer to
    // packet 16.
    TakeEvents();
    peer_->Say(Packet(16, "00000000 00000000"));
    EXPECT_EQ(TakeEvents(), Events({Posted(16)}));
  }

  // Event 3 reports the end of a connection, and its number tells whether the client asked for it.
  static constexpr char kLost[] = "00000000";
  static constexpr char kAsked[] = "01000000";

  void LoseConnection() {
    peer_->Close();
    // The worker notices the end in its own time, so the event is awaited.
    EXPECT_EQ(AwaitEvents(), Events({Posted(3, kLost)}));
  }

  // A reconnect is tried on the five-second beat, so two beats without a caller show that none is
  // planned.
  void ExpectNoReconnect() {
    StepTime(5);
    StepTime(5);
    EXPECT_FALSE(server_.HasCaller());
  }

  static std::vector<std::string> TakeCalls() { return g_calls.Exchange({}); }

  ScriptedServer server_;
  std::unique_ptr<Peer> peer_;
  const Ref<CGameConnect> connection_ = CGameConnect::CreateInstance();
};

TEST_F(GameConnect, ThePushedCharacterBecomesTheLocalPlayer) {
  // With this setting the password goes to the secret store and not to the plain settings, as the
  // last three checks show.
  CConfig::SetValue("save_password", true);
  LoadCharacter();
  ASSERT_TRUE(Self());
  EXPECT_EQ(Self()->GetName(), "Alice");
  EXPECT_EQ(Self()->GetGold(), 5000);
  EXPECT_EQ(Self()->GetAdmin(), 0) << "an unlisted property does not survive the selection";
  EXPECT_EQ(engine::user_defaults::getString("account"), "player1");
  EXPECT_EQ(engine::user_defaults::getSecret("password"), "secret1");
  EXPECT_EQ(engine::user_defaults::getString("password"), "");
}

TEST_F(GameConnect, AnAccountWithoutACharacterCreatesOne) {
  engine::user_defaults::setSecret("password", "earlier");
  // The list ends without a pushed character, which posts event 15 and sends no selection.
  peer_->Say(Packet(13));
  EXPECT_EQ(TakeEvents(), Events({Posted(15)}));
  // This test does not turn on save_password, and the password stored earlier is gone after the
  // login.
  EXPECT_EQ(engine::user_defaults::getSecret("password"), "");
  connection_->CreateCharacter("Bo", 1, 8);
  // The length of the name comes first and the name itself last, behind the two other numbers.
  peer_->Expect(Packet(14, "02000000 01000000 08000000 'Bo'"));
}

TEST_F(GameConnect, ASeatedCharacterEntersItsGameAgain) {
  // A first number other than 0 in packet 16 is the game in which the character still sits. The
  // client asks to enter it again with command 18.
  peer_->Say(Packet(16, "05000000 00000000"));
  peer_->Expect(Packet(18));
  EXPECT_EQ(TakeEvents(), Events({Posted(18, "05000000")}));
}

TEST_F(GameConnect, SendsRequestsAndOnlyTheSkillsThatThePlayerHolds) {
  LoadCharacter();
  UseSelfSkill(Skill::Bet, int32_t{1});
  UseSelfSkill(Skill::Bank, int64_t{1});
  UseSelfSkill(Skill::EnterRoom, int32_t{4});
  Self()->UseSkill(Skill::LeaveRoom);
  connection_->AddFriend(6);
  connection_->DeleteFriend(6);
  connection_->RefreshGold();
  // Skills travel in packet 30 with their number first: 0x3e9 is 1001 for EnterRoom and 0x3ea is
  // 1002 for LeaveRoom, both pushed by LoadCharacter with 1. Bet and Bank send nothing.
  peer_->Expect(Packet(30, "e9030000 04000000") + Packet(30, "ea030000") + Packet(33, "06000000") +
                Packet(34, "06000000") + Packet(10000));
  // Each refused skill is a tip; without the language table its text is empty.
  EXPECT_THAT(TakeCalls(), ElementsAre("message 1 ", "message 1 ", "wait enter_room 10"));
}

TEST_F(GameConnect, FillsTheCatalogueAndDropsBadRecords) {
  // The lengths for game name and time text are fixed at 4 and 5, so a case varies the category
  // length and the texts behind the numbers.
  const auto game = [](const std::string& categoryLength, const std::string& texts) {
    return Packet(19, "41120000 01000000 02000000" + categoryLength +
                          "05000000 03000000 04000000 64000000 0000000001000000 d007000000000000"
                          "06000000 07000000 08000000 ffffffffffffffff 09000000 04000000 05000000" +
                          texts);
  };
  // Three records are dropped: one without a category name, one whose texts are a byte short, and
  // one whose category name has 60 bytes. The last is complete with 60 + 4 + 5 = 69 bytes, so its
  // length alone rules it out. The good record after them still arrives.
  peer_->Say(game("00000000", "'Hall' '20:00'") + game("03000000", "'Low' 'Hall' '20:0'") +
             game("3c000000", "'" + std::string(69, 'x') + "'") +
             game("03000000", "'Low' 'Hall' '20:00' 'prizes'") + Packet(20));
  // 41120000 is 0x1241 or 4673, and 0000000001000000 is 2^32, which shows that gold is read as 64
  // bits.
  EXPECT_THAT(TakeCalls(), ElementsAre("game 4673/1 Low/2 5 Hall/3 20:00 mode 4 blind 100 "
                                       "gold 4294967296/2000 players 6/7/8 fee -1 time 9 prizes"));
  EXPECT_EQ(TakeEvents(), Events({Posted(19)}));
}

TEST_F(GameConnect, KeepsAGameWhoseNameOrTimeTextIsTooLongAndCutsTheTexts) {
  // 61 bytes of name, of which 59 would split 牌.
  const std::string name = std::string(58, 'g') + "牌";
  // The lengths 0x3d and 0x80 announce 61 bytes of name and 128 of time text. Unlike an over-long
  // category name, these are cut to 58 and 127 bytes and the game is kept.
  peer_->Say(Packet(19,
                    "41120000 01000000 02000000 03000000 05000000 03000000 04000000 64000000"
                    "0000000001000000 d007000000000000 06000000 07000000 08000000"
                    "ffffffffffffffff 09000000 3d000000 80000000 'Low' '" +
                        name + "' '" + std::string(128, 't') + "'") +
             Packet(20));
  const std::vector<std::string> calls = TakeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_THAT(calls[0],
              HasSubstr(" " + std::string(58, 'g') + "/3 " + std::string(127, 't') + " mode 4"));
}

TEST_F(GameConnect, EntersAGameListsItsRoomsAndLeaves) {
  connection_->EnterGame(5);
  peer_->Expect(Packet(22, "05000000"));
  // The answer names the game and its sign. The room list then holds room 11 with 2 of 7 players
  // and state 1.
  peer_->Say(Packet(22, "05000000 41120000") +
             Packet(24, "ffffffff 0b000000 02000000 07000000 01000000 0c00"));
  EXPECT_EQ(CConfig::GetValue("game_sign").asInt(), 4673);
  connection_->QuitGame();
  peer_->Expect(Packet(23));
  peer_->Say(Packet(23));

  EXPECT_EQ(CConfig::GetValue("game_id").asInt(), -1);
  // Rooms are cleared on entering as well as on leaving, so a list from another game cannot
  // linger.
  EXPECT_THAT(TakeCalls(), ElementsAre("wait enter_game 10", "hide enter_game", "no rooms",
                                       "room 11 2/7 1", "no rooms"));
  // Event 17 carries 3, the mode that the gameMode upcall gives for game 5.
  EXPECT_EQ(TakeEvents(), Events({Posted(21), Posted(17, "03000000")}));
}

TEST_F(GameConnect, MirrorsAnElementFromItsPushToItsRemoval) {
  // Kinds 5 and 4 are mirrored and announced by event 28. Element 6 has kind 9, which posts
  // nothing.
  peer_->Say(Packet(11, PushHead(9, 5, 1, 0) + Record(1016, 9, 3, 1)) +
             Packet(11, PushHead(8, 4, 0, 0)) + Packet(11, PushHead(6, 9, 0, 0)));
  EXPECT_THAT(TakeEvents(),
              ElementsAre(Posted(28, "09000000"), testing::_, Posted(28, "08000000")));

  // For type 7 the value is the length of the bytes that follow. The first record of 1039 has
  // length 2 and brings 01 00. The second announces 3 bytes but brings 2, so it is dropped and the
  // list stays {1, 0}. Changes for element 1, which was not pushed, post nothing either.
  peer_->Say(
      Packet(28, "00000000 f8030000 09000000 0000000000000000 03 0200000000000000 09000000") +
      Packet(28, Record(1039, 8, 7, 2) + "08000000 0100") +
      Packet(28, Record(1039, 8, 7, 3) + "08000000 0202") +
      Packet(28, Record(1016, 1, 3, 1) + "01000000") +
      Packet(31, "08000000 0b040000 00000000 0306") +
      Packet(31, "01000000 0b040000 00000000 0306") + Packet(12, "08000000"));
  // A change event holds the new value and then the old one: 1016 goes from 1 to 2. Property 1039
  // had no earlier value, so its old type and value are 0.
  EXPECT_EQ(
      TakeEvents(),
      Events({Posted(31, "09000000 f8030000 09000000 03 0200000000000000 03 0100000000000000 0000"),
              Posted(31, "08000000 0f040000 08000000 07 0200000000000000 00 0000000000000000 0000"),
              Posted(55, "0306"), Posted(30, "08000000")}));
  EXPECT_TRUE(FindScene()->IsMatch());
  EXPECT_EQ(FindRoom()->GetWayList(), ByteList({1, 0})) << "it stays until a screen removes it";
}

TEST_F(GameConnect, PassesNoticesOnAndDropsWhatItCannotRead) {
  const std::string matchEnd = "01000000 02000000 03000000 'ab' 'cde'";
  // These bodies are handed on unchanged, but the event number can differ from the command: 32
  // becomes 49 and 33 becomes 13.
  peer_->Say(Packet(27, matchEnd) + Packet(32, "aa") + Packet(33, "bb") + Packet(10001, "cc") +
             Packet(10002, "dd") + Packet(21) + Packet(8, "01000000 02000000 'hi'"));
  EXPECT_EQ(TakeEvents(), Events({Posted(27, matchEnd), Posted(49, "aa"), Posted(13, "bb"),
                                  Posted(77, "cc"), Posted(80, "dd"), Posted(53)}));
  EXPECT_THAT(TakeCalls(), ElementsAre("hide", "message 1 hi"));

  // Three bytes are too few for even one 32-bit number, so each of these commands has to be
  // dropped without an event, an upward call or the loss of the connection.
  for (const int command : {8, 11, 12, 16, 19, 22, 24, 25, 26, 27, 28, 31}) {
    peer_->Say(Packet(command, "010000"));
  }
  // A box without text is dropped, and so is one that announces five bytes and brings three.
  peer_->Say(Packet(8, "00000000 00000000") + Packet(8, "00000000 05000000 'abc'"));
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_THAT(TakeCalls(), IsEmpty());
  peer_->ExpectSilence();

  peer_->Say(Packet(8, "00000000 80000000 '" + std::string(128, 'x') + "'"));
  EXPECT_THAT(TakeCalls(), ElementsAre("message 0 " + std::string(127, 'x')))
      << "an over-long text is cut, not the box dropped";
}

TEST_F(GameConnect, BeatsEveryFiveSecondsAndLogsInAgainAfterALoss) {
  LoadCharacter();
  StepTime(5);
  // A heartbeat is a bare header: 12 bytes with command 2.
  peer_->Expect("33333300 0c000000 02000000");

  LoseConnection();
  // The elements of the lost connection are cleared before the character is pushed again on the
  // new one.
  CElementManage::CreateInstance()->Clear();
  StepTime(5);
  AcceptLogin();
  LoadCharacter();

  // Without a listening server the reconnect on the next beat is refused, which posts event 2 in
  // place of 3.
  server_.Stop();
  LoseConnection();
  StepTime(5);
  EXPECT_EQ(TakeEvents(), Events({Posted(2)}));
}

TEST_F(GameConnect, AConnectThatTheClientBreaksOffEndsAsAsked) {
  connection_->Close();
  EXPECT_EQ(TakeEvents(), Events({Posted(3, kAsked)}));
  const DeafServer deaf;
  // Connect blocks while the server does not answer, so it runs on a second thread and Close can
  // come from this one.
  std::jthread waiting([&] { connection_->Connect("127.0.0.1", deaf.Port()); });
  // Its connect is under way, and the close breaks it off.
  ASSERT_TRUE(deaf.AwaitCaller());
  connection_->Close();
  waiting.join();
  EXPECT_EQ(AwaitEvents(), Events({Posted(3, kAsked)})) << "no failed connect";
}

TEST_F(GameConnect, StaysAwayInTheBackground) {
  LoadCharacter();
  connection_->SetStop(true);
  // The second Close finds nothing left to end and posts no second event.
  connection_->Close();
  connection_->Close();
  EXPECT_EQ(TakeEvents(), Events({Posted(3, kAsked)}));
  ExpectNoReconnect();
  // Lifting the stop is enough: the next beat connects without a call to Connect.
  connection_->SetStop(false);
  StepTime(5);
  AcceptLogin();
}

// Whether or not the server closes after it.
TEST_F(GameConnect, AForcedLogoutEndsTheConnectionAndStaysAway) {
  LoadCharacter();
  // Kind 2 is a forced logout. The client ends the connection itself, and the OK of its box leads
  // to the login scene.
  peer_->Say(Packet(8, "02000000 09000000 'elsewhere'"));
  peer_->ExpectEnd();
  // The worker closes before it tells the screens, so the peer may see the end first.
  std::vector<std::string> calls;
  ASSERT_TRUE(Await([&] {
    // TakeCalls empties the list, so the calls are gathered across the polls, as the two may
    // arrive apart.
    for (std::string& call : TakeCalls()) calls.push_back(std::move(call));
    return calls.size() >= 2;
  }));
  EXPECT_THAT(calls, ElementsAre("message 0 elsewhere", "login scene"));
  EXPECT_EQ(AwaitEvents(), Events({Posted(3, kAsked)}));
  ExpectNoReconnect();
}

TEST_F(GameConnect, StaysAwayWhenTheServerSaysGoodbye) {
  LoadCharacter();
  // Packet 7 rules out a reconnect although the end that follows still counts as a loss.
  peer_->Say(Packet(7));
  LoseConnection();
  ExpectNoReconnect();
}

TEST_F(GameConnect, AQuietServerIsKeptAndAHalfSentPacketIsALoss) {
  LoadCharacter();
  // Twelve beats are 60 seconds without a word from the server. With no request open that is no
  // loss.
  for (int beat = 0; beat < 12; ++beat) {
    StepTime(5);
    peer_->Expect("33333300 0c000000 02000000");
  }
  EXPECT_THAT(TakeEvents(), IsEmpty());

  // The header announces 4 MiB, of which four bytes come.
  peer_->Say("33333300 00004000 1c000000 01020304");
  // The unfinished body is tolerated at 25 seconds and given up by 35.
  StepTime(25);
  EXPECT_THAT(TakeEvents(), IsEmpty()) << "a body may take its time";
  StepTime(10);
  EXPECT_EQ(AwaitEvents(), Events({Posted(3, kLost)}));
  CElementManage::CreateInstance()->Clear();
  StepTime(5);
  AcceptLogin();
}

// The client waits on the answer, and a server that sends nothing at all for so long is gone.
TEST_F(GameConnect, ARequestThatNothingFollowsForTheBoundIsALoss) {
  const std::string heartbeat = "33333300 0c000000 02000000";
  LoadCharacter();
  connection_->EnterGame(5);
  peer_->Expect(Packet(22, "05000000"));
  // One second before the bound the request is still open. The large step sends a single
  // heartbeat, not one for each missed beat.
  StepTime(kSilenceSeconds - 1);
  peer_->Expect(heartbeat);
  peer_->Say(Packet(20));
  EXPECT_EQ(AwaitEvents(), Events({Posted(19)})) << "anything at all is an answer";
  // Packet 20 has settled the request, so a whole further bound of silence does no harm.
  StepTime(kSilenceSeconds);
  peer_->Expect(heartbeat);

  connection_->QuitGame();
  peer_->Expect(Packet(23));
  StepTime(kSilenceSeconds - 1);
  peer_->Expect(heartbeat);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // The bound runs from QuitGame, and this step takes the silence four seconds past it.
  StepTime(5);
  EXPECT_EQ(AwaitEvents(), Events({Posted(3, kLost)}));
  CElementManage::CreateInstance()->Clear();
  StepTime(5);
  AcceptLogin();
}

/// A connection that has been replaced, as its end reaches the client late.
class EarlierItem final : public Implements<EarlierItem, CUnknownEx, IChannelItem> {
 public:
  void Close() override {}
};

TEST_F(GameConnect, TheEndOfAReplacedConnectionPassesUnnoticed) {
  LoadCharacter();
  const Ref<EarlierItem> earlier = MakeRef<EarlierItem>();
  // An end counts only when it comes from the item in use. Otherwise a late one would tear down
  // the connection that took its place, or start a needless reconnect.
  connection_->OnClose(earlier.get());
  connection_->OnClose(nullptr);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(connection_->GetSocketState(), SocketState::Connected);
  StepTime(5);
  peer_->Expect("33333300 0c000000 02000000");
}

TEST_F(GameConnect, TheTemporaryKeepLapsesAfterThirtySeconds) {
  connection_->SetTempConnect(true);
  // At exactly 30 seconds the keep still holds, and a millisecond later it is over.
  StepTime(30);
  EXPECT_TRUE(connection_->GetTempConnect());
  StepTime(0.001);
  EXPECT_FALSE(connection_->GetTempConnect());
  connection_->SetTempConnect(true);
  connection_->SetTempConnect(false);
  EXPECT_FALSE(connection_->GetTempConnect());
}

TEST_F(GameConnect, SelectingTheCharacterStartsThePushMessages) {
  // One server plays both parts here: it accepts the balancing connection, then the probe, and
  // after the five-second window the chosen message connection.
  const ScriptedServer pushServer;
  // The address has to be set before LoadCharacter, because the selection starts the service.
  CConfig::SetValue("message_ip", "127.0.0.1");
  CConfig::SetValue("message_port", pushServer.Port());
  LoadCharacter();
  Peer balancing = pushServer.Accept();
  balancing.Say(Packet(1001, "01000000" + ServerRecord(pushServer.Port())));
  const Peer probe = pushServer.Accept();
  StepTime(5);

  Peer messages = pushServer.Accept();
  messages.Expect(Packet(1003, "02000000 '77'"));
  // The answer to the login makes the client join 'world_chat', and the body of packet 1008 is
  // passed on as it came.
  messages.Say(Packet(1003) + Packet(1008, "01 0200 'hi'"));
  messages.Expect(Packet(1004, "0a000000 'world_chat'"));
  EXPECT_THAT(PushedMessages(), ElementsAre(Literal("01 0200 'hi'")));
}

// The selection is handled on the thread that handles the game connection's packets.
TEST_F(GameConnect, APushMessageServerThatDoesNotAnswerHoldsUpNoSelection) {
  const DeafServer deaf;
  CConfig::SetValue("message_ip", "127.0.0.1");
  CConfig::SetValue("message_port", deaf.Port());
  // LoadCharacter checks each step of the selection, so it would fail here if connecting to the
  // deaf server blocked the packet thread.
  LoadCharacter();
  EXPECT_TRUE(IsConnectingAside()) << "the balancing connection still waits";
  // Unregistering gives up the connect that is still waiting, so that it does not outlast the
  // test.
  CMessageService::CreateInstance()->Unregister();
}

}  // namespace
