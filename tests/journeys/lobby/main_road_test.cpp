/*
 * Walks a new player through one unbroken evening: notice, login, character, lobby, room, carry
 * gold and table. Each screen is reached by the taps of the one before, and what was chosen
 * earlier is checked later, such as the name, the head and the gold.
 */
#include "engine/render/pictures.h"
#include "engine/render/texture.h"
#include "tests/journeys/lobby/lobby_journey.h"

namespace {

using MainRoad = LobbyJourney;

TEST_F(MainRoad, ANewcomerGetsFromTheLoginToATable) {
  Start();
  Wait(1);
  EXPECT_TRUE(IsShown("Panel_Notice"));
  EXPECT_THAT(TextOf("Label_Notice"), testing::HasSubstr("欢迎"));
  Save("login");
  engine::Texture::forEach([](const engine::Texture& texture) {
    EXPECT_FALSE(texture.path().ends_with("Image/lobby.png"))
        << "the login holds the lobby's sheet";
  });

  SubmitLogin();
  TapWhenReady("CheckBox_Male");
  Wait(1);
  Tap("CheckBox_Head_8");
  // A name of one letter and a name of three blanks are both refused. The second tap on Button_OK
  // closes the word, which brings the form back for the next try.
  for (const char* blank : {"x", "   "}) {
    Type("TextField_Name", blank);
    Tap("Button_OK");
    EXPECT_TRUE(Says("error_nick_length")) << '"' << blank << '"';
    Tap("Button_OK");
  }
  Type("TextField_Name", kNickname);
  Save("character");
  Tap("Button_OK");

  Await("the lobby", [this] { return IsShown(kTexasTile); });
  Wait(1);
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Name"), kNickname);
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Gold"), "100000");
  EXPECT_EQ(PictureOf("Panel_UserInfo/Image_Icon"), "Image/character_icon/character_icon8.png");
  Save("lobby");
  // The head chooser drew the lobby's sheet smaller; the lobby draws it at its size.
  Step();
  const engine::Texture* sheet = engine::pictures().texture("Image/lobby.png");
  // Four bytes for each pixel at full width and height, so a sheet still held at the chooser's
  // smaller size would fail here.
  EXPECT_EQ(sheet->uploadedBytes(), size_t{4} * sheet->width() * sheet->height());

  Tap(kTexasTile);
  EXPECT_EQ(TextOf("Button_0/Label_Blind"), "盲注 50/100");
  EXPECT_EQ(TextOf("Button_0/Label_LeastGold"), "2000");
  EXPECT_TRUE(IsShown("Image_Emblem_4673"));
  Save("room-general");

  Tap("Button_0");
  Await("the question", [this] { return CanTap("Slider_Gold"); });
  Save("carry-gold");
  // The drag goes far enough right to reach the slider's end, where the chosen gold equals the
  // maximum.
  Drag("Slider_Gold", {400, 0});
  EXPECT_EQ(TextOf("Label_Carry_Gold"), TextOf("Label_Max_Gold"));
  // Read before the tap, because the dialog and its labels are gone once the player sits at the
  // table.
  const int64_t most = std::stoll(TextOf("Label_Max_Gold"));
  Tap("Button_OK");
  Await("the table", [this] { return IsAtTable(); });
  EXPECT_EQ(Self().gold(), most);
}

}  // namespace
