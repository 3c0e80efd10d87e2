// The heroes' guides, on the tutorial's hero of the game's start: at level 10, with the seeds of its breakthrough, the
// roster points at it, its card at the breakthrough's page, that page at its button and the result at what it gave.

#include "core/module/plugin_mm.h"
#include "data/entity/hero.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/guide/guide_base.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/register_click_info.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_tupo_res_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/skill/hero_skill_up_panel.h"
#include "features/task/task_guide_control.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using task_guide::GuideArrowPanel;

constexpr int32_t kTutorialHero = 11343;
constexpr int32_t kBreakthroughLevel = 10;
/// The tome from which the tutorial's hero learns its skill's next level.
constexpr int32_t kTutorialTome = 21010406;

class HeroGuides : public GuidesAtHome {
 public:
  /// The tutorial's hero joins the player, by default at the level that waits for its first breakthrough; its instance
  /// id.
  int32_t JoinTutorialHero(int32_t level = kBreakthroughLevel) {
    int32_t ch_hero_id = 0;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      const auto base = sandbox::FindSampleRow<entity::HeroBase>(
          "HeroBase", [](const auto& row) { return row->id == kTutorialHero; });
      const Ref<PackHero::HeroDetail> hero = sandbox::JoinHero(sandbox::AccountOf(session), kTutorialHero, base);
      hero->level = level;
      ch_hero_id = hero->ch_hero_id;
      session.Send(Make<PackHero::M2C_HERO_ATTR_UPGRADE>([&](auto& r) {
        r.data = Array{hero};
        r.op_type = 0;
      }));
    });
    WaitUntil("the hero joined", [&] { return PluginMM::hero->model->herodic.contains(ch_hero_id); });
    return ch_hero_id;
  }
};

TEST_F(HeroGuides, TheBreakthroughIsShownFromTheRosterToItsResult) {
  ForgetGuides(*this, {91, 93, 98, 99});
  const int32_t ch_hero_id = JoinTutorialHero();
  sandbox::Roads::OpenRoster(*this);
  const Ref<GuideArrowPanel> row = ExpectPointer(91, Format("heroitem{0}", ch_hero_id));
  EXPECT_EQ(row->register_info()->dialog_id, "taskguide_task12_01");
  Tap(row->target());
  WaitForPanel<HeroInfoPanel>();
  const Ref<GuideArrowPanel> page = ExpectPointer(98, "btn_switch_tupo");
  Tap(page->target());
  const Ref<GuideArrowPanel> button = ExpectPointer(99, "btn_tupo");
  EXPECT_EQ(button->target()->Parent()->Parent()->name, "tupo_info");
  RunFor(0.5);
  Tap(button->target());

  // Its result tells what it gave, and a tap anywhere ends that; only this last one is told to the server.
  WaitForPanel<HeroTupoResPanel>();
  const Ref<GuideArrowPanel> result = ExpectPointer(93, "kuang");
  EXPECT_EQ(result->register_info()->dialog_id, "taskguide_task12_03");
  EXPECT_EQ(result->register_info()->res_id, "21010107");
  TapBeside();
  WaitUntil("the report", [&] { return GuideReports(*this, 93) == 1; });
  EXPECT_EQ(GuideReports(*this, 91) + GuideReports(*this, 98) + GuideReports(*this, 99), 0) << "kept on the client";
}

// Before its first breakthrough, with its tome in the bag, the tutorial's hero is pointed at in the roster and its card
// at the skill's button, which opens the skill's window; the raise made there marks the lesson learnt, once.
TEST_F(HeroGuides, TheTutorialHerosSkillIsLedToFromTheRosterToItsRaise) {
  ForgetGuides(*this, {94, 95, 97});
  const int32_t ch_hero_id = JoinTutorialHero(5);
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    sandbox::AccountChange change(session, account);
    change.AddItem(kTutorialTome, 1);
    change.Send();
  });
  WaitUntil("the tome", [] { return PluginMM::package->model->GetEquipNumberByID(kTutorialTome) == 1; });
  sandbox::Roads::OpenRoster(*this);
  const Ref<GuideArrowPanel> row = ExpectPointer(94, Format("heroitem{0}", ch_hero_id));
  EXPECT_EQ(row->register_info()->dialog_id, "taskguide_task12_04");
  RunFor(0.5);
  Picture("Guide94");
  Tap(row->target());
  WaitForPanel<HeroInfoPanel>();
  const Ref<GuideArrowPanel> skill = ExpectPointer(95, "btn_skill");
  EXPECT_TRUE(skill->target()->IsChildOf(WaitForPanel<HeroInfoPanel>()->FindChild("bottom_info")));
  RunFor(0.5);
  Picture("Guide95");
  Tap(skill->target());
  const Ref<HeroSkillUpPanel> raise = WaitForPanel<HeroSkillUpPanel>();
  WaitUntil("the window shown", [&] { return raise->Visible(); });
  Tap(raise->FindChild("btn_add"));
  Tap(raise->FindChild("btn_sure"));
  WaitUntil("the lesson learnt", [&] { return GuideReports(*this, 97) == 1; });
  EXPECT_EQ(GuideReports(*this, 94) + GuideReports(*this, 95), 0) << "kept on the client";
}

// Once a skill is raised (the mark 97 that the sample player carries), a hero's card tells how the skill now plays, and
// a tap anywhere ends that lesson, which the server is told of once.
TEST_F(HeroGuides, ARaisedSkillIsToldOnTheHerosCard) {
  ForgetGuides(*this, {96});
  const int32_t ch_hero_id = PluginMM::hero->model->herodic.begin()->first;
  sandbox::Roads::OpenHeroCard(*this, ch_hero_id);
  const Ref<GuideArrowPanel> told = ExpectPointer(96, "herocontent");
  EXPECT_EQ(told->register_info()->dialog_id, "taskguide_task12_05");
  EXPECT_EQ(told->register_info()->showtype, task_guide::GuideShowType::SHOWTYPE_D);
  Picture("Guide96");
  TapBeside();
  WaitForPointerGone(told);
  WaitUntil("the report", [&] { return GuideReports(*this, 96) == 1; });
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 96), 1);
}

}  // namespace
}  // namespace dravik
