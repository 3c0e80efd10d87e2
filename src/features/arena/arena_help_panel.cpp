/*
 * Fills a tabbed window from the shared class table and the player's standing. Refreshes and tab
 * changes both end in UpdateUI, which picks a view by the id of the selected tab. The reward tabs
 * share UpdateTable, which shows one view and hands each class row to that tab's filler. The
 * fillers read the standing without a check, so the callbacks that lead to them test HasStanding
 * first.
 */
#include "features/arena/arena_help_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "resource/lang/lang.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr std::array<std::string_view, 4> kViews = {"info", "daily_reward", "season_reward", "first_reward"};
constexpr std::array<std::string_view, 3> kRankLabels = {"name_1st", "name_2nd", "name_3rd"};

// Reads through arena_info unchecked, so HasStanding must have returned true before this is
// called.
const Ref<PackArena::ChArenaInfo>& Standing() { return PluginMM::arena->model->arena_info->arena; }

/// The player's own standing has arrived; the arena's reply may hold the opponents without it.
bool HasStanding() {
  const auto& info = PluginMM::arena->model->arena_info;
  return info && info->arena;
}

bool SeasonOpen() { return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_AREA_SEASON); }

/// 1 for the highest class.
int RankOf(const entity::ArenaLevel& level) {
  // Counts the rows at or above this index, the row itself included: with indexes 1 to 5, index 5
  // gives rank 1 and index 3 gives rank 3. The order of the list does not matter.
  return static_cast<int>(
      std::ranges::count_if(DB::ArenaLevelList, [&](const auto& row) { return row->index >= level.index; }));
}

}  // namespace

ArenaHelpPanel::ArenaHelpPanel(int32_t index)
    : MyPanel2({.tree = "arena_help_panel", .mode = ShowMode::Modal}), index(index) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

Ref<ArenaHelpPanel> ArenaHelpPanel::ShowPanel(int32_t sel_index) { return ShowNew<ArenaHelpPanel>(sel_index); }

void ArenaHelpPanel::OnInitComp(const std::string& id) {
  if (id == "tags" && HasStanding()) _tags->SelectItemByIndex(index);
}

void ArenaHelpPanel::OnRefresh() {
  // Without the standing the window stays as it is built.
  if (!HasStanding()) return;
  UpdateUI();
  SetActive("tags/btn_season_reward", SeasonOpen());
  // Every first-reach reward is taken once the highest class has been reached.
  Ref<entity::ArenaLevel> top;
  // Scans for the largest index instead of taking an end of the list, because the main window
  // sorts the shared list by id.
  for (const auto& row : DB::ArenaLevelList) {
    if (!top || row->index > top->index) top = row;
  }
  const auto& best = Standing()->max_arena_level;
  // Hidden only when the best class is known and is the top one; an unset best or an empty table
  // keeps the tab.
  SetActive("tags/btn_first_reward", !(best && top && *best == top->id));
  SetActive("tags/btn_daily_reward", false);
}

void ArenaHelpPanel::OnChange(const std::string& id) {
  if (id == "tags") UpdateUI();
}

void ArenaHelpPanel::UpdateUI() {
  // A tab change can arrive without a standing, and the table code below would then read through
  // null.
  if (!HasStanding()) return;
  // An id that matches none of the four leaves the views as they are.
  const std::string tab = _tags->GetSelectedItemId();
  if (tab == "btn_intro") return UpdateIntro();
  if (tab == "btn_daily_reward") return UpdateDailyReward();
  if (tab == "btn_season_reward") return UpdateSeasonReward();
  if (tab == "btn_first_reward") return UpdateFirstReward();
}

void ArenaHelpPanel::UpdateIntro() {
  for (const std::string_view view : kViews) SetActive(Format("viewstack/{0}", view), view == "info");
  SetActive("viewstack/info/content/info2", SeasonOpen());
}

void ArenaHelpPanel::UpdateTable(std::string_view view, Action<Weak<SceneObject>, Ref<entity::ArenaLevel>> filler) {
  for (const std::string_view other : kViews) SetActive(Format("viewstack/{0}", other), other == view);
  // A copy: the shared list keeps the order that the main window gave it.
  Array<Ref<entity::ArenaLevel>> levels(DB::ArenaLevelList);
  // Descending index puts the highest class in the first row.
  levels.Sort([](const auto& a, const auto& b) { return a->index > b->index; });
  const Weak<List> list = FindChild<List>(Format("viewstack/{0}/scroll/content", view));
  list->UpdateItems(levels, std::move(filler));
  // If no row has the player's class id, the table is filled but not scrolled.
  if (const auto own = levels.Find([](const auto& row) { return row->id == Standing()->arena_level; })) {
    list->MoveToItem(Value(own), true, false);
  }
}

void ArenaHelpPanel::DrawLevel(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool ranked) {
  mygui_ext::SetData(item, data);
  // The badge is drawn without its title, since the row writes the title in its own label below.
  PluginMM::arena->UpdateArenaIcon(mygui_ext::FindChild(item, "level"), data, false);
  // An unranked table passes 0, which falls through to the plain "name". Ranked, 2 picks
  // kRankLabels[1], "name_2nd", and 4 is "name" again.
  const int rank = ranked ? RankOf(*data) : 0;
  const std::string_view label = rank >= 1 && rank <= 3 ? kRankLabels[rank - 1] : "name";
  // All four labels are switched each time, so a row drawn earlier under another rank does not
  // keep that label as well.
  for (const std::string_view name : {std::string_view("name"), kRankLabels[0], kRankLabels[1], kRankLabels[2]}) {
    mygui_ext::SetActive(item, name, name == label);
  }
  mygui_ext::SetText(item, label, data->title);
}

void ArenaHelpPanel::MarkOwnLevel(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data) {
  const bool own = data->id == Standing()->arena_level;
  // Set on the other rows too, which clears the marks if the player's class has changed since the
  // last drawing.
  mygui_ext::SetActive(item, "player_tips", own);
  if (own) mygui_ext::SetText(item, "player_tips", Lang::GetString("arena_default_player_tips"));
  mygui_ext::SetActive(item, "select", own);
}

void ArenaHelpPanel::UpdateDailyItem(Weak<SceneObject> item, Ref<entity::ArenaLevel> data) {
  DrawLevel(item, data, false);
  mygui_ext::FindChild<List>(item, "rewardlist")
      ->UpdateItems(ArenaControl::RewardsOf(data->day_rewards), {this, &ArenaHelpPanel::UpdateEquipList});
  MarkOwnLevel(item, data);
}

void ArenaHelpPanel::UpdateSeasonItem(Weak<SceneObject> item, Ref<entity::ArenaLevel> data) {
  DrawLevel(item, data, true);
  MarkOwnLevel(item, data);
}

void ArenaHelpPanel::UpdateFirstRewardItem(Weak<SceneObject> item, Ref<entity::ArenaLevel> data) {
  DrawLevel(item, data, true);
  // Must be set before the reward list is filled: its filler receives only the item and reads the
  // class from here. The field holds one row at a time, so each list has to be filled before the
  // next class is drawn.
  _first_reward_row = data;
  mygui_ext::FindChild<List>(item, "rewardlist")
      ->UpdateItems(ArenaControl::RewardsOf(data->first_rewards),
                    {this, &ArenaHelpPanel::UpdateEquipListForFirstReward});
  // MarkOwnLevel does not fit here: the selection follows the current class while the tip follows
  // the best class reached, and these can be different rows.
  mygui_ext::SetActive(item, "select", data->id == Standing()->arena_level);
  const auto& best = Standing()->max_arena_level;
  const bool tips = best && *best == data->id;
  mygui_ext::SetActive(item, "player_tips", tips);
  if (tips) mygui_ext::SetText(item, "player_tips", Lang::GetString("arena_first_player_tips"));
}

void ArenaHelpPanel::UpdateEquipList(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  TollgateUtils::UpdateEquipItemV2(item, data);
}

void ArenaHelpPanel::UpdateEquipListForFirstReward(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  TollgateUtils::UpdateEquipItemV2(mygui_ext::FindChild(item, "itembox2x"), data);
  const auto& best = Standing()->max_arena_level;
  // Compares class ids. With a best of 5, the rewards of classes 1 to 5 show "icon_get" and those
  // of class 6 show "lock"; with no best recorded, neither shows.
  mygui_ext::SetActive(item, "lock", best && *best < _first_reward_row->id);
  mygui_ext::SetActive(item, "icon_get", best && *best >= _first_reward_row->id);
}

}  // namespace dravik
