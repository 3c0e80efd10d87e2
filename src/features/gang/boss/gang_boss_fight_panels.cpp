// The old boss's battle: its hit points over the battle, and the result.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/gang/boss/gang_boss_hp_panel.h"
#include "features/gang/boss/gang_boss_views.h"
#include "features/gang/boss/gang_finish_panel.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "net/records/gift_equip.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGangBoss;

namespace {

/// The slider, its colour, the colour's icon and the hit points under a "progress_bar".
void DrawBar(const Weak<SceneObject>& bar, int32_t color, int64_t hp, int64_t max_hp) {
  const Weak<SceneObject> slider = mygui_ext::FindChild(bar, "slider");
  GangBossViews::DrawHp(slider, mygui_ext::FindChild(bar, "percent"), hp, max_hp);
  mygui_ext::SetSprite(slider, AtlasNameUtils::GetMonsterBar(color));
  mygui_ext::SetSprite(bar, "icon_element", AtlasNameUtils::GetMonsterIcon(color));
}

}  // namespace

// RecvHpUpdate goes to UpdateHp, which redraws only the health, while OnRefresh draws the whole
// bar from the kept state.
GangBossHpPanel::GangBossHpPanel() : MyPanel2({.tree = "gang_boss_fight_hp", .mode = ShowMode::Effect}) {
  RefreshOn(PluginMM::gang_boss->model->RecvHpUpdate, &GangBossHpPanel::UpdateHp);
}

void GangBossHpPanel::OnRefresh() {
  const Ref<B2C_GANG_BOSS_INFO>& info = PluginMM::gang_boss->model->boss_info;
  // Before any state the bar stays as the tree has it.
  if (!info) return;
  const GangBossBase& boss = *info->boss_base;
  DrawBar(bar, GangBossViews::MonsterColor(boss.boss_id.value_or(0)), boss.hp, boss.max_hp);
}

// Takes the hit points from the message and not from boss_info, so the bar moves without the kept
// state being touched. The colour and the icon stay as OnRefresh drew them.
void GangBossHpPanel::UpdateHp(const Ref<M2C_GANG_BOSS_HP_UPDATE>& data) {
  GangBossViews::DrawHp(mygui_ext::FindChild(bar.get(), "slider"), mygui_ext::FindChild(bar.get(), "percent"), data->hp,
                        data->max_hp);
}

// In this constructor the plain name finish_data means the parameter, which has been moved from
// before the body runs. Code added to the body must read this->finish_data instead.
GangFinishPanel::GangFinishPanel(Ref<M2C_GANG_BOSS_FINISH> finish_data)
    : MyPanel2(Dialog("gang_boss_result")), finish_data(std::move(finish_data)), _model(PluginMM::gang->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_return", [] { PluginMM::scene->LeaveCurrentScene(); });
  ClickOn("btn_play", &GangFinishPanel::PlayAgain);
}

void GangFinishPanel::OnRefresh() {
  const B2C_GANG_BOSS_INFO& state = *finish_data->gang_boss_info;
  const GangBossBase& boss = *state.boss_base;
  const int64_t now = TimeUtils::GetServerTimeSec();
  std::string_view title = "gangboss_finish_kill";
  bool is_next = true;
  // The kill is the default, so only a boss with hit points left reaches these tests. The
  // comparison is strict: with end_time 1000 the result is a timeout at 1001, while at 1000 the
  // boss still counts as open.
  if (boss.hp != 0 && boss.end_time < now) {
    title = "gangboss_finish_timeout";
  } else if (boss.hp != 0) {
    title = "gangboss_finish_end";
    is_next = false;
  }
  // A dead or timed-out boss counts down to next_time, an open one to end_time, and is_next tells
  // RunCountdown which of the two it is given.
  const int32_t target = is_next ? boss.next_time : boss.end_time;
  SetText("title", Lang::GetString(title));
  StartTask("_UpdateRemainTime", GangBossViews::RunCountdown(_times.get(), target, is_next));

  SetText("point_info1",
          Lang::GetString("gangboss_finish_totalscore", finish_data->harm_score + finish_data->kill_score));

  const Weak<SceneObject>& boss_info = _boss.get();
  // Passes the condition rather than a fixed true, so a redraw for a living boss also asks for the
  // grey to be off.
  rect_ext::SetGrayAll(boss_info, boss.hp == 0);
  DrawBar(mygui_ext::FindChild(boss_info, "progress_bar"), GangBossViews::MonsterColor(boss.boss_id.value_or(0)),
          boss.hp, boss.max_hp);
  // The new boss's result shares the tree, whose stars are ten icons and a mark from 10: every star shown is an icon
  // of its own, and none is left from before.
  const Weak<SceneObject> stars = mygui_ext::FindChild(boss_info, "star_group");
  mygui_ext::SetActive(stars, "star10x", false);
  // Writes every icon, on or off: a star of 3 lights icon1 to icon3 and switches the others off.
  for (int i = 1; i <= GangBossViews::kStarIcons; ++i)
    mygui_ext::SetActive(stars, Format("icon{0}", i), i <= boss.star);

  _rewards->UpdateItems(finish_data->rewards, {this, [](Weak<SceneObject> item, Ref<PackChEquip::gift_equip> data) {
    GangBossViews::UpdateReward(item, data);
  }});

  const bool open = !is_next;
  // Another battle needs a boss that is still open, and then either an attempt left or a ticket in
  // the bag. With 0 attempts and one ticket the button shows, and its label is given 0.
  const bool can_play =
      open && (state.times != 0 || PluginMM::package->model->GetEquipNumberByID(GangBossViews::kTicket) > 0);
  SetActive("btn_play", can_play);
  if (can_play) SetText("btn_play/Text", Lang::GetString("gangboss_finish_times", state.times));
}

// Decides by the model's current state and not by the result shown, because the attempts may have
// changed since. The ticket mark is cleared first, so an earlier yes isn't carried into an attempt
// that needs no ticket.
void GangFinishPanel::PlayAgain() {
  use_equip = 0;
  const Ref<B2C_GANG_BOSS_INFO>& info = PluginMM::gang_boss->model->boss_info;
  if (info && info->times != 0) return Enter();
  // Counts the tickets again at the press, since OnRefresh counted them when the button was drawn.
  // Without any state this path is taken too, as if no attempt were left.
  if (PluginMM::package->model->GetEquipNumberByID(GangBossViews::kTicket) <= 0) {
    return BaseMM::notice->ShowTip(Lang::GetString("gangboss_cnt_short"));
  }
  const Ref<entity::EquipBase>& base = DB::EquipBaseDic[GangBossViews::kTicket];
  CommonMessagePanel::ShowYesNo("", Lang::GetString("gangboss_cnt_use_equip", base ? base->title : ""), {this, [this] {
    // Set only in the answer's callback, so opening the question alone neither marks the ticket
    // nor sends an entry.
    use_equip = 1;
    Enter();
  }});
}

void GangFinishPanel::Enter() {
  // Replays with the attack lineup kept for this mode, without opening the lineup choice. When
  // none is found the entry carries lineup id 0.
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_GANG_BOSS);
  PluginMM::gang_boss->model->SendC2B_GANG_BOSS_ENTRY(lineup ? lineup->id : 0, use_equip);
}

}  // namespace dravik
