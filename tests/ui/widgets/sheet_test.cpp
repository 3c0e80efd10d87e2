/*
 * Draws the widgets side by side on one offscreen sheet, saves the picture and checks by counting
 * pixels that each cell has something in it and that nothing spills out sideways. Cell hands out
 * the next place on the sheet and records its area under the caption; the Add functions fill the
 * cells, and the test walks the recorded areas once the frame is captured. The pictures come from
 * one small tile made in code, which Faces also serves to rich text and bitmap text. The managers
 * for those texts are static, so the fixture sets them before a text is made.
 */
#include "tests/support/list_stage.h"
#include "tests/support/pixels.h"
#include "tests/support/widgets.h"
#include "ui/layout/grid_layout_group.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/text/art/art_number.h"
#include "ui/text/art/art_text.h"
#include "ui/text/rich/rich_text_render.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/compound/view_stack.h"
#include "ui/widgets/controls/scrollbar.h"
#include "ui/widgets/controls/slider.h"
#include "ui/widgets/effects/border_effect.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/effects/vertex_effects.h"
#include "ui/widgets/image/curve_image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/image/sprite_list.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/light/light_ui_utils.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik {
namespace {

constexpr Color32 kPaper(30, 34, 48);
constexpr Color kSlate(0.25F, 0.3F, 0.45F);
constexpr Color kAmber(1, 0.7F, 0.2F);
constexpr int kColumns = 4;
constexpr Rect kWhole{0, 0, 120, 80};

/// 24 x 24: a frame of 6 pixels around four coloured quarters.
Ref<Sprite> Tile() {
  // Kept in a static, so the texture is made once and the sprites cut from it share it.
  static const Ref<Sprite> tile = [] {
    const Color32 quarters[] = {{220, 70, 70}, {70, 190, 90}, {70, 120, 230}, {240, 240, 240}};
    Picture picture(24, 24, kAmber);
    for (int y = 6; y < 18; ++y) {
      // Whole-number division splits the inner 12 pixels in half: x and y from 6 to 11 give 0,
      // from 12 to 17 give 1. The pixel at (12, 6) takes colour 1, and (6, 12) takes colour 2.
      for (int x = 6; x < 18; ++x) picture.At(x, y) = quarters[y / 12 * 2 + x / 12];
    }
    // The border of 6 matches the amber frame, so the sliced types stretch the coloured middle
    // apart from the frame.
    return New<Sprite>(New<ImageTexture>(picture), Rect{0, 0, 24, 24}, Vector4(6));
  }();
  return tile;
}

/// One of the tile's four quarters, 6 x 6.
Ref<Sprite> Quarter(int index) {
  // Bit 0 of the index picks the column and bit 1 the row, so indices repeat after four. The
  // characters '0' to '3' have the codes 48 to 51 and land on quarters 0 to 3 without any
  // subtraction.
  return New<Sprite>(Tile()->texture, Rect{6.0F + 6 * (index % 2), 6.0F + 6 * (index / 2 % 2), 6, 6});
}

/// Faces are tiles, and a bitmap character is the quarter that its code names.
struct Faces final : Object, IRichTextManager, IArtTextManager {
  Ref<Sprite> GetSprite(int face_id, float time_start) override { return Tile(); }
  // Two pixels square from inside the tile's frame, so an underline is plain amber however far it
  // is stretched.
  Ref<Sprite> GetUnderLineSprite(bool has_anim) override { return New<Sprite>(Tile()->texture, Rect{1, 1, 2, 2}); }
  bool HasAnim(int face_id) const override { return false; }
  SharedArray<Ref<Sprite>> GetSpriteList(std::string_view format, std::string_view text) override {
    Array<Ref<Sprite>> sprites;
    for (const char character : text) sprites.push_back(Quarter(character));
    return sprites;
  }
};

/// Every kind of widget in a captioned cell of its own.
class Sheet : public WidgetTest {
 protected:
  Sheet() : WidgetTest(HostOptions::Display::kOffscreen) {
    // Members are set up before the constructor's body runs, so faces already holds its object
    // here.
    RichTextRender::manager = faces;
    ArtText::manager = faces;
    TextWrapper2::WrapBySpace = true;
    // The paper is added first and lies behind the cells. Its colour is the one that the test
    // counts as empty.
    Add("paper", {0, 0, 540, 960})->set_color(kPaper.ToColor());
  }

  Weak<SceneObject> Cell(const std::string& caption) {
    const int index = cells.size();
    // The index counts the cells handed out so far. Cell 5 falls in column 1 of row 1, at x = 10 +
    // 133 = 143 and y = 872 - 106 = 766. Nine rows of four fit on the sheet; a tenth would begin
    // below 0.
    const Rect area{10.0F + 133 * (index % kColumns), 872.0F - 106 * (index / kColumns), kWhole.width, kWhole.height};
    // The caption is the key of the area, so two cells must not share one.
    cells.Add(caption, area);
    // The caption stands below the recorded area, so its own pixels cannot make an empty cell
    // pass.
    Label(canvas, caption, {area.x, area.y - 20, area.width, 18}, 12)->set_color(Color::Gray());
    return widget_stage::AddNode(canvas, caption, area);
  }
  Weak<Text> Label(const Weak<SceneObject>& parent, std::string_view content, const Rect& area = kWhole,
                   int size = 18) {
    const Weak<Text> text = Add<Text>("label", area, parent);
    text->set_fontData({.font = Font::Default(),
                        .font_size = size,
                        .alignment = TextAnchor::MiddleCenter,
                        .rich_text = true,
                        .horizontal_overflow = HorizontalOverflow::Wrap});
    text->SetText(content);
    return text;
  }
  template <class T = Image>
  Weak<T> Box(const Weak<SceneObject>& parent, const Rect& area, Color color = kSlate, std::string_view name = "box") {
    const Weak<T> widget = Add<T>(name, area, parent);
    // T may be a control and not an image, but its node must then carry an Image as well, since
    // that is what gets the colour. The word template is needed because the type of widget depends
    // on T.
    widget->template GetComponent<Image>()->set_color(color);
    return widget;
  }
  Weak<Image> AddTile(const std::string& caption, ImageDrawType type = ImageDrawType::Simple) {
    const Weak<Image> image = Add("image", kWhole, Cell(caption));
    image->set_sprite(Tile());
    image->set_type(type);
    image->set_fillCenter(true);
    return image;
  }

  void AddImages() {
    for (const ImageDrawType type :
         {ImageDrawType::Simple, ImageDrawType::Sliced, ImageDrawType::Tiled, ImageDrawType::Sliced25}) {
      AddTile(ToText(type), type);
    }
    for (const FillMethod method :
         {FillMethod::Horizontal, FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
      // The caption comes from the fill method, as the draw type is the same for these four and
      // would give them one name.
      const Weak<Image> image = AddTile(ToText(method), ImageDrawType::Filled);
      image->set_fillMethod(method);
      image->set_fillAmount(0.7F);
    }
    AddTile("Gray")->set_show_type(GraphicShowType::Gray);
    AddTile("ClipSlider")->AddComponent<ClipSlider>();
    Add<FadeRawImage>("raw", kWhole, Cell("FadeRawImage"))->set_texture(Tile()->texture);
    Add<BorderEffect>("border", {10, 10, 100, 60}, Cell("BorderEffect"))->texture = Tile()->texture;
    Add<CurveImage>("curve", kWhole, Cell("CurveImage"))->sprite_ = Tile();
    Add<SpriteList>("row", kWhole, Cell("SpriteList"))->SetSpriteList(Array(4, Tile()));

    // Twice the cell's size, cut to it.
    const Weak<SceneObject> masked = Cell("RectMask2D");
    // The image reaches 60 past the cell on the left and right, well into the strip that must stay
    // empty, so the test fails if the mask does not cut.
    masked->AddComponent<RectMask2D>();
    Add("image", {-60, -40, 240, 160}, masked)->set_sprite(Tile());
  }

  void AddTexts() {
    Label(Cell("English"), "The quick brown fox");
    Label(Cell("Chinese"), "消除三颗宝石，发动英雄的技能。");
    Label(Cell("Rich text"), "<b>Bold</b> <i>斜体</i> <color=#ff8040>colour</color>");
    // The face code and the link make the rich text ask Faces for a sprite and for an underline.
    Label(Cell("Face and link"), "Hi #001 <link id=7>加入</link>");
    Label(Cell("Outline"), "Win 胜利", kWhole, 24)->AddComponent<Outline>()->effectColor_ = Color::Red();
    Label(Cell("Shadow"), "Win 胜利", kWhole, 24)->AddComponent<Shadow>()->effectColor_ = kAmber;
    Label(Cell("Glow"), "Win 胜利", kWhole, 24)->AddComponent<Glow>()->effectColor_ = kAmber;
    Label(Cell("Gradient"), "Win 胜利", kWhole, 24)->AddComponent<Gradient>()->EndColor_ = Color::Green();

    const auto bitmap = Add<SpriteList>("bitmap", {10, 25, 100, 30}, Cell("ArtText"));
    bitmap->gap = 2;
    bitmap->size_rate = 4;
    bitmap->AddComponent<ArtText>()->set_text("0123");
    const auto number = widget_stage::AddNode(Cell("ArtNumber"), "number", {0, 25, 120, 30})->AddComponent<ArtNumber>();
    const auto digits = number->AddComponent<HorizontalLayoutGroup>();
    digits->set_childAlignment(TextAnchor::MiddleCenter);
    digits->set_spacing(2);
    // The places of a template's digits.
    for (int place = 0; place < 5; ++place) Add("place", {0, 0, 20, 24}, number->sceneObject());
    // Quarters repeat after four, so the digits 0, 4 and 8 look alike. The sheet shows that digits
    // are drawn, not which ones.
    for (int digit = 0; digit < 10; ++digit) number->digit_list.push_back(Quarter(digit));
    number->sprite_negative = Quarter(3);
    number->set_value(-2024);
  }

  Weak<InputField> Field(const Weak<SceneObject>& parent, const Rect& area) {
    const auto field = Box<InputField>(parent, area);
    field->textComponent = Label(field->sceneObject(), "", {0, 0, area.width, area.height});
    return field;
  }
  Weak<Button> Key(const Weak<SceneObject>& parent, std::string_view caption, const Rect& area) {
    const auto button = Box<Button>(parent, area, {0.2F, 0.55F, 0.3F});
    Label(button->sceneObject(), caption, {0, 0, area.width, area.height});
    return button;
  }

  void AddControls() {
    Key(Cell("Button"), "OK 确定", {0, 20, 120, 40});
    Field(Cell("InputField"), {0, 20, 120, 40})->set_text("Name 名字");

    const auto slider = Box<Slider>(Cell("Slider"), {0, 30, 120, 20});
    slider->set_fillRect(Box(slider->sceneObject(), {}, kAmber)->rectTransform());
    slider->set_value(0.6F);
    const auto bar = Box<Scrollbar>(Cell("Scrollbar"), {0, 30, 120, 20});
    bar->set_handleRect(Box(bar->sceneObject(), {}, kAmber)->rectTransform());
    bar->set_value(0.3F);

    const Weak<SceneObject> spinner = Cell("NumberInput");
    const auto number = spinner->AddComponent<NumberInput>();
    // The buttons and the field are connected before the value is set, so the field is there to
    // show it. Their widths and gaps fill the cell: 30 + 4 + 52 + 4 + 30 = 120.
    number->btnDec = Key(spinner, "-", {0, 25, 30, 30});
    number->input = Field(spinner, {34, 25, 52, 30});
    number->btnAdd = Key(spinner, "+", {90, 25, 30, 30});
    number->set_value(100);

    const Weak<SceneObject> tabs = Cell("Toggle, ViewStack");
    const auto group = tabs->AddComponent<ToggleGroup>();
    const auto stack = Box<ViewStack>(tabs, {0, 0, 120, 56});
    stack->set_toggleGroup(group);
    for (const int i : {0, 1}) {
      const auto tab = Box<Toggle>(tabs, {62.0F * i, 60, 58, 20}, kSlate, ToText(i));
      tab->graphic = Box(tab->sceneObject(), {0, 0, 58, 20}, kAmber);
      tab->set_group(group);
      // The page takes the same name as its tab, "0" or "1", in place of "label". Tab and page
      // have no other link here.
      Label(stack->sceneObject(), Format("Page {0}", i + 1), {0, 0, 120, 56})->sceneObject()->name = ToText(i);
    }
    // Selected last, when both tabs and both pages exist.
    group->SelectItemByIndex(1);
  }

  void AddLists() {
    for (const bool horizontal : {false, true}) {
      const auto list = widget_stage::BuildList(Cell(horizontal ? "Static list" : "Dynamic list"),
                                                {.dynamic = !horizontal, .horizontal = horizontal, .area = kWhole});
      list->GetComponentInParent<Image>()->set_color(kSlate);
      // The list can call this again in later frames as items come into view, so it captures the
      // fixture, which outlives those frames, and no local variable.
      list->UpdateItems(widget_stage::Numbers(20), Unowned([this](const Weak<SceneObject>& item, int number) {
        item->GetComponent<Image>()->set_color({0.2F, 0.55F, 0.3F});
        Label(item, ToText(number), {0, 0, 40, 40});
      }));
      list->MoveToLast(false);
    }

    const auto slot = Box<Toggle>(canvas, {0, 0, 38, 38}, kSlate, "slot");
    // The slot is a template: switched off, it is not drawn itself at the corner of the canvas.
    slot->sceneObject()->SetActive(false);
    slot->graphic = Box(slot->sceneObject(), {0, 0, 38, 5}, kAmber);
    Label(slot->sceneObject(), "", {0, 0, 38, 38})->AddComponent<Outline>();
    const auto bag = Cell("LightList")->AddComponent<LightList>();
    const auto grid = bag->AddComponent<GridLayoutGroup>();
    grid->set_cellSize({38, 38});
    grid->set_spacing({2, 2});
    bag->item_prefab = slot->sceneObject();
    // The name "label" is the one that Label gives its node, and renaming it there would leave the
    // slots without their signs. Six slots fill the cell as three columns and two rows, 3 * 38 + 2
    // * 2 = 118 wide and 2 * 38 + 2 = 78 high.
    bag->UpdateItems(Array<std::string>{"火", "水", "木", "A", "B", "C"},
                     [](IUIRoot& ui, const std::string& sign) { LightUIUtils::SetText(ui, "label", sign); });
    bag->SelectItemByIndex(1);
  }

  const Ref<Faces> faces = New<Faces>();
  OrderedMap<std::string, Rect> cells;
};

TEST_F(Sheet, EveryWidgetDrawsWithinItsCell) {
  AddImages();
  AddTexts();
  AddControls();
  AddLists();
  // Layout and lists do their work as frames pass, so several go by before the picture is taken.
  Step(8);
  const Picture picture = CaptureFrame();
  // Saved before the checks, so the picture is there to look at when one of them fails.
  SavePicture(picture, "widget_sheet");

  for (const auto& [caption, area] : cells) {
    // The cell's area less its paper pixels is what was drawn; of 120 * 80 = 9600 pixels, more
    // than 200 must differ.
    EXPECT_GT(area.width * area.height - CountPixels(picture, area, kPaper), 200) << caption;
    // Cells stand 13 apart. The strip covers 6 of these, beginning 3 after the cell, and must be
    // paper throughout. In the last column it ends at 538, still on the sheet of 540.
    const Rect gutter{area.xMax() + 3, area.y, 6, area.height};
    EXPECT_EQ(CountPixels(picture, gutter, kPaper), gutter.width * gutter.height) << caption;
  }
  // One slot of six is selected, so exactly one amber bar of 38 x 5 may show. A second selected
  // slot would double the count.
  EXPECT_EQ(CountPixels(picture, cells["LightList"], kAmber), 38 * 5);
  EXPECT_GT(CountPixels(picture, cells["LightList"], Color::White(), 60), 50);
}

}  // namespace
}  // namespace dravik
