/*
 * Checks graphics that draw a whole template as batched quads, and a list that gives each of its
 * elements one such graphic. A fill function gets an IUIRoot, changes parts of the template by
 * name, and the tests then read quads, materials and alpha from the CanvasRenderer. The quads are
 * looked at only after a Step that follows the fill. Bind hands cards to the list and steps;
 * ClickAt turns a press at a point into the string of events it caused.
 */
#include "tests/support/near.h"
#include "tests/support/widgets.h"
#include "ui/layout/grid_layout_group.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/light/light_list_anim.h"
#include "ui/widgets/light/light_ui_utils.h"

namespace dravik {
namespace {

using testing::ElementsAre;

// Each card makes a texture of its own, so the texture found in a material tells which card is
// drawn there.
struct Card : Object {
  Ref<Texture> picture = New<ImageTexture>(2, 2);
};

/// A grid of two columns with its top left corner at (0, 400). The template has a back, a picture, a button in its
/// lower left corner, and a mark for the selection.
class Light : public WidgetTest {
 protected:
  // The cell is inactive and serves as the template that the graphics draw. Its mark shows only
  // while the toggle is on, so a plain item has three quads and a selected one four.
  Light() {
    cell->SetActive(false);
    Add("back", {0, 0, 100, 100}, cell);
    Add<RawImage>("picture", {40, 40, 50, 50}, cell);
    Add<Button>("buy", {0, 0, 30, 30}, cell);
    cell->AddComponent<Toggle>()->graphic = Add("mark", {90, 90, 10, 10}, cell);
    list->AddComponent<GridLayoutGroup>();
    list->item_prefab = cell;
    for (int i = 0; i < 4; ++i) cards.push_back(New<Card>());
  }

  void Bind(const Array<Ref<Card>>& shown) const {
    list->UpdateItems(
        shown, [](IUIRoot& ui, const Ref<Card>& card) { LightUIUtils::SetRawImage(ui, "picture", card->picture); });
    Step();
  }
  /// The quads of each batch.
  static Array<int> Batches(const Weak<Graphic>& graphic) {
    Array<int> quads;
    const CanvasRenderer& renderer = graphic->canvasRenderer();
    // A quad is two triangles of three indices, so a submesh with 12 indices counts as 2.
    for (int i = 0; i < renderer.SubMeshCount(); ++i) quads.push_back(renderer.SubMesh(i).indices.size() / 6);
    return quads;
  }
  // The wait comes first because a click too soon after the last one is not reported. Events
  // gathered before the press are thrown away, so the string holds this click's alone.
  std::string ClickAt(Vector2 point) {
    RunFor(0.3);
    TakeEvents();
    PressAt(point);
    Release();
    return TakeEvents();
  }

  const Weak<SceneObject> cell = widget_stage::AddNode(nullptr, "cell", {0, 0, 100, 100});
  // With cells of 100 in two columns, item 0 covers x 0 to 100 and y 300 to 400, item 1 lies to
  // its right, and items 2 and 3 lie below them.
  const Weak<LightList> list = Add<LightList>("list", {0, 200, 200, 200});
  Array<Ref<Card>> cards;
};

TEST_F(Light, ElementsShareABatchByLayerAndTexture) {
  const auto graphic = Add<LightGraphic>("graphic");
  EXPECT_EQ(graphic->GetBestSize(0), 100);
  graphic->prefab = cell;
  // The fill is a plain function pointer, so the lambdas passed to draw must not capture anything.
  const auto draw = [&](void (*fill)(IUIRoot&)) {
    graphic->UpdateUI(fill);
    Step();
    return Batches(graphic);
  };
  // back and buy share the first batch although picture stands between them in the template;
  // picture has another texture and gets the second.
  EXPECT_THAT(draw([](IUIRoot& ui) { LightUIUtils::SetRawImage(ui, "picture", New<ImageTexture>(1, 1)); }),
              ElementsAre(2, 1));
  // Vertex 8 is the first of the third quad, the picture. Positions count from the centre of the
  // cell: 40 - 50 = -10 on both axes.
  EXPECT_THAT(graphic->canvasRenderer().vertices()[8].position, IsNear(-10, -10, 0));
  // Two of the three quads are switched off, which leaves a single batch of one.
  EXPECT_THAT(draw([](IUIRoot& ui) { ui.SetActives("back", 2, false); }), ElementsAre(1));
  // Find brings an element back after HideChildren. The two found here would share a batch, as
  // above, but the other render layer splits them.
  EXPECT_THAT(draw([](IUIRoot& ui) {
    ui.HideChildren();
    ui.Find("back");
    LightUIUtils::Find<Image>(ui, "cell/buy")->renderLayer = RenderLayer::Layer1;
  }),
              ElementsAre(1, 1));

  // A name that is not in the template is reported, not thrown to the caller, and that build draws
  // nothing.
  const ExpectedErrors errors;
  EXPECT_THAT(draw([](IUIRoot& ui) { LightUIUtils::SetText(ui, "nothing", 1); }), ElementsAre());
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(Light, ATemplateThatContainsItselfEndsAtTheDepthLimit) {
  const auto loop = Add("loop", {0, 0, 10, 10});
  loop->sceneObject()->SetActive(false);
  Add<LightGraphic>("inner", {1, 0, 10, 10}, loop->sceneObject());
  const auto graphic = Add<LightGraphic>("graphic");
  graphic->prefab = loop->sceneObject();
  // The fill has to pass itself on to the next level, and a lambda has no name to do that with.
  struct Nest {
    static void Fill(IUIRoot& ui, const Weak<SceneObject>& original) {
      const auto inner = LightUIUtils::Find<LightGraphic>(ui, "inner");
      inner->prefab = original;
      inner->UpdateUI(&Fill, original);
    }
  };
  graphic->UpdateUI(&Nest::Fill, loop->sceneObject());
  Step();
  // Every level adds one quad and sits 1 to the right of the one above. The first starts at -5, so
  // the nineteenth starts at -5 + 18 = 13.
  EXPECT_THAT(Batches(graphic), ElementsAre(19));
  EXPECT_THAT(graphic->canvasRenderer().vertices()[18 * 4].position, IsNear(13, -5, 0));
}

// A nested graphic whose filling fails is reported and left out; what the levels above collected is drawn, and the
// next build starts clean.
TEST_F(Light, ANestedGraphicThatFailsIsLeftOutAndTheRestIsDrawn) {
  const auto loop = Add("loop", {0, 0, 10, 10});
  loop->sceneObject()->SetActive(false);
  Add<LightGraphic>("inner", {1, 0, 10, 10}, loop->sceneObject());
  const auto graphic = Add<LightGraphic>("graphic");
  graphic->prefab = loop->sceneObject();
  using Args = std::pair<Weak<SceneObject>, bool>;
  const auto fill = [](IUIRoot& ui, const Args& args) {
    const auto& [original, fails] = args;
    const auto inner = LightUIUtils::Find<LightGraphic>(ui, "inner");
    inner->prefab = original;
    // The flag comes in as an argument, since this lambda captures nothing.
    inner->UpdateUI([](IUIRoot& nested, bool fails) {
      if (fails) throw UsageError("no picture for the badge");
      LightUIUtils::Find<LightGraphic>(nested, "inner")->prefab = nullptr;
    }, fails);
  };
  {
    const ExpectedErrors errors;
    // Args is spelled out because a braced list gives the compiler no type to deduce.
    graphic->UpdateUI<Args>(fill, {loop->sceneObject(), true});
    Step();
    EXPECT_TRUE(errors.Count() == 1 && errors.Has("no picture for the badge"));
  }
  EXPECT_THAT(Batches(graphic), ElementsAre(1));
  // The same graphic is built again without the failure: one quad for the outer level and one for
  // the nested level, whose own inner graphic has no prefab.
  graphic->UpdateUI<Args>(fill, {loop->sceneObject(), false});
  Step();
  EXPECT_THAT(Batches(graphic), ElementsAre(2));
}

TEST_F(Light, ItemsFollowTheirElementsAndKeepTheirOwnTextures) {
  cell->Find("picture")->GetComponent<RawImage>()->SetMaskTexture(New<ImageTexture>(1, 1));
  Bind(cards);
  const Weak<LightItem> second = list->GetItemByIndex(1);
  list->SelectItemByData(cards[1]);
  // cards[1] moves from index 1 to index 2 and cards[3] comes twice. The item that drew cards[1]
  // must still be the selected one, and the item left over must go.
  Bind({cards[3], cards[3], cards[1]});
  EXPECT_EQ(list->GetSelectedItem(), second);
  EXPECT_EQ(list->sceneObject()->Child(2)->name, "item 2");
  EXPECT_EQ(list->sceneObject()->ChildCount(), 3);
  // The selection adds the mark to back and buy, hence three quads, and the picture keeps its own
  // batch in spite of the mask texture.
  EXPECT_THAT(Batches(second), ElementsAre(3, 1));
  EXPECT_EQ(second->canvasRenderer().GetMaterial(1)->main_texture, cards[1]->picture);
  EXPECT_EQ(list->GetItemByIndex(0)->canvasRenderer().GetMaterial(1)->main_texture, cards[3]->picture);

  // Data of another type replaces the cards, so the selected card is gone and no index stays
  // selected.
  list->UpdateItems(Array{1}, [] {});
  EXPECT_EQ(list->GetSelectedIndex(), -1);
  EXPECT_FALSE(list->FindItemByData(1));
}

// Each picture is drawn through a copy of the material that holds it: the copy is shared while something draws the
// picture, and goes with it once nothing does, or every picture loaded again would stay for good.
TEST_F(Light, APictureThatNothingDrawsGoesWithItsMaterial) {
  const auto graphic = Add<LightGraphic>("graphic");
  const auto other = Add<LightGraphic>("other");
  const auto show = [](const Weak<LightGraphic>& shown, const Ref<Texture>& picture) {
    shown->UpdateUI([](IUIRoot& ui, const Ref<Texture>& texture) { LightUIUtils::SetRawImage(ui, "picture", texture); },
                    picture);
  };
  graphic->prefab = other->prefab = cell;
  Weak<Texture> first;
  Weak<Material> drawn_with;
  {
    // This reference ends with the block, so that afterwards only the graphics can keep the
    // texture alive.
    const Ref<Texture> picture = New<ImageTexture>(1, 1);
    first = picture;
    show(graphic, picture);
    show(other, picture);
    Step();
  }
  // Batch 0 holds back and buy; the picture's material is number 1.
  drawn_with = graphic->canvasRenderer().GetMaterial(1);
  ASSERT_TRUE(drawn_with);
  EXPECT_EQ(drawn_with->main_texture, first);
  EXPECT_EQ(other->canvasRenderer().GetMaterial(1), drawn_with);

  show(graphic, New<ImageTexture>(1, 1));
  Step();
  EXPECT_TRUE(first) << "the other graphic still draws it";
  show(other, New<ImageTexture>(1, 1));
  Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(drawn_with);
}

TEST_F(Light, ClicksSelectItemsOrPressTheirButtons) {
  Bind(cards);
  EXPECT_EQ(ClickAt({150, 350}), "list.PreChange list.Change item 1.Click");
  EXPECT_EQ(ClickAt({150, 350}), "item 1.Click");

  std::string clicked;
  bool refuses = true;
  // The handler sees every event before its outcome is settled: canceling PreChange keeps the
  // selection as it was.
  UIBehaviour::BordcastEvent.Add(Unowned([&](UIBehaviour&, std::string_view type, const Ref<UIEventData>& data) {
    if (type == UIEvent::Click) clicked = data->str1;
    if (type == UIEvent::PreChange) data->canceled = refuses;
  }));
  // The point is (10, 10) within item 0, inside the 30 by 30 button, so the click names the button
  // and leaves the selection alone.
  EXPECT_EQ(ClickAt({10, 310}), "item 0.Click");
  EXPECT_EQ(clicked, "buy");
  // A refused change gives no Change event, yet the click itself is still reported.
  EXPECT_EQ(ClickAt({50, 350}), "list.PreChange item 0.Click");
  EXPECT_EQ(list->GetSelectedIndex(), 1);

  // Off the button it is a click on the item, and so soon after the last one it is not reported.
  refuses = false;
  list->allowMultiSelect = true;
  // Pressed at x 28 on the button and released at x 32 beside it. ClickAt would wait first, so the
  // steps are done by hand here.
  PressAt({28, 310});
  MoveTo({32, 310});
  Release();
  EXPECT_EQ(TakeEvents(), "list.PreChange list.Change");
  EXPECT_EQ(list->GetSelectedItemCount(), 2);
}

TEST_F(Light, ASelectedItemClickedAgainGoesOffWhereAGroupAllowsIt) {
  Bind(cards);
  list->allowSwitchOff = true;
  EXPECT_EQ(ClickAt({150, 350}), "list.PreChange list.Change item 1.Click");
  EXPECT_EQ(ClickAt({150, 350}), "list.PreChange list.Change item 1.Click");
  EXPECT_EQ(list->GetSelectedIndex(), -1);

  // Without a prefab the best size is 100 on both axes, whatever the graphic's own size, here 50,
  // and nothing is drawn.
  const auto bare = Add<LightGraphic>("bare", {300, 0, 50, 50});
  Step();
  EXPECT_EQ(bare->GetBestSize(0), 100);
  EXPECT_EQ(bare->GetBestSize(1), 100);
  EXPECT_TRUE(bare->canvasRenderer().vertices().empty());
}

TEST_F(Light, AGridFliesInInDiagonalWaves) {
  Step();
  const auto anim = list->AddComponent<LightListAnim>();
  anim->DelayTime = 0.1F;
  anim->InitScale = 1;
  Bind(cards);
  const auto alpha = [&](int index) { return list->GetItemByIndex(index)->canvasRenderer().alpha(); };
  // An item's wave is its column plus its row: item 0 is in wave 0, items 1 and 2 in wave 1, item
  // 3 in wave 2. By now the second wave has begun and the third has not.
  Step(7);
  EXPECT_GT(alpha(0), alpha(1));
  EXPECT_GT(alpha(1), 0);
  EXPECT_EQ(alpha(1), alpha(2));
  EXPECT_EQ(alpha(3), 0);
  RunFor(0.4);
  EXPECT_EQ(alpha(3), 1);
}

}  // namespace
}  // namespace dravik
