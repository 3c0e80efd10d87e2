/*
 * Draws the result of one boss battle from the finish message handed to the constructor, which the
 * panel keeps unchanged. A refresh works out the period's state from the boss's hit points and end
 * time, starts the matching countdown, then draws the boss, the rewards, the play button and the
 * grade. The attempts come from the shared counter instead, so a change of the counters redraws
 * the button alone. Playing again either sends the entry with the saved lineup or turns to the
 * ticket.
 */
#include "features/gang/boss_new/gang_boss_new_finish_panel.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/gang/boss/gang_boss_views.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/counter_model.h"
#include "features/shop/shop_utils.h"
#include "net/records/counters.h"
#include "net/records/gift_equip.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGangBossNew;

namespace {

// One star10x icon stands for this many stars; the single icons show the remainder.
constexpr int kStars = 10;

/// Challenges left, 0 without the counter.
int32_t ChallengesLeft() { return UsesLeft(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_GANG_BOSS)); }

}  // namespace

// The parameter hides the member of the same name and is already moved from when the body runs, so
// code added here must read this->finish_data.
GangBossNewFinishPanel::GangBossNewFinishPanel(Ref<M2C_GANG_BOSS_NEW_FINISH> finish_data)
    : MyPanel2(Dialog("gang_boss_result")), finish_data(std::move(finish_data)), _model(PluginMM::gang->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_return", [] { PluginMM::scene->LeaveCurrentScene(); });
  ClickOn("btn_play", &GangBossNewFinishPanel::PlayAgain);
  RefreshOn(PluginMM::conter->model->CountersChangeEvent, &GangBossNewFinishPanel::UpdateCounter);
}

// Leaves by the same call as btn_return, so the two ways out have to change together.
bool GangBossNewFinishPanel::OnPressBack() {
  PluginMM::scene->LeaveCurrentScene();
  return true;
}

void GangBossNewFinishPanel::OnRefresh() {
  const GangBossBase& boss = *finish_data->gang_boss_info->boss_base;
  const int64_t now = TimeUtils::GetServerTimeSec();
  std::string_view title = "gangboss_finish_end";
  bool is_next = true;
  // Hit points are tested before the clock: a boss killed in a period that has since run out still
  // reads as killed. At exactly end_time the period counts as open.
  if (boss.hp == 0) {
    title = "gangboss_finish_kill";
  } else if (now > boss.end_time) {
    title = "gangboss_finish_timeout";
  } else {
    is_next = false;
  }
  // With end_time 1000 and next_time 1600, a living boss at 900 counts down to 1000, while a kill
  // at 900 or a living boss at 1200 counts down to 1600.
  const int32_t target = is_next ? boss.next_time : boss.end_time;
  SetText("bg/title", Lang::GetString(title));
  StartTask("_UpdateRemainTime", GangBossViews::RunCountdown(FindChild("info/item1/times"), target, is_next));

  // The old boss's total shares the tree; this result shows the battle's damage instead.
  SetActive("info/item1/point_info1", false);
  SetActive("info/item1/point_info", true);
  SetText("info/item1/point_info/Text", finish_data->harm);

  const Weak<SceneObject>& info = _info.get();
  rect_ext::SetGrayAll(info, boss.hp == 0, true, false);
  const int32_t color = GangBossViews::MonsterColor(boss.boss_id.value_or(0));
  const Weak<SceneObject> bar = mygui_ext::FindChild(info, "progress_bar");
  const Weak<SceneObject> slider = mygui_ext::FindChild(bar, "slider");
  GangBossViews::DrawHp(slider, mygui_ext::FindChild(bar, "percent"), boss.hp, boss.max_hp);
  mygui_ext::SetSprite(slider, AtlasNameUtils::GetMonsterBar(color));
  mygui_ext::SetSprite(bar, "icon_element", AtlasNameUtils::GetMonsterIcon(color));
  const Weak<SceneObject> stars = mygui_ext::FindChild(info, "star_group");
  const int32_t star = boss.star;
  mygui_ext::SetActive(stars, "star10x", star >= kStars);
  // Star 12 leaves 2 for the single icons, star 10 leaves 0, and star 2 is taken as it is.
  const int32_t shown = star >= kStars ? star - kStars : star;
  for (int i = 1; i <= GangBossViews::kStarIcons; ++i) mygui_ext::SetActive(stars, Format("icon{0}", i), i <= shown);

  _rewards->UpdateItems(finish_data->rewards, {this, [](Weak<SceneObject> item, Ref<PackChEquip::gift_equip> data) {
    GangBossViews::UpdateReward(item, data);
  }});

  if (is_next) SetActive("item4/btn_play", false);
  // The tree's only "btn_play" is the one just hidden, so the counter's drawing shows it again in every state: after a
  // fall or an escape the server still answers the entry, with its refusal's tip or, once it has come, the next boss.
  UpdateCounter();

  // Only a rise is told: from 3 to 4 writes the line, while an equal or lower grade writes an
  // empty text over whatever the node held.
  const bool rose = finish_data->new_evaluate > finish_data->old_evaluate;
  SetActive("info/item1/pingjia_info", true);
  SetText(
      "info/item1/pingjia_info",
      rose ? Lang::GetString("gangboss_finish_evaluate", GangBossNewControl::GetEvaluateIcon(finish_data->new_evaluate))
           : std::string());
}

void GangBossNewFinishPanel::UpdateCounter() {
  SetActive("btn_play", true);
  SetText("btn_play/Text", Lang::GetString("gangboss_finish_times", ChallengesLeft()));
}

void GangBossNewFinishPanel::PlayAgain() {
  use_equip = 0;
  // The store against the count, not the attempts left, which stop at 0: a count past the store still asks the server.
  const Ref<PackCounters::counter> counter = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_GANG_BOSS);
  // The missing counter is tested first because the comparison reads through it. A store of 3 with
  // a count of 3 goes to the ticket, as does no counter at all.
  if (!counter || *counter->now_storeup_count == *counter->count)
    return ShopUtils::UseItemOrBuy(GangBossViews::kTicket);
  // The saved attack lineup is used without asking the player; when there is none, the entry goes
  // out with lineup id 0.
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_GANG_BOSS);
  PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_ENTRY(lineup ? lineup->id : 0, use_equip);
}

}  // namespace dravik
