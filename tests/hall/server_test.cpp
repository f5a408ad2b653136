// The hall on its sockets, with the client's own connections and web client in front of it.

#include <gmock/gmock.h>

#include "core/config.h"
#include "elements/buffer_table.h"
#include "elements/lookups.h"
#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "engine/io/property_list.h"
#include "engine/io/ui_thread.h"
#include "net/game_connect.h"
#include "net/message_service.h"
#include "net/upcalls.h"
#include "tests/support/hall/guest.h"
#include "tests/support/hall/high_card.h"
#include "tests/support/settling/settling.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Runs the client's own connection against a server on real sockets. The client's clock is frozen,
// so time passes in Wait, which moves client and hall on together, and Settle lets the traffic on
// its way arrive before a test looks.
class HallServer : public testing::Test {
 protected:
  HallServer() {
    engine::Clock::freeze();
    engine::files::setWritablePath(data.Path());
    InitChannelModule(1);
    InitBufferTable();
    // The list is static, because the upcall captures nothing and can reach no member of the
    // fixture. It therefore outlives a test and has to be emptied for the next one.
    games.clear();
    g_upcalls.addGame = [](const GameListRecord& game, IMemoryStream&) { games.push_back(game); };
  }

  // Reconnecting is switched off before the close, so that the client does not dial again while
  // the fixture comes down. The client's objects are shared between tests and are cleaned by hand.
  // The server is a member and still exists during this body, so Settle can use it.
  ~HallServer() override {
    connection->SetReconnect(false);
    connection->Close();
    CMessageService::CreateInstance()->Unregister();
    CElementManage::CreateInstance()->Clear();
    Settle();
  }

  void Settle() { SettleNetwork(*server); }

  // Goes second by second, so that the client and the hall can answer each other in between; one
  // long step would let a time-out pass before the packets that should prevent it. A time of zero
  // does nothing.
  void Wait(std::chrono::seconds time) {
    for (; time > 0s; --time) {
      engine::Clock::step(1);
      server->Lock()->Advance(1s);
      Settle();
    }
  }

  // The callback writes into a local variable, so it has to run before the return: Settle brings
  // the answer in, and the queued calls of the UI thread then deliver it. Without an answer the
  // caller gets an empty response.
  engine::HttpResponse Get(const std::string& path) {
    engine::HttpResponse answer;
    engine::HttpClient::instance().send(
        {server->Lock()->WebAddress(path)},
        [&answer](const engine::HttpResponse& response) { answer = response; });
    Settle();
    engine::runQueuedUiCalls();
    return answer;
  }

  // The property list comes first, because it holds the address and port that the connection is
  // then opened with.
  void SignIn() {
    for (const auto& [key, value] : engine::parsePropertyList(Get("/API/config.plist").body)) {
      CConfig::SetValue(key, value);
    }
    CConfig::SetValue("platform", "my");
    CConfig::SetValue("account", "tester");
    CConfig::SetValue("password", "secret");
    ASSERT_TRUE(connection->Connect(CConfig::GetValue("server_ip").asString(),
                                    CConfig::GetValue("server_port").asInt()));
    connection->CreateCharacter("小明", 1, 8);
    Settle();
    ASSERT_TRUE(Self());
  }

  // The room goes out as an int32 and a stake as an int64, the widths the hall reads, so the types
  // of these arguments matter.
  void SitDown() {
    connection->EnterGame(hall::GameId(hall::kHighCardSign, 0));
    UseSelfSkill(Skill::EnterRoom, int32_t{101});
    Settle();
  }

  static inline std::vector<GameListRecord> games;
  TemporaryFolder data;
  std::unique_ptr<hall::Server> server = OpenHall(hall::TestOptions({hall::HighCardGame()}));
  Ref<CGameConnect> connection = CGameConnect::CreateInstance();
};

TEST_F(HallServer, TheClientSignsInAndPlaysAHand) {
  SignIn();
  EXPECT_EQ(Self()->GetName(), "小明");
  EXPECT_EQ(Self()->GetIcon(), 8);
  connection->RefreshGameList();
  Settle();
  ASSERT_EQ(games.size(), 4u);
  EXPECT_EQ(games[3].categoryName, "高级场");
  EXPECT_EQ(games[3].terms.leastGold, 200'000);

  // Rigged before the guest sits down, since a hand may start soon after. Only the card of seat 0
  // is fixed; the client sees the other hands as 255.
  server->Lock()->rig().decks = {{51}};
  SitDown();
  Wait(3s);
  EXPECT_EQ(FindRoom()->GetBlind(), 100);
  EXPECT_EQ(AllElements<CPlayerElement>().size(), 3u);
  EXPECT_THAT(FindAtSeat<CItemsElement>(0)->GetItems(), ElementsAre(51));
  EXPECT_THAT(FindAtSeat<CItemsElement>(1)->GetItems(), ElementsAre(255));

  UseSelfSkill(Skill::Bet, int64_t{500});
  Wait(10s);
  // The stake of 500 comes back together with the blind of 100 from each of the two computer
  // players.
  EXPECT_EQ(Self()->GetGold(), hall::kStartingGold + 200);
  EXPECT_EQ(server->Lock()->messages().listeners(), 1);
}

TEST_F(HallServer, TheClientComesBackToItsSeatAfterAStallAndACut) {
  SignIn();
  SitDown();
  server->SetNetwork(hall::Network::Stalled);
  Wait(3s);
  // The hall has moved on for three seconds, but its news is held up, so the client still shows
  // the old state until the network is up again.
  EXPECT_EQ(FindRoom()->GetGameState(), 0);
  server->SetNetwork(hall::Network::Up);
  Settle();
  EXPECT_EQ(FindRoom()->GetGameState(), 1);

  server->SetNetwork(hall::Network::Down);
  Wait(6s);
  EXPECT_EQ(connection->CheckConnectState(), -1);
  // Empties the client's picture, so that whatever is found below was sent anew after the cut.
  CElementManage::CreateInstance()->Clear();
  server->SetNetwork(hall::Network::Up);
  Wait(5s);
  ASSERT_EQ(CConfig::GetValue("game_id").asInt(), hall::GameId(hall::kHighCardSign, 0));
  // No EnterRoom follows, unlike in SitDown: the hall has kept the seat, and entering the game
  // leads back to it.
  connection->EnterGame(CConfig::GetValue("game_id").asInt());
  Settle();
  EXPECT_EQ(Self()->GetGameState(), 4);
  EXPECT_EQ(AllElements<CItemsElement>().size(), 3u);
}

// A control of the game connection says whether it found one to act on.
TEST_F(HallServer, TheConnectionControlsSayWhetherAConnectionWasThereToActOn) {
  EXPECT_FALSE(server->SendHalfPacket(hall::Command::ChangeProperty, 1 << 20, {1, 2}));
  EXPECT_FALSE(server->Silence());
  SignIn();
  EXPECT_TRUE(server->Silence());
  EXPECT_TRUE(server->SendHalfPacket(hall::Command::ChangeProperty, 1 << 20, {1, 2}));
}

// A stream that stalls loses nothing: what the hall says meanwhile comes after the stall.
TEST_F(HallServer, WhatTheHallSaysDuringAStallAfterAPacketArrivesOnceItIsLifted) {
  SignIn();
  SitDown();
  const auto addGold = [this](int64_t amount) {
    server->Lock()->accounts().Find("tester")->character->AddGold(amount);
    Settle();
  };
  // The stall starts behind a ChangeProperty packet, so at most the first of the two changes gets
  // through and the gold stays below the sum of both.
  server->EndAfter({hall::Command::ChangeProperty}, hall::Network::Stalled);
  addGold(100);
  addGold(100);
  // The stall may come after this change or after another one that the table sends meanwhile.
  EXPECT_LT(Self()->GetGold(), hall::kStartingGold + 200) << "the stall holds what follows it";
  server->SetNetwork(hall::Network::Up);
  Settle();
  EXPECT_EQ(Self()->GetGold(), hall::kStartingGold + 200);
}

TEST_F(HallServer, TheWebApiDecodesItsParametersAndKnowsItsPaths) {
  server->Lock()->web().Route("/echo", [](const hall::WebRequest& request) {
    return hall::WebAnswer{.body = request["text"]};
  });
  // The parameters are split before they are decoded; the other way round, the decoded & would end
  // the text after "a".
  EXPECT_EQ(Get("/echo?text=a%26b").body, "a&b");
  EXPECT_EQ(Get("/nothing").status, 404);
  server->Lock()->web().SetDown(true);
  EXPECT_EQ(Get("/API/notice.txt").status, 503);
}

TEST_F(HallServer, ATakenPortIsReported) {
  const hall::Ports taken = server->ports();
  for (const hall::Ports& ports : {hall::Ports{.web = taken.web}, {.game = taken.game}}) {
    std::string error;
    EXPECT_FALSE(hall::Server::Open({.ports = ports}, error));
    // Each case sets one port and leaves the other at zero, so the sum is the port that is taken.
    EXPECT_EQ(error, "cannot listen on 127.0.0.1:" + std::to_string(ports.web + ports.game));
  }
}

}  // namespace
