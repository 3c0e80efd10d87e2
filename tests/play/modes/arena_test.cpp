// The arena from the mode hub, against the sandbox's ladder: the season's carry-over shown once, the arena's home, and
// an attack fought to its end, which moves the standing.

#include "sandbox/server/arena.h"

#include "battle/control/fight_control.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_finish_panel.h"
#include "features/arena/arena_first_reward_panel.h"
#include "features/arena/arena_jicheng_panel.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/notice/msg_notice_control.h"
#include "features/role/counter_model.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "sandbox/player/player.h"
#include "sandbox/server/fights.h"
#include "tests/play/play.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackArena;

constexpr int32_t kArenaCard = 2;

class ArenaPlay : public PlayTest {
 public:
  ArenaPlay() { sandbox.game.RecordRequests(); }

  static ArenaModel& model() { return *PluginMM::arena->model; }
  static bool IsShown(std::string_view name) {
    const Weak<SceneObject> node = FindNode(name);
    return node && node->IsActiveInHierarchy();
  }

  void TapArenaCard() {
    Tap("risk");
    const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
    WaitUntil("the hub shown", [&] { return hub->Visible(); });
    hub->FindChild<List>("scroll_rect_info/list")
        ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kArenaCard; }), true, false);
    RunFor(0.2);
    Tap("wanfa_2");
  }

  Ref<sandbox::ArenaStanding> Standing() {
    Ref<sandbox::ArenaStanding> copy;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      copy = CPBDecode::FromPayload<sandbox::ArenaStanding>(
          CPBEncode::ToPayload(sandbox::SubjectOf<sandbox::ArenaStanding>(session)));
    });
    return copy;
  }
};

TEST_F(ArenaPlay, TheCarryOverShowsOnceAndThenTheArenasHome) {
  ReachHome();
  TapArenaCard();
  const Ref<ArenaJichengPanel> carry_over = WaitForPanel<ArenaJichengPanel>();
  WaitUntil("the carry-over shown", [&] { return carry_over->Visible(); });
  EXPECT_FALSE(IsShown("btn_jicheng"));
  WaitUntil("the offer to climb", [] { return IsShown("btn_jicheng"); }, 3);
  Tap("btn_jicheng");
  WaitUntil("the climb", [] { return IsShown("btn_continue"); });
  Tap("btn_continue");
  WaitUntil("the end", [] { return IsShown("btn_ok"); });
  EXPECT_EQ(TextOf("season/process_bar/percent"), "700/1000");
  EXPECT_EQ(TextOf("season/level/title/text"), "Bronze");
  Tap("btn_ok");
  WaitUntil("the carry-over gone", [&] { return !carry_over->IsShow(); });
  WaitUntil("the notice read", [] { return !PluginMM::msgnotice->model->GetNoticeBySortId(1); });

  Tap("btn_exit");
  WaitUntil("the hub gone", [] { return !WanfaMainPanel::IsPanelVisable(); });
  RunFor(1);
  TapArenaCard();
  const Ref<ArenaMainPanel> home = WaitForPanel<ArenaMainPanel>();
  WaitUntil("the arena shown", [&] { return home->Visible(); });
  EXPECT_EQ(TextOf("arena_info/cup_progress/text"), "700/1000");
  // The lost attack on the base is unread.
  EXPECT_TRUE(PluginMM::arena->IsBaseAttacked());
}

/// A won attack on the robot: +300, the class of Silver first reached, one ticket used, and the opponent offered again
/// with a new timestamp.
TEST_F(ArenaPlay, AWonAttackMovesTheStandingAndUsesATicket) {
  ReachHome();
  PluginMM::fight->SetTeachedPaoPaoItem(true);
  PluginMM::fight->SetTeachedAddHpItem(true);
  WaitUntil("the arena's record", [] { return model().arena_info != nullptr; });
  const Ref<ArenaEnemy> rival =
      model().arena_info->enemies->Find([](const auto& enemy) { return enemy->is_robot == 1; });
  ASSERT_TRUE(rival);
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA);
  ASSERT_TRUE(lineup);
  sandbox::SeedFights(1);
  PluginMM::arena->_enterscene_zhenrong = lineup;
  PluginMM::arena->_enterscene_enemy = rival;
  model().SendC2M_ARENA_START_PK(rival->id, rival->timestamp, PluginMM::zhenrong->model->GetZhenrongSendData(lineup),
                                 nullptr, false);
  WaitUntil("the arena's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  const auto attacks = sandbox.game.Requests<C2M_ARENA_START_PK>();
  ASSERT_EQ(attacks.size(), 1);
  EXPECT_EQ(*attacks[0]->zhenrong_id, lineup->id);
  EXPECT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);

  WaitUntil("the finish", [] { return model().arena_finish_info != nullptr; });
  const auto& finish = *model().arena_finish_info;
  EXPECT_EQ(*finish.end_type, 1);
  EXPECT_EQ(finish.new_dt->score - finish.old_dt->score, 300);
  EXPECT_TRUE(finish.is_first_reach_lv.value_or(false));
  EXPECT_FALSE(finish.refight);
  const Ref<sandbox::ArenaStanding> standing = Standing();
  EXPECT_EQ(*standing->score, 1000);
  EXPECT_EQ(*standing->arena_level, 2);
  EXPECT_EQ(*standing->max_arena_level, 2);
  const auto tickets = PluginMM::conter->GetCounter(1);
  ASSERT_TRUE(tickets);
  EXPECT_EQ(*tickets->count, 1);
  EXPECT_EQ(*tickets->now_storeup_count, 5);
  const auto renewed = model().arena_info->enemies->Find([&](const auto& enemy) { return enemy->id == rival->id; });
  ASSERT_TRUE(renewed);
  EXPECT_NE(renewed, rival);

  // The finish shows the score's rise, and its confirmation leaves for the town, which opens the arena again with the
  // class's first reward.
  const Ref<ArenaFinishPanel> result = WaitForPanel<ArenaFinishPanel>();
  WaitUntil("the score's rise", [] { return TextOf("jifen_info/Text") == "+300"; });
  Tap("btn_confirm");
  const Ref<ArenaMainPanel> home = WaitForPanel<ArenaMainPanel>();
  WaitUntil("the arena again", [&] { return home->Visible(); });
  EXPECT_EQ(TextOf("arena_info/cup_progress/text"), "1000/1500");
  // Silver reached for the first time shows its reward.
  WaitForPanel<ArenaFirstRewardPanel>();
  WaitUntil("the first reward", [] { return TextOf("level/title/text") == "Silver"; });
}

}  // namespace
}  // namespace dravik
