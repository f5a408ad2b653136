/// The event-sink base and the table scene base, on the smallest table that can be.
#include "core/main_event_post.h"
#include "net/game_connect.h"
#include "tests/framework/framework_fixture.h"
#include "tests/support/peer/script.h"
#include "ui/message_wait.h"
#include "ui/table/scene_game.h"

namespace {

using script::Int32;
using script::Packet;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the sink and the upper screens were told, in order.
std::vector<std::string> g_calls;

// Records which update it is told of, while the base class does the routing. The two using lines
// open members of the base to the tests.
class CEventSmallTable : public CGameEvent {
 public:
  using CGameEvent::RemovePlayerPanel;
  using CGameEvent::UpdateHead;

  // Hands each event to the base, which finds the element by its id and calls the overload below
  // that fits its kind.
  void OnEvent(MainEvent id, IMemoryStream& data) override { RouteElementEvent(id, data); }
  // Gives null for a place without a panel, which RemovePlayerPanel(5) below relies on.
  engine::Widget* GetUserPanel(int place) override {
    return FindOptional<engine::Widget>(GetScreen(), Numbered("Seat_", place));
  }
  // Seats and places are the same here, as this table does not turn to put the player's own seat
  // first.
  engine::Widget* FindUserPanel(int seat) override { return GetUserPanel(seat); }

 private:
  void OnUpdateElement(CMyPlayerElement&) override { g_calls.emplace_back("self"); }
  void OnUpdateElement(CPlayerElement&) override { g_calls.emplace_back("player"); }
  void OnUpdateElement(CItemsElement&) override { g_calls.emplace_back("items"); }
  void OnUpdateElement(CChipsElement&) override { g_calls.emplace_back("chips"); }
  void OnUpdateElement(CRoomElement&) override { g_calls.emplace_back("room"); }
  void OnUpdateElement(CSceneElement&) override { g_calls.emplace_back("scene"); }
  void OnClearElement(CElement& element) override {
    g_calls.push_back(Numbered("clear ", element.GetID()));
  }
  // Passes on the old value and the property, from which the base works out the difference and
  // whether it is what the table is played for.
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override {
    TipChangeGold(player, change.previous.AsInt64(), change.property);
  }
};

// The smallest scene that carries a sink: the sink is open from onEnter to onExit, and sink() may
// be used only between the two.
class CSceneSmallTable : public CSceneGame {
 public:
  bool init() override {
    RegisterButtons(AddLayout(this, "Table.json"));
    // Only this head is registered, so it is the one that answers taps.
    RegisterHead(Find<engine::Widget>(this, "Seat_1/Image_Head"));
    return true;
  }
  void onEnter() override {
    // The sink opens before the base enters, so that FindUserPanel, which goes through it, already
    // works there.
    sink_.Open<CEventSmallTable>(*this);
    CSceneGame::onEnter();
    ChatInit("language/zh/Texas.plist");
  }
  void onExit() override {
    sink_.Close();
    CSceneGame::onExit();
  }
  engine::Widget* FindUserPanel(int seat) override { return sink().FindUserPanel(seat); }
  CEventSmallTable& sink() { return *sink_.Get<CEventSmallTable>(); }

 private:
  ScopedSink sink_;
};

class Table : public FrameworkFixture {
 protected:
  static constexpr int kOtherId = 8;

  // By now the members below have connected to the server and filed the elements. The scene is
  // shown last, so its sink meets players with names, seats and gold already set.
  Table() {
    // The seats are items of a list, so removing a panel moves the others up. The portrait number
    // is i * 7, which gives 0 and 7.
    Install(R"(<layout out="Table.json" src="theme/felt.jpg">
      <include file="table/chat.xml"/>
      <list name="Seats" at="700,300" size="400,160" horizontal="1" gap="60">
        <for i="0..1"><panel name="Seat_{i}" style="seat" size="120,160">
          <image name="Image_Head" src="theme/portrait_{i * 7}.png" size="88,88"/>
        </panel></for>
      </list>
      <button name="Button_Menu_Back" style="icon-back" at="1080,590"/>
      <button name="Button_Cardtype" style="icon-help" at="990,590"/>
      <button name="Button_Ready" at="850,100" text="准 备"/>
      <dialog name="Panel_Help" visible="0"/>
      <table-chat/></layout>)");
    self_->SetName("小龙女");
    self_->SetPos(0);
    for (const Skill skill : {Skill::LeaveRoom, Skill::Ready, Skill::CancelReady, Skill::Chat}) {
      self_->AddSkill({.SkillID = skill, .Level = 1});
    }
    other_->SetName("令狐冲");
    other_->SetPos(1);
    other_->SetGold(1000);
    hall_->SetGameState(1);
    // These hooks stand in for the upper screens and write into the same record as the sink, so
    // the order between the two can be checked as well.
    g_upperScreens.showMatchSignup = [] { g_calls.emplace_back("sign-up"); };
    g_upperScreens.hideMatchSignup = [] { g_calls.emplace_back("no sign-up"); };
    g_upperScreens.showMatchTip = [] { g_calls.emplace_back("match"); };
    g_upperScreens.showPlayerLook = [](int id) { g_calls.push_back(Numbered("look ", id)); };
    // Takes the login off the stream. Otherwise the first Expect or ExpectSilence of a test would
    // run into it.
    SkipLogin(server_);
    screen_.Show(CreateSceneOf<CSceneSmallTable>());
  }

  // Runs while the members are being built, as the initial value of server_, so it may use only
  // what is declared before that.
  Peer Connect() {
    EXPECT_TRUE(CGameConnect::CreateInstance()->Connect("127.0.0.1", listener_.Port()));
    return listener_.Accept();
  }

  // Lets two frames pass for posted events to arrive, then empties the record, so each check sees
  // only the calls since the last one.
  std::vector<std::string> TakeCalls() {
    screen_.Step(2);
    return std::exchange(g_calls, {});
  }

  // A skill goes out as packet 30: its number first, then whatever body the skill has.
  void ExpectSkill(int32_t skill, const std::string& body = "") {
    server_.Expect(Packet(30, Int32(skill) + body));
  }

  template <class... Values>
  void Hear(int32_t speaker, int32_t kind, const Values&... values) {
    PostMainEvent(MainEvent::TableChat, speaker, kind, values...);
    screen_.Step(2);
  }

  // The order of these members matters: server_ is made by Connect(), which needs listener_ to
  // exist.
  ScriptedServer listener_;
  Peer server_ = Connect();
  Ref<CMyPlayerElement> self_ = AddSelf();
  Ref<CPlayerElement> other_ = AddElement<CPlayerElement>(kOtherId);
  Ref<CRoomElement> room_ = AddElement<CRoomElement>(20);
  Ref<CSceneElement> hall_ = AddElement<CSceneElement>(21);
};

TEST_F(Table, IsToldOfEachElementByItsKindFromEntryToExit) {
  // Four elements make five calls, as the player's own element is told both as a player and as
  // itself.
  EXPECT_THAT(TakeCalls(), ElementsAre("player", "self", "player", "room", "scene"));
  AddElement<CItemsElement>(30)->Create();
  AddElement<CChipsElement>(31)->Create();
  PostMainEvent(MainEvent::ElementRemoved, int32_t{30});
  // None of the next four may be told: 30 is already gone, for the second removal as for the
  // creation, 8 is not the player's own id, and the last event carries no change.
  PostMainEvent(MainEvent::ElementRemoved, int32_t{30});
  PostMainEvent(MainEvent::ElementCreated, int32_t{30});
  PostMainEvent(MainEvent::SelfCreated, int32_t{kOtherId});
  PostMainEvent(MainEvent::PropertyChanged, int32_t{kOtherId});
  EXPECT_THAT(TakeCalls(), ElementsAre("items", "chips", "clear 30"));

  screen_.Show(engine::create<engine::Scene>());
  // The sink closed with its scene, so a change to an element that lives on reaches nobody.
  room_->Create();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Table, KeepsAnElementThatIsClearedAndPushedAgainWithinAFrame) {
  const std::string push = Packet(11, Int32(30) + Int32(2) + Int32(0) + Int32(0));
  const std::string clear = Packet(12, Int32(30));
  server_.Say(push);
  TakeCalls();
  // Both packets arrive together. The late handling of the clear must not take away the element
  // that was pushed after it.
  server_.Say(clear + push);
  EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"clear 30", "items"}));
  EXPECT_TRUE(GetElement<CItemsElement>(30));

  // With a clear at the end, the last word counts and the element goes.
  server_.Say(clear + push + clear);
  TakeCalls();
  EXPECT_FALSE(GetElement<CItemsElement>(30));
}

TEST_F(Table, WaitsForASeatUntilOneComesOrThePlayerGivesUp) {
  // A negative seat brings up the overlay and seat 0 takes it away. The last -1 leaves it up for
  // the tap on Cancel.
  for (const int seat : {-1, 0, -1}) {
    self_->SetPos(seat);
    screen_.Step(3);
    EXPECT_EQ(screen_.ShowsText(LanguageText("wait_game")), seat < 0);
  }
  self_->SetRoomID(20);
  screen_.Tap("Panel_MessageWait/Button_Cancel");
  // Giving up sends two packets in this order: the skill that leaves the room, then packet 23.
  ExpectSkill(1002);
  server_.Expect(Packet(23));
}

TEST_F(Table, FollowsAMatchAndTipsOnlyWhatIsPlayedFor) {
  const auto tip = [this] {
    screen_.Step(2);
    return screen_.TextOf("Seat_1/Label_Change_Gold");
  };
  // From 1000 to 1500 gives +500. Falling to 800 is -700, which adds up to -200, and the return to
  // 1000 adds 200 and gives 0.
  other_->SetGold(1500);
  EXPECT_EQ(tip(), "+500");
  other_->SetGold(800);
  EXPECT_EQ(tip(), "-200") << "changes in quick succession add up";
  other_->SetGold(1000);
  EXPECT_EQ(tip(), "0") << "changes that cancel out bear no sign";
  screen_.Wait(3);
  EXPECT_FALSE(screen_.IsShown("Label_Change_Gold"));

  TakeCalls();
  hall_->SetGameState(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("sign-up", "match"));
  hall_->SetGameState(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("no sign-up", "match"));
  // During a match gold is not what is played for, so the label keeps its old "0". The score's
  // rise to 70 is tipped instead.
  other_->SetGold(9000);
  EXPECT_EQ(tip(), "0");
  other_->SetMatchScore(70);
  EXPECT_EQ(tip(), "+70");
  EXPECT_TRUE(screen_.IsShown("Label_Change_Gold"));
}

TEST_F(Table, ChangesAndRemovesSeatPanels) {
  CEventSmallTable& sink = uicommon::GetCurrentScene<CSceneSmallTable>()->sink();
  sink.UpdateHead(kOtherId, 1, "theme/portrait_3.png");
  EXPECT_EQ(screen_.PictureOf("Seat_1/Image_Head"), "theme/portrait_3.png");
  // Place 5 has no panel and is passed over. With Seat_0 gone, Seat_1 becomes the first item.
  for (const int place : {0, 5}) sink.RemovePlayerPanel(place);
  EXPECT_EQ(screen_.Get("Seats/[0]").name(), "Seat_1");
}

TEST_F(Table, AsksBeforeLeavingOnlyAHandThatThePlayerIsIn) {
  struct Case {
    int room;
    int player;
    bool asks;
  };
  // The question comes only when the room is in state 2 and the player in state 4. Either one
  // alone lets the player leave at once.
  for (const Case& c : {Case{0, 4, false}, Case{2, 3, false}, Case{2, 4, true}}) {
    room_->SetGameState(c.room);
    self_->SetGameState(c.player);
    screen_.Tap("Button_Menu_Back");
    ASSERT_EQ(screen_.ShowsText(LanguageText("want_to_exit_msgbox")), c.asks);
    if (c.asks) {
      // Nothing may be sent before the player has agreed.
      server_.ExpectSilence();
      screen_.Tap("Button_OK");
    }
    ExpectSkill(1002);
    EXPECT_TRUE(screen_.ShowsText(LanguageText("wait_for_exit")));
    // The overlay has no reason to go by itself here and would cover the back button in the next
    // round.
    CUIMessageWait::Close();
  }
}

TEST_F(Table, SharesItsReadyHelpAndHeadButtons) {
  screen_.Tap("Button_Ready");
  ExpectSkill(1004);
  // The button sends 1004 or 1005 according to this state, which the server would set. The test
  // sets it by hand.
  self_->SetReady(1);
  screen_.Tap("Button_Ready");
  server_.ExpectSilence();  // the second click of a double click
  screen_.Wait(0.5f);
  screen_.Tap("Button_Ready");
  ExpectSkill(1005);

  screen_.Tap("Button_Cardtype");
  screen_.Tap("Panel_Help/Button_Close");

  TakeCalls();
  // The head carries its player's id as user value. 0 stands for an empty seat and opens nothing,
  // so only 8 is recorded.
  for (const int id : {0, kOtherId}) {
    screen_.Get("Seat_1/Image_Head").setUserValue(id);
    screen_.Tap("Seat_1/Image_Head");
  }
  EXPECT_THAT(TakeCalls(), ElementsAre("look 8"));
}

TEST_F(Table, SendsPhrasesTypedTextAndExpressions) {
  // The half seconds let the chat panel finish moving. That Button_Send is hidden also proves that
  // the sending before it closed the panel.
  const auto openChat = [this] {
    screen_.Wait(0.5f);
    EXPECT_FALSE(screen_.IsShown("Button_Send"));
    screen_.Tap("Button_Chat");
    screen_.Wait(0.5f);
  };
  openChat();
  // An empty field sends nothing and leaves the panel open, so the text can be typed without
  // opening it again.
  screen_.Tap("Button_Send");
  server_.ExpectSilence();
  screen_.Type("TextField_Text", "好牌");
  screen_.Tap("Button_Send");
  // The first number tells the kind: 0 is followed by a text, typed or chosen from the phrases,
  // and 1 by the number of an expression.
  ExpectSkill(1016, Int32(0) + "'好牌'");
  EXPECT_EQ(screen_.TextOf("TextField_Text"), "");

  openChat();
  screen_.Tap("ListView_Talk/[1]");
  ExpectSkill(1016, Int32(0) + "'" + screen_.TextOf("ListView_Talk/[1]") + "'");

  openChat();
  screen_.Tap("CheckBox_Page_1");
  screen_.Wait(1);
  screen_.Save("chat-expressions");
  screen_.Tap("Button_Expression_11");
  ExpectSkill(1016, Int32(1) + Int32(11));
}

TEST_F(Table, KeepsTheLastFiveLinesAndShowsOneExpressionPerHead) {
  for (int line = 1; line <= 5; ++line) Hear(kSelfId, 0, Numbered("第 ", line, " 句"));
  Hear(kOtherId, 0, "各位好，很高兴和大家同桌，今天手气不错，请多关照！");
  Hear(99, 0, "from nobody");
  Hear(kOtherId, 3, "of no kind");
  EXPECT_EQ(screen_.Get<engine::ListView>("ListView_Record").itemCount(), 5);
  EXPECT_EQ(screen_.TextOf("ListView_Record/[0]"), "小龙女 说:第 2 句");
  EXPECT_TRUE(screen_.ShowsText("令狐冲 说:各位好"));

  const engine::Node& head = screen_.Get("Seat_0/Image_Head");
  // The second expression replaces the first on the same head instead of joining it, and it goes
  // by itself after a while.
  for (const int32_t expression : {3, 1}) Hear(kSelfId, 1, expression);
  EXPECT_EQ(head.childCount(), 1);
  other_->SetGold(3400);
  screen_.Wait(0.6f);
  screen_.Save("chat-line");
  screen_.Tap("Button_Chat");
  screen_.Wait(0.5f);
  screen_.Save("chat-phrases");
  EXPECT_TRUE(screen_.WaitUntil([&head] { return head.childCount() == 0; }));
}

}  // namespace
