/*
 * Lays out strings with a glyph generator and checks which characters show, in what colour, and
 * where lines and cursors end up. The fixture holds one generator and one set of settings; a test
 * adjusts the settings, calls Shown to populate the generator, and then reads its characters,
 * lines and vertices. Those results belong to the latest call, so a test has to read them before
 * it populates again. Indices are UTF-16 units of the source text, markup included.
 */
#include "platform/font/glyph_generator.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

class Glyphs : public testing::Test {
 protected:
  /// The units that show a glyph.
  std::u16string Shown(std::u16string_view text) {
    // Vertices come in fours, one group for each character, tags and spaces too. What does not
    // show keeps its group but has an alpha of 0, which is how the loop below tells it apart.
    EXPECT_TRUE(generator.Populate(text, settings));
    EXPECT_EQ(generator.vertices().size(), 4 * generator.characters().size());
    std::u16string shown;
    for (int i = 0; i < generator.VisibleCharacterCount(); ++i) {
      if (ColorOf(i).a > 0) shown += text[i];
    }
    return shown;
  }
  // Reads the first of the unit's four vertices, so the generator has to be populated with a text
  // that has this unit.
  Color32 ColorOf(int unit) const { return generator.vertices()[4 * unit].color; }

  GlyphGenerator generator;
  GlyphSettings settings{.font = New<Font>(), .font_size = 20, .rich_text = true};
};

TEST_F(Glyphs, OnlyPairedTagsAreMarkup) {
  // Tag names may be in capitals, and pairs may cross, as colour and size do here. An opening tag
  // without its end, an end without its opening and a colour of two digits stay as text. The space
  // in the first case is missing from the result because it draws nothing.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"<b>a</b> <I>b</I>", u"ab"}, {u"<color=red><size=30>a</color>b</size>", u"ab"},  {u"<b>a", u"<b>a"},
      {u"a</i>", u"a</i>"},          {u"<color=#12>a</color>", u"<color=#12>a</color>"}, {u"1<2<b>x</b>><", u"1<2x><"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(ToUtf8(Shown(text)), ToUtf8(shown));
    // Tags keep their characters, and one more stands for the end of the text: "<b>a" has 4 units
    // and 5 characters.
    EXPECT_EQ(generator.characters().size(), text.size() + 1);
  }
  settings.rich_text = false;
  EXPECT_EQ(Shown(u"<b>a</b>"), u"<b>a</b>");
}

// A quoted "<", as a rich text quotes a name: the zero-width space after it keeps the tag from being one, and takes no
// room.
TEST_F(Glyphs, AZeroWidthSpaceKeepsATagFromBeingOneAndTakesNoRoom) {
  const std::u16string text = u"<\u200Bb>a<\u200B/b>";
  EXPECT_EQ(ToUtf8(Shown(text)), "<b>a</b>");
  EXPECT_EQ(generator.characters()[1].width, 0);
  EXPECT_GT(generator.characters()[0].width, 0);
}

TEST_F(Glyphs, NestedColoursReturnAndKeepTheTextsAlpha) {
  settings.color = Color::Blue().WithAlpha(0.5F);
  const std::u16string text = u"<color=#f00>X<color=#00ff0080>Y</color>Z</color>W";
  Shown(text);
  // A tag's alpha is multiplied by the text's: 255 * 0.5 gives 128 for X, and 0x80, which is 128,
  // gives 64 for Y. Z has the outer tag's red again, and W the blue of the settings.
  EXPECT_EQ(ColorOf(text.find(u'X')), Color32(255, 0, 0, 128));
  EXPECT_EQ(ColorOf(text.find(u'Y')), Color32(0, 255, 0, 64));
  EXPECT_EQ(ColorOf(text.find(u'Z')), Color32(255, 0, 0, 128));
  EXPECT_EQ(ColorOf(text.find(u'W')), Color32(0, 0, 255, 128));
}

TEST_F(Glyphs, LinesHaveTheirTallestCharactersHeight) {
  settings.scale_factor = 2;
  Shown(u"a\n\nb<size=40>c</size>\U0001F600");
  const auto& lines = generator.lines();
  ASSERT_EQ(lines.size(), 3);
  // The fields are the line's first unit, its height and its top. A size of 20 at a scale of 2
  // gives a height of 48, and the tag's size of 40 doubles that to 96 for the whole third line.
  // Tops go down from 0 by the heights of the lines above.
  EXPECT_THAT(lines[0], testing::FieldsAre(0, 48, 0));
  EXPECT_THAT(lines[1], testing::FieldsAre(2, 48, -48));
  EXPECT_THAT(lines[2], testing::FieldsAre(3, 96, -96));

  const auto& characters = generator.characters();
  EXPECT_EQ(characters[13].cursor, Vector2(characters[3].width, -96)) << "the tallest one's cursor is the line's top";
  // The smaller "b" shares its baseline with the taller "c", so its cursor starts below the line's
  // top.
  EXPECT_LT(characters[3].cursor.y, -96);
  EXPECT_GT(characters[21].width, 0);
  EXPECT_EQ(characters[22].width, 0) << "the second half of the pair";

  settings.line_spacing = 0;
  Shown(u"a\nb");
  EXPECT_EQ(generator.lines()[1].top, 0);
  // Even an empty text has one line, with the height of the font size in the settings.
  Shown(u"");
  EXPECT_THAT(generator.lines(), testing::ElementsAre(testing::FieldsAre(0, 48, 0)));
}

TEST_F(Glyphs, WrapsAlignsTruncatesAndFitsInABox) {
  settings.extents = {100, 50};
  settings.pivot = {0.5F, 0.5F};
  settings.anchor = TextAnchor::LowerRight;
  settings.horizontal_overflow = HorizontalOverflow::Wrap;
  settings.vertical_overflow = VerticalOverflow::Truncate;
  // Lines are 24 high, so two of them, 48, fit into 50 and the third is cut. The box reaches from
  // -25 to 25 around its pivot; aligned to the bottom, the second line has its top at -25 + 24 =
  // -1, and the last cursor stands at the right edge, 50.
  EXPECT_EQ(Shown(u"aaaaa bbbbb ccccc"), u"aaaaabbbbb");
  EXPECT_THAT(generator.lines()[1], testing::FieldsAre(6, 24, -1));
  EXPECT_EQ(generator.characters().back().cursor.x, 50);

  settings.best_fit = true;
  settings.best_fit_max_size = 40;
  // At size 20 three lines would need 72. The size is lowered until the whole text fits, although
  // the maximum of 40 would allow a larger one.
  EXPECT_EQ(Shown(u"aaaaa bbbbb ccccc"), u"aaaaabbbbbccccc");
  EXPECT_THAT(generator.FontSizeUsed(), testing::AllOf(testing::Gt(10), testing::Lt(20)));
}

TEST_F(Glyphs, AFullTextureIsRebuiltWithNotice) {
  int notices = 0;
  const Action<Ref<Font>> count = Unowned([&notices] { ++notices; });
  Font::TextureRebuilt().Add(count);
  Shown(u"x");
  const Vector2 old_uv = generator.vertices()[1].uv;

  GlyphGenerator other;
  // The copy refers to the same font, so both generators draw from one texture, and filling it
  // here moves the glyph that the first generator used.
  GlyphSettings huge = settings;
  huge.font_size = 400;
  EXPECT_TRUE(other.Populate(u"ABCDEFGHIJKLMNOP", huge));
  EXPECT_EQ(notices, 1);
  // Coordinates taken before a rebuild no longer match the texture; populating again fetches the
  // new ones.
  Shown(u"x");
  EXPECT_NE(generator.vertices()[1].uv, old_uv);

  const ExpectedErrors errors;
  std::u16string too_many(40, u'\0');
  // Forty different characters of size 400 need as many glyphs, more than the texture can take
  // even when rebuilt.
  std::iota(too_many.begin(), too_many.end(), u'龍');
  EXPECT_FALSE(other.Populate(too_many, huge));
  EXPECT_TRUE(errors.Has("Failed to update dynamic font"));
  // The action refers to a local counter, while the list it was added to outlives the test.
  Font::TextureRebuilt().Remove(count);
}

TEST_F(Glyphs, HugeSizeTagsKeepTheirSizeWithoutFloodingTheTexture) {
  std::u16string many(100, u'\0');
  std::iota(many.begin(), many.end(), u'中');
  const int rebuilds = Font::RebuildCount();
  EXPECT_EQ(Shown(u"<size=500>" + many + u"</size>"), many);
  // The layout keeps the full size, about 500 for each of the 100 characters, and yet the texture
  // is not rebuilt.
  EXPECT_NEAR(generator.size().x, 100 * 500, 100);
  // The opening tag has 10 units, so the first visible character owns vertices 40 to 43.
  const int first = std::ssize(std::u16string_view(u"<size=500>"));
  EXPECT_NEAR(generator.vertices()[4 * first].position.y - generator.vertices()[4 * first + 3].position.y, 480, 60);
  EXPECT_EQ(Font::RebuildCount(), rebuilds);
}

}  // namespace
}  // namespace dravik
