/*
 * Checks text fields through the same path as a player's keyboard, and labels by their measured
 * size. Type() and Press() act on the field that has the focus, and a test compares the field's
 * own text with what its label shows, since placeholder, composition and mask exist only in the
 * label.
 */
#include "tests/engine/widgets/layout_fixture.h"

namespace {

using namespace engine;
using TextEntryTest = LayoutFixture;
using TextTest = LayoutFixture;

TEST_F(TextEntryTest, EditsWholeCharactersAtTheCaret) {
  Show("<field name='Name' text='old' max-length='5'/>");
  screen_.Type("Name", "赌神a");
  screen_.Press(EditKey::Left);
  screen_.Press(EditKey::Backspace);
  EXPECT_EQ(screen_.TextOf("Name"), "赌a");
  // The first Delete removes "a"; the second, at the end, and the Backspace at the start find
  // nothing to remove.
  screen_.Press(EditKey::Delete);
  screen_.Press(EditKey::Delete);
  screen_.Press(EditKey::Home);
  screen_.Press(EditKey::Backspace);
  // With "赌" left and a limit of 5, four characters fit: the line break is dropped, the invalid
  // byte becomes one U+FFFD, and "456" is cut off. The literal is split because \xff would take
  // the digits after it as part of its own number.
  Events().textFocus()->insertText(
      "1\r\n2\xff"
      "3456");
  EXPECT_EQ(screen_.TextOf("Name"), "12\uFFFD3赌");

  // A tap near the left end puts the caret before the "1", which Delete then removes.
  screen_.TapAt({568 - 150, 320});
  screen_.Press(EditKey::Delete);
  EXPECT_EQ(screen_.TextOf("Name"), "2\uFFFD3赌");
}

TEST_F(TextEntryTest, ShowsPlaceholderCompositionAndMaskWithoutTakingThemForText) {
  Show(
      "<field name='Chat' placeholder='说点什么'/><field name='Secret' at='200,100' "
      "password='1'/>");
  auto& chat = screen_.Get<TextField>("Chat");
  EXPECT_EQ(chat.label().text(), "说点什么");
  screen_.Type("Chat", "你");
  chat.setComposition("hao");
  // While a composition is open, Backspace leaves the finished text alone.
  screen_.Press(EditKey::Backspace);
  EXPECT_EQ(chat.label().text(), "你hao");
  EXPECT_EQ(chat.text(), "你");
  chat.insertText("好");
  EXPECT_EQ(chat.label().text(), "你好");

  screen_.Type("Secret", "密码1");
  EXPECT_EQ(screen_.TextOf("Secret"), "密码1");
  // There is one dot for a character, not for a byte.
  EXPECT_EQ(screen_.Get<TextField>("Secret").label().text(), "●●●");
}

TEST_F(TextEntryTest, TheKeyboardMovesOnAndNeverStaysWithAFieldThatIsGone) {
  Show(R"(<field name="A" at="200,300"/><field at="200,200" visible="0"/>
          <panel name="Form"><field name="B" at="200,100"/></panel><button name="OK"/>)");
  auto& second = screen_.Get<TextField>("B");
  screen_.Tap("A");
  // Tab passes over the hidden field between the two.
  screen_.Press(EditKey::Tab);
  EXPECT_TRUE(second.isFocused());
  screen_.Tap("OK");
  EXPECT_EQ(Events().textFocus(), nullptr);

  screen_.Tap("B");
  screen_.Get("Form").setVisible(false);
  // A hidden field loses the keyboard with the next frame; a removed one, below, loses it at once.
  screen_.Step();
  EXPECT_EQ(Events().textFocus(), nullptr);
  screen_.Tap("A");
  screen_.Get("A").removeFromParent();
  EXPECT_EQ(Events().textFocus(), nullptr);
}

TEST_F(TextTest, FollowsItsTextShrinksToALimitOrWrapsInItsOwnSize) {
  Show(R"(<text name="Free" font-size="20" max-width="100"/>
          <text name="Boxed" font-size="20" size="100,30" text="短"/>)");
  auto& free = screen_.Get<Text>("Free");
  free.setText("一二三");
  const Size line = free.contentSize();
  EXPECT_NEAR(line.width, 60, 1);
  free.setText("一二三四五六七八九十");
  EXPECT_NEAR(free.contentSize().width, 100, 0.1);
  // Ten characters of 20 would be 200 wide, so the text is shown at half size and its height
  // halves too.
  EXPECT_NEAR(free.contentSize().height, line.height / 2, 1);

  auto& boxed = screen_.Get<Text>("Boxed");
  // Five characters fit into a width of 100, so eleven need three lines. Measuring changes neither
  // the text nor the size.
  EXPECT_NEAR(boxed.measure("一二三四五六七八九十一").height, line.height * 3, 2);
  EXPECT_EQ(boxed.text(), "短");
  EXPECT_EQ(boxed.contentSize(), Size(100, 30));
}

}  // namespace
