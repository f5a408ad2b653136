// Friends, the ranking and a player's details.

#include "tests/journeys/account/account_journey.h"

namespace {

using hall::Command;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kFriendList[] = "/api/user/getfriendlist.aspx";
constexpr char kRankList[] = "/api/game/getranklist.aspx";

class Players : public AccountJourney {
 protected:
  // Reads one label from each row, top to bottom, through paths such as
  // ListView_Items/[0]/Label_Name and then ListView_Items/[1]/Label_Name. A list without rows
  // gives an empty vector.
  std::vector<std::string> Column(const std::string& label) {
    const int rows = RowsOf("ListView_Items");
    std::vector<std::string> texts;
    texts.reserve(rows);
    for (int row = 0; row < rows; ++row) {
      texts.push_back(TextOf("ListView_Items/[" + std::to_string(row) + "]/" + label));
    }
    return texts;
  }
};

TEST_F(Players, AFriendIsDeletedAndAnotherAsks) {
  Choose("Button_Friend");
  EXPECT_THAT(Received(kFriendList), IsEmpty());
  Save("friends-opened");
  Choose("CheckBox_Online_Friend");
  // Counted while the online filter is on. The strict comparison after the next tab needs at least
  // one friend who is offline.
  const int online = RowsOf("ListView_Items");
  Choose("CheckBox_All_Friend");
  EXPECT_GT(RowsOf("ListView_Items"), online);
  EXPECT_THAT(PictureOf("ListView_Items/[3]/Image_Head"), HasSubstr("/head/portrait_"));
  Save("friends");

  // Copied before the deletion, because the row at index 2 belongs to somebody else afterwards.
  // With fewer than three friends, at() throws and ends the test.
  const std::string gone = Column("Label_Name").at(2);
  Choose("ListView_Items/[2]/Button_Check");
  EXPECT_EQ(TextOf("Label_Player_name"), gone);
  EXPECT_FALSE(IsShown("Button_Red"));
  Choose("Panel_Player_look/Button_Close");
  Choose("ListView_Items/[2]/Button_Delete");
  const std::vector<std::string> left = Column("Label_Name");
  EXPECT_THAT(left, Not(Contains(gone)));
  // Choosing the tab again must give the same names in the same order, so the deleted friend does
  // not come back.
  Choose("CheckBox_All_Friend");
  EXPECT_EQ(Column("Label_Name"), left);

  Await("a request", [this] { return ShowsText("请求加您为好友"); });
  Save("friend-request");
  Choose("Button_OK");
  Choose("CheckBox_All_Friend");
  // Accepting adds exactly one row to the list as it was after the deletion.
  EXPECT_EQ(Column("Label_Name").size(), left.size() + 1);
}

TEST_F(Players, AGoodbyeClosesARequestThatCanNoLongerBeAnswered) {
  Choose("Button_Friend");
  Choose("CheckBox_All_Friend");
  Await("a request", [this] { return ShowsText("请求加您为好友"); });
  SayGoodbye();
  Await("the word", [this] { return Says("connection_closed"); });
  Save("goodbye-over-a-request");
  EXPECT_FALSE(ShowsText("请求加您为好友"));
  TapWhenReady("Button_OK");
  Await("the login", [this] { return CanTap("Button_Login"); });
}

TEST_F(Players, TheRankingAsksForEachList) {
  Choose("Button_Ranking");
  Save("ranking-opened");
  for (const char* tab : {"Wins", "World", "Wealth"}) Choose(std::string("CheckBox_") + tab);
  std::vector<std::string> modes;
  for (const hall::WebRequest& request : Received(kRankList)) modes.push_back(request["mode"]);
  // Exactly three requests in the order of the taps: Wins sends 2, World 6 and Wealth 5. An extra
  // one, such as a request on opening, would break the match.
  EXPECT_THAT(modes, ElementsAre("2", "6", "5"));
  EXPECT_THAT(Column("Label_Name"), Contains(kNickname));
  Save("ranking");

  // The row has neither name nor id, so the name falls back to Guest. 9000000000 does not fit into
  // 32 bits; cut down to them it would read 410065408.
  Answer(kRankList, R"({"Status": 1, "Result": [{"Result": 9000000000}]})");
  Choose("CheckBox_Friend");
  EXPECT_THAT(Column("Label_Name"), ElementsAre("Guest"));
  EXPECT_THAT(Column("Label_Gold"), ElementsAre("9000000000"));
  Choose("Button_Check");
  EXPECT_FALSE(Find("Panel_Player_look")) << "a row without an id";
}

TEST_F(Players, ANeighbourAtTheTableBecomesAFriend) {
  EnterTable(hall::Sign::Texas);
  Choose("Panel_Player_5/Image_Head");
  const std::string name = TextOf("Label_Player_name");
  EXPECT_THAT(PictureOf("Panel_Player_look/Image_Head"), HasSubstr("/head/portrait_"));
  Save("player-details");
  Choose("Button_Red");
  EXPECT_TRUE(ShowsText(name + " 已成为您的好友"));
  Choose("Image_Red");
  // Two taps send two requests for the same player. at() throws if the second one never arrived.
  EXPECT_EQ(Received(Command::AddFriend).at(1).body, Received(Command::AddFriend).at(0).body);

  // The friend list is opened from the lobby, so the table is left first and the loop below goes
  // back until no back button remains.
  Table().Dismiss(Self());
  hall::ConfirmLeaving(Self());
  Wait(1);
  while (Find("Button_back")) Choose("Button_back");
  Choose("Button_Friend");
  Choose("CheckBox_All_Friend");
  EXPECT_THAT(Column("Label_Name"), Contains(name));
}

}  // namespace
