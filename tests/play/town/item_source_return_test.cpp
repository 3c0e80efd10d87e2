// The item source window that a hero card opened, kept as the town is left for a stage and opened again with the
// hero's card on the way back; and nothing kept when the window was closed before leaving.

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_lists.h"
#include "features/main_city/main_city_control.h"
#include "sandbox/server/town/home.h"
#include "tests/play/play.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

class ItemSourceReturn : public PlayTest {
 public:
  static constexpr int32_t kStageScene = 310001;
  static constexpr int32_t kMainStage = 111010;
  static constexpr int32_t kFruit = 21010115;

  void SetUp() override {
    EnterGame();
    sandbox.game.ForEachSession(sandbox::EnterHome);
    WaitUntil("the town", [] {
      return PluginMM::scene->model->LastSceneID == sandbox::kHomeScene && PluginMM::scene->IsSceneLoaded() &&
             PluginMM::mainCity->GetCityBuilding(21) != nullptr;
    });
  }
  /// As the town does on coming back from a main stage's battle.
  static void ReturnFromStage() {
    PluginMM::scene->model->LastSceneID = kStageScene;
    PluginMM::tollgate->model->prefight_tollgateid = kMainStage;
    PluginMM::mainCity->ShowLastBehaviorPanel();
  }
  template <class T>
  static Ref<T> Shown() {
    const auto panel = UIManager::FindPanel<T>();
    return panel && panel->IsShow() ? panel : nullptr;
  }
};

TEST_F(ItemSourceReturn, AHeroCardsSourcesComeBackWithTheCardOnceAndOnlyIfOpenAtLeaving) {
  const auto heroes = HeroUtils::GetMyHeroList();
  ASSERT_FALSE(heroes.empty());
  const auto back = New<HeroUpPanelInfo>();
  back->info = heroes[0];
  back->build_postion_id = 1;
  PluginMM::equip->ShowItemGet(kFruit, ItemGetPanel::FROM_COLLEGE, back);
  WaitUntil("the sources", [] { return Shown<ItemGetPanel>() != nullptr; });
  PluginMM::mainCity->SaveLeaveStatus();
  FindOne<ItemGetPanel>()->Hide();
  ReturnFromStage();
  WaitUntil("the hero's card", [] { return Shown<HeroInfoPanel>() != nullptr; });
  ASSERT_EQ(Shown<HeroInfoPanel>()->Herolist.size(), 1);
  EXPECT_EQ(Shown<HeroInfoPanel>()->Herolist[0], heroes[0]);
  const auto sources = FindOne<ItemGetPanel>();
  WaitUntil("the sources again", [&] { return sources->IsShow(); });
  EXPECT_EQ(sources->need_item(), kFruit);
  EXPECT_EQ(sources->source_type(), ItemGetPanel::FROM_COLLEGE);
  EXPECT_EQ(sources->source_param(), back);
  // Kept again as the town is left again, the record still at hand.
  PluginMM::mainCity->SaveLeaveStatus();
  sources->Hide();
  UIManager::HidePanel<HeroInfoPanel>();
  RunFor(0.5);
  ReturnFromStage();
  WaitUntil("the sources a second time", [&] { return sources->IsShow(); });
  EXPECT_EQ(sources->source_param(), back);

  // Closed before leaving: nothing comes back.
  sources->Hide();
  UIManager::HidePanel<HeroInfoPanel>();
  RunFor(0.5);
  PluginMM::mainCity->SaveLeaveStatus();
  ReturnFromStage();
  RunFor(1);
  EXPECT_FALSE(Shown<ItemGetPanel>());
}

}  // namespace
}  // namespace dravik
