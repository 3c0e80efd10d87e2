/*
 * Tests asset bundles from their bytes up to whole scenes. Most cases write JSON into a bundle in
 * memory with BundleWriter, open it, then load a template or scene and look at the objects made
 * from it. TestSign carries one field of each kind that a template must fill in: a color, an enum,
 * assets and a component in the scene. Open bundles can refer to each other's assets by name, so
 * which ones are open matters.
 */
#include "platform/bundle/bundle.h"

#include "platform/bundle/bundle_writer.h"
#include "platform/bundle/template.h"
#include "platform/host/folders.h"
#include "platform/json/json.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TestSign : Component {
  RECORD(TestSign, Component);
  MEMBER(Color, color);
  MEMBER(FogMode, mode);
  MEMBER(Ref<BytesAsset>, words);
  MEMBER(Ref<Template>, spawn);
  MEMBER(Weak<BoxCollider>, post);

  void OnCreate() override { ++created; }
  static inline int created = 0;
};
// The JSON below names TestSign as a string, which works only for a registered component.
REGISTER_COMPONENT(TestSign);

Bytes OneAsset(std::string_view name, std::string_view kind, std::string_view json) {
  return BundleWriter().Add(name, kind, Json::Read(json)).Finish();
}

struct BundleTest : FrameTest {
  // The counter is static and would otherwise carry over from one test to the next.
  BundleTest() { TestSign::created = 0; }
};

TEST_F(BundleTest, HasAFixedFormatAndRefusesAnyDamage) {
  const Bytes bytes = BundleWriter().AddBytes("a", AsBytes("hi")).Finish();
  // Lengths are four bytes, low byte first, and stand before what they count: 1 for the name "a",
  // 0a for the ten letters of BytesAsset, and 15 for the 21 bytes of the value, which ends in
  // "bytes" and "hi".
  EXPECT_EQ(bytes, Hex("44525642 01000000 7aab14e9 01000000 61 0a000000 42797465734173736574 15000000"
                       "08 01000000 05000000 6279746573 06 02000000 6869"));
  EXPECT_EQ(Bundle::OpenMemory(bytes)->Load<BytesAsset>("a")->Text(), "hi");

  HostLog::SetConsoleLevel(LogLevel::kError);
  // Flips one bit in each byte in turn, and also cuts the bundle to every shorter length, down to
  // nothing. Each of these must be refused.
  for (size_t i = 0; i < bytes.size(); ++i) {
    Bytes changed = bytes;
    changed[i] ^= 0x40;
    EXPECT_FALSE(Bundle::OpenMemory(changed)) << i;
    EXPECT_FALSE(Bundle::OpenMemory(Bytes(bytes.begin(), bytes.begin() + i))) << i;
  }
}

TEST_F(BundleTest, ATemplateRefersToItsPartsAndToAssetsOfOtherBundles) {
  // The template asks for "hello" and gets texts/Hello.txt: folder, case and extension do not
  // count. This bundle must be open by the time the template is loaded.
  const auto shared = Bundle::OpenMemory(BundleWriter().AddBytes("texts/Hello.txt", AsBytes("hello")).Finish());
  const auto bundle = Bundle::OpenMemory(OneAsset("sign", "Template", R"({
    "layer": 5, "rect": {"offset_max": [7, 8], "anchor_max": [1, 1], "pivot": [0, 0]},
    "components": [{"component": "TestSign", "color": "#ff000033", "mode": "Exponential", "words": "hello", "post": "post"}],
    "children": [{"name": "post", "position": [1, 2], "components": [{"component": "BoxCollider", "enabled": false}]}]
  })"));
  const auto sign_template = bundle->Load<Template>("sign");
  // A name that exists under another kind gives null.
  EXPECT_FALSE(bundle->Load<BytesAsset>("sign"));
  // Loading builds the template without running OnCreate; only the instance made from it does
  // that.
  EXPECT_EQ(TestSign::created, 0);

  const auto sign = sign_template->Instantiate()->GetComponent<TestSign>();
  EXPECT_EQ(TestSign::created, 1);
  EXPECT_EQ(sign->name(), "sign(Clone)");
  EXPECT_EQ(sign->rectTransform()->OffsetMax(), Vector2(7, 8));
  // The last two digits are the alpha: 0x33 is 51, and 51 / 255 = 0.2.
  EXPECT_EQ(sign->color, Color(1, 0, 0, 0.2F));
  EXPECT_EQ(sign->mode, FogMode::Exponential);
  EXPECT_EQ(sign->words, shared->MainAsset());
  EXPECT_EQ(sign->post->sceneObject(), sign->sceneObject()->Find("post"));
  EXPECT_EQ(sign->post->transform()->LocalPosition(), Vector3(1, 2, 0));
  // The child names no layer of its own and takes 5 from its parent.
  EXPECT_EQ(sign->post->sceneObject()->layer, 5);
  EXPECT_FALSE(sign->post->enabled());

  // The two calls differ in what survives. Without the flag, assets in use stay alive, so the sign
  // still has its text at the end; with it, the template loses its root even though it is still
  // referenced here.
  shared->Unload(false);
  bundle->Unload(true);
  EXPECT_FALSE(sign_template->root());
  EXPECT_FALSE(bundle->Load("sign"));
  EXPECT_EQ(sign->words->Text(), "hello");
}

TEST_F(BundleTest, ARectGivenByOneOffsetCountsTheOtherAsZero) {
  const auto bundle = Bundle::OpenMemory(OneAsset("box", "Template", R"({
    "children": [{"name": "low", "rect": {"anchor_max": [1, 1], "offset_max": [-4, -6]}},
                 {"name": "high", "rect": {"anchor_max": [1, 1], "offset_min": [3, 5]}}]
  })"));
  const auto box = bundle->Load<Template>("box")->Instantiate();
  const auto low = box->Find("low")->rectTransform();
  // With the anchors at opposite corners the offsets are margins to the parent, so the side that
  // is not given must lie flush at zero.
  EXPECT_EQ(low->OffsetMin(), Vector2(0, 0));
  EXPECT_EQ(low->OffsetMax(), Vector2(-4, -6));
  const auto high = box->Find("high")->rectTransform();
  EXPECT_EQ(high->OffsetMin(), Vector2(3, 5));
  EXPECT_EQ(high->OffsetMax(), Vector2(0, 0));
}

TEST_F(BundleTest, ErrorsNameThePlaceAndTheFault) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("components": [{"component": "Imge"}])", R"(unknown component "Imge")"},
      {R"("components": [{"component": "TestSign", "colr": 1}])", R"(TestSign has no field "colr")"},
      {R"("components": [{"component": "TestSign", "mode": "Thick"}])",
       R"(TestSign: mode: FogMode has no value "Thick")"},
      {R"("components": [{"component": "TestSign", "post": "."}])", R"(TestSign: post: nothing on "." fits)"},
      {R"("components": [{"component": "TestSign", "spawn": "t"}])", R"(TestSign: spawn: there is no asset "t")"},
      {R"("postion": [1, 2])", "postion: a node has no such entry"},
      {R"("rect": {"size": [1, 2]})", R"(a rect has no "size")"},
  };
  for (const auto& [entry, fault] : cases) {
    const auto bundle =
        Bundle::OpenMemory(OneAsset("t", "Template", Format(R"({{"children": [{{"name": "x", {0}}}]}})", entry)));
    const std::string message = Format(R"(Template "t": node "t/x": {0})", fault);
    const ExpectedErrors errors;
    // The second load fails as well but adds no second line, since the list of errors must hold
    // exactly one.
    EXPECT_FALSE(bundle->Load("t") || bundle->Load("t"));
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr(message)));
    EXPECT_THROW(bundle->Verify(), FormatError);
  }
  EXPECT_THROW(BundleWriter().Add("a", "Nothing", {}), FormatError);
}

TEST_F(BundleTest, OpensFilesOverSeveralFramesOrAtOnce) {
  Folders::SetPackage(TestFolder());
  // At 5 MiB the file is too large for one frame: the first step reads more than half of it and
  // the second finishes.
  Files::Write(TestFolder() / "big", BundleWriter().AddBytes("blob", Bytes(5 << 20, 7)).Finish());
  const auto request = New<BundleRequest>(TestFolder() / "big");
  Step();
  EXPECT_FALSE(request->IsDone());
  EXPECT_GT(request->Progress(), 0.5F);
  Step();
  ASSERT_TRUE(request->IsDone());
  // Opening the same file twice gives two bundles with assets of their own.
  EXPECT_NE(request->Result()->MainAsset(), Bundle::OpenInPackage("big")->MainAsset());

  // Asking for the result before any step finishes the read at once.
  EXPECT_TRUE(New<BundleRequest>(TestFolder() / "big")->Result()->Contains("blob"));
  EXPECT_FALSE(New<BundleRequest>(TestFolder() / "missing")->Result());
  // This path leads back to the very file opened above, so it is the ".." that is refused and not
  // a missing file.
  EXPECT_FALSE(Bundle::OpenInPackage("../" + TestFolder().filename().string() + "/big"));
}

TEST_F(BundleTest, ScenesReplaceOrJoinEachOther) {
  const auto town = Bundle::OpenMemory(OneAsset("town", "SceneAsset", R"({"atmosphere": {"fog": true}, "roots": [
    {"name": "sign", "components": [{"component": "TestSign", "post": "yard/post"}]},
    {"name": "yard", "children": [{"name": "post", "components": [{"component": "BoxCollider"}]}]}]})"));
  const auto cave = Bundle::OpenMemory(OneAsset("cave", "SceneAsset", R"({"roots": [{"name": "rock"}]})"));
  const auto passing = SceneObject::Create("passing");
  const auto kept = SceneObject::Create("kept");
  kept->KeepAcrossScenes();
  Array<std::string> loaded;
  Scene::Loaded().Add(Unowned([&](const Weak<Scene>& scene, SceneLoad) { loaded.push_back(scene->name()); }));

  const auto request = Scene::LoadAsync("town");
  // The scene is swapped in the next frame and not within the call. That swap destroys "passing",
  // while "kept" survives because it was marked beforehand.
  EXPECT_FALSE(request->IsDone());
  Step();
  EXPECT_TRUE(request->IsDone() && kept && !passing && Scene::atmosphere().fog);
  // The sign's path "yard/post" starts at the scene's roots and crosses to another root, which
  // exists only once the whole scene is built.
  EXPECT_EQ(Scene::FindComponents<TestSign>()[0]->post->sceneObject(), Scene::FindObject("post"));

  Scene::Load("cave", SceneLoad::kAdd);
  // An added scene does not become the active one while the first is still there.
  EXPECT_EQ(Scene::Active()->name(), "town");
  Scene::UnloadAsync("town");
  Step();
  EXPECT_FALSE(Scene::FindObject("/yard"));

  const ExpectedErrors errors;
  // A failed load must leave the current scene in place. The cave, the only one left, is active by
  // now, and the failure sends no Loaded event.
  EXPECT_FALSE(Scene::Load("moon"));
  EXPECT_TRUE(errors.Has("moon"));
  EXPECT_EQ(Scene::FindObject("rock")->GetScene(), Scene::Active());
  EXPECT_THAT(loaded, ElementsAre("town", "cave"));
}

}  // namespace
}  // namespace dravik
