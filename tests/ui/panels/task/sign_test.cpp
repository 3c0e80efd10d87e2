#include <algorithm>
#include <cctype>
#include <utility>

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/hero/roster/hero_info.h"
#include "features/task/sign/sign_panel_new.h"
#include "features/task/sign_control.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// The sample's ten days of 101, of which `claimed` are claimed and the next is claimable or waits for midnight.
Ref<SignPanelNew> SignPanel(int claimed, bool next_claimable) {
  const Array<Ref<entity::SignDetail>> days = PluginMM::sign->model->GetSignList(101);
  const int32_t midnight = TimeUtils::GetServerTimeSec() - TimeUtils::GetServerTimeSec() % 86400 + 86400;
  for (int i = 0; i < days.size(); ++i) {
    days[i]->status = i < claimed ? 2 : i == claimed && next_claimable ? 1 : 0;
    days[i]->can_sign_time = midnight + (i - claimed) * 86400;
  }
  return ShowNew<SignPanelNew>([days](SignPanelInfo& info) {
    info.unique_id = 101;
    info.signlist = days;
  }, [](const Ref<entity::SignDetail>&) {}, [] {});
}

PANEL_ROW(SignPanelNew) { return SignPanel(0, true); }
/// Day 3's hero is featured with the time until it can be claimed.
PANEL_ROW(SignPanelNew_AHeroDayWaits) { return SignPanel(2, false); }
/// The second page, all claimed.
PANEL_ROW(SignPanelNew_AllClaimed) { return SignPanel(10, false); }

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Day 3's line said "A fire hero joins you" beside the skill of its hero, who is dark: the line names no element but
// the featured hero's own.
TEST_F(Panels, SignPanelNew_TheFeaturedHerosLineNamesItsOwnElement) {
  const Ref<SignPanelNew> panel = SignPanel(2, false);
  WaitUntilShown(panel);
  const Ref<HeroInfo> hero = mygui_ext::FindData<HeroInfo>(panel->FindChild("skill_info/skillbox"));
  ASSERT_TRUE(hero);
  const std::string line = Lower(mygui_ext::GetText(panel->FindChild("desc_text")));
  ASSERT_FALSE(line.empty());
  const int32_t own = hero->base_info()->color_sort_id;
  for (int32_t color = 1; color <= 5; ++color) {
    const std::string element = Lower(LangUtils::GetElementName(color));
    EXPECT_EQ(line.find(element + " hero") != std::string::npos, color == own) << element << ": " << line;
  }
}

// A featured hero that the hero table lacks is logged and left out: the day's line, its picture and its time are still
// drawn. A first reward that the item table lacks leaves its slot without a colour: the later slots are drawn, and a
// tap on it shows no tip.
TEST_F(Panels, SignPanelNew_RowsMissingFromTheTablesLeaveTheRestDrawn) {
  const Array<Ref<entity::SignDetail>> days = PluginMM::sign->model->GetSignList(101);
  const auto kept_conf = days[2]->show_conf;
  const auto kept_rewards = days[0]->rewards;
  auto conf = ValueTable::Make();
  conf->Set("hero_id", Value(999999));
  days[2]->show_conf = conf;
  {
    const ExpectedErrors errors;
    const Ref<SignPanelNew> panel = SignPanel(2, false);
    WaitUntilShown(panel);
    EXPECT_TRUE(errors.Has("Key not exist, key:999999"));
    EXPECT_FALSE(panel->FindChild("skill_info")->IsActiveSelf());
    EXPECT_TRUE(panel->FindChild("desc_text")->IsActiveSelf());
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("desc_text")), days[2]->desc);
    EXPECT_TRUE(panel->FindChild("times")->IsActiveSelf());
    EXPECT_FALSE(mygui_ext::GetText(panel->FindChild("times/Text")).empty());
    panel->Hide();
    RunFor(0.5);
  }
  days[2]->show_conf = kept_conf;
  days[0]->rewards = Value::ListOf({Value::ListOf({99999999, 1})}).AsList();
  {
    const ExpectedErrors errors;
    const Ref<SignPanelNew> panel = SignPanel(1, false);
    WaitUntilShown(panel);
    EXPECT_TRUE(errors.Has("Key not exist, key:99999999"));
    for (int slot = 2; slot <= 8; ++slot) {
      EXPECT_EQ(mygui_ext::GetText(panel->FindChild(Format("signlist/signitem{0}/days/number", slot))),
                Format("{0}", days[slot - 1]->sign_days))
          << slot;
    }
    EXPECT_TRUE(panel->FindChild("times")->IsActiveSelf());
    Tap(panel->FindChild("signlist/signitem1"));
    RunFor(0.3);
    for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
    panel->Hide();
    RunFor(0.5);
  }
  days[0]->rewards = kept_rewards;
}

// The featured hero's skill box shows the main skill at its own level, not the total of the hero's skills: a hero of
// three sub-skills at level 1 shows 1 there.
TEST_F(Panels, SignPanelNew_TheFeaturedSkillBoxShowsTheMainSkillsLevel) {
  const Array<Ref<entity::SignDetail>> days = PluginMM::sign->model->GetSignList(101);
  const auto skill = DB::HeroBaseMap[days[2]->show_conf->Get("hero_id").To<int32_t>()]->skillinfo();
  ASSERT_TRUE(skill);
  const int32_t kept_subs = std::exchange(skill->sub_skill_num, 3);
  const Ref<SignPanelNew> panel = SignPanel(2, false);
  WaitUntilShown(panel);
  const Ref<HeroInfo> hero = mygui_ext::FindData<HeroInfo>(panel->FindChild("skill_info/skillbox"));
  EXPECT_TRUE(hero && hero->total_skill_level() == 3);
  skill->sub_skill_num = kept_subs;
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("skill_info/skillbox/skill_box/level/Text")), "1");
}

}  // namespace
}  // namespace dravik
