/*
 * Tests where settings come from and where they are kept: a switch table, values read from the
 * device, the player prefs, a language table and the log tags, with folder paths and a following
 * transform beside them. UseDevice stands a dictionary in for the device. BuilderConfig holds
 * static state that the language and save tests depend on too, so they set it before they ask.
 */
#include "core/config/config.h"

#include "core/app/align_base.h"
#include "core/app/app_utils.h"
#include "core/config/builder_config.h"
#include "core/config/local_lang.h"
#include "core/config/path_utils.h"
#include "core/config/save_config.h"
#include "core/log/log_manager.h"
#include "platform/bundle/asset.h"
#include "platform/host/folders.h"
#include "platform/host/host.h"
#include "platform/scene/scene_object.h"
#include "sandbox/player/frame_driver.h"
#include "tests/support/test.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

void UseDevice(StringDict values) {
  BuilderConfig::SetConfigFromDevice([values](const std::string& key) { return values.Get(key); });
}

// One table is read in both modes. Outside the editor use_local_lua comes out true although the
// table says false, while test_scene_res keeps its 3; in the editor the table's false stands.
TEST(Config, ADeviceForcesItsSwitches) {
  const ValueTable values = Value::TableOf({{"use_local_lua", false}, {"test_scene_res", 3}}).AsTable();
  EXPECT_TRUE(New<Config>(values)->use_local_lua);
  EXPECT_EQ(New<Config>(values)->test_scene_res, 3);
  Host::SetEditor(true);
  EXPECT_FALSE(New<Config>(values)->use_local_lua);
  Host::SetEditor(false);
}

TEST(BuilderConfig, TakesWhatTheDeviceHas) {
  // A blank value counts as absent: the version falls back from zvek.gameversion to vername, 2.0,
  // and vercode does not become 0.
  UseDevice({{"zvek.gameversion", " "}, {"vername", "2.0"}, {"vercode", " "}, {"zvek.app_lyname", "sgp_gg"}});
  EXPECT_EQ(BuilderConfig::GetAppBinName(BuilderConfig::local_version), "Dravik2-sgp_gg-v2.0.apk");
  EXPECT_EQ(BuilderConfig::vercode, 343934810);
  EXPECT_TRUE(BuilderConfig::IsEurope() && !BuilderConfig::IsWorld());
  // Text that is no number makes vercode 0, and the True with a capital letter does not turn debug
  // mode on.
  UseDevice({{"vercode", "x"}, {"Morvane.debugMode", "True"}});
  EXPECT_EQ(BuilderConfig::vercode, 0);
  EXPECT_FALSE(BuilderConfig::isDebugMode());
}

TEST(BuilderConfig, TakesEachDeviceValueAndKnowsItsChannels) {
  const std::string area = BuilderConfig::area_id;
  UseDevice({{"zvek.gameversion", "3.1"},
             {"vername", "2.0"},
             {"zvek.lang_id", "de"},
             {"packagename", "com.x"},
             {"Morvane.unionId", "100"},
             {"vercode", "366541448"},
             {"Morvane.debugMode", "true"}});
  EXPECT_EQ(BuilderConfig::local_version, "3.1");
  EXPECT_EQ(BuilderConfig::lang_id, "de");
  EXPECT_EQ(BuilderConfig::area_id, area);
  EXPECT_EQ(BuilderConfig::GetAppId(), "com.x");
  EXPECT_TRUE(BuilderConfig::isShenhe());
  EXPECT_EQ(BuilderConfig::vercode, 366541448);
  EXPECT_TRUE(BuilderConfig::isDebugMode());

  // World, Europe, the EU's world.
  const std::pair<const char*, std::array<bool, 3>> channels[] = {{"world2_gg", {true, true, false}},
                                                                  {"world_eugg", {true, true, true}},
                                                                  {"sgp_gg", {false, true, false}},
                                                                  {"qv", {false, false, false}}};
  for (const auto& [channel, kinds] : channels) {
    // The kinds follow ly_name as it stands at the call, so changing the name is enough:
    // world_eugg is all three, sgp_gg Europe alone.
    BuilderConfig::ly_name = channel;
    EXPECT_EQ((std::array{BuilderConfig::IsWorld(), BuilderConfig::IsEurope(), BuilderConfig::IsWorldEu()}), kinds)
        << channel;
  }
}

TEST(SaveConfig, LoadsOnCreationAndSavesInTheFrameAfterAChange) {
  const sandbox::FrameDriver frames;
  // Written before the component exists, since it reads the prefs as it is created.
  MyPlayerPrefs::SetInt("base_config.SkipTalkTimes", 4);
  const Weak<SaveConfig> config = SceneObject::Create()->AddComponent<SaveConfig>();
  EXPECT_EQ(config->SkipTalkTimes, 4);
  EXPECT_TRUE(config->ShowCutin);

  config->ShowCutin = false;
  config->enter_userid = "someone";
  // Changed fields alone write nothing: the prefs still hold just SkipTalkTimes. SetDirty asks for
  // the save, which the next frame makes, with the bool as 0 and enter_userid left out.
  Host::RunFrame();
  EXPECT_EQ(MyPlayerPrefs::dicts().size(), 1);
  config->SetDirty();
  Host::RunFrame();
  EXPECT_EQ(MyPlayerPrefs::GetString("base_config.ShowCutin"), "0");
  EXPECT_FALSE(MyPlayerPrefs::dicts().Contains("base_config.enter_userid"));

  EXPECT_TRUE(config->dont_need_sdk_login());
  // With sdk_login off, the answer follows the device's debug mode: false without values, true
  // with debugMode set.
  config->sdk_login = false;
  UseDevice({});
  EXPECT_FALSE(config->dont_need_sdk_login());
  UseDevice({{"Morvane.debugMode", "true"}});
  EXPECT_TRUE(config->dont_need_sdk_login());
}

TEST(PathUtils, StaysInTheDataFolder) {
  Folders::SetData(TestFolder());
  EXPECT_EQ(PathUtils::GetLocalSavePath("", false), TestFolder());
  EXPECT_EQ(PathUtils::GetAssetPath(), TestFolder() / "assets/");
  EXPECT_EQ(AppUtils::GetLocalSavePathname("chat/1.txt"), TestFolder() / "chat/1.txt");
  EXPECT_TRUE(std::filesystem::is_directory(TestFolder() / "chat"));
  EXPECT_THROW(AppUtils::GetLocalSavePathname("a/../.."), UsageError);
  const std::string logs = (TestFolder() / "logs").native() + "/";
  // The flag alone settles the closing slash: whether or not the name brings one, true gives
  // exactly one and false gives none.
  EXPECT_EQ(PathUtils::GetLocalSavePath("logs", true), logs);
  EXPECT_EQ(PathUtils::GetLocalSavePath("logs/", true), logs);
  EXPECT_EQ(PathUtils::GetLocalSavePath("logs/", false), (TestFolder() / "logs").native());
  EXPECT_TRUE(std::filesystem::is_directory(TestFolder() / "logs"));
  Folders::SetPackage("/opt/game");
  EXPECT_EQ(PathUtils::GetStreamAssetsPath(), "file:///opt/game/local_assets/");
}

TEST(LocalLang, KeepsItsTableWhenTheNextOneIsMissing) {
  BuiltinAssets::Register("lang/local_lang--lxx", []() -> Ref<Asset> {
    const auto table = New<BytesAsset>();
    table->bytes = ToBytes("hello=Hello {0}");
    return table;
  });
  const ExpectedErrors errors;
  const ScopedValue restored_language(BuilderConfig::lang_id, BuilderConfig::lang_id);
  // Language xx loads the table registered above; yy has none, so its failure is logged and the xx
  // table goes on answering.
  for (const char* language : {"xx", "yy"}) {
    BuilderConfig::lang_id = language;
    LocalLang::Load();
  }
  EXPECT_EQ(LocalLang::GetString("hello", 7), "Hello 7");
  EXPECT_EQ(LocalLang::GetString("bye", 7), "{bye}");
  EXPECT_TRUE(errors.Has("cant load local-lang:yy") && errors.Has("GetLang, lost id:bye"));
}

TEST(LogManager, KeepsItsTagsInTheSettings) {
  // LoadTags replaces the open tags, so old is gone. The split of net,,ui keeps the empty piece as
  // a tag of its own until it is turned off.
  LogManager::SetTagEnabled("old", true);
  MyPlayerPrefs::SetString("logtags", "net,,ui");
  LogManager::LoadTags();
  EXPECT_THAT(LogManager::GetOpenedTags(), testing::ElementsAre("net", "", "ui"));
  LogManager::SetTagEnabled("", false);
  LogManager::SaveTags();
  EXPECT_EQ(MyPlayerPrefs::GetString("logtags"), "net,ui");
}

TEST(AppUtils, ACallbackRunsOnceEvenIfItThrows) {
  Action<> callback = [] { throw Error("failed"); };
  const ExpectedErrors errors;
  // The first call empties the callback even though it throws, so the second finds nothing to run
  // and logs nothing.
  AppUtils::Callback(callback);
  AppUtils::Callback(callback);
  EXPECT_EQ(errors.Count(), 1);
}

TEST(AlignBase, FollowsOnlyWhatItIsAskedTo) {
  const sandbox::FrameDriver frames;
  const Weak<Transform> target = SceneObject::Create()->transform();
  target->SetLocalPosition({1, 2, 3});
  target->SetLocalScale(Vector3(2));
  const Weak<AlignBase> follower = SceneObject::Create()->AddComponent<AlignBase>();
  // Position alone is followed: the follower's scale stays 1 beside the target's 2.
  follower->SetAlign(target, true, false, false);
  Host::RunFrame();
  EXPECT_EQ(follower->transform()->Position(), Vector3(1, 2, 3));
  EXPECT_EQ(follower->transform()->LocalScale(), Vector3(1));
}

}  // namespace
}  // namespace dravik
