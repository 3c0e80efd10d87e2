// The campaign road's guides of a newcomer's first islands, each from the state that the road reaches it in: the stage
// passed with the rewards of its first clear, the title tasks before it claimed with theirs, the stories told. Each
// guide's pointer is pictured on the control that it names, and a tap there reaches the control.

#include "core/module/plugin_mm.h"
#include "data/entity/hero.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/hero_control.h"
#include "features/hero/hero_info.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/task/guide/panels/guide_arrow_panel.h"
#include "sandbox/player/story_taps.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/sample_tables.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"
#include "tests/play/shapes.h"

namespace dravik {
namespace {

using task_guide::GuideArrowPanel;

class RoadGuides : public PlayTest {
 public:
  RoadGuides() : PlayTest(DisplayForPictures()) {}

  /// A newcomer home with that stage passed and the title tasks up to that one claimed, at the pictures' shape.
  void Reach(int32_t passed, int32_t last_task, const std::function<void(sandbox::Session&)>& also = {}) {
    TakeThePicturesShape();
    ReachNewcomerHome(*this, passed, last_task, also);
  }

  /// The heroes that the chest's two summons bring, put in the campaign's line-up, which they fill.
  static void SummonedIntoTheLineup(sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    const Ref<PackZhenRong::ZhenRongDetail> lineup = sandbox::FindLineup(account, 1);
    for (const int32_t id : {10103, 10104}) {
      const auto base =
          sandbox::FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == id; });
      const Ref<PackHero::HeroDetail> hero = sandbox::JoinHero(account, id, base);
      lineup->hero_info->push_back(Make<PackZhenRong::ZhenRongHeroInfo>([&](auto& place) {
        place.hero_id = id;
        place.ch_hero_id = hero->ch_hero_id;
        place.equips = Array{Make<PackChEquip::ChEquip>([](auto& equip) {
          equip.id = 0;
          equip.equip_id = 0;
        })};
      }));
    }
  }

  /// Home's "risk" and the hub's campaign card, until the map has opened the current island, its story told.
  void OpenTheMap() {
    Tap("risk");
    const auto shown = [] {
      const Ref<TollgateMapPanel> map = UIManager::FindPanel<TollgateMapPanel>();
      return map && map->IsShow() && map->sceneObject() && map->sceneObject()->IsActiveInHierarchy();
    };
    // The card's first tap may come while the hub still fades in.
    for (int tap = 0; tap < 3 && !shown(); ++tap) {
      Tap("wanfa_1");
      (void)RunUntil(shown, 3);
    }
    sandbox::TapStoriesOnUntil("the current island", [] { return PluginMM::mainCity->IsTollgatePanelIslandShow(); });
  }

  /// The guide's pointer on its control, pictured once it has faded in, and the control tapped.
  Ref<GuideArrowPanel> Follow(int32_t guide, std::string_view control) {
    const Ref<GuideArrowPanel> pointer = ExpectPointer(guide, control);
    PictureOfTheScreen(Format("Guide{0}", guide));
    // A stage's name takes no tap itself: the tap at its middle reaches the stage under it.
    Click(CenterOf(pointer->target()));
    return pointer;
  }
};

// The second island's first stage, once the first island's boss has fallen: its node on the map.
TEST_F(RoadGuides, TheSecondIslandsFirstStageIsPointedAtOnTheMap) {
  Reach(101050, 8);
  OpenTheMap();
  const Ref<GuideArrowPanel> pointer = Follow(16, "text");
  EXPECT_EQ(pointer->target()->Parent()->Parent()->name, "pass101060");
  WaitForPanel<TollgateEnterPanel>();
}

// The third stage's line-up, full with the five heroes that the summons made: only its fight button takes a tap.
TEST_F(RoadGuides, AFullLineUpOfFiveHeroesPointsAtTheFightAndTakesNoOtherTap) {
  Reach(101021, 2, &SummonedIntoTheLineup);
  ASSERT_EQ(PluginMM::hero->model->herodic.size(), 5);
  OpenTheMap();
  Follow(13, "text");
  WaitForPanel<TollgateEnterPanel>();
  Tap("btn_enter");
  const Ref<ZhenrongPanel> lineup = WaitForPanel<ZhenrongPanel>();
  const Ref<GuideArrowPanel> pointer = ExpectPointer(21, "btn2");
  PictureOfTheScreen("Guide21");
  EXPECT_TRUE(pointer->target()->IsChildOf(lineup->FindChild("content/bg_bottom/buttonlist")));
  sandbox.game.RecordRequests();
  Click(CenterOf(lineup->FindChild("btn_edit")));
  RunFor(0.5);
  EXPECT_FALSE(lineup->FindChild("select_heros")->IsActiveInHierarchy()) << "a tap beside the fight button";
  Tap(pointer->target());
  WaitUntil("the fight asked", [&] { return !sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty(); });
}

}  // namespace
}  // namespace dravik
