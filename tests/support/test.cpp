/*
 * Keeps tests that share a process apart and turns logged errors into test failures. A log hook
 * gives each error to the innermost living collector, or fails the running test when there is
 * none. A listener resets global state before each test, from tasks and modules to folders, clocks
 * and settings, and takes the settings' first values when it is made. Global state that a test
 * changes and that nothing here resets carries over into the next test.
 */
#include "tests/support/test.h"

#include "base/text/hex.h"
#include "battle/director/battle_tuning.h"
#include "battle/hud/fight_text_panel.h"
#include "battle/scenery/scene_components.h"
#include "battle/scenery/screen_handlers.h"
#include "core/app/app.h"
#include "core/app/app_utils.h"
#include "core/app/base_app.h"
#include "core/app/plugin_app.h"
#include "core/app/plugin_loader_control.h"
#include "core/config/builder_config.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/module/module.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/task/task_runners.h"
#include "core/time/app_time.h"
#include "core/time/frame_time.h"
#include "data/db/area_filter.h"
#include "data/db/db.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/chat/chat_logic.h"
#include "features/chat/chat_panel.h"
#include "features/guide/guide_manager.h"
#include "features/guide/panels/arrow_tip_panel.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/mail/mail_box_panel.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_ui/strips/op_active_logic.h"
#include "features/shop/shop_logic.h"
#include "features/shop/shop_panel.h"
#include "features/story/scenario_control.h"
#include "features/summon/reveal/summon_detail_panels.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/proxy/proxy_socket.h"
#include "net/socket/net_settings.h"
#include "platform/audio/sound_engine.h"
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "platform/sdk/platform_sdk.h"
#include "resource/cache/cache.h"
#include "resource/files/file_io.h"
#include "resource/files/file_manager.h"
#include "resource/files/local_asset_manager.h"
#include "resource/loading/download_item_manager.h"
#include "resource/patch/my_patch.h"
#include "resource/patch/so_loader_control.h"
#include "resource/screens/loading_screen_control.h"
#include "resource/update/local_file_updater.h"
#include "resource/update/version_loader_control.h"
#include "resource/web/cache_loader.h"
#include "sandbox/temporary_folder.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_control.h"
#include "startup/login/login_control.h"
#include "startup/sdk/login_sdk_control.h"
#include "ui/common/consume/consume_panels.h"
#include "ui/common/notice/server_msg_control.h"
#include "ui/common/notice_control.h"
#include "ui/framework/logic/childitem_logic.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/text/text.h"
#include "ui/text/text_style_utils.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/compound/view_stack.h"
#include "ui/widgets/controls/button_scale.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/events/drag_and_drop.h"
#include "ui/widgets/events/event_system.h"
#include "ui/widgets/events/input_module.h"
#include "ui/widgets/light/light_button.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// Guards `g_expected` and the lines of every collector, so that an error logged on another thread
// cannot meet a collector that is half linked or already gone.
std::mutex g_mutex;
// The innermost living collector, or null. The others hang behind it through `_outer`.
ExpectedErrors* g_expected = nullptr;

/// Puts back the settings that tests change, as they stood when the program started.
class KeptSettings {
 public:
  // Copies the values as it runs, so it has to run before anything changes them. A setting that
  // tests change needs a place in one of these lists, or something else that resets it.
  KeptSettings() {
    using namespace BuilderConfig;
    Keep(platform_url, default_crash_url, fan_page_url, privacy_url, privacy_url_eu9, questionnaire_url, lang_id,
         area_id, local_version, vercode, app_id_prefix, ly_name, ly_id, is_mono, so_vercode, app_ext, os_name,
         is_android, is_ios, is_app_store);
    Keep(NetSettings::scramble_key, NetSettings::proxy_scramble_keys, NetSettings::max_packet_size);
    Keep(TextWrapper2::WrapBySpace, Text::EnableBestFit);
    Keep(PlatformSdk::current);
    Keep(Selectable::default_click_cd, ButtonScale::EnableDelay, List::enable_fly_anim, List::item_cache,
         LightButton::_time_next_click);
    using fight::BattleTuning;
    Keep(BattleTuning::role_move_time_each_row, BattleTuning::anim_time_scale, BattleTuning::jump_back_prepare_time,
         BattleTuning::jump_back_time, BattleTuning::no_move_round_1);
    Keep(MyPatch::BigVer);
    // What windows keep for the rest of the run: a choice, a tab, an unsent text.
    Keep(ChatLogic::max_mode, ChatContentLogic::m_text, ChatPanel::SelectId, MailBoxPanel::selectID,
         ShopPanel::selectID, ShopLogic::bag_passes, OpActiveLogic::hasget, ScenarioControl::Test_CloseScenario,
         HeroSummonSeedTipsPanel::NotShow, HeroSummonListPanel::SHOWN_SEED_RED, HeroSummonPanel::WantViewAds,
         BabelSelectHeroPanel::default_col, ZhenrongSelectHeroLogic::default_col);
  }

  void PutBack() const {
    // Comes first, so that whatever it changes among the kept settings is overwritten by the
    // values put back below.
    BuilderConfig::SetConfigFromDevice(nullptr);
    for (const std::function<void()>& put_back : _put_back) put_back();
  }

 private:
  // Stores one function for each setting, with a reference to the variable and a copy of its
  // value. The references outlive the call, so only variables that live as long as this object may
  // be passed. Since each type is deduced by itself, one call can mix strings, numbers and flags.
  void Keep(auto&... settings) {
    (_put_back.push_back([&setting = settings, first = settings] { setting = first; }), ...);
  }

  Array<std::function<void()>> _put_back;
};

/// Drops what tests and the managers that they start have hung on events that live for the whole process, often a
/// handler that writes to the test's own variables.
void ForgetHandlers() {
  // Takes events of different handler types in one call and clears them from left to right. An
  // event has to be named in one of the lists below to be cleared here.
  const auto clear = [](auto&... events) { (events.Clear(), ...); };
  clear(EventSystem::isCanInputHandler, EventSystem::filterRaycastHandler, PointerInputModule::OnPointerDownEvent,
        Dragable::OnBeginDragEvent, Dragable::OnDragEvent, Dragable::OnEndDragEvent, Dropable::OnDropEvent);
  clear(Scene::Loaded(), UIBehaviour::BordcastEvent, ViewStack::OnTabChange, UIChain::HideSceneChangeEvent,
        UIManager::OnLockInputDiscardEvent);
  clear(UILogic::InputEvent, UILogic::VisibleChangeEvent, UILogic::ShowTipsEvent, ChilditemLogic::InputEvent,
        ChilditemLogic::VisibleChangeEvent, ChilditemLogic::ShowTipsEvent);
  clear(MyPanel2::OnStartShowEvent, MyPanel2::OnStartPlayHideEvent, MyPanel2::OnStartHideEvent,
        MyPanel2::OnEffectEndEvent);
  clear(BaseLoaderControl::LoadingException, PluginLoaderControl::LoadingException,
        LocalFileUpdater::LoadingStatusUpdate, SoLoaderControl::LoadingStatusUpdate, CacheLoader::Load2CacheFailedEvent,
        FileIO::IOErrorEvent, network::ProxySocket::SocketErrorEvent);
  // The scene's control hears the screen's taps and holds for the whole run: an earlier client's would tap the town of
  // this one too, and send its moves again.
  clear(TouchScreenHandler::EventOnScreenTouch, TouchScreenHandler::EventOnHoldTouch,
        TouchScreenHandler::EventOnBeginDrag, TouchScreenHandler::EventOnScreenDrag,
        TouchScreenHandler::EventOnScreenEndDrag, ScaleScreenHandler::EventScaleScreen);
  clear(FightSceneEvent::OnFightSceneEvent, ObjPerformanceConfig::EventObjPerformanceUpdate,
        LockViewCameraController::OnMoveTargetEnd);
}

/// Empties the slots of the controls that `MM::Create` and `BaseMM::Create` fill only when they are empty.
void EmptyStartingSlots() {
  // A control left in its slot would be kept by the next `Create` and would bring the last test's
  // state along.
  MM::login_sdk = nullptr;
  MM::game_loader = nullptr;
  BaseMM::base_loader = nullptr;
  BaseMM::loading_screen = nullptr;
  BaseMM::login = nullptr;
  BaseMM::notice = nullptr;
  BaseMM::servermsg = nullptr;
  BaseMM::soloder = nullptr;
  BaseMM::versionloader = nullptr;
}

/// Empties the folder of every test, which a new process would find empty.
void EmptyTestFolder() {
  // The error code keeps a folder that cannot be read from throwing: the loop then has nothing to
  // go through. The folder itself stays, because `TestFolder` goes on giving out the same path.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(TestFolder(), ignored)) {
    // An entry that cannot be removed is left behind without failing the test.
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

}  // namespace

ExpectedErrors::ExpectedErrors() {
  const std::lock_guard lock(g_mutex);
  // Puts this collector in front and remembers the one before. While both live, errors go to the
  // inner one alone, and the outer one does not see them.
  _outer = std::exchange(g_expected, this);
}

ExpectedErrors::~ExpectedErrors() {
  const std::lock_guard lock(g_mutex);
  // Gives the errors back to the outer collector, or to the failing of tests if there is none.
  // This holds only if collectors end in the reverse order of their making, as local variables do.
  g_expected = _outer;
}

// Returns a copy made under the lock, so that the caller can go through it while further errors
// arrive. `Has` and `Count` come through here and so must not hold the mutex, which cannot be
// locked twice by one thread.
Array<std::string> ExpectedErrors::Lines() const {
  const std::lock_guard lock(g_mutex);
  return _lines;
}

bool ExpectedErrors::Has(std::string_view part) const {
  return Lines().Any([&](const std::string& line) { return Contains(line, part); });
}

void WatchLoggedErrors() {
  HostLog::AddHook([](LogLevel level, std::string_view text) {
    // Relies on the levels being ordered by severity: `kError` and whatever ranks above it pass.
    if (level < LogLevel::kError) return;
    const std::lock_guard lock(g_mutex);
    if (g_expected) {
      // Keeps the whole text, with the lines after the first, so that `Has` can look for a part in
      // any of them.
      g_expected->_lines.emplace_back(text);
    } else {
      // Shows the first line only; without a line break `find` gives `npos` and `substr` the whole
      // text. The failure is not fatal, so the test runs on and can report more.
      ADD_FAILURE() << "Logged an error: " << text.substr(0, text.find('\n'));
    }
  });
}

void StartEachTestAfresh() {
  struct Listener : testing::EmptyTestEventListener {
    // GoogleTest calls this before it constructs the test's fixture, so what a fixture's
    // constructor sets up, such as the folders of a `ResourceTest`, is not wiped. What
    // `SetUpTestSuite` prepares comes earlier and is subject to the reset.
    void OnTestStart(const testing::TestInfo& /*test*/) override {
      // Running work is dropped before the modules, panels and managers that its routines may
      // still refer to.
      Task::ForgetAll();
      SceneTask::Forget();
      GameTask::Forget();
      task_guide::GuideManager::ForgetAll();
      task_guide::ArrowTipPanel::ForgetAll();
      ModuleBase::ForgetAll();
      PluginMM::ForgetAll();
      PluginApp::ForgetAll();
      BaseApp::ForgetAll();
      App::ForgetAll();
      ForgetKeptPanels();
      UILogic::ForgetAll();
      EmptyStartingSlots();
      OpcodeMap::ForgetAll();
      Network::ForgetAll();
      Scene::atmosphere() = {};
      ForgetHandlers();
      InputQueue::Reset();
      // Only an engine that is running is terminated, since many tests never start one.
      if (SoundEngine::IsInitialized()) SoundEngine::Terminate();
      TextStyleUtils::ForgetAll();
      ProtoCacheManager::ForgetAll();
      EmptyTestFolder();
      // The paths are cleared along with the files, so that a test which sets no folders of its
      // own does not go on using those of the test before.
      Folders::SetPackage({});
      Folders::SetData({});
      // Goes with the folders: a path remembered from the last test would otherwise reach the next
      // `CacheManager::Init`.
      PathUtils::ForgetAssetPath();
      FileManager::ForgetAll();
      LocalAssetManager::ForgetAll();
      CacheManager2::ForgetAll();
      SoLoaderControl::ForgetConfig();
      // Undoes changes to the listed settings even when the last test ended in a failed assertion
      // and skipped its own clean-up.
      settings.PutBack();
      DB::ForgetAll();
      DB::ForgetFilterArea();
      // This and the next two go to fixed values and not to those found at the start, so setting
      // them before the tests run has no lasting effect.
      Host::SetEditor(false);
      AppUtils::IsAppQuit = false;
      Graphics::SetRasterising(true);
      // The clocks go back together, so that the times a test sees do not depend on how many tests
      // ran before it.
      HostClock::Reset();
      AppTime::Reset();
      FrameTime::ForgetAll();
      TimeUtils::Reset();
      MyPlayerPrefs::ForgetAll();
      ReportManager::ForgetAll();
      CommonConsumePanel::ForgetAll();
      CommonConsume2Panel::ForgetAll();
      DownloadItemManager::ForgetAll();
      FightTextPanel::ForgetAll();
    }

    // Filled when the listener is constructed, and const, so that every test gets the same first
    // values and not those the test before it left.
    const KeptSettings settings;
  };
  // GoogleTest takes ownership of an appended listener and deletes it, so it must not be deleted
  // here. A second call would append a second listener, whose kept settings would be those of that
  // later moment.
  testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

const Files::Path& TestFolder() {
  // Made by the first call and shared by the later ones. The attribute has the destructor run at
  // exit even in a build that turns off the destruction of statics; without it the folder could
  // stay on the disk.
  [[clang::always_destroy]] static const sandbox::TemporaryFolder folder;
  return folder.path;
}

// White space only separates: "01 ff 7A" becomes "01ff7A" and then the bytes 1, 255 and 122. The
// digits must be valid hex, as the parsed result is used directly.
Bytes Hex(std::string_view digits) { return *TryParseHex(Join(SplitAny(digits, kWhiteSpace), "")); }

// GoogleTest finds this by its name when it prints a `Value`. The kind comes first, so that values
// of different kinds with the same text can be told apart in a failure message.
void PrintTo(const Value& value, std::ostream* out) { *out << value.KindName() << ' ' << value.ToString(); }

}  // namespace dravik
