/*
 * Feeds small pieces of XML to the template expander and compares the text that comes out.
 * Unfolded turns both a result and a complaint into a string, so the tables of values, elements
 * and faults can be checked alike.
 */
#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"
#include "tools/templates/expander.h"

namespace {

/// What the elements unfold to, or the complaint about them.
std::string Unfolded(const std::string& elements) {
  const TemporaryFolder folder;
  folder.Write("parts/dot.xml", "<l><dot/></l>");
  folder.Write("parts/dots.xml", "<l><include file='dot.xml'/></l>");
  try {
    // The wrapper adds no line break, so the line numbers in complaints are those of the case
    // itself.
    const std::string file = folder.Write("source.xml", "<r>" + elements + "</r>");
    std::string xml;
    // Only the children are written out, which drops the wrapping <r> again.
    for (const tools::Element& child : tools::ExpandFile(file, folder.Path()).children) {
      xml += tools::WriteXml(child);
    }
    return xml;
  } catch (const tools::SourceError& error) {
    return error.what();
  }
}

struct Case {
  const char* source;
  const char* expected;
};

TEST(Templates, ExpressionsAreWorkedOut) {
  // Results have at most four decimals and no negative zero, and angles are in degrees. A colour
  // is scaled per channel and capped: darker by -2 multiplies by 3, so 80 40 10 becomes ff c0 30.
  // The same seed gives the same random value, and a doubled brace stands for itself.
  const Case kCases[] = {
      {"{2 + 3 * 4} {(2 + 3) * -4} {10 - 4 - 3} {7 % 4} {1 / 3}", "14 -20 3 3 0.3333"},
      {"{100000 * 10} {-0.00001} {sin(180)} {cos(60)} {max(2, floor(2.9 + 1))}",
       "1000000 0 0 0.5 3"},
      {"{2 == 2.0} {'a' != 'a'} {not 1 > 2 and 0 or 3 >= 3}", "1 0 1"},
      {"{0 ? 'a' : '' ? 'b' : 'c d'} {pick(1, 'one|two words')}", "c d two words"},
      {"{darker(#f80, .5)} {lighter('#000000', 1)} {darker(#804010, -2)}",
       "#804400 #ffffff #ffc030"},
      {"{random(5) == random(5)} {random(5) == random(6)} {{kept}", "1 0 {kept}"},
  };
  for (const Case& each : kCases) EXPECT_EQ(Unfolded(each.source), each.expected);
}

TEST(Templates, ElementsUnfold) {
  // Lists in one <for> run side by side, and an open one such as 7.. takes the length of the
  // others. A <let> ends with its parent. What fills a slot sees the caller's x (9, not the
  // template's 0) but also the i of the loop around the slot. A file included a second time, even
  // through another file, adds nothing.
  const Case kCases[] = {
      {"<for i='3..1' n='7..' word='a b c'>{i}{n}{word};</for>", "37a;28b;19c;"},
      {"<for i='0 1'><if test='i'>yes</if><else>no</else></for>", "noyes"},
      {"<let order='1'/><g><let order='{order + 1}'/>{order}</g>{order}", "<g>2</g>1"},
      {"<template name='t' w='4' h='{w * 2}'>{name}{w}x{h};</template><t/><t name='n' w='1'/>",
       "4x8;n1x2;"},
      {"<template name='t' x='0'><for i='1 2'><slot/></for></template>"
       "<for x='9'><t>{x}{i};</t></for>",
       "91;92;"},
      {"<template name='in'>[<slot/>]</template><template name='out'><in><slot/></in></template>"
       "<out>x</out>",
       "[x]"},
      {"<include file='parts/dots.xml'/><include file='parts/dot.xml'/>", "<dot/>"},
  };
  for (const Case& each : kCases) EXPECT_EQ(Unfolded(each.source), each.expected);
}

TEST(Templates, FaultsNameTheirLine) {
  // A fault in a call is reported where the template is used and not where it is written, as the
  // last of the <t> cases shows for a template that uses itself.
  const Case kCases[] = {
      {"\n<g x='{width}'/>", "source.xml:2: unknown name \"width\""},
      {"{1 / 0}", "source.xml:1: the result is not a number"},
      {"{pick(2, 'a b')}", "source.xml:1: the list has no item 2"},
      {"\n\n<for a='1 2' b='1'/>", "source.xml:3: the lists of <for> differ"},
      {"<for a='1..'/>", "source.xml:1: <for> needs a list that ends"},
      {"<template name='t' x=''/>\n<t y='1'/>", "source.xml:2: <t> takes no \"y\""},
      {"<template name='t'><t/></template>\n<t/>", "source.xml:2: in <t>: "},
      {"\n<include file='nowhere.xml'/>", "source.xml:2: there is no file"},
      {"\n<g x=1/>", "source.xml:2: "},
  };
  for (const Case& each : kCases) {
    EXPECT_THAT(Unfolded(each.source), testing::HasSubstr(each.expected));
  }
}

}  // namespace
