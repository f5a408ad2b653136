/*
 * Runs small scripts through CEventScript, first on their own for the grammar and the keywords,
 * then from widgets of a layout. DoScript writes the value of the last call into a string, which
 * the table-driven checks compare. The panel tests install a layout, show it as a general scene
 * and tap its widgets, whose attributes carry the scripts. Scripts that name widgets need that
 * scene as their panel, while the pure ones run with null.
 */
#include "app/event_script.h"
#include "app/scene_general.h"
#include "engine/io/clock.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Drops the position that DoScript returns and keeps the value only. A null panel will do for
// scripts that touch no widget.
std::string ValueOf(std::string_view script, engine::Node* panel = nullptr) {
  std::string value;
  CEventScript::DoScript(panel, nullptr, script, value);
  return value;
}

struct Case {
  const char* script;
  const char* value;
  const char* rule = "";
};

// A failure prints the script and the rule it breaks, as all cases share one line of code.
void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(ValueOf(c.script), c.value) << c.script << ": " << c.rule;
}

TEST(ScriptGrammar, EvaluatesCallsAndLeavesAllElseAsText) {
  // Calls are worked out from the inside: in Concat(Concat(a,b)c,d) the inner call gives "ab", the
  // text after it makes "abc", and the outer call adds "d".
  Check({
      {"", ""},
      {"plain text", "plain text"},
      {"Concat(a, b ,c)", "a b c", "nothing is trimmed"},
      {"Concat()", ""},
      {"Concat(Concat(a,b)c,d)", "abcd", "text after a call is appended to its value"},
      {"Concat(Foo(1),!)", "Foo(1)!", "an unknown keyword stands for itself"},
      {"Foo(Concat(a,b))", "Foo(Concat(a,b))"},
      {" Concat(a)", " Concat(a)", "a keyword must start its statement"},
      {"x=Concat(a)", "x=Concat(a)"},
      {"Concat(a);Concat(b)", "b", "the last call gives the value"},
      {"Concat(a)Concat(b)", "aConcat(b)", "a statement makes one call"},
      {"Concat(a),Concat(b)", "a", "a comma ends the script"},
      {"Concat(a));Concat(b)", "a", "and so does a stray parenthesis"},
      {"Concat(a,b", "Concat(a,b", "an open list makes no call"},
      {"Concat(Concat(", "Concat(Concat("},
  });
}

TEST(ScriptGrammar, EvaluatesTheArgumentsOfACallThatIsNotMade) {
  std::string value;
  // Foo is unknown, so it makes no call, but its argument has run and set k to 1. The comma at
  // index 18 ends the script there, which is the position returned, and the second SetValue never
  // runs.
  EXPECT_EQ(CEventScript::DoScript(nullptr, nullptr, "Foo(SetValue(k,1)),SetValue(k,2)", value),
            18u);
  EXPECT_EQ(ValueOf("GetValue(k)"), "1");
}

TEST(ScriptKeywords, Calculate) {
  // Some results need a trace. 3<>3 is read as 3 < ">3", whose right side is no number and counts
  // as 0, so it is false. Format(%d %s,<%s>,b,c) first becomes "%d <%s>", then "%d <b>", and c
  // finds no place left. CaseOf takes the first match and gives its text up to the space. A
  // divisor as small as 0.0000001 is treated as zero.
  Check({
      {"Add(1,2)", "3.000000"},
      {"Sub(1,x)", "1.000000", "what is no number is 0"},
      {"Mul(1e9,1e9)", "100000000000000000", "18 characters at most"},
      {"Div(1,4)", "0.250000"},
      {"Div(1,0)", "0"},
      {"Div(1,0.0000001)", "0"},
      {"Add(1)", "1.000000", "a missing argument is empty"},
      {"Digit(Div(2,3),2)", "0.67"},
      {"Digit(2.4,-3)", "2"},
      {"Digit(0.5,99999999999)", "0.5000000000000000"},
      {"If(5>=5,yes,no)", "yes"},
      {"If(5>5,yes,no)", "no"},
      {"If(2<10,yes,no)", "yes", "numbers, not texts"},
      {"If(3<=2,yes,no)", "no"},
      {"If(3<>3,yes,no)", "no", "only = counts as a second sign"},
      {"If(abc==abc,yes,no)", "yes"},
      {"If(1=1.0,yes,no)", "no", "equality is of texts"},
      {"If(nan<1,yes,no)", "yes"},
      {"If(x,yes,no)", "yes", "no operator"},
      {"If(1>2,yes)", ""},
      {"CaseOf(2,1=one,2=two words,2=again)", "two"},
      {"CaseOf(3,1=one,3)", ""},
      {"Format(%s-%s,a)", "a-%s"},
      {"Format(%d %s,<%s>,b,c)", "%d <b>", "a value's own placeholder is filled too"},
  });
}

TEST(ScriptKeywords, TellTheTrueTime) {
  // With the clock frozen, the time moves by the 0.25 s step alone, so the fraction can be
  // compared exactly.
  engine::Clock::freeze();
  engine::Clock::setWallSeconds(1'700'049'600);  // Noon, UTC.
  engine::Clock::step(0.25);
  EXPECT_EQ(ValueOf("GetTimeofday()"), "1700049600.25");
  // The date is local. At noon UTC it is the 15th in most zones and already the 16th in those 12
  // hours or more ahead.
  EXPECT_THAT(ValueOf("GetDate()"), testing::MatchesRegex("2023-11-1[56]"));
}

class ScriptPanel : public FrameworkFixture {
 protected:
  // Shows the elements as the scene's whole layout and returns that scene, to be passed as a
  // script's panel. The pointer is good only until another scene takes its place.
  engine::Node* Open(const std::string& elements) {
    Install("<layout out='Panel.json'>" + elements + "</layout>");
    screen_.Show(CSceneGeneral::CreateScene("Panel.json"));
    return uicommon::GetCurrentScene<CSceneGeneral>();
  }
};

TEST_F(ScriptPanel, RunsItsScriptsOnEntryTapAndSlide) {
  // The label's on-init also connects the slider, whose on-slide script runs only through that
  // event. Greet reads the field before hiding it, and GetCheckBoxState without a name means the
  // box that was tapped.
  Open(R"x(
    <text name="Label" at="100,600" on-init="SetText(Label,Add(1,2));SetPercentChangedEvent(Slider)"/>
    <field name="Field" at="300,500" text="ada"/>
    <button name="Greet" at="300,400"
            on-tap="ClickEffect();SetText(Greet,Format(hi %s,GetText(Field)));SetVisible(Field,0)"/>
    <check name="Box" at="300,300" on-tap="SetText(Label,GetCheckBoxState())"/>
    <slider name="Slider" at="300,200" on-slide="SetText(Label,GetPercent(Slider))"/>
    <button name="Link" at="300,100" on-tap="OpenUrl(http://a.test/b);SetTouchEnable(Link,0)"/>)x");
  EXPECT_EQ(screen_.TextOf("Label"), "3.000000");

  screen_.Tap("Greet");
  EXPECT_EQ(screen_.TextOf("Greet"), "hi ada");
  EXPECT_FALSE(screen_.IsShown("Field"));
  EXPECT_EQ(TimesPlayed("sound/button_click.mp3"), 1);

  screen_.Tap("Box");
  EXPECT_EQ(screen_.TextOf("Label"), "1");
  // A tap lands in the middle of the slider, hence 50.
  screen_.Tap("Slider");
  EXPECT_EQ(screen_.TextOf("Label"), "50");

  screen_.Tap("Link");
  EXPECT_THAT(host_.openedAddresses, testing::ElementsAre("http://a.test/b"));
  EXPECT_FALSE(screen_.Get<engine::Button>("Link").isTouchEnabled());
}

TEST_F(ScriptPanel, TabsTurnPagesAndExactlyOneStaysSelected) {
  engine::Node* panel = Open(R"x(
    <for i="0..1"><check name="Tab{i}" at="{100 + i * 100},600" on-tap="PageSet(Pages,{i})"/></for>
    <pages name="Pages" size="400,400"><panel/><panel/></pages>)x");
  // The second tap on Tab1 would switch an ordinary check box off. Here it must stay on, which
  // gives "01".
  for (const char* tab : {"Tab0", "Tab1", "Tab1"}) screen_.Tap(tab);
  EXPECT_EQ(ValueOf("Concat(GetCheckBoxState(Tab0),GetCheckBoxState(Tab1))", panel), "01");
  EXPECT_EQ(screen_.Get<engine::PageView>("Pages").currentPage(), 1);
}

TEST_F(ScriptPanel, SkipsMissingWidgetsAndGoesOn) {
  engine::Node* panel = Open("<list name='List'><text/></list><text name='Label' text='a'/>");
  // None does not exist, and Label exists but takes no percentage. Both are noted as misses, and
  // the statements after them still run, so the value is the label's untouched "a".
  EXPECT_EQ(ValueOf("SetText(None,x);SetPercent(Label,5);ClearList(List);GetText(Label)", panel),
            "a");
  EXPECT_EQ(screen_.Get<engine::ListView>("List").itemCount(), 0);
  EXPECT_THAT(screen_.TakeMisses(), testing::UnorderedElementsAre("widget None", "widget Label"));
}

TEST_F(ScriptPanel, OpensOtherLayoutsAsDialogsAndScenes) {
  Install(R"x(<layouts>
    <layout out="Dialog.json"><dialog name="Dialog" script="CloseDialog()"/></layout>
    <layout out="Page.json"><button name="Back" on-tap="PopScene()"/></layout></layouts>)x");
  Open(R"x(<button name="Ask" at="200,100" on-tap="ShowDialog(Dialog.json)"/>
           <button name="Visit" at="400,100" on-tap="PushScene(Page.json)"/>
           <button name="Stray" at="800,100" on-tap="RunScene(Nowhere.json)"/>
           <button name="Leave" at="600,100" on-tap="RunScene(SceneLogin)"/>)x");
  screen_.Tap("Ask");
  // The open dialog covers the panel, so it has to be closed before Visit can be tapped.
  EXPECT_FALSE(screen_.CanTap("Visit"));
  screen_.Tap("Dialog/Button_Close");
  screen_.Tap("Visit");
  screen_.Tap("Back");
  // No such layout is installed. The scene must stay as it is, which the tap on Leave relies on.
  screen_.AllowMiss("Nowhere.json");
  screen_.Tap("Stray");
  // SceneLogin is no layout: it leads to the fixture's login scene, which is not a CSceneGeneral.
  screen_.Tap("Leave");
  EXPECT_FALSE(uicommon::GetCurrentScene<CSceneGeneral>());
}

}  // namespace
