/*
 * Runs the managers in BaseMM on small bundles written by the test itself and judges them by what
 * they leave behind: scene objects, playing sounds, pooled files and pages of memory. The Managers
 * fixture supplies content through LoadEffects, AddHero and AddBanks, which must come before a
 * manager is asked for it, and collects reported failures. Weak references tell whether an object
 * was destroyed, ids whether it was used again, and HoldsOn whether a file was given back. The
 * memory tests map a file of their own and ask the kernel which of its pages are present.
 */
#include <fcntl.h>
#include <unistd.h>

#include <numeric>
#include <thread>

#include "core/module/base_mm.h"
#include "core/task/task_runners.h"
#include "data/db/db.h"
#include "platform/audio/sound_engine.h"
#include "platform/bundle/bundle_writer.h"
#include "platform/canvas/canvas.h"
#include "platform/host/host.h"
#include "platform/host/resident_memory.h"
#include "platform/json/json.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/bundle_manager.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/effects/skel_behaviour.h"
#include "resource/managers/gui_room_image.h"
#include "resource/managers/performance_manager.h"
#include "resource/managers/sound_manager.h"
#include "startup/loader/base_loader_control.h"
#include "tests/support/near.h"
#include "tests/support/resources.h"
#include "tests/support/widget_stage.h"
#include "tools/osselin_gui_sound.h"
#include "ui/common/effect_utils.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/image/raw_image.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int32_t kSpark = 400001;
constexpr int32_t kHero = 11001;

class Managers : public ResourceTest {
 protected:
  Managers() {
    TimeUtils::SetUseLocalGameTime(true);
    // The event is static and may still carry a handler from an earlier test, so it is emptied
    // before this fixture adds its own.
    BaseLoaderControl::LoadingException.Clear();
    BaseLoaderControl::LoadingException.Add(Unowned([this](const std::string& text) { failures.push_back(text); }));
  }

  static void AddEmptyBundle(const std::string& name) { AddFile(name, BundleWriter().Finish()); }

  static void AddHero() {
    const Value model = Json::Read(R"({"components": [{"component": "SkeletonRenderer", "data": {
      "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "position": [100, 200]}],
      "animations": {"idle": {"duration": 1}}}}]})");
    AddFile("role/11001.ab", BundleWriter().Add("11001", "Template", model).Finish());
  }

  static void LoadEffects() {
    for (const char* name : {"partical_common.ab", "partical_dropitem.ab", "partical_skill.ab"}) AddEmptyBundle(name);
    const Value spark = Json::Read(R"({"children": [{"name": "core"}],
                                       "components": [{"component": "ClipPlayer", "clips": ["close"]}]})");
    AddFile("partical.ab", BundleWriter()
                               .Add("close", "AnimationClip", Json::Read(R"({"length": 0.2})"))
                               .Add("400001", "Template", spark)
                               .Finish());
    Finish(BaseMM::partical->InitPartical());
  }

  static void AddBanks() {
    for (const auto& [bank, events] : OrderedMap<std::string, Array<std::string>>{
             {"Music", {"town", "battle"}}, {"UI", {"click", "close"}}, {"Skills", {}}, {"Amb", {}}}) {
      BundleWriter writer;
      const Value clip =
          Value::TableOf({{"pcm", std::string(44100, '\0')}, {"bus", bank == "Music" ? "Music" : "Effects"}});
      for (const std::string& event : events) writer.Add(event, "SoundClip", clip);
      AddFile("audio/" + bank + ".bnk", writer.Finish());
    }
  }

  static Weak<ParticalInstance> Play(const Weak<Transform>& parent = nullptr) {
    return BaseMM::partical->PlayLoopEffect(kSpark, parent);
  }
  // The id belongs to the scene object carrying the effect; the same id from two plays means the
  // carrier came out of the pool.
  static int IdOf(const Weak<ParticalInstance>& effect) { return effect->sceneObject()->Id(); }

  /// How many others hold the file.
  static int HoldsOn(const std::string& name) {
    const Ref<DownloadItem2> item = GameResPool::GetItem(name, "test", LoadingSpeed::Fast);
    EXPECT_TRUE(RunUntil([&] { return item->IsDone(); }));
    item->Release("test");
    // An item without users counts 1, so that much is taken off: one manager holding the file
    // gives 2 - 1 = 1. The test's own hold went back just before.
    return item->RefCount() - 1;
  }

  Array<std::string> failures;
};

TEST_F(Managers, AnEffectEndsOnTimeAndItsCarrierIsReused) {
  LoadEffects();
  const Weak<SceneObject> parent = SceneObject::Create();
  const auto first = BaseMM::partical->PlayOnceEffect(kSpark, parent->transform(), {1, 2, 3}, 1.5F);
  const int carrier = IdOf(first);
  EXPECT_EQ(first->sceneObject()->Parent(), parent);
  EXPECT_THAT(first->transform()->LocalPosition(), IsNear(1, 2, 3));
  EXPECT_TRUE(first->FindChildByName("core"));
  // 1.46 and then 0.08 more, 1.54 in all, put the end of the 1.5 second effect between two checks.
  RunFor(1.46);
  EXPECT_TRUE(first);
  RunFor(0.08);
  EXPECT_FALSE(first);
  EXPECT_EQ(parent->ChildCount(), 0);

  const auto second = Play();
  EXPECT_EQ(IdOf(second), carrier);
  EXPECT_EQ(second->sceneObject()->ChildCount(), 1);
  // An id without a template still gives an instance to call, one on which nothing has appeared.
  EXPECT_FALSE(BaseMM::partical->PlayLoopEffect(499999, Vector3())->HasAppear());
}

TEST_F(Managers, ReleasingTwiceNeitherPoolsTwiceNorStopsTheNextPlay) {
  LoadEffects();
  BaseMM::partical->PrepareEffect(kSpark);
  const Weak<ParticalInstance> old = Play();
  // The strong reference keeps the instance past its release, so the second call reaches the
  // manager with the same instance, not with null.
  const Ref<ParticalInstance> carrier = old;
  BaseMM::partical->ReleaseInstance(old);
  BaseMM::partical->ReleaseInstance(carrier);

  const auto first = Play();
  // Pooled twice, one carrier would be given to both plays and their ids would match.
  EXPECT_NE(IdOf(first), IdOf(Play()));
  BaseMM::partical->ReleaseInstance(old);
  Step(2);
  EXPECT_TRUE(first);
}

TEST_F(Managers, OnlyPreparedEffectsOutlastAScene) {
  LoadEffects();
  BaseMM::partical->PrepareEffect(kSpark);
  const Weak<SceneObject> parent = SceneObject::Create();
  const int prepared = IdOf(Play(parent->transform()));
  const auto cleared = Play(parent->transform());
  const auto elsewhere = Play();
  const int pooled = IdOf(cleared);
  BaseMM::partical->ClearEffect(parent->transform());
  EXPECT_FALSE(cleared);
  EXPECT_TRUE(elsewhere);
  EXPECT_EQ(parent->ChildCount(), 1);

  BaseMM::partical->ClearNotReleaseCache();
  // Children die with their parent, so the prepared carrier has to be out from under it by now;
  // the first Play below gets it back.
  parent->DestroyNow();
  BaseMM::partical->ClearCache();
  Step();
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(IdOf(Play()), prepared);
  EXPECT_GT(IdOf(Play()), pooled);
}

TEST_F(Managers, AnEffectFollowsItsCanvasAndItsParentsFate) {
  LoadEffects();
  const Weak<SceneObject> panel = widget_stage::AddCanvas();
  const Weak<Canvas> canvas = panel->GetComponent<Canvas>();
  const auto shown = [](const Weak<ParticalInstance>& effect) {
    return effect->FindChildByName("core")->sceneObject()->IsActiveInHierarchy();
  };
  const auto effect = BaseMM::partical->PlayLoopEffect(kSpark, panel->transform(), {}, canvas);
  for (const bool enabled : {false, true, false}) {
    canvas->set_enabled(enabled);
    Step();
    EXPECT_EQ(shown(effect), enabled);
  }
  panel->transform()->SetLocalScale(Vector3(0.5F));
  const Vector3 scale = effect->transform()->WorldScale();
  effect->Release();
  // A release under a parent scaled by 0.5 must not make the effect jump in size while it is still
  // in the scene.
  EXPECT_EQ(effect->transform()->WorldScale(), scale);
  Step();
  // The canvas is still off and hid the effect just released. A play that names no canvas has to
  // be visible all the same, even on a carrier taken from the pool.
  EXPECT_TRUE(shown(Play(panel->transform())));

  panel->DestroyNow();
  Step();
  EXPECT_EQ(BaseMM::partical->EditorInfo(), "当前使用特效个数0");

  ExpectedErrors errors;
  Play()->BindUI();
  Play(SceneObject::Create()->transform())->BindUI();
  EXPECT_TRUE(errors.Has("特效没有父节点") && errors.Has("特效没有挂在UI节点上"));
}

TEST_F(Managers, AClosingEffectIsDestroyedAfterItsClipOrWithTheScene) {
  LoadEffects();
  const auto closing = Play();
  BaseMM::partical->DelayDestroy(closing, "close");
  int frames = 0;
  // The tasks are advanced by hand here. The limit of 50 ends the loop if the effect is never
  // destroyed; 0.2 seconds of clip should take about 11 frames.
  for (; closing && frames < 50; ++frames, Step()) SceneTask::Update();
  EXPECT_NEAR(frames, 11, 2);

  const auto cut_short = Play();
  BaseMM::partical->DelayDestroy(cut_short, "close");
  SceneTask::Stop();
  Step();
  EXPECT_FALSE(cut_short);
}

TEST_F(Managers, AFailedStartUpStepIsReportedAndHoldsNothingTwice) {
  ExpectedErrors errors;
  AddEmptyBundle("partical_common.ab");
  AddEmptyBundle("building3.ab");
  for (const char* name : {"partical_dropitem.ab", "building2.ab"}) AddFile(name, "rubbish");
  // The steps run twice, as when a start-up is tried again after a failure. The good files must
  // end with one hold, not two, and the damaged building2.ab with none.
  for (int run = 0; run < 2; ++run) {
    failures.clear();
    Finish(BaseMM::partical->InitPartical());
    Finish(BaseMM::bundle->LoadBuildingResource());
    Finish(BaseMM::sound->InitSound());
    EXPECT_THAT(failures,
                ElementsAre(StartsWith("Init partical drop Error,"), StartsWith("Init mcity res Error,building2.ab, "),
                            StartsWith("Init Sound Error,2")));
  }
  EXPECT_EQ(HoldsOn("partical_common.ab"), 1);
  EXPECT_EQ(HoldsOn("building3.ab"), 1);
  EXPECT_EQ(HoldsOn("building2.ab"), 0);
  EXPECT_FALSE(BaseMM::bundle->HasBuildingResource());
}

TEST(Performance, TheQualityFollowsTheMemory) {
  // The rows sit on the edges: level 2 takes at least 4096 of system memory and more than 2000 of
  // graphics memory. 4095 fails the first and 2000 the second, however large the other value is.
  const std::tuple<int, int, int> devices[] = {
      {3072, 2048, 1}, {6144, 3072, 2}, {4096, 2001, 2}, {4095, 4096, 1}, {8192, 2000, 1}};
  for (const auto& [system, graphics, level] : devices) {
    EXPECT_EQ(PerformanceManager::QualityLevelFor(system, graphics), level) << system << " " << graphics;
  }
}

/// A file of 16 pages, mapped and read once, and how many of its pages the process holds.
class ReadOnceFile {
 public:
  // _file is opened on what Written has just filled in and saved, so bytes must stay declared
  // before _file: members are initialised in the order of declaration, not of this list.
  explicit ReadOnceFile(const Files::Path& path) : bytes(16 * kPage), _file(Written(path, bytes).c_str()) {}

  bool ReadsWhole() const { return std::ranges::equal(_file.Bytes(), bytes); }

  int64_t PresentPages() const {
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    std::array<uint64_t, 16> entries{};
    // The kernel keeps an entry of 8 bytes per virtual page, so the page number times 8 is the
    // offset: with pages of 4096 bytes, address 0x7000 is page 7 at offset 56. The top bit of an
    // entry, tested below, says that the page is in memory.
    const auto first = reinterpret_cast<uintptr_t>(_file.Bytes().data()) / kPage;
    EXPECT_EQ(pread(pagemap, entries.data(), sizeof(entries), static_cast<off_t>(first * sizeof(uint64_t))),
              static_cast<ssize_t>(sizeof(entries)));
    close(pagemap);
    return std::ranges::count_if(entries, [](uint64_t entry) { return entry >> 63 != 0; });
  }

  std::vector<uint8_t> bytes;

 private:
  static inline const size_t kPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));

  static const Files::Path& Written(const Files::Path& path, std::vector<uint8_t>& bytes) {
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    Files::Write(path, bytes);
    return path;
  }

  MappedFile _file;
};

TEST_F(Managers, WhatTheFramesAfterAnEntryReadOnceGoesBackWhenTheyHaveSettled) {
  const ReadOnceFile file(TestFolder() / "read_once.bin");
  BaseMM::performance->UnloadAndGC();
  // As a scene's first frames read code of the program that later frames need no more.
  EXPECT_TRUE(file.ReadsWhole());
  RunFor(4);
  EXPECT_EQ(file.PresentPages(), 16);
  // The pages are due about 5 seconds after the entry: at 4 they must still be there, at 5.5 the
  // thread has been started. The loop below then allows it 200 times 10 milliseconds, 2 seconds.
  RunFor(1.5);
  // Given back by a thread of its own, in some milliseconds.
  for (int i = 0; i < 200 && file.PresentPages() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(file.PresentPages(), 0);
  EXPECT_TRUE(file.ReadsWhole());
  // Once: what the settled frames read again stays.
  RunFor(6);
  EXPECT_EQ(file.PresentPages(), 16);
}

// A thread that has ended stays the process's until it is joined.
TEST_F(Managers, TheThreadThatGivesThePagesBackIsJoinedWhenTheGameQuits) {
  const ReadOnceFile file(TestFolder() / "read_once.bin");
  BaseMM::performance->UnloadAndGC();
  EXPECT_TRUE(file.ReadsWhole());
  // To the frame that starts the thread, and no further.
  RunFor(5.01);
  // There is no waiting loop: without the join the thread could still be at work when the pages
  // are counted.
  Host::Close();
  EXPECT_EQ(file.PresentPages(), 0);
}

TEST_F(Managers, LowMemoryFreesWhatNobodyHolds) {
  AddFile("a.txt", "a");
  AddFile("b.txt", "b");
  const Ref<DownloadItem2> idle = GameResPool::GetItem("a.txt", "test", LoadingSpeed::UIFast);
  const Ref<DownloadItem2> held = GameResPool::GetItem("b.txt", "test", LoadingSpeed::UIFast);
  idle->Release("test");
  Host::LowMemory().Invoke();
  EXPECT_TRUE(idle->IsReleased());
  EXPECT_EQ(held->Text(), "b");
}

TEST_F(Managers, ASceneHoldsItsDependenciesButNotTheShaders) {
  for (const char* name : {"scene_common.ab", "1001.ab", "trees.ab", "scene_shader.ab", "rocks.ab"})
    AddEmptyBundle(name);
  // scene_shader.ab stands among the dependencies, yet the scene takes no hold on it, as the count
  // of 0 below shows.
  AddFile("scenes_deps.txt", "# scenes\n1001.ab=trees.ab,scene_shader.ab,rocks.ab\n");
  Finish(BaseMM::bundle->InitSceneCommonResource());
  EXPECT_THAT(BaseMM::bundle->GetSceneDeps(1002), IsEmpty());

  const Ref<SceneBundle> scene = BaseMM::bundle->GetSceneBundle(1001, "test");
  ASSERT_TRUE(RunUntil([&] { return scene->IsDone(); }));
  EXPECT_EQ(scene->Error(), "");
  EXPECT_EQ(HoldsOn("rocks.ab"), 1);
  EXPECT_EQ(HoldsOn("scene_shader.ab"), 0);
  scene->Release();
  EXPECT_EQ(HoldsOn("rocks.ab") + HoldsOn("1001.ab"), 0);
}

TEST_F(Managers, UsersShareAModelUntilTheLastLetsGo) {
  AddHero();
  Array<Ref<RoleBundle>> got;
  const auto ask = [&] {
    BaseMM::bundle->GetRole(kHero, "test", Unowned([&](Ref<RoleBundle> role) { got.push_back(role); }));
  };
  ask();
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
  ask();
  // The second request is answered inside the call, with the same bundle; the size must be checked
  // before got[1] is used.
  ASSERT_THAT(got, ElementsAre(got[0], got[0]));
  EXPECT_NE(got[0]->Build(), got[1]->Build());

  // Two requests took two holds, so the first release followed by ClearCache must leave the model
  // loaded, and the second lets it go.
  for (const int holds : {1, 0}) {
    got[0]->Release("test");
    BaseMM::bundle->ClearCache();
    EXPECT_EQ(HoldsOn("11001"), holds);
  }
}

TEST_F(Managers, ARoomImageShowsItsModelAndLeavesNothingBehind) {
  AddHero();
  DB::ParseAndInitCsvData("ArtConfig", "Art\nid,scale\n11001,2\n");
  const Weak<SceneObject> canvas = widget_stage::AddCanvas();
  canvas->GetComponent<Canvas>()->set_scale_factor(2);
  const auto widget = widget_stage::AddWidget<RawImage>(canvas, "room", {0, 0, 301, 157});
  const Weak<SceneObject> room = SceneObject::Create("room");
  room->AddComponent<Camera>();
  room->AddComponent<GuiRoomImage>()->InitRoomObj(room, widget);
  const Ref<Texture> texture = widget->texture();
  EXPECT_THAT(texture->size(), IsNear(540, 312));

  const Weak<SceneObject> abandoned = SceneObject::Create("abandoned", room);
  const Weak<SceneObject> anchor = SceneObject::Create("anchor", room);
  GuiRoomImage_Obj::AddObjAppear(abandoned, kHero);
  GuiRoomImage_Obj::AddObjAppear(anchor, kHero);
  // This object goes away while its model is loading. The late answer has to find nothing to
  // attach to and still return its hold, or the count at the end would not be 0.
  abandoned->DestroyNow();
  ASSERT_TRUE(RunUntil([&] { return anchor->ChildCount() == 1; }));
  EXPECT_THAT(anchor->Child(0)->transform()->LocalScale(), IsNear(1.5, 1.5, 1.5));
  EXPECT_EQ(anchor->GetComponentInChildren<SkeletonRenderer>()->track()->CurrentName(), "idle");

  room->DestroyNow();
  BaseMM::bundle->ClearCache();
  EXPECT_EQ(HoldsOn("11001"), 0);
  EXPECT_TRUE(texture->IsRetired());
  EXPECT_FALSE(widget->texture() || widget->sceneObject()->IsActiveSelf());
}

TEST_F(Managers, BoneEffectsFollowTheirBonesUntilTheyEnd) {
  LoadEffects();
  AddHero();
  // Entries are separated by | and consist of a bone and a number joined by #; broken has no # and
  // is dropped, which leaves one.
  DB::ParseAndInitCsvData("SkelData", "Skeletons\nrole_id,eftlist\n11001,root#1|broken\n");
  const Ref<RoleBundle> role = BaseMM::bundle->GetRoleBundle("11001", "test");
  ASSERT_TRUE(RunUntil([&] { return role->IsDone(); }));
  const auto skel = SkelBehaviourManager::AddSkelBehaviour(role->Build(), kHero);
  ASSERT_EQ(skel->eftlist.size(), 1);
  // A duration of 0 means no end of its own. The table's entry is at index 0, so these three are 1
  // to 3.
  for (const double duration : {0.5, 0.0, 0.0}) skel->AddPartical(kSpark, "hand", duration);
  const Weak<ParticalInstance> timed = skel->eftlist[1].partical;
  const Weak<ParticalInstance> last = skel->eftlist[3].partical;
  skel->transform()->SetPosition({10, 0, 0});
  Step();
  // The hand sits at (100, 200) in the skeleton and 100 of its units make 1 in the scene: 10 + 1 =
  // 11 and 0 + 2 = 2.
  EXPECT_THAT(timed->transform()->Position(), IsNear(11, 2, -0.05));
  RunFor(0.6);
  EXPECT_FALSE(timed);

  skel->RemovePartical("hand", kSpark);
  Step();
  // Removing by id does not reach last, the newest on the bone; with 0 for the id everything left
  // on the hand goes, and the root's entry stays.
  EXPECT_TRUE(last);
  skel->RemovePartical("hand", 0);
  Step();
  EXPECT_FALSE(last);
  EXPECT_EQ(skel->eftlist.size(), 1);
  EXPECT_THROW(skel->SetAttachment("", "sword"), UsageError);
}

TEST_F(Managers, ButtonsSoundByTheirNamesOnceAFrame) {
  AddBanks();
  Finish(BaseMM::sound->InitSound());
  EXPECT_EQ(BaseMM::sound->sound_bgm, 0.5F);
  const Weak<SceneObject> canvas = widget_stage::AddCanvas();
  for (const char* name : {"btn_ok", "btn_buy", "icon", "btn_exit"}) {
    const Weak<UIBehaviour> widget = widget_stage::AddWidget(canvas, name);
    UILogic::InputEvent.Invoke(InputType::ClickStart, widget);
    // The button is gone before the click ends, as when it closes its own window, and close must
    // be heard all the same.
    if (widget->name() == "btn_exit") widget->sceneObject()->DestroyNow();
    UILogic::InputEvent.Invoke(InputType::ClickEnd, widget);
  }
  Step();
  BaseMM::sound->PlayUISound("click");
  BaseMM::sound->PlayBackground("Town");
  BaseMM::sound->PlayBackground("Battle");
  // btn_ok gives the first click, btn_buy is silent as the same sound was played in that frame,
  // and icon has no sound. After Step click may sound again, and Battle has replaced Town.
  EXPECT_THAT(SoundEngine::PlayingEvents(), ElementsAre("click", "close", "click", "battle"));
}

// What the UI's animations call: an effect under their widget for three seconds, which a call without an id clears,
// and their sounds in the order given.
TEST_F(Managers, TheAnimationsPlayTheirEffectUnderTheirWidgetAndTheirSoundsInTurn) {
  LoadEffects();
  AddBanks();
  Finish(BaseMM::sound->InitSound());
  const Weak<UIState> widget =
      widget_stage::AddNode(widget_stage::AddCanvas(), "widget", {0, 0, 100, 100})->GetComponent<UIState>();
  const auto effects = [&] { return widget->transform()->GetComponentsInChildren<ParticalInstance>(); };
  EffectUtils::EffectHandler(widget, std::to_string(kSpark));
  ASSERT_EQ(effects().size(), 1);
  EXPECT_EQ(effects()[0]->res_id, kSpark);
  EXPECT_EQ(effects()[0]->transform()->LocalPosition(), Vector3());
  RunFor(2.9);
  EXPECT_EQ(effects().size(), 1);
  RunFor(0.2);
  EXPECT_TRUE(effects().empty());

  EffectUtils::EffectHandler(widget, "spark");
  ASSERT_EQ(effects().size(), 1);
  EXPECT_EQ(effects()[0]->res_id, 0);
  EffectUtils::EffectHandler(widget, std::to_string(kSpark));
  EffectUtils::EffectHandler(widget, std::nullopt);
  EXPECT_TRUE(effects().empty());

  EffectUtils::audioHandler(widget, std::nullopt);
  EffectUtils::audioHandler(widget, "close|click");
  EXPECT_THAT(SoundEngine::PlayingEvents(), ElementsAre("close", "click"));
}

TEST_F(Managers, TheSoundHarnessPostsEachChangeOfItsCommand) {
  AddBanks();
  const auto harness = SceneObject::Create()->AddComponent<OsselinGuiSound>();
  // The empty command posts nothing and the repeated click is no change, so five frames give three
  // events.
  for (const char* command : {"", "click", "click", "close", "click"}) {
    harness->cmd = command;
    Step();
  }
  harness->PlayBackground("Town");
  EXPECT_THAT(SoundEngine::PlayingEvents(), ElementsAre("click", "close", "click"));
  Step(2);
  EXPECT_EQ(SoundEngine::PlayingEvents().back(), "town");
}

TEST_F(Managers, TheSoundHarnessRestartsAnEngineStartedBeforeAndUsesTheScenesListeners) {
  AddBanks();
  SoundEngine::Initialize();
  const ExpectedErrors errors;
  // The harness looks for listeners by name when it starts. Both exist here, so it makes none of
  // its own and has no children.
  const Weak<SceneObject> listener = SceneObject::Create("listener");
  const Weak<SceneObject> music_listener = SceneObject::Create("back_music_listener");
  const auto harness = SceneObject::Create()->AddComponent<OsselinGuiSound>();
  Step(3);
  EXPECT_TRUE(errors.Has("The sound engine was initialised before this manual start"));
  EXPECT_EQ(harness->default_listener, listener);
  EXPECT_EQ(harness->back_music_listener, music_listener);
  EXPECT_EQ(harness->sceneObject()->ChildCount(), 0);

  harness->TestEvent("town");
  harness->PlayUISound("click");
  harness->PlayBackground("Battle");
  // town is not among the playing events once Battle has been asked for, and battle itself needs
  // two more frames.
  EXPECT_THAT(SoundEngine::PlayingEvents(), ElementsAre("click"));
  Step(2);
  EXPECT_THAT(SoundEngine::PlayingEvents(), ElementsAre("click", "battle"));
}

}  // namespace
}  // namespace dravik
