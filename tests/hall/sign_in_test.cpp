/*
 * Checks who gets into the hall, which commands are refused before their turn, and how an SMS code
 * registers an account or resets its password. It works on a Hall in memory: guests play the game
 * clients, and Get asks the web pages directly. The code for a phone appears on the hall's console
 * and not in the web answer, so the fixture collects the console's lines and reads it from there.
 */
#include <gmock/gmock.h>

#include "hall/signing.h"
#include "tests/hall/literal_bytes.h"
#include "tests/support/hall/guest.h"
#include "tests/support/hall/high_card.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SignIn : public testing::Test {
 protected:
  Options Watched() {
    Options options = TestOptions({HighCardGame()});
    options.administrators = {"keeper"};
    options.console = [this](const std::string& line) { console += line; };
    return options;
  }

  std::string Get(const std::string& name, std::map<std::string, std::string> parameters) {
    // A key that the test passes itself is left alone, which is how a wrong one can be sent. The
    // key covers the phone followed by the code; get_code has no code yet, so there it covers the
    // phone alone.
    parameters.try_emplace("key", RequestKey(parameters["phone"] + parameters["code"]));
    return hall.web().Answer({"/api/sms_code/" + name + ".aspx", parameters}).body;
  }

  std::string AskForCode() {
    EXPECT_THAT(Get("get_code", {{"phone", kPhone}}), HasSubstr(kAccepted));
    // The line ends with the six characters of the code, so the end of the console is always the
    // newest code.
    return console.substr(console.size() - 6);
  }

  std::string Submit(const std::string& name, const char* password, const std::string& code) {
    return Get(name, {{"phone", kPhone}, {"password", PasswordDigest(password)}, {"code", code}});
  }

  static constexpr char kPhone[] = "13800138000";
  static constexpr char kAccepted[] = R"({"result":1,)";
  static constexpr char kRefused[] = R"({"result":0,"msg":")";

  // Declared before the hall, whose options write to it, so that it is made first and destroyed
  // last.
  std::string console;
  Hall hall{Watched()};
  Guest guest{hall};
};

TEST_F(SignIn, AWrongPasswordIsTurnedAwayAndDisturbsNobody) {
  guest.SignIn("tester");
  Guest intruder(hall);
  EXPECT_FALSE(intruder.Login("tester", "guessed"));
  EXPECT_FALSE(intruder.connected());
  EXPECT_TRUE(intruder.elements.empty());
  EXPECT_EQ(intruder.Bodies(Command::CloseClient).size(), 1u);
  EXPECT_TRUE(guest.connected());
}

TEST_F(SignIn, ASecondLoginLogsTheFirstOut) {
  guest.SignIn();
  Guest second(hall);
  second.SignIn();
  EXPECT_FALSE(guest.connected());
  // The length 1e000000 counts bytes of UTF-8: ten characters of three bytes make 30.
  EXPECT_THAT(guest.Bodies(Command::MessageBox),
              ElementsAre(Literal("02000000 1e000000 '您的账号已在别处登录'")));

  // The first connection reports its end only now. This must not cut the character off from the
  // second one, which still has to hear of the gold.
  guest.Disconnect();
  second.player().AddGold(5);
  EXPECT_EQ(second.self().Get(Property::Gold), kStartingGold + 5);
}

TEST_F(SignIn, NothingIsServedOutOfOrder) {
  Guest other(hall);
  other.SignIn("someone");
  const Bytes otherId = Writer().Int32(other.player().id());
  EXPECT_FALSE(guest.Request(Command::SelectCharacter, otherId));
  // Announces lengths of -1, the greatest int32 and 32, with two bytes behind them, so a reader
  // that believed them would run past the body.
  EXPECT_FALSE(guest.Request(Command::Login, Literal("ffffffff ffffff7f 20000000 'my'")));

  ASSERT_TRUE(guest.Login("tester", "secret"));
  EXPECT_FALSE(guest.Request(Command::SelectCharacter, otherId));
  EXPECT_FALSE(guest.Request(Command::ListGames));
  EXPECT_FALSE(guest.Use(Skill::LeaveRoom));
  // In turn: a name that is taken, a name of one letter, 12 as the third number, and a length of
  // five with two bytes to follow.
  for (const char* body : {"07000000 00000000 00000000 'someone'", "01000000 00000000 00000000 'a'",
                           "02000000 00000000 0c000000 'ab'", "05000000 00000000 00000000 'ab'"}) {
    EXPECT_FALSE(guest.Request(Command::CreateCharacter, Literal(body))) << body;
  }
}

TEST_F(SignIn, OnlyNamedAccountsAreAdministratorsAndOnlyTheyKnow) {
  Guest keeper(hall);
  keeper.SignIn("keeper");
  keeper.EnterTable(kHighCardSign);
  guest.SignIn();
  guest.EnterTable(kHighCardSign);
  EXPECT_EQ(keeper.self().Get(Property::Admin), 1);
  EXPECT_EQ(guest.self().Get(Property::Admin), 0);
  // The keeper's own client is told of the rank, while another player at the same table sees 0.
  EXPECT_EQ(guest.elements.at(keeper.player().id()).Get(Property::Admin), 0);
}

TEST_F(SignIn, ASilentConnectionIsClosed) {
  struct : Link {
    void Send(const Packet&) override {}
    void Close() override { closed = true; }
    bool closed = false;
  } silent;
  hall.Connect(Port::Game, silent);
  hall.Advance(2min);
  EXPECT_TRUE(silent.closed);
  EXPECT_TRUE(guest.connected()) << "it sends heartbeats";
}

TEST_F(SignIn, AnSmsCodeRegistersOrResetsOnce) {
  EXPECT_THAT(Get("get_code", {{"phone", kPhone}, {"key", RequestKey("13800138001")}}),
              HasSubstr(kRefused));
  EXPECT_EQ(console, "");

  const std::string code = AskForCode();
  // Refused attempts do not use the code up: it fails here for want of an account, survives a
  // wrong guess, and still registers the phone. Only that success spends it.
  EXPECT_THAT(Submit("modify_password", "first!", code), HasSubstr(kRefused)) << "not registered";
  EXPECT_THAT(Submit("register", "first!", "0000"), HasSubstr(kRefused));
  EXPECT_THAT(Submit("register", "first!", code), HasSubstr(kAccepted));
  EXPECT_THAT(Submit("modify_password", "second", code), HasSubstr(kRefused)) << "used up";
  EXPECT_TRUE(Guest(hall).Login(kPhone, "first!"));

  EXPECT_THAT(Submit("register", "second", AskForCode()), HasSubstr(kRefused));
  EXPECT_THAT(Submit("modify_password", "second", AskForCode()), HasSubstr(kAccepted));
  EXPECT_FALSE(guest.Login(kPhone, "first!"));
  EXPECT_TRUE(guest.Login(kPhone, "second"));
}

}  // namespace
}  // namespace hall
