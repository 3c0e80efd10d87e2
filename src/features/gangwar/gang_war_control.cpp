/*
 * Ties the guild war to the scenes, the mailbox and the line-up editor. At startup it subscribes
 * to their events: the first scene entry asks for the war's state, and that answer asks for the
 * occupation. The war's finish opens one window, and a ranking reward found in the mailbox opens
 * another. The other methods serve the war's windows and its chat post.
 */
#include "features/gangwar/gang_war_control.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/common_defs.h"
#include "data/defs/gang_defs.h"
#include "data/defs/social_defs.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "data/entity/scene.h"
#include "features/gang/gang_control.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/result/gang_war_finish_panel.h"
#include "features/gangwar/result/gang_war_result_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/mail/mail_box_control.h"
#include "net/records/reward.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "ui/text/rich/rich_text_parser.h"

namespace dravik {

using namespace PackGangWar;
using namespace GangWarDefs;

namespace {

constexpr int kValuesInRow = 3;
constexpr int kLeaveDelayMs = 500;
constexpr float kLeastRate = 0.15F;
constexpr float kMostRate = 0.85F;

int32_t CurrentSceneSort() {
  // With no scene the sort is 0, so callers can compare it without a null test.
  const Ref<entity::SceneBase>& scene = PluginMM::scene->model->SceneBase;
  return scene ? scene->scene_sort_id : 0;
}

}  // namespace

void GangWarControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(kSceneSort, this);
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &GangWarControl::SendGetBossInfo);
  model->RecvEnterInfo.AddLisenter(this, &GangWarControl::HandleGetInfo);
  model->RecvFinishInfo.AddLisenter(this, &GangWarControl::HandleFinish);
  PluginMM::mailbox->model->RecvOtherReward.AddLisenter(this, &GangWarControl::HandleMailUpdate);
}

void GangWarControl::OnRestart() {
  // Showing from its opening on, still loading or drawn: a window hidden only once drawn would appear after the
  // restart.
  if (GangWarResultPanel::IsShown()) FindOne<GangWarResultPanel>()->PlayHide();
}

void GangWarControl::ShowLeave() { PluginMM::fight->LeaveFight_GangBoss(); }

bool GangWarControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

void GangWarControl::SendGetBossInfo() { model->SendC2B_GANG_WAR_ENTER_INFO(); }

void GangWarControl::HandleGetInfo() {
  // The occupation is requested only when the enter info is present; without it the chain ends
  // here.
  if (model->enter_info) model->SendC2B_GANG_WAR_OCCUPY_INFO();
}

void GangWarControl::HandleFinish() { GangWarFinishPanel::ShowPanel(); }

void GangWarControl::HandleMailUpdate() {
  // The result window opens only in the city scene and not a second time while it shows. A mail
  // update that arrives elsewhere opens nothing, and the next one is checked anew.
  if (CurrentSceneSort() != SceneDefs::SCENE_SORT_ID_NORMAL_MCITY) return;
  if (GangWarResultPanel::IsShown()) return;
  if (const Ref<PackReward::Reward> reward = GetEndReward()) GangWarResultPanel::ShowPanel(reward);
}

// Gives the first reward in the mailbox's "other" group that came from the war's top rank, or null
// when the group, its list or such a reward is missing.
Ref<PackReward::Reward> GangWarControl::GetEndReward() const {
  const auto entry = PluginMM::mailbox->model->otherRewardMap.Find(RewardDefs::REWARD_SORT_ID_OTHER);
  if (!entry || !*entry || !(*entry)->reward) return nullptr;
  for (const Ref<PackReward::Reward>& reward : (*entry)->reward) {
    if (reward->module_id == RewardDefs::REWARD_FROM_MODULE_ID_GANG_WAR_TOP_RANK) return reward;
  }
  return nullptr;
}

// Keeps the rate between 0.15 and 0.85: 0.05 becomes 0.15, 0.5 stays, and 1 becomes 0.85.
float GangWarControl::GetOptimizedRate(float rate) { return std::max(std::min(rate, kMostRate), kLeastRate); }

std::string GangWarControl::FormatGangWarTopList(std::string_view text) {
  const Value parsed = Json::TryRead(text);
  // Text that does not parse to a list counts as no values, and the post is then the title without
  // rows.
  const Array<Value> values = parsed.IsList() ? *parsed.AsList() : Array<Value>();
  std::string rows;
  // The guilds' names are their own: none may carry markup into the post.
  const auto cell = [&](int at) { return RichTextParser::Escape(values[at].ToString()); };
  // Only whole groups of three become rows. Seven values give rows at 0 and 3; at 6 the test 6 + 2
  // < 7 fails and the last value is dropped.
  for (int at = 0; at + kValuesInRow - 1 < values.size(); at += kValuesInRow) {
    rows += Format("[{0}] <color=blue1>{1}</color> {2}\n", cell(at), cell(at + 1), cell(at + 2));
  }
  return Format("{0}\n{1}", Lang::GetString("gangwar_chat_toplist_title"), rows);
}

SharedArray<Ref<entity::EquipItem>> GangWarControl::RowRewards(const entity::OneInfoBase& row) {
  SharedArray<Ref<entity::EquipItem>> items = SharedArray<Ref<entity::EquipItem>>::Make();
  for (const Value& entry : row.values) {
    const Optional<int32_t> id = TryParse<int32_t>(entry.ToString());
    // An entry that is no whole number is logged and skipped, so the row's other rewards still
    // show.
    if (!id) {
      Log::LogError("gang war row {0}: the entry {1} is no item id", row.id, entry.ToString());
      continue;
    }
    items->push_back(Make<entity::EquipItem>([&](auto& item) {
      item.equip_id = *id;
      item.stack_num = 1;
    }));
  }
  return items;
}

GangWarControl::TabBadge GangWarControl::GetTabBadge() const {
  const Ref<B2C_GANG_WAR_ENTER_INFO>& info = model->enter_info;
  // Before the enter info has come, the badge keeps its defaults.
  if (!info) return {};
  const bool open = info->open != 0;
  const int32_t stage = info->stage;
  const bool applied = info->is_apply != 0;
  const int32_t attacks = info->attack_num;
  TabBadge badge;
  // The number 1 calls for an act: by the master while the war is not open, or by a member while
  // an open war awaits the guild's application. In the fight stage the number is the attacks left.
  if ((!open && PluginMM::gang->SelfGangJob() == GangDefs::JOB_MASTER) ||
      (open && stage == GANG_WAR_STAGE_FOR_APPLY && !applied)) {
    badge.number = 1;
  } else if (open && stage == GANG_WAR_STAGE_FOR_FIGHT && attacks > 0) {
    badge.number = attacks;
  }
  // The dot is decided apart from the number. In an open war's fight stage, an applied guild with
  // 3 attacks left gets the number 3 and no dot; with 0 left it gets the dot and no number from
  // here.
  badge.dot = stage == GANG_WAR_STAGE_FOR_FIGHT && (!applied || attacks == 0);
  return badge;
}

// Opens the editor on the saved defence line-up, or with team id 0 when there is none; `confirmed`
// is bound to its OK button.
void GangWarControl::EditDefence(Action<const Ref<ZhenRongDetail>&> confirmed) {
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE);
  PluginMM::zhenrong->ShowMain({
      .SelectTeamId = lineup ? lineup->id : 0,
      .Wanfaid = WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE,
      .tollgateid = 0,
      .ShowJuanzhou = false,
      .Btn1_text = Lang::GetString("btn_ok"),
      .Btn1_callback = std::move(confirmed),
  });
}

Routine GangWarControl::_LeaveScene() {
  co_yield kLeaveDelayMs;
  // The scene is tested after the wait, because the player may have left the war within those 500
  // ms and would otherwise be taken out of a different scene.
  if (CurrentSceneSort() == kSceneSort) PluginMM::scene->LeaveCurrentScene();
}

}  // namespace dravik
