/*
 * Puts text widgets on a test canvas, sets markup, fonts and rectangles on them, and compares the
 * lines, vertices, pixels and text that come out. The fixture hands the faces and bitmap texts a
 * sprite source that counts its requests, which lets a test tell a redraw from an idle frame.
 * Widths are measured with the default font instead of being written down, while heights rest on
 * lines of 24 at font size 20. Wrapping by spaces, best fit, style colours and the runtime loader
 * are static state, so tests that need one of them set it themselves.
 */
#include "ui/text/text.h"

#include "core/task/task.h"
#include "tests/support/near.h"
#include "tests/support/pixels.h"
#include "tests/support/widgets.h"
#include "ui/framework/helpers/text_style_init.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/framework/tree/ui_tree_writer.h"
#include "ui/text/art/art_number.h"
#include "ui/text/art/art_text.h"
#include "ui/text/art/text_value_up_anim.h"
#include "ui/text/input/input_field.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/text/rich/rich_text_render.h"
#include "ui/text/string_list_builder.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/image/sprite_list.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

/// Face 1 is twice as wide as high, and no other exists. Every character has a sprite of 10 x 20.
class Sprites final : public Object, public IRichTextManager, public IArtTextManager {
 public:
  Ref<Sprite> GetSprite(int face_id, float time_start) override {
    // Counts the request before it is answered, so a face that gets no sprite counts as well.
    ++sprites_asked;
    return face_id == 1 ? Sized(2, 1) : nullptr;
  }
  Ref<Sprite> GetUnderLineSprite(bool has_anim) override { return has_underline ? Sized(1, 1) : nullptr; }
  bool HasAnim(int face_id) const override { return animated; }
  // Leaves the names of the latest fetch in the builder, where a test can read them afterwards.
  // Each name yields the same 10 x 20 sprite, so the number of sprites tells the number of
  // characters.
  SharedArray<Ref<Sprite>> GetSpriteList(std::string_view format, std::string_view text) override {
    ++fetches;
    names.Reset();
    names.AppendCharList(format, text);
    return names.ConvertAll([](const std::string&) { return Sized(10, 20); });
  }
  static Ref<Sprite> Sized(float width, float height) {
    return New<Sprite>(ImageTexture::White(), Rect{0, 0, width, height});
  }

  StringListBuilder names{4};
  int fetches = 0;
  int sprites_asked = 0;
  bool animated = false;
  bool has_underline = true;
};

class Texts : public WidgetTest {
 protected:
  explicit Texts(HostOptions::Display display = HostOptions::Display::kNone) : WidgetTest(display) {
    // The managers are static, so each fixture puts its own source in place and starts with
    // counters at zero. The member is declared last but is already set here, because members are
    // initialised before the constructor's body runs.
    RichTextRender::manager = sprites;
    ArtText::manager = sprites;
    TextStyleUtils::SetColorType(DescribeEnum(TextStyleId{}));
    // 249, 87, 7 is f95707 in hexadecimal, the colour that the name RED1 in markup is expected to
    // turn into.
    TextStyleUtils::AddColor(201, 249, 87, 7);
  }

  /// Wrapping rich text of size 20, whose lines are 24 high.
  Weak<Text> AddText(std::string_view content, const Rect& area = {100, 100, 200, 100}) {
    const Weak<Text> text = Add<Text>("text", area);
    text->set_fontData(
        {.font = Font::Default(), .font_size = 20, .rich_text = true, .horizontal_overflow = HorizontalOverflow::Wrap});
    text->SetText(content);
    return text;
  }
  // Each call adds another text to the canvas and leaves it there, with the font and size of the
  // text under test.
  float WidthOf(std::string_view content) { return AddText(content)->preferredWidth(); }
  // Joins the laid-out lines with bars. A line's end index lies one past its last character, and
  // both indexes count in the displayed text, so tags show up in the result. An empty line appears
  // as two bars in a row.
  static std::string Lines(const Weak<Text>& text) {
    Array<std::string> lines;
    for (const MyLineInfo& line : text->LineLayout().AlignedLines()) {
      lines.push_back(ToUtf8(text->DisplayText().substr(line.char_start, line.char_end - line.char_start)));
    }
    return Join(lines, "|");
  }

  const Ref<Sprites> sprites = New<Sprites>();
};

// The limit is 3072 bytes. 3071 letters and an emoji of four bytes make 3075; a cut at 3072 would
// keep a quarter of the emoji, so the whole character goes and 3071 bytes are left.
TEST_F(Texts, CutsLongTextsBetweenCharactersAndRemembersItsFormat) {
  const Weak<Text> text = AddText(std::string(3073, 'a'));
  EXPECT_EQ(text->text().size(), 3072);
  text->SetText(std::string(3071, 'a') + "😀");
  EXPECT_EQ(text->text(), std::string(3071, 'a'));

  text->SetText("Hit {0}");
  text->SetTextByArgs("a");
  // A plain text set in between does not replace the format "Hit {0}", so the 7 still lands in it.
  text->SetText("x");
  text->SetTextByArgs(7);
  EXPECT_EQ(text->text(), "Hit 7");
  Step();
  // Setting the text that already stands must not cause a rebuild. The step before it clears the
  // dirty mark left by the earlier changes.
  text->SetText("Hit 7");
  EXPECT_FALSE(text->state()->IsGraphicDirty());
  // Clear drops the remembered format but not the text. "Hit 7" then serves as the format, and
  // having no placeholder it takes up nothing of the 8.
  text->Clear();
  text->SetTextByArgs(8);
  EXPECT_EQ(text->text(), "Hit 7");
}

TEST_F(Texts, ASizeIdAndAStyleIdTakeOverWhenARecordIsLoaded) {
  // Writes the text's object out as a tree, loads it and builds a second one from it. The ids are
  // assigned to the fields directly, so it is the built copy that shows their effect: Size24
  // replaces the stored 18, Custom keeps it.
  const auto loaded = [&](TextSizeId size_id) {
    const Weak<Text> text = AddText("a");
    text->set_font(nullptr);
    text->set_fontSize(18);
    text->sizeId = size_id;
    text->styleId_ = 201;
    const Ref<UITree> tree = UIHelper::Load(WriteUITree({{"m", text->sceneObject()}}));
    return UIHelper::Build(tree, "", canvas->GetComponent<UIState>())->GetComponent<Text>();
  };
  const Weak<Text> sized = loaded(TextSizeId::Size24);
  EXPECT_EQ(sized->fontSize(), 24);
  EXPECT_EQ(Color32(sized->color()), Color32(249, 87, 7));
  EXPECT_EQ(loaded(TextSizeId::Custom)->fontSize(), 18);
}

// A known colour name is replaced whatever its case, while unknown names and hexadecimal values
// stay as written. Markup without faces or links creates no rich text info.
TEST_F(Texts, StylesColourTheTextAndItsMarkup) {
  const Weak<Text> text = AddText("<color=RED1>a</color><color=common><color=red><color=pink9><color=#123456>");
  EXPECT_EQ(ToUtf8(text->DisplayText()),
            "<color=#f95707>a</color><color=common><color=red><color=pink9><color=#123456>");
  EXPECT_FALSE(text->richTextInfo());
  text->SetStyleId(201);
  // Style 0 leaves the colour of style 201 in place.
  text->SetStyleId(0);
  EXPECT_EQ(Color32(text->color()), Color32(249, 87, 7));
  // 25 * 1.5 is 37.5 and loses its fraction. The one-digit 9 and the malformed x5 are passed
  // through unscaled.
  EXPECT_EQ(TextStyleUtils::TranslateRichTextSize("<size=9><size=25><size=x5>", 1.5F), "<size=9><size=37><size=x5>");

  TextStyleUtils::SetFontAdjust(Font::Default()->name, true, 5);
  text->set_fontSize(98);
  text->set_fontStyle(FontStyle::Italic);
  // With an adjustment of 5, a size of 98 is generated as 100 and not as 103. The font's bold flag
  // joins the italic that the text asked for itself.
  EXPECT_EQ(text->GetGenerationSettings({}).font_size, 100);
  EXPECT_EQ(text->GetGenerationSettings({}).font_style, FontStyle::BoldAndItalic);
}

TEST_F(Texts, UnknownStylesAreWhiteAFontIsAdjustedOnceAndNumbersBecomeSpriteNames) {
  const Weak<Text> text = AddText("a");
  // Black first, so that the white seen after the unknown style must come from that style.
  text->set_color(Color::Black());
  text->SetStyleId(999);
  EXPECT_EQ(Color32(text->color()), Color32(255, 255, 255));
  EXPECT_EQ(TextStyleUtils::GetColorStr(999), "#ffffff");
  TextStyleUtils::SetFontAdjust("font_cn", true, 0);
  // A second adjustment for the same name is an error, even with other values.
  EXPECT_ANY_THROW(TextStyleUtils::SetFontAdjust("font_cn", false, 1));
  // The name is cut at the first dash or underscore, so "a-b_c" gives "a". In "_x" nothing stands
  // before the separator, and the name stays whole.
  for (const auto& [name, family] : {std::pair{"font_cn", "font"}, {"_x", "_x"}, {"abc", "abc"}, {"a-b_c", "a"}}) {
    EXPECT_EQ(TextStyleUtils::GetFontName(name), family);
  }

  StringListBuilder names(3);
  // Reuses one builder for all numbers, so entries of a longer number may stay behind in its
  // array. Reading up to Count keeps them out of the result.
  const auto appended = [&](bool has_plus, int number) {
    names.Reset();
    names.AppendNumber("n_{0}", has_plus, number);
    Array<std::string> appended;
    for (int i = 0; i < names.Count(); ++i) appended.push_back(names.GetString(i));
    return Join(appended, ",");
  };
  // Signs become percent escapes, %2b for plus and %2d for minus, and take an entry of their own:
  // +25 needs three, which fills this builder. Zero gets no plus even when one is asked for.
  EXPECT_EQ(appended(true, 25), "n_%2b,n_2,n_5");
  EXPECT_EQ(appended(true, 0), "n_0");
  EXPECT_EQ(appended(true, -3), "n_%2d,n_3");
  EXPECT_EQ(appended(false, 7), "n_7");
  // The array keeps "n_%2d" and "n_3" beyond the count; a null result is left out.
  names.AppendString("x");
  // Two entries are in use here, "n_7" and "x", and the null for the first leaves one. The result
  // holds pointers into the strings handed over, not copies, so the builder has to outlive it.
  const auto kept = [](const std::string& name) { return name == "n_7" ? nullptr : name.c_str(); };
  EXPECT_THAT(names.ConvertAll(kept), testing::ElementsAre(testing::StrEq("x")));
}

// A start after the styles were forgotten, as each client of a process is, names the colours again: else "blue1"
// stays a word in the markup, and a text that shares a hero grows by the tag.
TEST(TextStyleInit, NamesTheColoursAgainAfterTheStylesWereForgotten) {
  // Brings the process to where an earlier start would have left it; a fresh process alone would
  // not show whether the names can be given a second time.
  TextStyleInit::InitColorDefine();
  TextStyleUtils::ForgetAll();
  TextStyleInit::InitColorDefine();
  EXPECT_EQ(TextStyleUtils::TranslateRichTextColorId("<color=blue1>Oren</color>"), "<color=#478ce0>Oren</color>");
}

// Each tag is printed as type, value and place in the displayed text. In the first case "hi "
// takes 3 characters and <size=24> takes 9, so the face's M stands at 12; after it and the 7
// characters of </size> the text goes on at 20.
TEST(RichTextParser, FindsFacesAndLinks) {
  // Neighbouring faces share one size tag, and a face takes exactly three digits, so "#0020" is
  // face 002 and a 0. A link's end points at the last character shown before it, or at -1 if there
  // is none; its start points at the next one, which is 20 after two unreadable links of 10
  // characters each. A link with an empty id is plain text, but one without an id is a link.
  const struct {
    const char *text, *tags, *display;
  } cases[] = {
      {"hi #001 there", "Text hi @0,Face 001@12,Text  there@20", "hi <size=24>M</size> there"},
      {"#001#0020", "Face 001@9,Face 002@10,Text 0@18", "<size=24>MM</size>0"},
      {"<color=#123456>#12a#12", "Text <color=#123456>#12a#12@0", "<color=#123456>#12a#12"},
      {"中<link  id=a b>go</link>", "Text 中@0,LinkStart a b@1,Text go@1,LinkEnd @2", "中go"},
      {"</link><linkid=a><link id=><link>", "LinkEnd @-1,Text <linkid=a><link id=>@0,LinkStart @20",
       "<linkid=a><link id=>"},
  };
  for (const auto& [text, expected, display] : cases) {
    Array<TagInfo> tags = RichTextParser::ParseTagList(text);
    // Must run before the places are read: it fills them in, and they depend on the length of the
    // size tag it writes.
    EXPECT_EQ(ToUtf8(RichTextParser::GetDisplayText(tags, 24)), display);
    Array<std::string> found;
    for (const TagInfo& tag : tags) found.push_back(Format("{0}@{1}", tag, tag.disp_idx));
    EXPECT_EQ(Join(found, ","), expected);
  }
  Array<TagInfo> faces = RichTextParser::ParseTagList("#001#002");
  EXPECT_EQ(ToUtf8(RichTextParser::GetDisplayText(faces, 0)), "MM");
}

// A name put into a rich text as it stands: it starts no tag, link or face, and reads the same without its zero-width
// spaces. A player's line keeps its faces.
TEST(RichTextParser, AnEscapedTextStartsNoTagLinkOrFace) {
  // The colours have to be named first. Otherwise blue1 would stay untranslated even if the
  // escaping failed, and the check below would prove nothing.
  TextStyleInit::InitColorDefine();
  const std::string name = "</color><link id=gift>#001 Mal</link><color=blue1>";
  const std::string escaped = RichTextParser::Escape(name);
  const Array<TagInfo> tags = RichTextParser::ParseTagList(escaped);
  ASSERT_EQ(tags.size(), 1);
  EXPECT_EQ(tags[0].type, TagType::Text);
  EXPECT_FALSE(RichTextParser::HasFaceOrLinks(escaped));
  EXPECT_EQ(TextStyleUtils::TranslateRichTextColorId(escaped), escaped);
  EXPECT_EQ(Replace(escaped, "\u200B", ""), name);

  // EscapeTags puts a zero-width space behind each "<" but leaves face codes alone. The line
  // therefore parses into text, face 007 and the rest.
  Array<TagInfo> line = RichTextParser::ParseTagList(RichTextParser::EscapeTags("hi #007 <b>x</b>"));
  ASSERT_EQ(line.size(), 3);
  EXPECT_EQ(line[1].type, TagType::Face);
  EXPECT_EQ(line[2].value, " <\u200Bb>x<\u200B/b>");
}

// A break at a space keeps the space on the upper line. A line takes at least one character even
// at width 0, and tags need no room: <b> stays behind the emoji it follows, and </b> behind the c.
TEST_F(Texts, BreaksLinesByTheRulesOfTheLanguage) {
  const struct {
    const char* text;
    float width;
    bool by_space;
    const char* lines;
  } cases[] = {
      {"aaa bbb", WidthOf("aaa bb"), true, "aaa |bbb"},
      {"aaa bbb", WidthOf("aaa bb"), false, "aaa b|bb"},
      {"aaa bbb", WidthOf("aaa bbb"), true, "aaa bbb"},
      {"aaaaa\n\nb", WidthOf("aaa") + 1, true, "aaa|aa||b"},
      {"中文换行测试", WidthOf("中文换行") + 1, true, "中文换行|测试"},
      {"a😀<b>c</b>", 0, false, "a|😀<b>|c</b>"},
  };
  for (const auto& [content, width, by_space, lines] : cases) {
    // A static switch that later texts would see too, so it is set anew in each round and again by
    // the tests that rely on it.
    TextWrapper2::WrapBySpace = by_space;
    const Weak<Text> text = AddText(content, {0, 0, width, 100});
    EXPECT_EQ(Lines(text), lines);
    // Empty lines count towards the height. "aaa|aa||b" has four lines and is 96 high.
    EXPECT_EQ(text->preferredHeight(), 24 * Split(lines, '|').size()) << lines;
  }
}

TEST_F(Texts, WithoutWrappingNoLineBreaksAndWithoutAFontNothingIsLaidOut) {
  TextWrapper2::WrapBySpace = true;
  const Weak<Text> text = AddText("aaa bbb", {0, 0, WidthOf("aaa") + 1, 100});
  EXPECT_EQ(Lines(text), "aaa |bbb");
  // Assigned to the field directly; the layout asked for next must notice the new mode without a
  // step in between.
  text->horizontalOverflow_ = HorizontalOverflow::Overflow;
  EXPECT_EQ(Lines(text), "aaa bbb");

  text->set_font(nullptr);
  // Created before the calls that fail, so that their errors are collected here. Without a font
  // the measures are 0 and there are no lines, even though the text is not empty.
  const ExpectedErrors errors;
  EXPECT_EQ(text->preferredWidth(), 0);
  EXPECT_EQ(text->preferredHeight(), 0);
  EXPECT_TRUE(text->LineLayout().AlignedLines().empty());
  EXPECT_TRUE(errors.Has("Build, call Populate failed!"));
}

TEST_F(Texts, SpacesAndAlignsLinesAndFollowsItsRectangle) {
  const Weak<Text> text = AddText("a\nbbb");
  text->set_lineSpacing(1.5F);
  text->set_alignment(TextAnchor::LowerRight);
  // One line of 24 and one advance of 24 * 1.5 = 36 make 60.
  EXPECT_EQ(text->preferredHeight(), 60);
  EXPECT_EQ(text->preferredWidth(), WidthOf("bbb"));
  for (const float half : {50.0F, 80.0F}) {
    // The pivot is in the middle, so a side of 2 * half has its edges at -half and half. The block
    // of 60 rests on the lower edge: at half 50 its top is at 10, at half 80 it is at -20.
    text->rectTransform()->SetSize(Vector2(2 * half));
    const Array<MyLineInfo>& lines = text->LineLayout().AlignedLines();
    EXPECT_THAT(Vector2(lines[0].align_right(), lines[0].align_top), IsNear(half, 60 - half));
    EXPECT_THAT(Vector2(lines[1].align_right(), lines[1].align_bottom()), IsNear(half, -half));
  }
}

TEST_F(Texts, BestFitShrinksInStepsDownToTwelveAndGrowsBack) {
  const Weak<Text> text = AddText("a\nb");
  text->verticalOverflow_ = VerticalOverflow::Truncate;
  text->set_resizeTextForBestFit(true);
  // The width of 1 does no harm, since both lines hold a single character and cannot break
  // further. The step lets the text take in the new height before its font size is read.
  const auto size_in = [&](float height) {
    text->rectTransform()->SetSize(1, height);
    Step();
    return text->LineLayout().FontSizeUsed();
  };
  // While the static switch is off, the widget's own best fit setting has no effect and 20 stays,
  // however low the rectangle.
  EXPECT_EQ(size_in(10), 20);
  Text::EnableBestFit = true;
  EXPECT_EQ(size_in(36), 16);
  EXPECT_EQ(size_in(10), 12);
  // Fitting starts again from the size that was set, not from the 12 used last; otherwise a text
  // could not grow back.
  EXPECT_EQ(size_in(44), 20);
}

TEST_F(Texts, RedrawsWhenAnotherTextRebuildsTheFontsTexture) {
  const Weak<Text> text = AddText("a");
  Step();
  const Vector2 before = text->canvasRenderer().vertices()[0].uv;
  const int rebuilds = Font::RebuildCount();
  // Asks for a W one size larger in each round until the font has to rebuild its texture. That
  // moves glyphs around, and vertices made earlier then point to the wrong places.
  for (int size = 400; Font::RebuildCount() == rebuilds; ++size) Font::Default()->GetGlyph(U'W', size, {});
  Step();
  EXPECT_NE(text->canvasRenderer().vertices()[0].uv, before);
  // The first vertex carries the lower corner of the glyph's place, so it must match where the
  // font now keeps the "a" of size 20.
  EXPECT_EQ(text->canvasRenderer().vertices()[0].uv, Font::Default()->GetGlyph(U'a', 20, {}).uv.min());
}

/// Gives every text the default font, as the game's pool of fonts gives one font for a name.
class OneFontLoader final : public UILoader {
 private:
  Ref<Sprite> OnReadSprite(const std::string&, const std::string&) override {
    return New<Sprite>(ImageTexture::White());
  }
  Ref<Texture> OnReadTexture(const std::string&) override { return ImageTexture::White(); }
  // Gives the key back, so a text that passes through translation reads as it was written.
  std::string OnTranslateLang(std::string_view key) override { return std::string(key); }
  Ref<Font> OnReadFont(const std::string&) override { return Font::Default(); }
  Ref<AnimationClip> OnReadClip(const std::string&) override { return New<AnimationClip>(); }
};

// A label built again from its pool with its own text keeps its glyphs, unless the font's texture was rebuilt while
// it waited there.
TEST_F(Texts, APooledTextBuiltAgainTakesItsGlyphsFromTheFontsTextureAsItIsThen) {
  UIHelper::s_runtime_loader = New<OneFontLoader>();
  const Weak<Text> original = AddText("a");
  const Ref<UITree> tree = UIHelper::Load(WriteUITree({{"label", original->sceneObject()}}));
  // The tree already holds the record, and without the original the built label is the only one on
  // the canvas.
  original->sceneObject()->DestroyNow();
  // Builds the label from the tree, shows it and runs one frame so that its vertices exist. After
  // a Free, the same call takes the label from the pool.
  const auto build = [&] {
    const Weak<SceneObject> label = UIHelper::Build(tree, "", canvas->GetComponent<UIState>());
    label->SetActive(true);
    Step();
    return label->GetComponent<Text>();
  };
  Weak<Text> text = build();
  const Vector2 before = text->canvasRenderer().vertices()[0].uv;
  UIHelper::Free(text->sceneObject());
  text = build();
  EXPECT_EQ(text->canvasRenderer().vertices()[0].uv, before);

  // Freed before the texture is rebuilt, so the label is in the pool when that happens and has to
  // find out when it is built again.
  UIHelper::Free(text->sceneObject());
  const int rebuilds = Font::RebuildCount();
  for (int size = 400; Font::RebuildCount() == rebuilds; ++size) Font::Default()->GetGlyph(U'W', size, {});
  text = build();
  EXPECT_NE(text->canvasRenderer().vertices()[0].uv, before);
  EXPECT_EQ(text->canvasRenderer().vertices()[0].uv, Font::Default()->GetGlyph(U'a', 20, {}).uv.min());
}

// Face 999 has no sprite and keeps the width of its M. Face 001 is 24 high and twice as wide, so
// it takes 48. The rectangle runs from -100 to 100 and up to 50, so the face starts behind "Ma"
// and its lower edge is at 50 - 24 = 26.
TEST_F(Texts, FacesTakeTheirSpritesShapeAndGoWithTheText) {
  const Weak<Text> text = AddText("#999a#001b");
  Step();
  EXPECT_EQ(text->preferredWidth(), WidthOf("Mab") + 48);
  const Rect face = text->richTextInfo()->TagList()[2].vert_rc;
  EXPECT_EQ(face, (Rect{-100 + WidthOf("Ma"), 26, 48, 24}));
  EXPECT_EQ(text->canvasRenderer().vertices().size(), 8);
  EXPECT_NEAR(text->canvasRenderer().vertices()[4].position.x, face.xMax(), 3);
  EXPECT_EQ(text->GetComponentInChildren<RichTextRender>()->canvasRenderer().vertices().size(), 4);

  text->set_supportRichText(false);
  Step();
  // The faces are drawn by a child object, which goes away together with the rich text.
  EXPECT_EQ(text->sceneObject()->ChildCount(), 0);
}

TEST_F(Texts, FacesAreDrawnAgainEachFrameOnlyWhileAnimatedOrWhenTheTextMoves) {
  // Measures one frame by the sprites asked for in it: 0 means that the faces were not drawn
  // again.
  const auto asked_in_a_frame = [&] {
    const int before = sprites->sprites_asked;
    Step();
    return sprites->sprites_asked - before;
  };
  const Weak<Text> text = AddText("a#001");
  Step();
  EXPECT_EQ(asked_in_a_frame(), 0);
  const Weak<RichTextRender> render = text->GetComponentInChildren<RichTextRender>();
  render->rectTransform()->SetAnchoredPosition({5, 0});
  EXPECT_GT(asked_in_a_frame(), 0);
  EXPECT_EQ(asked_in_a_frame(), 0);

  // Set before the text changes, so that the new faces are animated from the start. The text has
  // to differ from the old one, because setting an equal text changes nothing. Two frames in a row
  // then show that the drawing goes on.
  sprites->animated = true;
  text->SetText("b#001");
  Step();
  EXPECT_GT(asked_in_a_frame(), 0);
  EXPECT_GT(asked_in_a_frame(), 0);
}

TEST_F(Texts, WithoutASpriteForTheFaceOrTheUnderlineTheRenderIsToldAndDrawsNothing) {
  sprites->has_underline = false;
  const ExpectedErrors errors;
  const Weak<Text> text = AddText("#999<link id=a>go</link>");
  Step();
  EXPECT_TRUE(errors.Has("GetMainTexture, failed! tag:, sp:"));
  // The child object exists but has no vertices, while the letters of the link are drawn as usual.
  EXPECT_TRUE(text->GetComponentInChildren<RichTextRender>()->canvasRenderer().vertices().empty());
  EXPECT_FALSE(text->canvasRenderer().vertices().empty());
}

TEST_F(Texts, LinksAreUnderlinedOnEachLineAndAnswerThePointer) {
  // Ten letters at four a line give rows of 4, 4 and 2. Link "two" covers the fourth to the ninth,
  // so it has one letter on the first row, four on the second and one on the third.
  const Weak<Text> text =
      AddText("<link id=one>a</link>aa<link id=two>aaaaaa</link><link id=open>a", {100, 100, WidthOf("aaaa") + 1, 100});
  // The faces' object then no longer sits at the text's origin.
  text->rectTransform()->SetPivot({0, 0});
  text->rectTransform()->SetAnchoredPosition({100, 100});
  Step();
  const float letter = WidthOf("a");
  EXPECT_THAT(
      text->richTextInfo()->TagList()[4].underlines,
      testing::ElementsAre(Rect{3 * letter, 76, letter, 2}, Rect{0, 52, 4 * letter, 2}, Rect{0, 28, letter, 2}));
  EXPECT_EQ(EventSystem::current->HitTest({105, 185}), text->sceneObject());

  const Ref<PointerEventData> pointer = New<PointerEventData>();
  pointer->position = {105, 168};
  EXPECT_EQ(text->TestHit(*pointer).value_or_default(), "one");
  pointer->position = {105, 145};
  EXPECT_EQ(text->TestHit(*pointer).value_or_default(), "two");
  EXPECT_EQ(text->TestHitValue(*pointer).value_or_default(), "a");
  pointer->position = {105, 900};
  EXPECT_FALSE(text->TestHit(*pointer));

  text->SetText("plain");
  Step();
  // A text without links does not catch the pointer, so the point that hit it before now finds
  // nothing.
  EXPECT_FALSE(EventSystem::current->HitTest({105, 185}));
  EXPECT_FALSE(text->TestHit(*pointer));
  EXPECT_FALSE(text->TestHitValue(*pointer));

  // A link without an id is underlined and found, but names nothing.
  text->SetText("<link>go</link>");
  Step();
  pointer->position = {105, 168};
  EXPECT_EQ(EventSystem::current->HitTest({105, 185}), text->sceneObject());
  // TestHit answers with the id and TestHitValue with the link's text, so the second still works
  // where the first has nothing to give.
  EXPECT_FALSE(text->TestHit(*pointer));
  EXPECT_EQ(text->TestHitValue(*pointer).value_or_default(), "go");
}

TEST_F(Texts, NumbersCountUpAndLandWhenCutShort) {
  const Weak<Text> text = AddText("200");
  const auto anim = text->AddComponent<TextValueUpAnim>();
  // Counts from 0 to 200; after half a second it is about halfway, with a tolerance for the length
  // of a frame. Disabling the component halfway writes the final number at once.
  RunFor(0.5);
  EXPECT_NEAR(Parse<int32_t>(text->text()), 100, 4);
  anim->set_enabled(false);
  EXPECT_EQ(text->text(), "200");

  const Ref<Task> task = New<Task>(false);
  task->Start(TweenUtils::ChangeTextNumber(text, 10, 20, "x", 1, false, nullptr));
  task->Update();
  RunFor(0.45);
  task->Update();
  EXPECT_EQ(text->text(), "x15");
  // Stopping the task halfway through 10 to 20 must still leave the end value, not the x15 shown
  // so far.
  task->Stop();
  EXPECT_EQ(text->text(), "x20");
}

TEST_F(Texts, BitmapTextsAndNumbersShowOneSpriteACharacter) {
  const auto list = Add<SpriteList>("art");
  const auto art = list->AddComponent<ArtText>();
  art->set_text("+5");
  Step();
  EXPECT_EQ(sprites->names.GetString(0) + sprites->names.GetString(1), "img_cz_%2bimg_cz_5");
  EXPECT_EQ(list->canvasRenderer().vertices().size(), 8);
  // An equal text fetches nothing new. Setting the format fetches again even if it is the same,
  // which makes it the way to force a refresh.
  art->set_text("+5");
  Step();
  EXPECT_EQ(sprites->fetches, 1);
  art->set_format(art->format());
  Step();
  EXPECT_EQ(sprites->fetches, 2);
  art->set_text("");
  Step();
  EXPECT_TRUE(list->canvasRenderer().vertices().empty());
  // A plus and four digits need five entries, one more than the 4 this builder was made with.
  EXPECT_THROW(sprites->names.AppendNumber("{0}", true, 1000), RangeError);

  const auto number = Add<ArtNumber>("number");
  number->digit_list.resize(10, Sprites::Sized(1, 1));
  number->sprite_negative = Sprites::Sized(1, 1);
  // Reads the number back from the names of the children. Inactive ones are skipped, because a
  // shorter number may leave items of a longer one behind: 305 needs 3 of the 11 that the first
  // value used.
  const auto shown = [&](int value) {
    number->set_value(value);
    std::string names;
    for (const auto child : number->sceneObject()->Children()) names += child->IsActiveSelf() ? child->name : "";
    return Replace(names, "item_", "");
  };
  // The magnitude of the smallest int does not fit into an int, so this fails if the number is
  // simply negated before its digits are taken.
  EXPECT_EQ(shown(std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_EQ(shown(305), "305");
  EXPECT_EQ(shown(0), "0");
}

class DrawnTexts : public Texts {
 protected:
  // Pixels can be counted only with a display, so these tests ask for an offscreen one.
  DrawnTexts() : Texts(HostOptions::Display::kOffscreen) {}
};

TEST_F(DrawnTexts, ShowEnglishAndChineseWithinTheirRectangles) {
  TextWrapper2::WrapBySpace = true;
  Add("back", {0, 0, 540, 960})->set_color(Color::Black());
  const char* const samples[] = {
      "The <b>quick</b> <i>brown</i> <color=red1>fox</color> jumps over the <size=30>lazy</size> dog #001 again",
      "勇者踏上了<color=red1>新的旅程</color>，消除宝石即可发动技能 #001 击败敌人。",
      "Read <link id=1>the rules of the arena, 竞技场规则</link> before you enter",
  };
  Array<Rect> areas;
  for (int i = 0; i < 9; ++i) {
    // Three columns 177 apart and three rows 220 apart leave gaps of 10 between boxes of 167 x
    // 210.
    const Rect& area = areas.emplace_back(10.0F + i % 3 * 177, 730.0F - i / 3 * 220, 167, 210);
    Add("box", area)->set_color({0.1F, 0.15F, 0.3F});
    // The sample moves on by one in each row, so each of the three appears once in every row and
    // column, and the nine boxes go through the nine alignments.
    AddText(samples[(i + i / 3) % 3], area)->set_alignment(static_cast<TextAnchor>(i));
  }
  const auto field = Add<InputField>("field", {10, 200, 300, 40});
  field->image()->set_color(Color::Gray());
  field->textComponent = AddText("", {15, 205, 290, 30});
  // Keeps the place on the canvas while the parent changes, since the text was laid out in canvas
  // coordinates.
  field->textComponent->sceneObject()->SetParent(field->sceneObject(), Keep::kWorld);
  field->set_text("Player 玩家");
  field->ActivateInputField();
  // Moves one end of the selection and leaves the other, so the characters between them are
  // marked. Text and focus have to be in place before.
  field->set_caretSelectPos(4);

  const Picture picture = CaptureFrame();
  SavePicture(picture, "texts");
  int inside = 0;
  for (const Rect& area : areas) {
    // Each box is widened by 4 on all sides for glyphs that reach slightly over the edge. The gaps
    // are 10, so the widened boxes do not overlap and no pixel counts twice.
    const int ink = CountPixels(picture, Rect::FromMinMax(area.min() - 4.0F, area.max() + 4.0F), Color::White());
    EXPECT_GT(ink, 500);
    inside += ink;
  }
  // Compares the white of the whole grid with the sum of the boxes; a single white pixel elsewhere
  // means that a text has left its rectangle. The input field ends at 240, below this area.
  EXPECT_EQ(CountPixels(picture, {0, 250, 540, 710}, Color::White()), inside);
  EXPECT_GT(CountPixels(picture, {10, 200, 300, 40}, {158, 187, 224}), 300) << "the selection";
  EXPECT_GT(CountPixels(picture, areas[0], {249, 87, 7}), 20);
}

}  // namespace
}  // namespace dravik
