/*
 * Shows an activity's boss boards in a window of two views: the grades with their rewards, and the
 * list of ranked players. Each view has its own difficulty tabs, redraws itself when they change
 * and writes the choice back to the window. Both draw from what the model and the control hold.
 * When the window hides it saves the boards as the old ones, and the player list compares ranks
 * with these to show who rose or fell. The grades' rewards and the time left run as tasks, apart
 * from the drawing that starts them.
 */
#include "features/boss/active/panels/active_boss_top_list_panel.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/activities/activity.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/boss_lines.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/hero/hero_id_level.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/other/other_player_control.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackPointRank;

// The difficulties whose boards are saved on hide. They match the tabs "level1" to "level3".
constexpr int32_t kDifficulties[] = {1, 2, 3};
constexpr int kCountdownMs = 300;

/// The difficulty of the first tab selected in the view's "tap_group"; another name keeps it.
int32_t SelectedDifficulty(const UILogic& view, int32_t kept) {
  const Weak<Toggle> tab = view.FindChild<ToggleGroup>("tap_group")->GetFirstSelected();
  if (!tab) return kept;
  const std::string& name = tab->sceneObject()->name;
  if (name == "level1") return 1;
  if (name == "level2") return 2;
  if (name == "level3") return 3;
  return kept;
}

/// The view's window, to which each view writes its difficulty back.
ActiveBossTopListPanel* WindowOf(const UILogic& view) {
  // Null when the view sits in a window of another type, so callers test it before writing.
  return dynamic_cast<ActiveBossTopListPanel*>(view.GetPanel().get());
}

}  // namespace

ActiveBossTopListPanel::ActiveBossTopListPanel(int32_t active_id, int32_t difficult)
    : MyPanel2({.tree = "period_act_1_toplist", .background = BackgroundMode::SolidColor}),
      active_id(active_id),
      difficult(difficult),
      _model(PluginMM::active_boss->model) {
  // Both views start from the window's difficulty but keep their own copy, so a tab changed in one
  // doesn't move the other.
  _ranklogic = AddChild<ActiveBossRankLogic>("view_stack/appraise", active_id, difficult);
  _toplistlogic = AddChild<ActiveBossToplistLogic>("view_stack/toplist", active_id, difficult);
}

Ref<ActiveBossTopListPanel> ActiveBossTopListPanel::ShowPanel(int32_t active_id, int32_t difficult) {
  return ShowNew<ActiveBossTopListPanel>(active_id, difficult);
}

void ActiveBossTopListPanel::OnShow() { _tabs->SelectItemByIndex(0); }

// Saves every difficulty, including those not looked at. It waits for the hide because the rows
// compare with the saved board: saving while the window shows would set the ranks against
// themselves and lose the arrows.
void ActiveBossTopListPanel::OnHide() {
  for (const int32_t difficulty : kDifficulties) _model->SaveOldTopList(active_id, difficulty);
}

ActiveBossToplistLogic::ActiveBossToplistLogic(int32_t active_id, int32_t difficult)
    : active_id(active_id), difficult(difficult), _model(PluginMM::active_boss->model) {
  // A hero's head lies inside its player's row: its own route comes first.
  ClickOnData(&ActiveBossToplistLogic::ShowHero);
  ClickOnData(&ActiveBossToplistLogic::ShowPlayer);
}

void ActiveBossToplistLogic::OnShow() {
  // Fetched before UpdateTopList, which builds the old ranks from it.
  _old_toplist = _model->GetOldTopList(active_id, difficult);
  // Difficulties count from 1 and tabs from 0, so difficulty 3 selects index 2.
  FindChild<ToggleGroup>("tap_group")->SelectItemByIndex(difficult - 1);
  UpdateTopList();
}

// Joins two boards: the old one becomes a map from player key to rank, the current one gives the
// rows. If the model has no board for the activity, it returns early and leaves the view as it
// was.
void ActiveBossToplistLogic::UpdateTopList() {
  if (_model->toplist_info.empty()) return Log::LogError("empty toplist");
  if (!_model->toplist_info.Contains(active_id)) return;
  // Ranks left from another difficulty would give false arrows, so the map is emptied even when
  // there is no old board to fill it.
  _old_ranks.clear();
  if (_old_toplist) {
    for (const Ref<pointRankData>& old : _old_toplist->rank_list) _old_ranks.emplace(*old->unique_key, *old->rank_id);
  }
  const Ref<B2C_GET_SCORE_RANK_INFO_NEW> board = _model->FindTopList(active_id, difficult);
  // The board nests three optional levels, tested from the outside in. A missing level counts the
  // same as an empty list: the notice replaces the rows.
  const bool any = board && board->rank_list && board->rank_list->rank_list_info &&
                   !board->rank_list->rank_list_info->rank_list.empty();
  SetActive("scroll_rect_info", any);
  SetActive("no_info", !any);
  if (!any) return;
  FindChild<List>("scroll_rect_info/content")
      ->UpdateItems(board->rank_list->rank_list_info->rank_list, {this, &ActiveBossToplistLogic::UpdateRow});
}

// A rank gets better as it gets smaller, so old minus new is the number of places gained: from 5
// to 2 gives 3 and "rank_up", from 2 to 5 gives -3 and "rank_down" with the text 3. A player who
// is new to the board or hasn't moved gets no arrow.
void ActiveBossToplistLogic::UpdateRow(Weak<SceneObject> item, Ref<pointRankData> entry) {
  BossLines::UpdateRankRow(item, entry);
  // Both arrows go off first, as the row may still carry one from an earlier draw.
  mygui_ext::SetActive(item, "rank_up", false);
  mygui_ext::SetActive(item, "rank_down", false);
  const auto old = _old_ranks.find(*entry->unique_key);
  if (old == _old_ranks.end() || old->second == *entry->rank_id) return;
  const int32_t moved = old->second - *entry->rank_id;
  const std::string arrow = moved > 0 ? "rank_up" : "rank_down";
  mygui_ext::SetActive(item, arrow, true);
  mygui_ext::SetText(item, arrow + "/Text", ToText(moved > 0 ? moved : -moved));
}

// The difficulty must change first, since both the old board and the current one are looked up by
// it.
void ActiveBossToplistLogic::OnChange(const std::string& id) {
  if (id != "tap_group") return;
  difficult = SelectedDifficulty(*this, difficult);
  if (ActiveBossTopListPanel* window = WindowOf(*this)) window->difficult = difficult;
  _old_toplist = _model->GetOldTopList(active_id, difficult);
  UpdateTopList();
}

void ActiveBossToplistLogic::ShowHero(const Ref<HeroIdLevel>& hero) { BossLines::ShowHero(*hero); }

void ActiveBossToplistLogic::ShowPlayer(const Ref<pointRankData>& entry) {
  PluginMM::other->ShowOtherPlayerPanel(*entry->unique_key, ActiveBossControl::GetWanfaIdByDifficult(difficult),
                                        ZhenrongUtils::ZHENRONG_ATTACK);
}

ActiveBossRankLogic::ActiveBossRankLogic(int32_t active_id, int32_t difficult)
    : active_id(active_id), difficult(difficult), _model(PluginMM::active_boss->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

void ActiveBossRankLogic::OnShow() {
  FindChild<ToggleGroup>("tap_group")->SelectItemByIndex(difficult - 1);
  if (_model->toplist_info.Contains(active_id)) UpdateRank();
}

// Draws the player's block, then the grades, then picks the countdown.
void ActiveBossRankLogic::UpdateRank() {
  const Ref<ActiveBossControl>& control = PluginMM::active_boss;
  // A failure in the player's block is logged and goes no further, so the grades and the countdown
  // still appear.
  try {
    control->UpdateActiveInfo(FindChild("player_info"), active_id, difficult, true);
  } catch (const std::exception& e) {
    Log::LogError("UpdateActiveInfo error {0}", e.what());
  }
  ActiveBossTiers tiers =
      control->UpdateActiveRank(FindChild("scroll_rect_info/content/jifen_info"), active_id, difficult);
  // The arrays are moved into the task, which goes on filling boxes after this method has
  // returned.
  StartTask("_UpdateItems", _UpdateItems(std::move(tiers.golist), std::move(tiers.equips), tiers.sel_item));

  const Weak<SceneObject> label = FindChild("time_info/Text");
  // Stopped here and not left to the next start, because two of the ways below start no countdown,
  // and the old one would go on writing to the label.
  StopTask("_UpdateTime");
  const auto& list = PluginMM::period_activity->model->ActiveList;
  const Ref<PackActive::ActiveList> activity =
      list ? list->Find([&](const auto& entry) { return *entry->active_id == active_id; }) : nullptr;
  if (!activity) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // The start belongs to the running time and the end doesn't. With a start of 1000 and an end of
  // 2000, 999 counts down to the start, 1000 to 1999 count down to the end, and 2000 hides the
  // box.
  if (now < *activity->start_time) {
    StartTask("_UpdateTime", _UpdateTime(label, *activity->start_time, false));
  } else if (now >= *activity->end_time) {
    SetActive("time_info", false);
  } else {
    StartTask("_UpdateTime", _UpdateTime(label, *activity->end_time, true));
  }
}

// Fills one grade's rewards, then yields, so the work isn't done in a single step. golist and
// equips run in parallel: equips needs an entry for each index of golist.
Routine ActiveBossRankLogic::_UpdateItems(Array<Weak<SceneObject>> golist, Array<Array<Ref<entity::EquipItem>>> equips,
                                          Weak<SceneObject> selected) {
  for (int i = 0; i < golist.size(); ++i) {
    Array<Ref<entity::EquipItem>> rewards = equips[i];
    const auto weight = [](const Ref<entity::EquipItem>& item) {
      const Ref<entity::EquipBase> base = DB::EquipBaseDic.Find(item->equip_id);
      return base ? base->rank_weight : 0;
    };
    // Heaviest first: for weights 5 and 20 the result is 15, which puts the 20 ahead. An item that
    // the table lacks weighs 0.
    rewards.Sort([&](const auto& a, const auto& b) { return weight(b) - weight(a); });
    // The grade's object may have gone between two steps, so it is tested just before use.
    if (const Weak<List> list = golist[i] ? golist[i]->GetComponent<List>() : nullptr) {
      list->UpdateItems(rewards, {[](Weak<SceneObject> cell, Ref<entity::EquipItem> reward) {
        // The tap route for EquipItem set in the constructor finds the cell's reward through this
        // data.
        mygui_ext::SetData(cell, reward);
        const auto box = New<ItemBoxInfo>();
        box->baseinfo = DB::EquipBaseDic.Find(reward->equip_id);
        box->num = reward->stack_num;
        ItemUtils::UpdateItemBoxBase(cell, box);
      }});
    }
    co_yield 0;
  }
  // Scrolls to the selected grade only after the loop, when the lists have been filled, and tests
  // it here because it too may have gone by then.
  if (selected) {
    FindChild<List>("scroll_rect_info/content/jifen_info")->MoveToItem(mygui_ext::GetData(selected), true, false);
  }
}

// Shows the label, which an earlier countdown may have hidden at its end, waits for the countdown
// to finish and hides it again. The flag picks only the wording.
Routine ActiveBossRankLogic::_UpdateTime(Weak<SceneObject> label, int32_t end_time, bool running) {
  mygui_ext::SetActive(label, true);
  co_yield Task::Call(Countdown::Run(
      label, end_time,
      Countdown::InText(running ? "period_act_boss_toplist_time" : "period_act_boss_toplist_time_left"), kCountdownMs));
  mygui_ext::SetActive(label, false);
}

// Redraws the grades for the chosen tab; UpdateRank also restarts the countdown.
void ActiveBossRankLogic::OnChange(const std::string& id) {
  if (id != "tap_group") return;
  difficult = SelectedDifficulty(*this, difficult);
  if (ActiveBossTopListPanel* window = WindowOf(*this)) window->difficult = difficult;
  UpdateRank();
}

}  // namespace dravik
