/*
 * Tests the layout compiler from source text to output. Each test writes XML into a temporary
 * folder through the fixture and compiles it, then checks either the words of the fault or the
 * layout that Decode unpacks. The cases cover faults and their lines, includes, templates and
 * loops, the encoding that a file name asks for, and the precedence of styles.
 */
#include "tools/layouts/compiler.h"

#include <gmock/gmock.h>

#include "engine/layout/format/encoding.h"
#include "layout_generated.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace format = engine::format;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class LayoutCompilerTest : public testing::Test {
 protected:
  layouts::Compilation Compile(const std::string& source) {
    // The folder handed over is the one that holds the source, so a test can write files there
    // first and include them by relative path, as with parts/pip.xml.
    return layouts::Compile(folder_.Write("source.xml", source), folder_.Path());
  }

  // Only a std::runtime_error becomes text; any other exception leaves this method and fails the
  // test. A source that compiles gives "no fault", which matches none of the expected messages.
  std::string FaultOf(const std::string& source) {
    try {
      Compile(source);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "no fault";
  }

  // Serves binary and JSON outputs alike, so the tests read both as the same tree of objects.
  static std::unique_ptr<format::LayoutT> Decode(const layouts::Output& output) {
    return format::UnPackLayout(format::decode(output.bytes, output.name).value_or("").data());
  }

  // GoogleTest makes a new fixture for each test, so no test sees another's files. Within one
  // test, each Compile overwrites source.xml.
  TemporaryFolder folder_;
};

TEST_F(LayoutCompilerTest, NamesTheLineOfAFault) {
  const struct {
    const char* element;
    const char* message;
  } kCases[] = {
      {R"(<imgae/>)", "<imgae> is neither an element nor a template"},
      {R"(<image colour="#fff"/>)", R"(<image> takes no "colour")"},
      {R"(<image style="loud"/>)", R"(<image> takes no "font-size", which its style sets)"},
      {R"(<text style="quiet"/>)", R"(<text> has the unknown style "quiet")"},
      {R"(<style name="a" style="a"/><text style="a"/>)", "<text> has a style that uses itself"},
      {R"(<text at="10"/>)", R"(<text> at="10" needs two lengths)"},
      {R"(<text at="2*5,0"/>)", R"(<text> at="2*5,0" needs lengths such as)"},
      {R"(<text color="#12345"/>)", R"(<text> color="#12345" needs a colour)"},
      {R"(<text opacity="128"/>)", R"(<text> opacity="128" needs a number from 0 to 1)"},
      {R"(<text anchor="middle"/>)", R"(<text> anchor="middle" needs one of bottom-left)"},
      {R"(<text>hello</text>)", "a text belongs in"},
      {R"(<digits src="a.png" chars="0123+"/>)", R"(<digits> needs "chars" that follow)"},
      {R"x(<list on-tap="PopScene()"/>)x", "<list> holds only its items"},
      {R"(<action name="a"><track target="Nobody" x="1:0"/></action>)",
       R"(<track> has the unknown target "Nobody")"},
      {R"(<action name="a"><track x="2:0 1:5"/></action>)",
       R"(<track> x="2:0 1:5" needs times that rise)"},
      {R"(<action name="a"><track src="0:a.png"/></action>)", "<track> can change the"},
      {R"(<action name="a"/><action name="a"/>)", R"(there is an animation "a" already)"},
  };
  for (const auto& each : kCases) {
    const std::string source = "<layout out='a.csb'>\n<style name='loud' font-size='40'/>\n" +
                               std::string(each.element) + "\n</layout>";
    EXPECT_THAT(FaultOf(source), HasSubstr("source.xml:3: " + std::string(each.message)));
  }
  // These faults concern the root or what stands directly in it, so they need sources of their own
  // outside the common frame.
  EXPECT_THAT(FaultOf("<layout/>"), HasSubstr(R"(source.xml:1: <layout> needs "out")"));
  EXPECT_THAT(FaultOf("<layout out='a.png'/>"), HasSubstr("makes a .csb or a .json file"));
  EXPECT_THAT(FaultOf("<layouts>\n<text/></layouts>"), HasSubstr(":2: <text> stands outside"));
}

TEST_F(LayoutCompilerTest, MakesAFamilyInTheEncodingsThatItsNamesDemand) {
  folder_.Write("theme.xml", "<layouts/>");
  folder_.Write("parts/pip.xml", R"(<layouts>
      <template name="pip" n=""><text text="&quot;第{n}张\n" at="50%+{n * -10},100%"/></template>
    </layouts>)");
  // The loop's two lists advance together: 1 goes with csb and 2 with json, which makes two files
  // and not four.
  const layouts::Compilation result = Compile(R"(<layouts><include file="parts/pip.xml"/>
      <for n="1..2" ending="csb json"><layout out="Card{n}.{ending}"><pip n="{n}"/></layout></for>
    </layouts>)");

  // An assertion that stops the test, because the lines below index both outputs.
  ASSERT_THAT(result.outputs, ElementsAre(Field(&layouts::Output::name, "Card1.csb"),
                                          Field(&layouts::Output::name, "Card2.json")));
  EXPECT_TRUE(format::LayoutBufferHasIdentifier(result.outputs[0].bytes.data()));
  EXPECT_EQ(result.outputs[1].bytes.front(), '{');
  const auto layout = Decode(result.outputs[1]);
  const format::NodeT& pip = *layout->root->children.at(0);
  // The source spells the line break as a backslash and an n, and the quote as an entity; the
  // compiler has turned both into the characters themselves and filled in 2 for n.
  EXPECT_EQ(pip.lettering->text, "\"第2张\n");
  // For n = 2 the position "50%+{n * -10}" becomes 50%-20, kept as a share of 0.5 and -20 units.
  EXPECT_EQ(pip.options->position->x().share(), 0.5F);
  EXPECT_EQ(pip.options->position->x().units(), -20);
}

TEST_F(LayoutCompilerTest, LaterStylesWinAndAPictureReplacesAWholeLook) {
  const auto layout = Decode(Compile(R"(<layout out="a.csb">
      <style name="button" src="a.png" pressed="a_down.png" size="9,9" font-size="10" color="#f00"/>
      <style name="big" font-size="20" color="#0f0"/>
      <style name="bigger" style="big" font-size="30"/>
      <button style="bigger"/>
      <button style="bigger big" color="#00f" src="b.png"/>
    </layout>)")
                                 .outputs.at(0));

  const format::NodeT& styled = *layout->root->children.at(0);
  // "bigger" builds on "big", so its own 30 replaces the 20 while the colour #0f0 comes through,
  // stored with full alpha in the last byte. The pressed picture comes from the style called
  // "button", which applies to the element of that name without being asked for.
  EXPECT_EQ(styled.lettering->size, 30);
  EXPECT_EQ(styled.lettering->color, 0x00FF00FF);
  EXPECT_EQ(styled.pictures->pressed, "a_down.png");
  const format::NodeT& own = *layout->root->children.at(1);
  // "big" is named after "bigger", so its 20 wins over 30. The element's own colour in turn wins
  // over both styles.
  EXPECT_EQ(own.lettering->size, 20);
  EXPECT_EQ(own.lettering->color, 0x0000FFFF);
  // The button's own src drops the pressed picture and the size that came with the style's
  // picture, so neither is left over from a look it no longer has.
  EXPECT_EQ(own.pictures->pressed, "");
  EXPECT_EQ(own.options->size, nullptr);
}

}  // namespace
