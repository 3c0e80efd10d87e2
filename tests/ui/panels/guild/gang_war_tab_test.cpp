// The guild window's war tab in each of the war's states, as the guild's master sees it.

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/defs/open_func_defs.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gangwar_messages.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGangWar;

struct WarState {
  int32_t stage = 1;
  int32_t open = 1;
  bool enemy = true;
  int32_t war_status = 1;
  int32_t own_score = 0;
  int32_t enemy_score = 0;
  int32_t points = 10;
  int32_t can_get_award = 0;
  int32_t is_apply = 0;
};

Ref<GangWarScoreInfo> Side(std::string title, int32_t id, int32_t badge, int32_t score, int32_t points) {
  return Make<GangWarScoreInfo>([&](auto& g) {
    g.gang_title = std::move(title);
    g.gang_score = score;
    g.badge_id = badge;
    g.gang_id = id;
    g.gang_point = points;
  });
}

Ref<IPanel> WarTab(const WarState& state, uint8_t job = 4) {
  OwnGuildSample::Join(job);
  OpenEveryFeature();
  PluginMM::gangwar->model->enter_info = Make<B2C_GANG_WAR_ENTER_INFO>([&](auto& r) {
    r.stage = state.stage;
    r.open = state.open;
    r.own_gang = Side("Salt Wardens", 7001, 3, state.own_score, state.points);
    if (state.enemy) r.enemy_gang = Side("Ember Court", 7002, 2, state.enemy_score, 0);
    r.time = TimeUtils::GetServerTimeSec() + 5400;
    r.apply_num = 4;
    r.effect = 0;
    r.is_apply = state.is_apply;
    r.is_auto_auto_apply = 1;
    r.buff_id = 1;
    r.own_ch_point = 5;
    r.attack_num = 3;
    r.prestige = 1280;
    r.can_get_award = static_cast<uint8_t>(state.can_get_award);
    r.war_status = state.war_status;
    r.show_auto_apply = 1;
    r.own_ch_score = 0;
    r.vaild_num = 4;
    r.cycle = 3;
  });
  return GangMainPanel::ShowPanel("gang_pvp");
}

/// Before the master opens the war: why it is closed, and the opening.
PANEL_ROW(GangMainPanel_WarClosed) { return WarTab({.open = 0}); }
/// The applications, with the automatic application on and the chest filling.
PANEL_ROW(GangMainPanel_WarApply) { return WarTab({}); }
/// The fight, the own guild ahead and the chest ready to claim.
PANEL_ROW(GangMainPanel_WarFight) {
  return WarTab({.stage = 2, .own_score = 1500, .enemy_score = 500, .points = 30, .can_get_award = 1, .is_apply = 1});
}
/// A bye: no enemy was matched, as a member sees it.
PANEL_ROW(GangMainPanel_WarBye) { return WarTab({.stage = 2, .enemy = false, .war_status = 2}, 1); }
/// The rest, the enemy hidden and the chest taken.
PANEL_ROW(GangMainPanel_WarRest) {
  return WarTab({.stage = 3, .own_score = 2000, .enemy_score = 1500, .points = 30, .is_apply = 1});
}

// A buff without its row, or the opening's stage without its row, is logged, and the rest of the tab is drawn: the
// stage reads as any.
TEST_F(Panels, GangMainPanel_WarRowsThatTheTablesLackAreLogged) {
  {
    const ExpectedErrors errors;
    const Ref<IPanel> panel = WarTab({.stage = 2, .is_apply = 1});
    PluginMM::gangwar->model->enter_info->buff_id = 99;
    WaitUntilShown(panel);
    EXPECT_TRUE(errors.Has("key:99, type:GangWarBuff")) << Join(errors.Lines(), "\n");
    const auto tab = [&](std::string_view path) {
      return As<MyPanel2>(panel)->FindChild(Format("viewstack/gang_pvp/pvp_info/battle_info/{0}", path));
    };
    EXPECT_FALSE(tab("btn_skill")->IsActiveSelf());
    EXPECT_EQ(mygui_ext::GetText(tab("player_name")), "Salt Wardens");
    As<MyPanel2>(panel)->Hide();
  }
  const ExpectedErrors errors;
  const Ref<IPanel> panel = WarTab({.open = 0});
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_GANGWAR)->guanka_limit = 99997;
  WaitUntilShown(panel);
  EXPECT_TRUE(errors.Has("key:99997")) << Join(errors.Lines(), "\n");
  EXPECT_EQ(As<MyPanel2>(panel)->GetText("viewstack/gang_pvp/no_info/Image/Text"),
            Lang::GetString("gangwar_notopen_tip", Lang::GetString("gangwar_notopen_anystage"), 2, 4));
}

}  // namespace
}  // namespace dravik
