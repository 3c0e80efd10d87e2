#pragma once

// What the main screen's play tests share: a scene's behaviour that stands in for a mode's, the town and a battle
// reached through the sandbox, the main screen's parts that show, each screen shape in turn, and three period
// activities on the strip.

#include "battle/control/fight_control.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "data/db/db.h"
#include "data/db/tables/campaign/scene.h"
#include "data/defs/city_defs.h"
#include "data/entity/character.h"
#include "data/entity/scene.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_model.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/building_team_status.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_city/empty/city_empty.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/main_ui/bars/head_logic.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/exit_button_panel.h"
#include "features/main_ui/head_get_panel.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/main_ui/strips/navigation_logic.h"
#include "features/main_ui/strips/op_active_logic.h"
#include "features/role/character_control.h"
#include "features/summon/hero_summon_control.h"
#include "net/records/active.h"
#include "net/records/character_messages.h"
#include "platform/canvas/canvas.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "resource/lang/lang.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/town/home.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "ui/common/lang_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/image/image.h"
#include "util/time/time_utils.h"

namespace dravik {

class MainScreen : public PlayTest {
 public:
  /// A battle's scene of a sort that no feature takes.
  static constexpr int32_t kStandInScene = 99001;
  static constexpr int32_t kStandInSort = 98;

  /// A scene's behaviour with the mode that a test gives it.
  class StandIn : public SceneBehavior {
   public:
    MainUIMode GetMainUIMode() const override { return mode; }

    MainUIMode mode = MainUIMode::None;
  };

  MainScreen() : PlayTest(DisplayForPictures()) {}
  void SetUp() override {
    EnterGame();
    const auto row = New<entity::SceneBase>(*DB::SceneBaseMap[kBattleScene]);
    row->id = kStandInScene;
    row->scene_sort_id = kStandInSort;
    DB::SceneBaseMap.Set(kStandInScene, row);
    PluginMM::scene->RegisterBehavior(kStandInSort, stand_in);
  }

  /// The town shows the main screen's whole set; another mode takes a battle whose behaviour asks for it.
  void GoToTown(MainUIMode mode) {
    stand_in->mode = mode;
    if (mode == MainUIMode::MainCity) sandbox.game.ForEachSession(sandbox::EnterHome);
    else {
      sandbox.game.ForEachSession([](sandbox::Session& session) {
        sandbox::SubjectOf<sandbox::Fight>(session).scene_id = kStandInScene;
        sandbox::EnterFight(session);
      });
    }
    const Weak<ISceneBehavior> behavior = stand_in;
    WaitUntil("the scene", [mode, behavior] {
      const bool entered = mode == MainUIMode::MainCity ? !PluginMM::scene->InFightScene
                                                        : PluginMM::scene->CurrentBehavior() == behavior;
      return entered && PluginMM::scene->IsSceneLoaded();
    });
    if (mode != MainUIMode::None) WaitUntil("the main screen", [] { return Screen()->Visible(); });
  }
  void GoToBattle() {
    sandbox.game.ForEachSession(sandbox::EnterFight);
    WaitUntil("the battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  }
  static Ref<MainUIPanel> Screen() { return PluginMM::mainUI->mainui_panel; }
  /// The parts that are shown, by their nodes' names.
  static Array<std::string> ShownParts() {
    Array<std::string> shown;
    Screen()->ForeachLogic([&](UILogic& part) {
      if (&part != Screen().get() && part.GetParentLogic() == Screen() && part.LocalVisible()) {
        shown.push_back(part.sceneObject() ? part.sceneObject()->name : "?");
      }
    });
    return shown;
  }
  /// Runs `check` at each screen shape, a second after the change, with the shape's name and the whole screen.
  void AtEveryShape(const std::function<void(const std::string& screen, const Rect& whole)>& check) {
    for (const auto& [width, height] : kScreenShapes) {
      dravik::Screen::SetResolution(width, height);
      RunFor(1);
      check(Format("{0}x{1}", width, height), WholeScreen());
    }
  }
  /// A margin that must be the same at every shape as at the first, within a unit.
  class SteadyInset {
   public:
    void Expect(float inset, const std::string& screen) {
      if (!_first) _first = inset;
      EXPECT_NEAR(inset, *_first, 1) << screen;
    }

   private:
    std::optional<float> _first;
  };
  static bool ExitShown() {
    const auto exit = UIManager::FindPanel<ExitButtonPanel>();
    return exit && exit->IsShow();
  }

  static constexpr int32_t kBattleScene = 21002;
  const Ref<StandIn> stand_in = New<StandIn>();

  /// Three period activities: 7 running, 8 open but not started yet, with a picture of its own, 9 not open yet; the
  /// strip is told of them.
  static void ListThreeActivities() {
    DB::ParseAndInitCsvData("ActiveEntraceBase",
                            "-\nid,pic_id,title,mainui_effect_id\n7,act_festival,Harvest Feast,0\n"
                            "8,act_starfall,Moon Night,0\n9,act_festival,Tide Fair,0\n");
    const int32_t now = TimeUtils::GetServerTimeSec();
    const auto entry = [](int32_t id, int32_t start, int32_t end, int32_t entrance) {
      return Make<PackActive::ActiveList>([&](auto& r) {
        r.active_id = id;
        r.start_time = start;
        r.end_time = end;
        r.entrace_time = entrance;
        r.entrace_time_second = entrance;
      });
    };
    PeriodActivityModel& activities = *PluginMM::period_activity->model;
    activities.ActiveList = Array<Ref<PackActive::ActiveList>>{entry(7, now - 100, now + 3600, now - 200),
                                                               entry(8, now + 500, now + 3600, now - 10),
                                                               entry(9, now - 100, now + 3600, now + 5)};
    activities.EventActivityUpdate.Invoke();
  }
};

}  // namespace dravik
