/*
 * Exercises UI trees from their bytes to live nodes and back: loading, building, writing, and
 * returning nodes to the pools. Small files are put together from hex text, so a test can compare
 * the records written for a node with those it was built from. Larger samples are made from real
 * widgets through the writer. Building draws nodes from pools kept per list of component ids, and
 * freeing returns them, so several tests check that no state, memory or count is left behind.
 * Damaged input must end in an exception or a reported error, without leaving nodes in use.
 */
#include "core/task/task.h"
#include "platform/animation/clip_player.h"
#include "platform/host/device.h"
#include "tests/support/allocations.h"
#include "tests/support/widgets.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/framework/tree/ui_tree_writer.h"
#include "ui/widgets/controls/button_scale.h"
#include "ui/widgets/controls/slider.h"
#include "ui/widgets/controls/toggle_anims.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/effects/vertex_effects.h"
#include "ui/widgets/events/ui_event_listener.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using widget_stage::Named;

// Floats are stored low byte first: 1.0 is 0x3f800000, which gives the bytes 00 00 80 3f.
const std::string kOne = "0000803f";
const std::string kHalf = "0000003f";
const std::string kZero = "00000000";
// Ten floats, 40 bytes: three zeros, three ones for the scale, and 0, 0, 0, 1, the identity
// rotation.
const std::string kPlainTransform = kZero + kZero + kZero + kOne + kOne + kOne + kZero + kZero + kZero + kOne;
const std::string kPlainState = "00 00 00 00";

/// A file of one node named "n", whose tables list the strings "n", "s" and "$key", atlas "a" and texture "t".
Bytes OneNodeFile(std::string_view key, const Bytes& records) {
  BinaryWriter file;
  // The header is 4 + 2 + 4 * 2 + 4 = 18 bytes long, and its last field, 0x12, is that same 18:
  // the offset at which the records start. Changing the header's length means changing this number
  // too.
  file.WriteBytes(Hex("00000000  0100  0000 0000 0000 0000 12000000"));
  file.WriteBytes(records);
  const int table_offset = file.Position();
  // The leading 74 is the sign that loading checks. After the count of 3, each string has a length
  // byte before its text, so 016e is "n" and 04246b6579 is "$key".
  file.WriteBytes(Hex("74 0700  03000000 016e 0173 04246b6579  01000000"));
  file.Write(key);
  file.WriteBytes(
      Hex("01000000 0100  01000000 0161  01000000 0174  00000000 00000000 00000000  01000000 016d  01000000 04000000"));
  // Where the tables start depends on the length of the records, so the four zero bytes at the
  // front are filled in last.
  file.SetPosition(0);
  file.Write<uint32_t>(table_offset);
  return file.GetBytes();
}

class Trees : public WidgetTest {
 protected:
  Weak<SceneObject> Build(const Ref<UITree>& tree, std::string_view name = "") {
    return UIHelper::Build(tree, name, canvas->GetComponent<UIState>());
  }
  Weak<SceneObject> BuildNode(std::string_view ids, const std::string& records) {
    return Build(UIHelper::Load(OneNodeFile(ids, Hex(records))));
  }
  static Bytes RecordsOf(const Weak<SceneObject>& node) {
    // Writes the node as a tree of its own and cuts out the bytes from its first record up to the
    // node list, which follows the records. If the node has children, their records are included.
    const Ref<UITree> tree = UIHelper::Load(WriteUITree({{"m", node}}));
    return {tree->bytes().begin() + tree->LoadNodeArr(0)[0].data_offset,
            tree->bytes().begin() + tree->sub_offset_arr[0]};
  }

  /// A screen of a button and a toggle group, with a toggle as the template "item".
  Bytes SampleFile() {
    const auto root = widget_stage::AddNode(nullptr, "root", {0, 0, 300, 300});
    const auto button = Add<Button>("ok", {10, 20, 100, 50}, root);
    const auto group = Add<ToggleGroup>("list", {0, 100, 300, 200}, root);
    // The item is a child of the group here, but it is also written as a tree of its own, and the
    // built screen does not contain it. That leaves four nodes for the screen and one for the
    // item, which the pool counts below rely on.
    const auto item = Add<Toggle>("item", {0, 0, 50, 50}, group->sceneObject());
    item->set_group(group);
    const auto icon = Add("icon", {0, 0, 10, 10}, button->sceneObject());
    icon->set_sprite(Named(New<Sprite>(), "common/star"));
    icon->sceneObject()->SetActive(false);
    button->set_targetGraphic(icon);
    root->AddComponent<ClipPlayer>()->default_clip = Named(New<AnimationClip>(), "open");
    // Runs once the returned bytes have been made, so the sample's own nodes are gone before a
    // test builds from the file.
    const ScopeExit destroy([&] { root->DestroyNow(); });
    return WriteUITree({{"screen", root}, {"item", item->sceneObject()}});
  }
};

// Each case makes a round trip: a node is built from the bytes, must be written as exactly the
// same bytes, and must show the listed values in its fields. The byte comparison catches a field
// that is skipped or read in the wrong width, and the field comparison catches two fields that are
// swapped in both directions.
TEST_F(Trees, EveryRecordIsReadAndWrittenAsTheseBytes) {
  const std::string color = kOne + kHalf + kZero + kOne;
  // The first byte enables the component. After the colour come show_type, 2, and renderLayer, 3.
  const std::string graphic = "01" + color + "02 03";
  const std::string rect = kZero + kHalf + kHalf + kOne;
  const std::string group = "01 01000000 02000000 03000000 04000000 07 02";
  // Transition 2 stores no colour, so interactable, 00, follows at once. Further on, 03612f73 is a
  // length of 3 and the text "a/s", which is read as pressedSpriteId.
  const std::string selectable = "01 02 00 00000000 02000000 00000000 00 03612f73 00 00000000";
  const struct {
    int id;
    // Numbers wider than a byte are stored low byte first: in case 18, 6500 is 0x0065 = 101 and
    // 2d01 is 0x012d = 301.
    std::string record;
    Value fields;
  } cases[] = {
      {12, graphic + "02000000 03 01 02" + kHalf + "00 03000000 01",
       Value::TableOf({{"show_type", 2},
                       {"renderLayer", 3},
                       {"type", 3},
                       {"fillCenter", true},
                       {"fillMethod", 2},
                       {"fillAmount", 0.5F},
                       {"fillClockwise", false},
                       {"fillOrigin", 3},
                       {"raycastType", 1}})},
      {13, graphic},
      {14, graphic + "00 0100 0000 01" + rect + "02", Value::TableOf({{"imageType", 1}, {"raycastType", 2}})},
      {55, graphic + "01 02" + rect + "00" + rect, Value::TableOf({{"loadType", 1}, {"imageType", 2}})},
      {44, graphic + "0100" + kHalf, Value::TableOf({{"width", 0.5F}})},
      {54, "00 01000000 02000000 03000000" + kOne + kHalf,
       Value::TableOf({{"horz_count", 1}, {"vert_count", 2}, {"frame_count", 3}, {"hide_time", 0.5F}})},
      {22, "01" + color + kOne + kHalf + "00", Value::TableOf({{"useGraphicAlpha", false}})},
      {23, "01" + color + kOne + kHalf + "01 07", Value::TableOf({{"effectIteration", 7}})},
      {24, "01" + color + color},
      {64, "01" + kOne + kHalf, Value::TableOf({{"CellHeight", 0.5F}})},
      {20, "01" + kHalf + kOne, Value::TableOf({{"left", 0.5F}})},
      {61, "01 07000000", Value::TableOf({{"half_circle_sec", 7}})},
      {17, selectable, Value::TableOf({{"transition", 2}, {"interactable", false}, {"pressedSpriteId", "a/s"}})},
      {17, "01 01" + color + "01 00000000 00000000 00000000 00 00 00 00000000"},
      {33, "01 66", Value::TableOf({{"scaleStyle", 102}})},
      {18, selectable + "00000000 00000000 00000000 00 01 01 6500 2d01 01 00000000",
       Value::TableOf({{"isOn", true}, {"textStyleNormal", 101}, {"textStyleSelected", 301}})},
      {19, "01 00 01 00 01 02",
       Value::TableOf({{"allowSwitchOff", true}, {"allowMultiSelect", false}, {"saveMode", 2}})},
      {47, "01 00000000 00000000 00000000"},
      {46, selectable + "00000000 00000000 03" + kZero + kOne + "00" + kHalf,
       Value::TableOf({{"direction", 3}, {"maxValue", 1.0F}, {"value", 0.5F}})},
      {15, graphic + "0000 12 02 01 0b 1e 05 01 00 00" + kHalf + "0000 00 18 0200",
       Value::TableOf({{"fontSize", 18},
                       {"fontStyle", 2},
                       {"resizeTextMinSize", 11},
                       {"alignment", 5},
                       {"faceSize", 24},
                       {"text", "s"}})},
      {15, "01" + kOne + kOne + kOne + kOne + "00 00  0000 18 00 00 00 00 01 00" + kOne + "c900 18 00 0200",
       Value::TableOf({{"horizontalOverflow", 1}, {"verticalOverflow", 0}, {"styleId", 201}, {"sizeId", 24}})},
      {16, selectable + "00000000 00000000 08 02 04 00 06000000",
       Value::TableOf({{"contentType", 8}, {"characterValidation", 1}, {"characterLimit", 6}})},
      {26, "01 00000000 00 01 02" + kHalf + "00" + kOne + kHalf + "03 01",
       Value::TableOf({{"horizontal", false}, {"movementType", 2}, {"decelerationRate", 1.0F}, {"itemSnapType", 3}})},
      {35, "01 00000000 03 00000000 00000000", Value::TableOf({{"dir", 3}})},
      {62, "01" + kHalf, Value::TableOf({{"DelayTime", 0.5F}})},
      {34, "01"},
      {58, graphic + "0000 02", Value::TableOf({{"raycastType", 2}})},
      {59, "01 0000 01 00", Value::TableOf({{"allowSwitchOff", true}})},
      {63, "01" + kHalf + kOne + kZero + kHalf + "05000000 06000000",
       Value::TableOf({{"Duration", 1.0F}, {"EndPos", 6}})},
      {38, "01 00000000 00000000 00000000 03 04 05000000 06000000",
       Value::TableOf({{"RepeatStep", 4}, {"MinValue", 5}})},
      {40, graphic + "02000000 01000000 02000000 03000000 04000000 01 02000000" + kOne + kHalf,
       Value::TableOf({{"gap", 0.5F}})},
      {27, "01 00 00000000 01000000 0161", Value::TableOf({{"toggleTransition", 0}})},
      {60, "01 0161 0162", Value::TableOf({{"format", "a"}, {"text", "b"}})},
      {29, "01" + kOne + kZero + kZero + kHalf + kZero + kOne + kHalf + kZero,
       Value::TableOf({{"minWidth", 1.0F}, {"maxHeight", 0.5F}, {"preferredHeight", 1.0F}, {"flexibleWidth", 0.5F}})},
      {30, group + kHalf + "03", Value::TableOf({{"childAlignment", 7}, {"spacing", 0.5F}, {"childExpandMode", 3}})},
      {50, group + kHalf + "03" + kOne + "01", Value::TableOf({{"elasticity", 1.0F}, {"sort_by_scale", true}})},
      {32, group + "03 01" + kOne + kOne + kHalf + kZero + "02 05000000",
       Value::TableOf({{"startCorner", 3}, {"startAxis", 1}, {"constraint", 2}, {"constraintCount", 5}})},
      {51, "01 00000000 01000000 02000000 08000000" + kOne + kHalf + "00000000" + kHalf + kOne},
      {65, "01 00000000 00000000 01 00 01", Value::TableOf({{"lookAtCenter", true}, {"controlHorz", false}})},
      {52, "01 03" + kHalf, Value::TableOf({{"aspectMode", 3}, {"aspectRatio", 0.5F}})},
      {53, "01 00000000 00 01", Value::TableOf({{"AlignPos", false}, {"AlignSize", true}})},
      {28, "01"},
      {36, "00"},
      {39, ""},
      {42, "01"},
      {56, "01"},
      {57, "01"}};
  for (const auto& [id, record, fields] : cases) {
    SCOPED_TRACE(id);
    const std::string records = kPlainTransform + "01 06 02 00" + record;
    // The records must stand in the order of the ids in the key, so the component under test comes
    // last, both in the bytes and among the node's components.
    const auto node = BuildNode(Format("2|5|11|{0}", id), records);
    ASSERT_TRUE(node);
    EXPECT_EQ(RecordsOf(node), Hex(records));
    const Component& widget = *node->Components().back();
    for (const auto& [name, value] : fields.AsTable())
      EXPECT_EQ(widget.Type().FindField(name)->Get(widget), value) << name;
  }
}

// Of a control's colours the file holds only the pressed one, and only for a tint: the others keep their defaults.
TEST_F(Trees, AControlsRecordHoldsOnlyThePressedColourOfATint) {
  const std::string rest = "01 00000000 00000000 00000000 00 00 00 00000000";
  // The look is the enabled byte, the transition and, for a tint alone, four floats of colour.
  // Leaving the colour out of a tint, or adding it to another transition, would shift everything
  // read after it.
  const auto control = [&](const std::string& look) {
    const std::string graphic = "01" + kOne + kOne + kOne + kOne + "02 03";
    return BuildNode("2|5|11|13|17", kPlainTransform + "01 06 02 00" + graphic + look + rest)->GetComponent<Button>();
  };
  const Color grey = Color32(200, 200, 200).ToColor();
  const auto tinted = control("01 01" + kOne + kHalf + kZero + kOne);
  EXPECT_EQ(tinted->pressedColor, Color(1, 0.5F, 0, 1));
  EXPECT_EQ(tinted->highlightedColor, Color32(245, 245, 245).ToColor());
  EXPECT_EQ(tinted->disabledColor, grey);
  const auto swapped = control("01 02");
  EXPECT_EQ(swapped->transition(), Transition::SpriteSwap);
  // This record has no colour in it, so the pressed colour is still the default grey of 200.
  EXPECT_EQ(swapped->pressedColor, grey);
  ASSERT_TRUE(swapped->targetGraphic());
  EXPECT_EQ(swapped->targetGraphic(), swapped->GetComponent<Graphic>());
}

TEST_F(Trees, AListsRecordDescribesItsFirstChild) {
  const std::string record = "01 01 0161" + kHalf + kOne + "01 00000000";
  const auto node = BuildNode("2|11|25", kPlainTransform + kPlainState + record);
  EXPECT_TRUE(node->GetComponent<List>()->isDynamic());
  // The child is 0.5 by 1 so that the size taken from it gives the same two floats as the record.
  const auto item = Add<Toggle>("item", {0, 0, 0.5F, 1}, node);
  const Bytes expected = Hex(kPlainTransform + kPlainState + record);
  const Bytes written = RecordsOf(node);
  // The child's own records follow the list's, so only the beginning is compared.
  EXPECT_EQ(Bytes(written.begin(), written.begin() + std::ssize(expected)), expected);
}

TEST_F(Trees, TheRectangleTheCanvasSortingAndTheEnabledBit) {
  // The corners are (1, 1) and (3, 5), with all anchors at zero, so the size is (2, 4). With the
  // pivot at one half, the position is 1 + 0.5 * 2 = 2 and 1 + 0.5 * 4 = 3, which agrees with the
  // 2 and 3 stored after the pivot.
  const std::string rect = kZero + kZero + kZero + kZero + kOne + kOne + "00004040 0000a040" + kHalf + kHalf +
                           "00000040 00004040 00000000" + kOne + kOne + kOne + kZero + kZero + kZero + kOne;
  const auto node = BuildNode("1|3|11|28", rect + "00 00 00 01 01 09000000 02");
  node->SetActive(true);
  EXPECT_EQ(node->rectTransform()->Size(), Vector2(2, 4));
  EXPECT_EQ(node->rectTransform()->AnchoredPosition(), Vector2(2, 3));
  EXPECT_EQ(node->GetComponent<Canvas>()->sorting_order, 9);
  // Each time the state is enabled.
  node->GetComponent<Canvas>()->sorting_order = 4;
  // The order was changed by hand to 4. Switching the node off and on must bring back the 9 from
  // the file.
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(node->GetComponent<Canvas>()->sorting_order, 9);
  // The last byte was 02 when read and is 00 when written: its lowest bit is the one that enables
  // the component, and it is clear in both.
  EXPECT_EQ(RecordsOf(node), Hex(rect + "00 00 00 01 01 09000000 00"));
}

struct Label : UIBehaviour {
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override {
    // The reads must follow the order of the record: two names, three texts, then a component
    // reference.
    for (int i = 0; i < 2; ++i) read.push_back(loader.ReadName().value_or("none"));
    for (int i = 0; i < 3; ++i) read.push_back(loader.ReadLang());
    read.push_back(UIHelper::CurrentUIName());
    EXPECT_FALSE(loader.ReadComponent());
  }

  Array<std::string> read;
};

TEST_F(Trees, ACustomClassReadsNamesAndTextsAndABadReferenceIsOnlyReported) {
  UIRegistry::AddCustomType<Label>(190);
  // Id 12 already belongs to a built-in component, as the records above show, so it cannot be
  // registered again.
  EXPECT_THROW(UIRegistry::AddCustomType<Label>(12), KeyError);
  const ExpectedErrors errors;
  // Names count from 0, with ffff for none: 0000 is "n". Texts count from 1, with 0 for empty:
  // 0200 is "s" and 0300 is "$key", which comes out as <key>. The final 9 refers to no component,
  // so the read gives null and an error, yet the node is still built.
  const auto node = BuildNode("2|11|190", kPlainTransform + kPlainState + "ffff 0000 0000 0200 0300 09000000");
  EXPECT_EQ(Join(node->GetComponent<Label>()->read, ","), "none,n,,s,<key>,m");
  EXPECT_TRUE(errors.Has("Load has error! path:canvas/n, msg:ReadComponent, no comp!"));
}

TEST_F(Trees, AScreenAndItsItemsAreBuiltFreedAndBuiltAgainFromTheSameNodes) {
  const Ref<UITree> tree = UIHelper::Load(SampleFile());
  // The second round gets the nodes that the first one freed, so whatever the first round leaves
  // on them would show up in the checks before the changes below.
  for (int showing = 0; showing < 2; ++showing) {
    const auto root = Build(tree, showing == 0 ? "" : "screen");
    EXPECT_FALSE(root->IsActiveSelf());
    const auto button = root->Find("ok")->GetComponent<Button>();
    EXPECT_EQ(button->image()->sprite()->name, "common/star");
    EXPECT_FALSE(button->image()->sceneObject()->IsActiveSelf());
    EXPECT_TRUE(root->GetComponent<ClipPlayer>()->GetClip("open"));
    // These are the things added further down: a shadow, a click handler, data and an extra child.
    // All must be gone when the nodes are used again.
    EXPECT_FALSE(button->GetComponent<Shadow>() || button->onClick || !button->data().IsNone() || root->Find("extra"));

    const auto group = root->Find("list")->GetComponent<ToggleGroup>();
    // An item that was created and freed must not stay registered with the group, so after the
    // next one is created the count is 1, not 2.
    tree->FreeItem(tree->CreateItem("item", group->state()));
    tree->CreateItem("item", group->state())->SetActive(true);
    root->SetActive(true);
    EXPECT_EQ(group->ToggleCount(), 1);

    button->AddComponent<Shadow>();
    button->set_data(7);
    SceneObject::CreateRect("extra", root);
    // The handler frees the screen that holds the button being clicked, so the click has to finish
    // without touching nodes that are already back in their pools.
    button->onClick.Add([root] { UIHelper::Free(root); });
    Step();
    Click({50, 40});
    EXPECT_EQ(TakeEvents(), "ok.Down ok.Up ok.Click");
    EXPECT_FALSE(root || button);
    // None in use and five waiting: four nodes of the screen and one item. The same total after
    // the second round shows that no further nodes were made.
    EXPECT_EQ(UIHelper::GetCacheInfo(false), "UICache, 0/5\n");
  }
}

// The pools hand their nodes on from one place in a tree to another: a node that kept the memory of the most children
// it ever had would make the pools' memory creep up for as long as the game is played.
TEST_F(Trees, ANodeGivesBackTheMemoryOfItsChildrenWhenItGoesBackToItsPool) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  ProtoCache& cache = ProtoCacheManager::GetCache("1|11");
  const Weak<SceneObject> node = cache.Alloc();
  node->SetParent(canvas, Keep::kLocal);
  constexpr int kChildren = 4000;
  // The children are made only to make the node's child list grow, and are destroyed again so that
  // what remains to be given back is the list's own storage.
  for (int i = 0; i < kChildren; ++i) SceneObject::CreateRect("child", node);
  while (node->ChildCount() > 0) node->Child(node->ChildCount() - 1)->DestroyNow();
  const int waiting = cache.cached_count();
  // Measured after the children are gone, so that their memory does not count towards the
  // difference. With references of eight bytes, at least 4000 * 8 = 32000 bytes must come back.
  const int64_t before = Device::HeapUsedBytes();
  cache.Free(*node);
  EXPECT_GE(before - Device::HeapUsedBytes(), static_cast<int64_t>(kChildren * sizeof(Ref<SceneObject>)));
  EXPECT_EQ(cache.cached_count(), waiting + 1) << "it waits for its next use";
}

TEST_F(Trees, PoolsAreFilledAheadFromATreeOrAConfiguration) {
  UIHelper::InitCache("1|11=2&1|5|11|12=3");
  // Only the first pool is filled at once. The second waits for the tasks to be updated, so a
  // check made before that sees just one entry.
  EXPECT_EQ(ProtoCacheManager::GetCacheConfig(), "1|11=2");
  Task::UpdateAll();
  EXPECT_EQ(ProtoCacheManager::GetCacheConfig(), "1|11=2&1|5|11|12=3");
  // The configuration has already left 2 + 3 = 5 nodes waiting, so the tree brings 17 more to
  // reach 22, with none in use.
  UIHelper::Prealloc(*UIHelper::Load(SampleFile()), 4);
  EXPECT_EQ(UIHelper::GetCacheInfo(false), "UICache, 0/22\n");
}

TEST_F(Trees, DamagedFilesFailWithAnErrorAndLoseNoNode) {
  const Bytes good = Hex(kPlainTransform + kPlainState);
  // The keys that work in these tests start with 1 or 2 and contain 11 once. These break that
  // form, hold an id that is refused, or are not numbers, and they fail at loading, before any
  // node is taken.
  for (const char* key : {"2|11|37", "11", "2", "2|1|11", "2|11|11", "2|x", ""}) {
    EXPECT_THROW(UIHelper::Load(OneNodeFile(key, good)), Error) << key;
  }
  Bytes file = OneNodeFile("2|11", good);
  // The first byte is the low byte of the tables' offset, 18 + 44 = 62 here. Since the offset fits
  // in one byte, this index lands on the sign.
  file[file[0]] = 'x';
  EXPECT_THAT([&] { UIHelper::Load(file); }, testing::ThrowsMessage<FormatError>("sign-tree error!"));

  const ExpectedErrors errors;
  // Unlike the keys above, this one passes loading and fails only at building, which reports an
  // error and returns null instead of throwing.
  EXPECT_FALSE(BuildNode("2|11|4", kPlainTransform + kPlainState));
  EXPECT_TRUE(errors.Has("LoadOrSave, unknown comp:"));
  const Bytes sample = SampleFile();
  EXPECT_FALSE(Build(UIHelper::Load(sample), "other"));
  EXPECT_TRUE(errors.Has("Build, tree:screen, name:other, err:"));

  const uint32_t node_list = UIHelper::Load(sample)->sub_offset_arr[0];
  // Covers the two bytes of the count and the four nodes of the screen, damaging one byte in
  // three, each time in a fresh copy. Loading and building may give null but must not throw, and
  // whatever was built is freed.
  for (uint32_t at = node_list; at < node_list + 2 + 4 * UINode::kSize; at += 3) {
    file = sample;
    file[at] = 0xF0;
    UIHelper::Free(Build(UIHelper::Load(file)));
  }
  // A build that gave up halfway must have returned the nodes it had taken, or they would still
  // count as used or hang under the canvas.
  EXPECT_EQ(ProtoCacheManager::GetCounts().used, 0);
  EXPECT_EQ(canvas->ChildCount(), 0);
  EXPECT_TRUE(Build(UIHelper::Load(sample)));
}

TEST_F(Trees, TheWriterRefusesWhatTheReaderCouldNotRestore) {
  const auto button = Add<Button>("b");
  // The graphic lies outside the written node, so the file could not refer to it. The listener
  // below is refused as well, although it refers to nothing.
  button->set_targetGraphic(Add("elsewhere"));
  EXPECT_THROW(WriteUITree({{"m", button->sceneObject()}}), UsageError);
  EXPECT_THROW(WriteUITree({{"m", Add<UIEventListener>("l")->sceneObject()}}), UsageError);

  const auto toggle = Add<Toggle>("t");
  toggle->set_group(Add<ToggleGroup>("sibling"));
  const ExpectedErrors errors;
  // A group outside the written node is treated more mildly than a target graphic: the error names
  // the toggle, and writing goes on without an exception.
  WriteUITree({{"m", toggle->sceneObject()}});
  EXPECT_TRUE(errors.Has("toggle:canvas/t"));
}

}  // namespace
}  // namespace dravik
