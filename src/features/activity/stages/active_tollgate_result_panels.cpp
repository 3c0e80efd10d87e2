/*
 * Shows how a ladder fight ended, and before a fight lists the heroes that its line-up tip is
 * about. The finish panel draws from the campaign model's finish record: OnRefresh fills in the
 * texts and rewards while a task started by OnShow times the animations over them. Refresh, reveal
 * and retry each fetch that record anew and do nothing when it or its ladder part is absent. A
 * retry also needs the activity's stage lists in the ladder model, because the difficulty is found
 * by searching them. The tips panel draws only from what its constructor was given.
 */
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_utils.h"
#include "features/boss/boss_lines.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_utils.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/back_key.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

// A reference to the model's own field, not a copy: it follows whatever the model holds at the
// time, and may be null, so callers test it first.
const Ref<PackTollgate::M2C_TOLLGATE_FINISH>& Finish() { return PluginMM::tollgate->model->finish_info; }

/// Worn equipment, then equipment fragments, then the rest by rank weight, highest first.
int GroupOf(const Ref<entity::EquipItem>& item) {
  const Ref<entity::EquipBase> base = DB::EquipBaseDic.Find(item->equip_id);
  if (ItemUtils::isEquip(base)) return 0;
  if (ItemUtils::isEquipChip(base)) return 1;
  return 2;
}

}  // namespace

// The result.

ActiveTollgateFinishPanel::ActiveTollgateFinishPanel(int active_id)
    : MyPanel2({.tree = "period_act_tiaozhan_result", .background = BackgroundMode::SolidColor}), active_id(active_id) {
  // Pairs with the SetData call in OnRefresh, which ties each reward row to the item whose tip a
  // tap opens.
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_leave", &ActiveTollgateFinishPanel::Leave);
  // Hiding the finish alone would leave the player on the ended battle's field, with no way home.
  ClickOn("btn_exit", &ActiveTollgateFinishPanel::Leave);
  ClickOn("btn_again", &ActiveTollgateFinishPanel::Again);
}

void ActiveTollgateFinishPanel::OnShow() {
  // It blocks nothing below, yet the back key is its own while it shows.
  BackKey::TakeWhileShown(this);
  // The reveal waits half a second before it plays over what OnRefresh draws.
  StartTask("_UpdatePanel", _UpdatePanel());
}

void ActiveTollgateFinishPanel::OnRefresh() {
  const Ref<PackTollgate::M2C_TOLLGATE_FINISH>& finish = Finish();
  if (!finish || !finish->activity_tollgate_finish) return;
  const PackTollgate::ActivityTollgateFinishInfo& score = *finish->activity_tollgate_finish;
  const bool win = finish->is_win;
  SetActive("title_lose", !win);
  SetActive("title_win", win);
  // The reward list lies under "content", so a loss hides the rewards along with it.
  SetActive("content", win);
  if (score.can_get_score == 1) {
    SetText("item_result/info1/Text2", *score.hurt_score);
    SetText("item_result/info2/Text", Lang::GetString("period_act_tollgate_finish_time",
                                                      TimeUtils::Format_Time_By_Seconds(score.cost_time, false)));
    SetText("item_result/info2/Text2", *score.time_score);
    SetText("item_result/info3/Text", Lang::GetString("period_act_tollgate_finish_combo", *score.max_combo));
    SetText("item_result/info3/Text2", *score.combo_score);
    SetText("item_result/info4/Text2", *score.left_hp_score);
    // The four parts make the total that is compared with the record: 500 + 300 + 120 + 80 gives
    // 1000.
    const int total = score.hurt_score + score.time_score + score.combo_score + score.left_hp_score;
    SetText("item_result/score/score", total);
    // Strictly greater: with a best of 1000, a total of 1000 shows no record mark and 1001 does.
    SetActive("item_result/score/icon_new_record", score.history_max_score < total);
    SetActive("item_result/info5", false);
  } else {
    // Without a score to gain, info5 stands in for the parts. It is switched on after the others
    // go off, so it would stay visible even if it were among those children.
    mygui_ext::SetChildsActive(FindChild("item_result/result_info"), false);
    SetActive("item_result/info5", true);
  }
  // Stays empty when the message brings no rewards; UpdateItems still runs then, with no rows to
  // show.
  Array<Ref<entity::EquipItem>> rewards;
  if (finish->reward_equips_ex) {
    for (const auto& added : *finish->reward_equips_ex) {
      if (!DB::EquipBaseDic.Find(added->equip_id)) Log::LogError(Format("stage reward: no item {0}", *added->equip_id));
      rewards.push_back(Make<entity::EquipItem>([&](auto& item) {
        item.equip_id = added->equip_id;
        item.stack_num = added->equip_num;
        // Set only when the server sent one; otherwise the item keeps its default.
        if (added->ch_equip_id) item.ch_equip_id = *added->ch_equip_id;
      }));
    }
  }
  // The group decides first, so items of groups 2, 0 and 1 come out as 0, 1, 2. Two items of group
  // 0, or two of group 1, compare as equal, and only group 2 goes on to compareDJItem. Returning
  // false both ways for equals keeps the ordering valid for a sort.
  rewards.Sort([](const auto& a, const auto& b) {
    const int group_a = GroupOf(a);
    const int group_b = GroupOf(b);
    if (group_a != group_b) return group_a < group_b;
    return group_a == 2 &&
           PackageUtils::compareDJItem(DB::EquipBaseDic.Find(a->equip_id), DB::EquipBaseDic.Find(b->equip_id));
  });
  _rewards->UpdateItems(rewards, [](Weak<SceneObject> item, Ref<entity::EquipItem> reward) {
    mygui_ext::SetData(item, reward);
    const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox3x");
    TollgateUtils::UpdateEquipItemV3(box, reward);
    TollgateUtils::UpdateRate(item, reward);
    // Hidden after it is drawn; on a win _UpdatePanel later hands this same list to _PlayListAnim.
    mygui_ext::SetActive(box, false);
  });
}

Routine ActiveTollgateFinishPanel::_UpdatePanel() {
  if (!Finish() || !Finish()->activity_tollgate_finish) co_return;
  // Copied before the first wait, because the model's record may be replaced while the routine is
  // suspended.
  const bool win = Finish()->is_win;
  co_yield 500;
  PlayAnim("item_result/result_info");
  // With the half second before it, the rewards start 1100 milliseconds after the routine does.
  co_yield 600;
  // A loss has its "content" hidden, so there is no list to animate.
  if (!win) co_return;
  co_yield Task::Call(TollgateControl::_PlayListAnim(_rewards, true, 8));
}

bool ActiveTollgateFinishPanel::OnPressBack() {
  Leave();
  return true;
}

void ActiveTollgateFinishPanel::Leave() { PluginMM::scene->LeaveCurrentScene(); }

/// Straight into the same stage with the difficulty's line-up, without the editor or the tips.
void ActiveTollgateFinishPanel::Again() {
  const Ref<PackTollgate::M2C_TOLLGATE_FINISH>& finish = Finish();
  if (!finish || !finish->activity_tollgate_finish) return;
  // Looked up by the panel's activity; with no list received for it, the button does nothing.
  const auto lists = PluginMM::active_tollgate->model->GetTollgateLists(active_id);
  if (!lists) return;
  int difficult = 0;
  // The difficulty is taken from the stage whose chapter_unique_id equals the finished
  // tollgate_id. Lists are searched in the order they are stored, and one without items is passed
  // over.
  for (const auto& list : *lists) {
    if (!list->items) continue;
    const auto stage =
        list->items->Find([&](const auto& item) { return item->chapter_unique_id == finish->tollgate_id; });
    if (stage) {
      difficult = stage->difficult;
      break;
    }
  }
  // 0 stands for "not found", so a real difficulty must never be 0.
  if (difficult == 0) return;
  // Line-ups are kept by wanfa, which WanfaOf derives from the difficulty; without a saved attack
  // line-up nothing is sent.
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, ActiveTollgateControl::WanfaOf(difficult));
  if (!lineup) return;
  PluginMM::tollgate->model->SendC2M_TOLLGATE_ENTRY_NEW(finish->tollgate_id, lineup->id,
                                                        finish->activity_tollgate_finish->active_id, false);
}

// The quality tips.

ActiveTollgateTipsPanel::ActiveTollgateTipsPanel(int active_id, Array<Ref<ZhenRongHeroInfo>> heroInfos,
                                                 Action<> callback)
    : MyPanel2({.tree = "tiaozhan_tips", .background = BackgroundMode::SolidColor, .closes_on = {"btn_edit_zhenrong"}}),
      active_id(active_id),
      heroInfos(std::move(heroInfos)),
      callback(std::move(callback)) {
  // Only this button runs the callback. "btn_edit_zhenrong" needs no handler, as closes_on makes
  // it close the panel.
  ClickOn("btn_countiune", &ActiveTollgateTipsPanel::Continue);
}

void ActiveTollgateTipsPanel::OnRefresh() {
  _heroes->UpdateItems(heroInfos, [](Weak<SceneObject> item, Ref<ZhenRongHeroInfo> hero) {
    // Set before the early return below, so even a row that cannot be drawn carries its hero.
    mygui_ext::SetData(item, hero);
    // Null for a row without a ch_hero as well as for a hero id that the table does not know.
    const Ref<entity::HeroBase> base = hero->ch_hero ? DB::HeroBaseMap.Find(hero->ch_hero->heroid()) : nullptr;
    if (!base) return;
    BossLines::DrawHead(item, *base);
    // Comes after DrawHead, so that the level stays hidden whatever the head drawing did with it.
    mygui_ext::SetActive(item, "level", false);
  });
}

}  // namespace dravik
