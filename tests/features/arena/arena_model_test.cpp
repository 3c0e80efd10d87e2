#include "features/arena/arena_model.h"

#include "battle/dialogs/fight_pvp_enter_panel.h"
#include "core/app/base_app.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/lineup/zhenrong_info.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
namespace {

using namespace PackArena;

/// The client after start-up, with the arena's tables; the replies reach the model as if from the server.
class ArenaReplies : public Panels {
 public:
  template <class Record>
  static void Push(const Ref<Record>& record) {
    OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
  }
  static ArenaModel& model() { return *PluginMM::arena->model; }

  static Ref<ArenaEnemy> Rival(int32_t id, std::string nick) {
    return Make<ArenaEnemy>([&](auto& e) {
      e.id = id;
      e.nick = std::move(nick);
      e.timestamp = 1000 + id;
    });
  }
  static void PushStanding(Array<Ref<ArenaEnemy>> enemies) {
    Push(Make<M2C_ARENA_GET_ARENA_INFO>([&](auto& r) {
      r.enemies = std::move(enemies);
      r.over_day_rewards = Make<ArenaOverDayRewards>([](auto& o) { o.next_tm = 100; });
    }));
  }
  static Ref<ArenaPkLog> Log(int32_t id, int32_t timestamp) {
    return Make<ArenaPkLog>([&](auto& l) {
      l.id = id;
      l.timestamp = timestamp;
    });
  }
};

/// A pushed opponent takes the place of every listed one of its id, and is announced even when none is listed; the
/// log is held newest first; the over-day reward replaces that one field of the standing.
TEST_F(ArenaReplies, TheRepliesReplaceWholeButThePushedOpponentAndTheOverDayReward) {
  Array<Ref<ArenaEnemy>> heard;
  model().OnRecvArenaUpdate.AddLisenter(Unowned([&](Ref<ArenaEnemy> enemy) { heard.push_back(enemy); }));

  // Before any standing the push is ignored.
  Push(Make<M2C_ARENA_ENEMY_INFO_UPDATE>([&](auto& r) { r.enemy = Rival(2, "early"); }));
  EXPECT_TRUE(heard.empty());

  PushStanding({Rival(1, "ada"), Rival(2, "bo"), Rival(3, "cy")});
  const Ref<ArenaEnemy> again = Rival(2, "bo again");
  Push(Make<M2C_ARENA_ENEMY_INFO_UPDATE>([&](auto& r) { r.enemy = again; }));
  const auto& enemies = *model().arena_info->enemies;
  ASSERT_EQ(enemies.size(), 3);
  EXPECT_EQ(enemies[0]->nick, "ada");
  EXPECT_EQ(enemies[1], again);
  EXPECT_EQ(enemies[2]->nick, "cy");
  const Ref<ArenaEnemy> stranger = Rival(9, "stranger");
  Push(Make<M2C_ARENA_ENEMY_INFO_UPDATE>([&](auto& r) { r.enemy = stranger; }));
  EXPECT_EQ(model().arena_info->enemies->size(), 3);
  EXPECT_EQ(heard, (Array<Ref<ArenaEnemy>>{again, stranger}));

  Push(Make<M2C_ARENA_GET_PK_LOG>([&](auto& r) { r.pk_logs = Array{Log(1, 50), Log(2, 90), Log(3, 70)}; }));
  Array<int32_t> order;
  for (const auto& log : *model().arena_log_list->pk_logs) order.push_back(log->id);
  EXPECT_EQ(order, (Array<int32_t>{2, 3, 1}));

  const Ref<M2C_ARENA_GET_ARENA_INFO> standing = model().arena_info;
  Push(Make<M2C_ARENA_FETCH_OVER_DAY_REWARD>(
      [](auto& r) { r.over_day_rewards = Make<ArenaOverDayRewards>([](auto& o) { o.next_tm = 200; }); }));
  EXPECT_EQ(model().arena_info, standing);
  EXPECT_EQ(model().arena_info->over_day_rewards->next_tm, 200);
  EXPECT_EQ(model().arena_info->enemies->size(), 3);
}

/// A restart forgets the replies but not the attack last started, which a battle brought back and its re-fight read.
TEST_F(ArenaReplies, ARestartKeepsTheAttackUnderWay) {
  PushStanding({Rival(1, "ada")});
  const Ref<ArenaEnemy> rival = model().arena_info->enemies[0];
  const auto lineup = New<ZhenRongDetail>();
  lineup->id = 1;
  model().SendC2M_ARENA_START_PK(rival, lineup, nullptr, false);
  for (const RestartType type : {RestartType::Reconnect, RestartType::ChangeAccount}) {
    BaseApp::restart_type = type;
    model().OnRestart();
    EXPECT_FALSE(model().arena_info);
    EXPECT_EQ(model().attack_enemy(), rival);
    EXPECT_EQ(model().attack_lineup(), lineup);
  }
  BaseApp::restart_type = RestartType::None;
}

/// An opponent whose heroes the reply left out loads with its name and class and no cards.
TEST_F(ArenaReplies, AnOpponentWithoutHeroesLoadsWithNoCards) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) { role.nick = "Mara"; });
  const Ref<ArenaEnemy> rival = Rival(1, "ada");
  rival->arena_level = 2;
  PushStanding({rival});
  const auto lineup = New<ZhenRongDetail>();
  lineup->id = 1;
  lineup->heroList = SharedArray<Ref<ZhenRongHeroInfo>>::Make();
  model().SendC2M_ARENA_START_PK(rival, lineup, nullptr, false);
  const Ref<FightPVPEnterPanel> versus = As<FightPVPEnterPanel>(PluginMM::arena->GetLoadingPanel());
  ASSERT_TRUE(versus);
  EXPECT_TRUE(versus->IsArena);
  EXPECT_EQ(versus->SelfInfo->nick, "Mara");
  EXPECT_EQ(versus->TargetInfo->nick, "ada");
  EXPECT_EQ(versus->TargetInfo->arena_level, 2);
  EXPECT_TRUE(versus->TargetInfo->base_ids.empty());
}

/// A class's bar is full at the next class's lowest score, the top class's at its own highest; the sub-ranks read
/// from "V" to "I"; the base counts as attacked only after the newest entry read.
TEST_F(ArenaReplies, TheClassHelpersAndTheAttackedBase) {
  EXPECT_EQ(ArenaControl::GetLevelMaxScore(2), 1500);
  EXPECT_EQ(ArenaControl::GetLevelMaxScore(8), 999999);
  const std::pair<int32_t, std::string_view> latin[] = {{0, ""}, {1, "V"}, {3, "III"}, {5, "I"}};
  for (const auto& [number, text] : latin) EXPECT_EQ(ArenaControl::GetLatinNumber(number), text) << number;
  {
    const ExpectedErrors errors;
    EXPECT_EQ(ArenaControl::GetLatinNumber(6), "");
    EXPECT_TRUE(errors.Has("6"));
  }

  EXPECT_FALSE(PluginMM::arena->IsBaseAttacked());
  const auto log_state = [](int32_t read, int32_t attacked) {
    Push(Make<M2C_ARENA_CH_LOG_INFO>([&](auto& r) {
      r.last_attacked = attacked;
      r.last_log = attacked;
      r.readed_pklog = read;
    }));
    return PluginMM::arena->IsBaseAttacked();
  };
  EXPECT_FALSE(log_state(4, 4));
  EXPECT_TRUE(log_state(3, 4));
}

}  // namespace
}  // namespace dravik
