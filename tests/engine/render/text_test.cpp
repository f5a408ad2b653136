/*
 * Drives text from single bytes up to pixels on the screen: first decoding and line breaking
 * alone, then labels, the font faces that measure them and the atlas pages that hold their glyphs.
 * The label tests mostly take a shot and compare the count and bounds of the pixels of one exact
 * colour, so glyphs that moved, blurred or vanished show as a difference. Font and GlyphAtlas are
 * reached through shared instances. The tests therefore compare the atlas generation with an
 * earlier reading rather than with a fixed number.
 */
#include "engine/render/atlas_label.h"
#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/label.h"
#include "engine/render/line_breaking.h"
#include "engine/render/utf8.h"
#include "tests/engine/render/canvas.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

class TextTest : public Canvas {
 protected:
  struct Ink {
    Rect bounds;
    int pixels = 0;
  };

  static Label* label(std::string_view text, float size) {
    Label* node = add<Label>(scene(), text, size);
    node->setPosition(200, 200);
    return node;
  }

  /// Where a new shot has exactly that colour.
  Ink ink(Color3B color) {
    shoot();
    Vec2 lowest{1e4f, 1e4f};
    Vec2 highest;
    int pixels = 0;
    for (int y = 0; y < shot_.height(); ++y) {
      for (int x = 0; x < shot_.height(); ++x) {
        // The match is exact, so edge pixels blended with the background are not counted.
        if (pixel(x, y) != color) continue;
        ++pixels;
        lowest = {std::min<float>(lowest.x, x), std::min<float>(lowest.y, y)};
        // The far edges lie one past the last pixel: a lone pixel at (5, 7) gives a size of 1 by
        // 1. Rows are walked upwards, so the latest y is the highest and needs no max.
        highest = {std::max<float>(highest.x, x + 1), y + 1.0f};
      }
    }
    // Without a match `lowest` is still at 1e4, so the bounds mean something only when `pixels` is
    // above 0.
    return {{lowest, {highest.x - lowest.x, highest.y - lowest.y}}, pixels};
  }
};

TEST(Utf8, BadBytesBecomeReplacementsAndTheRestSurvives) {
  const std::pair<std::string, std::string> kCases[] = {
      {"aé牌😀", "aé牌😀"}, {"\xE7\x89", "��"},           {"\xE7\x89z", "��z"},
      {"\x80牌", "�牌"},  {"\xC0\xAF", "��"},           {"\xED\xA0\x80", "���"},
      {"\xFF", "�"},      {"\xF4\x90\x80\x80", "����"},
  };
  // Each byte that fits no valid sequence gives one replacement: \xE7\x89 lacks its third byte and
  // gives two, and a z after it is kept.
  for (const auto& [bytes, shown] : kCases) EXPECT_EQ(encodeUtf8(decodeUtf8(bytes)), shown);
}

TEST(LineBreaking, KeepsWordsAndPunctuationTogether) {
  const std::pair<std::string, std::string> kCases[] = {
      {"一二三四五六七", "一二三四五|六七|"},
      {"一二三四五，六", "一二三四|五，六|"},
      {"一二三四（五）", "一二三四|（五）|"},
      {"赢得了1000金", "赢得了|1000金|"},
      {"ab cd efg", "ab cd|efg|"},
      {"abcdefg", "abcde|fg|"},
      {"a\n\nb\n", "a||b||"},
      {"", "|"},
  };
  for (const auto& [text, expected] : kCases) {
    const std::u32string characters = decodeUtf8(text);
    std::string lines;
    // Every character is one wide and a line holds five. 1000 stays whole, so after three
    // characters it moves down; a comma may not begin a line, so it takes 五 along. A word longer
    // than the line is cut, the space at a break is dropped, and a final newline leaves an empty
    // line.
    for (const auto line : breakLines(characters, 5, [](char32_t) { return 1.0f; })) {
      lines += encodeUtf8(line) + "|";
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextTest, ChineseIsMeasuredAndAlignedInItsBox) {
  Label* text = label("国国", 60);
  EXPECT_EQ(text->contentSize(), Size(120, 72));
  const Rect centred = ink(kWhite).bounds;
  // The label is placed by its centre, so the ink lies around its position.
  EXPECT_LT(centred.centre().distanceTo({200, 200}), 4);
  EXPECT_NEAR(centred.size.width, 108, 8);

  text->setBox({300, 200});
  text->setAlignment(HAlign::Right, VAlign::Bottom);
  // The text of 120 by 72 moves from the middle of the box to its corner: (300 - 120) / 2 = 90 to
  // the right and (200 - 72) / 2 = 64 down.
  EXPECT_THAT(ink(kWhite).bounds.origin - centred.origin, IsAt(90, -64));

  // A height of 0 leaves the height to the text: 120 does not fit into 100, so there are two lines
  // of 72.
  text->setBox({100, 0});
  EXPECT_EQ(text->contentSize(), Size(100, 144));
  text->setBox({100, 100});
  EXPECT_EQ(ink(kWhite).bounds.size.height, centred.size.height) << "one line fits";
}

TEST_F(TextTest, TheOutlineSurroundsTheLettersAndTheShadowLiesApart) {
  Label* text = label("口", 60);
  text->setTextColor(kYellow);
  const Rect letter = ink(kYellow).bounds;
  text->setOutline(kRed, 3);
  text->setShadow(kBlue, {80, -10});
  const Rect outline = ink(kRed).bounds;
  EXPECT_EQ(ink(kYellow).bounds, letter);
  // Three pixels on each side make the outline six wider and six taller than the letter.
  EXPECT_EQ(outline, Rect(letter.left() - 3, letter.bottom() - 3, letter.size.width + 6,
                          letter.size.height + 6));
  // The shadow is cast by the outlined shape, hence the comparison with the outline and not the
  // letter. An offset of 80 clears the letter's width, so nothing covers the blue.
  EXPECT_THAT(ink(kBlue).bounds.origin - outline.origin, IsAt(80, -10));
}

TEST_F(TextTest, IsDrawnAnewAndNotStretchedInALargerWindow) {
  Label* text = label("麻将", 60);
  const int solid = ink(kWhite).pixels;
  text->setFontSize(30);
  frame();
  // Half the font size in a window twice as large asks for the same pixels as 60 did. Glyphs of 30
  // stretched to double would have softer edges and another count of pure white.
  director().setFrameSize({2272, 1280});
  EXPECT_EQ(ink(kWhite).pixels, solid);
}

TEST_F(TextTest, SurvivesAFullAtlasBadBytesAndAMissingFont) {
  Label* text = label("牌", 60);
  const int solid = ink(kWhite).pixels;
  std::u32string many;
  for (char32_t character = U'一'; many.size() < 300; ++character) many += character;
  const int generation = GlyphAtlas::instance().generation();
  // Three hundred glyphs of this size overflow the atlas. The label lies far below the window, so
  // its own ink is not counted. The length of 3 keeps the zero byte in the string.
  label(encodeUtf8(many) + std::string("\xFF\0\xE7", 3), 256)->setPosition(0, -900);
  EXPECT_EQ(ink(kWhite).pixels, solid);
  EXPECT_GT(GlyphAtlas::instance().generation(), generation);
  frame();
  EXPECT_EQ(ink(kWhite).pixels, solid);

  text->setFont("font/absent.ttf");
  // The absent font is replaced by one that draws the same ink, and is reported once.
  EXPECT_EQ(ink(kWhite).pixels, solid);
  EXPECT_THAT(misses_, testing::ElementsAre("font/absent.ttf"));
}

TEST_F(TextTest, AFrameLeavesNoFaceOpenAndAFaceOpenedAgainMeasuresAsBefore) {
  // Only these two characters are measured here, which leaves `l` new to the font further down.
  label("牌i", 30);
  Font& font = Font::named("");
  const float wide = font.advance(U'牌');
  frame();
  EXPECT_EQ(Font::openFaces(), 0u) << "the measuring face goes too";
  EXPECT_EQ(font.advance(U'牌'), wide);
  EXPECT_EQ(Font::openFaces(), 0u) << "a character measured before needs no face";
  // A character new to the font opens its face again, at the size that measured the others.
  const float narrow = font.advance(U'l');
  EXPECT_EQ(Font::openFaces(), 1u);
  EXPECT_GT(narrow, 0.1f);
  // A face opened at another size would give an advance out of proportion to the one kept from
  // before.
  EXPECT_LT(narrow, wide / 2);
  frame();
  EXPECT_EQ(Font::openFaces(), 0u);
}

TEST_F(TextTest, AGlyphPageGrowsAsItsRowsFillItAndWhatItHoldsIsDrawnAsBefore) {
  label("牌", 30);
  const Ink before = ink(kWhite);
  GlyphAtlas& atlas = GlyphAtlas::instance();
  Font& font = Font::named("");
  const GlyphAtlas::Glyph small = atlas.glyph(font, U'牌', 30, 0);
  ASSERT_TRUE(small.texture);
  EXPECT_EQ(small.texture->height(), 256);
  const int generation = atlas.generation();

  // With its outline this glyph is taller than the whole page of 256, so the page has to double.
  const GlyphAtlas::Glyph large = atlas.glyph(font, U'牌', GlyphAtlas::kLargestSize, 16);
  ASSERT_TRUE(large.texture);
  EXPECT_GT(large.area.size.height, 256);
  EXPECT_EQ(large.texture->height(), 512);
  const GlyphAtlas::Glyph moved = atlas.glyph(font, U'牌', 30, 0);
  EXPECT_EQ(moved.texture, large.texture) << "one page, grown";
  // The texels stay where they were while the page doubles: row 64 was at 64 / 256 = 0.25 and is
  // now at 64 / 512 = 0.125. Corners fetched before are therefore stale, which the new generation
  // tells.
  EXPECT_EQ(moved.upperRight.y, small.upperRight.y / 2);
  EXPECT_EQ(moved.lowerLeft.y, small.lowerLeft.y / 2);
  EXPECT_GT(atlas.generation(), generation);
  frame();
  const Ink after = ink(kWhite);
  EXPECT_EQ(after.pixels, before.pixels);
  EXPECT_EQ(after.bounds, before.bounds);
}

TEST_F(TextTest, ASettledSceneKeepsItsOwnGlyphsInTheirPlacesAndTheOthersComeBackThere) {
  // Magnified and outlined, text is sampled between texels, where a glyph moved on its page may
  // come out a level lighter or darker.
  const auto show = [this](std::string_view text) {
    // The new scene takes over in the next frame only; without that frame the label would land in
    // the old one.
    director().replaceScene(create<Scene>());
    frame();
    Label* node = label(text, 23.3f);
    node->setOutline({90, 50, 8, 255}, 2.3f);
    node->setTextColor({255, 220, 60, 255});
    node->setScale(1.13f);
    frame();
    shoot();
    return shot_;
  };
  const auto differing = [](const Image& one, const Image& other) {
    int pixels = 0;
    for (int y = 0; y < one.height(); ++y) {
      for (int x = 0; x < one.width(); ++x) pixels += one.at(x, y).rgb() != other.at(x, y).rgb();
    }
    return pixels;
  };
  // The page is reached through one of its glyphs.
  const auto height = [] {
    return GlyphAtlas::instance().glyph(Font::named(""), U'赢', 26, 0).texture->height();
  };
  GlyphAtlas& atlas = GlyphAtlas::instance();
  Font& font = Font::named("");

  const Image lobby = show("赢得了1000金");
  ASSERT_EQ(height(), 256);
  // Another scene's text fills the page far down.
  director().replaceScene(create<Scene>());
  frame();
  // Enough glyphs to take the page from 256 to 1024, so that the table's own come to lie below the
  // first rows.
  for (char32_t character = U'一'; character < U'一' + 600; ++character) {
    atlas.glyph(font, character, 29, 0);
  }
  const Image table = show("一二三四五六七八九十百千万亿");
  ASSERT_EQ(height(), 1024);
  const Image lobbyOnATallPage = show("赢得了1000金");
  EXPECT_EQ(differing(lobbyOnATallPage, lobby), 0);

  const int generation = atlas.generation();
  // Half of the time must change nothing; the second half completes it and lets the page shrink.
  frame(GlyphAtlas::kSecondsToSettle / 2);
  EXPECT_EQ(height(), 1024) << "a scene that has not settled keeps the pages";
  frame(GlyphAtlas::kSecondsToSettle / 2);
  EXPECT_EQ(height(), 256) << "the settled scene's glyphs need the first rows alone";
  EXPECT_GT(atlas.generation(), generation);
  frame();
  shoot();
  EXPECT_EQ(differing(shot_, lobby), 0);

  // The table's glyphs come back in the places that they had, and are drawn as they were.
  EXPECT_EQ(differing(show("一二三四五六七八九十百千万亿"), table), 0);
  // The page has to grow again, since the remembered places lie beyond its first 256 rows.
  EXPECT_EQ(height(), 1024);
  EXPECT_EQ(differing(show("赢得了1000金"), lobby), 0);
}

TEST_F(TextTest, GlyphsLiveInGlAloneAndComeBackInANewContext) {
  label("牌", 60);
  const int solid = ink(kWhite).pixels;
  ASSERT_GT(solid, 0);
  label("九", 60)->setPosition(400, 200);
  EXPECT_GT(ink(kWhite).pixels, solid) << "a glyph pasted after the upload is drawn too";
  size_t inMemory = 0;
  Texture::forEach([&](const Texture& texture) {
    // A texture without a path was made in memory; the glyph pages are among these and must add
    // nothing to the sum.
    if (texture.path().empty()) inMemory += texture.pixelBytes();
  });
  EXPECT_LE(inMemory, sizeof(Color4B)) << "only the white pixel keeps a copy";

  std::string error;
  // The old window goes, with its context, before the next one opens.
  window_.reset();
  window_ = Window::open({.offscreen = true}, error);
  ASSERT_TRUE(window_) << error;
  // An empty scene leaves 九 out, so the count can be compared with that of 牌 alone.
  director().replaceScene(create<Scene>());
  frame();
  label("牌", 60);
  EXPECT_EQ(ink(kWhite).pixels, solid);
}

TEST_F(TextTest, AtlasFiguresComeFromTheirCells) {
  const TemporaryFolder folder;
  Image cells(2, 2);
  const Color4B kCells[] = {kRed, kGreen, kBlue, kWhite};
  std::copy_n(kCells, 4, cells.data());
  ASSERT_TRUE(cells.save(folder.Path() + "/digits.png"));
  auto* figures = add<AtlasLabel>(scene());
  figures->setAnchor({});
  ASSERT_TRUE(figures->setAtlas(folder.Path() + "/digits.png", {1, 1}, '0'));
  figures->setText("21x0\xE7");
  shoot();
  EXPECT_EQ(figures->contentSize(), Size(5, 1));
  // Cells are counted along the rows from '0': 0 is red, 1 green, 2 blue. The x and the bad byte
  // have no cell, but each still takes up a width of one, which shows the black behind.
  EXPECT_THAT((std::vector{pixel(0, 0), pixel(1, 0), pixel(2, 0), pixel(3, 0), pixel(4, 0)}),
              testing::ElementsAre(kBlue, kGreen, kBlack, kRed, kBlack));
}

}  // namespace
}  // namespace engine
