/*
 * Draws the islands and teams found in the model's ExploreInfo and turns taps on them into the
 * next step for that island or team. The draw methods attach the model object to its row with
 * SetData, and the click handlers get it back as the sender's data and branch on its state. Model
 * events trigger a redraw, except that a team unlock first plays a short effect on the old row.
 * Countdowns run as tasks named after their island, and looping glows are collected in _effects so
 * that they can be released before the teams are drawn again.
 */
#include "features/island/island_expore_list_logic.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_messages.h"
#include "features/island/island_yueka_tips_panel.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

using namespace PackIslandExplore;
using namespace IslandExploreDefs;

namespace {

// These four are values of a team's state. An island has a separate unlock flag, tested directly
// against 0 or 1, so the two must not be mixed.
constexpr int32_t kListLocked = 0;
constexpr int32_t kListIdle = 1;
constexpr int32_t kListExploring = 2;
constexpr int32_t kListFinished = 3;
constexpr int32_t kTeamGlow = 404148;
constexpr int32_t kUnlockBurst = 404298;
constexpr float kUnlockBurstSeconds = 3;
// Has to agree with the number of places in the lent heroes' panel; if they differ, the red dot
// would go out too early or stay on with a full set.
constexpr int32_t kListFullHelpSet = 5;

const Ref<IslandExploreModel>& ListIsland() { return PluginMM::island->model; }

void ListShowTip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key)); }

/// The first of a list, absent or not, that passes the test.
template <class List>
auto FirstOf(const List& list, auto test) -> std::decay_t<decltype(*list.begin())> {
  for (const auto& item : list) {
    if (test(item)) return item;
  }
  // The declared return type turns this into an empty reference. With a deduced type the two
  // return statements would disagree and not compile.
  return nullptr;
}

// Free means unlocked with no team on it. ClickTeam applies the same test, so an idle team's red
// dot promises an island that a tap will find.
bool HasFreeIsland(const M2C_GET_ISLAND_LIST_INFO& info) {
  return FirstOf(info.island_list, [](const auto& i) { return i->unlock == 1 && i->team_id == 0; }) != nullptr;
}

Ref<TeamList> TeamOf(const M2C_GET_ISLAND_LIST_INFO& info, int32_t team_id) {
  return FirstOf(info.team_list, [&](const auto& t) { return t->team_id == team_id; });
}

// Ids below 1 skip the table look-up; idle and locked teams pass 0 so that a reused row does not
// keep another team's hero.
void SetHead(const Weak<SceneObject>& item, int32_t hero_id) {
  const auto row = hero_id >= 1 ? DB::HeroBaseMap[hero_id] : nullptr;
  mygui_ext::SetRawImage(item, "icon", row ? AtlasNameUtils::GetHeroHeadPic(row->res_id) : "");
}

}  // namespace

IslandExporeListLogic::IslandExporeListLogic() {
  ClickOn("btn_reward", &IslandExporeListLogic::ClickRowsIsland);
  ClickOn("btn_tansuo", &IslandExporeListLogic::ClickRowsIsland);
  ClickOn("btn_zhuzhan", [] { PluginMM::island->ShowHelpPanel(); });
  ClickOnData(&IslandExporeListLogic::ClickTeam);
  ClickOn("itembox", &IslandExporeListLogic::ShowTappedItem);
  const auto& model = ListIsland();
  RefreshOn(model->EventInfoUpdate);
  // An unlock takes its own path instead of an immediate redraw, which would replace the locked
  // look before the effect is seen.
  RefreshOn(model->EventTeamUnlock, &IslandExporeListLogic::OnTeamUnLock);
  RefreshOn(model->EventSelfHelpListUpdate, &IslandExporeListLogic::OnSelfHelpListUpdate);
}

void IslandExporeListLogic::OnInit() { _team_list = FindChild<List>("team_list"); }

// The guide looks again after its wait, by when `OnRefresh` has drawn the list.
void IslandExporeListLogic::OnShow() { PluginMM::task_guide->RecvLateUpdate.Invoke(); }

// Releases the looping glows; the next OnRefresh starts those that still apply.
void IslandExporeListLogic::OnHide() { ClearEffect(); }

void IslandExporeListLogic::OnRefresh() {
  // Holds a reference of its own, so the data stays alive through the whole draw. Until the model
  // has it, nothing is drawn.
  const Ref<M2C_GET_ISLAND_LIST_INFO> info = ListIsland()->ExploreInfo;
  if (!info) return;
  // Reset here and filled by UpdateIslandItem while the list is drawn, so it can be read only
  // after UpdateItems below.
  _max_opened_island = nullptr;
  Array<Ref<IslandList>> islands;
  bool locked_shown = false;
  for (const auto& island : info->island_list) {
    if (island->unlock == 0) {
      // Keeps just the first locked island as a preview of the next goal. Unlock flags 1, 1, 0, 0
      // give three rows.
      if (locked_shown) continue;
      locked_shown = true;
    }
    islands.push_back(island);
  }
  FindChild<List>("island_list")->UpdateItems(islands, {this, &IslandExporeListLogic::UpdateIslandItem});
  // Brings the last unlocked island of the list into view; with none unlocked the scroll position
  // is left alone.
  if (_max_opened_island) {
    const Weak<ScrollRect> scroll = FindChild<ScrollRect>("scroll_island");
    const Weak<SceneObject> target = FindChild<List>("island_list")->FindItemByData(Value(_max_opened_island));
    if (scroll && target) scroll->MoveToTarget(target, true, true, MoveToType::Default);
  }
  Array<Ref<TeamList>> teams;
  bool point_team_shown = false;
  for (const auto& team : info->team_list) {
    const auto row = DB::IslandExploreTeamMap.Find(team->team_id);
    // Of the locked teams bought with points only the first is listed, while locked teams of
    // another type all stay. With teams A and B locked for points and C locked as the plus type,
    // the rows are A and C.
    if (row && row->type == ISLAND_TEAM_ID_FOR_POINT && team->state == kListLocked) {
      if (point_team_shown) continue;
      point_team_shown = true;
    }
    teams.push_back(team);
  }
  // Has to come before the team rows are drawn, because UpdateTeamItem adds new glows to _effects;
  // clearing afterwards would remove those just started.
  ClearEffect();
  _team_list->UpdateItems(teams, {this, &IslandExporeListLogic::UpdateTeamItem});
  OnSelfHelpListUpdate();
}

void IslandExporeListLogic::UpdateIslandItem(Weak<SceneObject> item, Ref<IslandList> island) {
  // Ends the countdown left from the previous draw. The island may have changed state since, and
  // the old task would go on writing over the new text.
  StopTask(Format("island_task_{0}", island->island_id));
  mygui_ext::SetData(item, Value(island));
  // Declared outside the try block so that the red dot below is set even when drawing the row
  // fails halfway.
  bool finished = false;
  // An exception spoils this row alone: it is logged with the island's id and the other islands
  // are still drawn.
  try {
    const auto base = DB::IslandExploreBaseList.Find([&](const auto& b) { return b->island_id == island->island_id; });
    const auto chapter = DB::TollgateChapterBaseList.Find([&](const auto& c) { return c->id == base->island_id; });
    mygui_ext::SetText(item, "text_stage", base->id);
    mygui_ext::SetText(item, "title", chapter->title);
    const Weak<SceneObject> time_text = mygui_ext::FindChild(item, "time_text");
    // Rows are reused, so text, style and state nodes go back to neutral first, and the branches
    // below switch on just what they need.
    mygui_ext::SetTextAndStyle(time_text, "", ToInt(TextStyleId::common));
    time_text->SetActive(true);
    for (const char* hidden : {"state_tansuo", "state_clear", "btn_tansuo", "btn_reward"}) {
      mygui_ext::SetActive(item, hidden, false);
    }
    if (island->unlock != 0) {
      mygui_ext::SetActive(item, "lock", false);
      // Each unlocked row overwrites the last, so after the whole list is drawn this is the
      // furthest unlocked island in list order.
      _max_opened_island = island;
      const auto task = island->task_id >= 1 ? DB::IslandExploreTaskMap[island->task_id] : nullptr;
      const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox");
      if (!task) {
        box->SetActive(false);
      } else {
        // Only the first award is previewed. It is a pair of item id and amount: [[1001, 5],
        // [1002, 1]] would show item 1001 with the number 5.
        const Value first = task->show_award[0];
        const auto info = New<ItemBoxInfo>();
        info->baseinfo = DB::EquipBaseDic[first[0].To<int32_t>()];
        info->num = first[1].To<int32_t>();
        box->SetActive(true);
        // The box carries its own data, so that ShowTappedItem finds the item rather than the
        // island.
        mygui_ext::SetData(box, Value(info));
        ItemUtils::UpdateItemBoxBase(box, info);
      }
      // No team is on the island, so the time shown is how long the task would take, not a time
      // remaining.
      if (island->team_id < 1) {
        mygui_ext::SetActive(item, "btn_tansuo", true);
        if (task) {
          mygui_ext::SetText(time_text, Lang::GetString("explore_time_info", LangUtils::GetTimeStr(task->time)));
        }
      } else if (const auto team = TeamOf(*ListIsland()->ExploreInfo, island->team_id)) {
        if (team->state == kListExploring) {
          mygui_ext::SetActive(item, "state_tansuo", true);
          mygui_ext::SetTextAndStyle(time_text, "", ToInt(TextStyleId::gold2));
          time_text->SetActive(true);
          // The name holds the island's id, so countdowns on several rows run side by side and the
          // next draw can stop this one.
          StartTask(Format("island_task_{0}", island->island_id), CountTime(time_text, team->explore_expire_time));
        } else if (team->state == kListFinished) {
          mygui_ext::SetActive(item, "btn_reward", true);
          mygui_ext::SetTextAndStyle(time_text, Lang::GetString("explore_end"), ToInt(TextStyleId::gold2));
          finished = true;
        }
      }
    } else {
      mygui_ext::SetActive(item, "lock", true);
      mygui_ext::SetActive(item, "itembox", false);
      // The condition is worded with the title of the stage that the base row names.
      const auto stage = DB::TollgateBaseMap[base->tollgate_id];
      mygui_ext::SetText(item, "lock/Text", Lang::GetString("explore_unlock_condition", stage->title));
    }
  } catch (const std::exception& error) {
    Log::LogError(Format("island {0}: {1}", island->island_id, error.what()));
  }
  mygui_ext::SetActive(item, "red_dot", finished);
}

// The parameters are taken by value because the countdown outlives the call that started it.
Routine IslandExporeListLogic::CountTime(Weak<SceneObject> text, int32_t expire) {
  return Countdown::Run(std::move(text), expire, Countdown::InText("explore_left_time_info"));
}

void IslandExporeListLogic::UpdateTeamItem(Weak<SceneObject> item, Ref<TeamList> team) {
  mygui_ext::SetData(item, Value(team));
  // Switches on the named nodes and switches off the others of the five, so nothing remains from
  // the row's former state. An empty list, as for a finished team, hides them all.
  const auto show = [&](std::initializer_list<const char*> shown) {
    for (const char* node : {"add_pic", "pic_expedition", "yueka_pic", "lock_pic", "progress_bar"}) {
      mygui_ext::SetActive(item, node, std::find_if(shown.begin(), shown.end(), [&](const char* s) {
        // Compared as text: two const char pointers would compare addresses, which need not match
        // for equal literals.
        return std::string_view(s) == node;
      }) != shown.end());
    }
  };
  bool red_dot = false;
  switch (team->state) {
    case kListExploring:
      show({"pic_expedition"});
      SetHead(item, team->hero_id);
      break;
    case kListFinished:
      show({});
      SetHead(item, team->hero_id);
      PlayLoop(item);
      break;
    case kListIdle:
      show({"add_pic"});
      SetHead(item, 0);
      // An idle team gets the dot only while there is an unlocked island to send it to.
      red_dot = HasFreeIsland(*ListIsland()->ExploreInfo);
      break;
    case kListLocked: SetUnlockTeam(item, *team); break;
    default: break;
  }
  mygui_ext::SetActive(item, "red_dot", red_dot);
}

// Draws a locked team. Teams bought with points show a progress bar, the plus type shows its own
// picture instead, and each node is set on both paths because the row may be a reused one.
void IslandExporeListLogic::SetUnlockTeam(const Weak<SceneObject>& item, const TeamList& team) {
  mygui_ext::SetActive(item, "add_pic", false);
  mygui_ext::SetActive(item, "pic_expedition", false);
  SetHead(item, 0);
  // A team that the table lacks, which the look-up logs, stands locked with no way to it, and the rest is drawn.
  const auto row = DB::IslandExploreTeamMap[team.team_id];
  if (!row || row->type == ISLAND_TEAM_ID_FOR_PLUS) {
    mygui_ext::SetActive(item, "yueka_pic", static_cast<bool>(row));
    mygui_ext::SetActive(item, "lock_pic", true);
    mygui_ext::SetActive(item, "progress_bar", false);
    return;
  }
  mygui_ext::SetActive(item, "yueka_pic", false);
  mygui_ext::SetActive(item, "lock_pic", true);
  mygui_ext::SetActive(item, "progress_bar", true);
  const int32_t points = ListIsland()->ExploreInfo->explore_point;
  mygui_ext::SetText(item, "progress_bar/number", Format("{0}/{1}", points, row->points));
  // Uncapped, so that the bar runs past its end once the points pass the price; no price at all counts as reached.
  const float reached = row->points > 0 ? static_cast<float>(points) / static_cast<float>(row->points) : 1.0F;
  mygui_ext::FindChild<ClipSlider>(item, "progress_bar/slider")->SetValue(reached);
  // The same comparison as in ClickTeam, so the glow appears exactly when a tap would request the
  // unlock. The two must change together.
  if (points >= row->points) PlayLoop(item);
}

void IslandExporeListLogic::PlayLoop(const Weak<SceneObject>& item) {
  if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(kTeamGlow, item->transform())) {
    effect->BindUI();
    _effects.push_back(effect);
  }
}

// The list is emptied after the release so that a second call does not release the same effects
// again.
void IslandExporeListLogic::ClearEffect() {
  for (Weak<ParticalInstance> effect : _effects) BaseMM::partical->ReleaseAndForget(effect);
  _effects.clear();
}

void IslandExporeListLogic::OnSelfHelpListUpdate() {
  const auto& lent = ListIsland()->SelfHelpList;
  // The dot calls for attention when no list is there, when fewer than five heroes are lent, or
  // when a log reward is still to be fetched. Four lent heroes light it; five with an empty log do
  // not.
  const bool dot = !lent || lent.size() < kListFullHelpSet || PluginMM::island->HasUnFetchLog();
  SetActive("btn_zhuzhan/red_dot", dot);
}

void IslandExporeListLogic::OnTeamUnLock(int32_t team_id) {
  // Named by team, so unlocks of two teams are separate tasks.
  StartTask(Format("unlockteam {0}", team_id), _UnLockTeam(team_id));
}

// Plays the burst on the row, then shows the idle look, then redraws. The id is passed by value
// since the routine continues after its caller has returned.
Routine IslandExporeListLogic::_UnLockTeam(int32_t team_id) {
  Weak<SceneObject> item;
  try {
    const auto team = TeamOf(*ListIsland()->ExploreInfo, team_id);
    if (team) item = _team_list->FindItemByData(Value(team));
    // If the team or its row is not found, the effect is skipped, but the redraw at the end still
    // happens.
    if (item) BaseMM::partical->PlayOnceEffect(kUnlockBurst, item->transform(), {}, kUnlockBurstSeconds);
  } catch (const std::exception& error) {
    Log::LogWarning(Format("the unlock of team {0}: {1}", team_id, error.what()));
  }
  co_yield 500;
  // Tested again after the wait because the weak reference does not keep the row alive, and a
  // redraw or close may have removed it.
  if (item) {
    mygui_ext::SetActive(item, "add_pic", true);
    mygui_ext::SetActive(item, "lock_pic", false);
    co_yield 200;
  }
  // Comes last: an earlier redraw would cut the transition short. It brings the rest of the tab in
  // line with the model.
  OnRefresh();
}

void IslandExporeListLogic::OnClick(const std::string& id) {
  // A tap on the row itself acts like its buttons; the island's state decides what happens, not
  // the node that was hit.
  if (id.find("island_item") != std::string::npos) return ClickRowsIsland();
}

void IslandExporeListLogic::ShowTappedItem() {
  if (const auto box = SenderData<ItemBoxInfo>(); box && box->baseinfo) PluginMM::package->ShowTip(box->baseinfo->id);
}

void IslandExporeListLogic::ClickRowsIsland() { ClickIsland(SenderData<IslandList>()); }

// A locked island gives a tip, a free one opens the task panel with a team, a finished one asks
// for its result, and a busy one asks the player to wait.
void IslandExporeListLogic::ClickIsland(const Ref<IslandList>& island) {
  const Ref<M2C_GET_ISLAND_LIST_INFO> info = ListIsland()->ExploreInfo;
  if (!island || !info) return;
  if (island->unlock != 1) return ListShowTip("explore_is_unlock");
  if (island->team_id == 0) {
    // Takes the first idle team in list order, and the task panel opens with that choice.
    const auto idle = FirstOf(info->team_list, [](const auto& t) { return t->state == kListIdle; });
    if (idle) return PluginMM::island->ShowTaskPanel(island->island_id, idle->team_id);
    // Without an idle team the tip is backed by shaking the team area, if the tree has that node.
    ListShowTip("explore_no_team");
    if (FindChild("team_info", false, false)) PlayAnim("team_info", "tanxian_team_shake");
    return;
  }
  const auto team = TeamOf(*info, island->team_id);
  if (!team) return;
  if (team->state == kListFinished) return ListIsland()->GetResult(team->team_id);
  ListShowTip("explore_pls_wait");
}

// The counterpart of ClickIsland, starting from the team: here the island is chosen for the
// player.
void IslandExporeListLogic::ClickTeam(const Ref<TeamList>& team) {
  const Ref<M2C_GET_ISLAND_LIST_INFO> info = ListIsland()->ExploreInfo;
  if (!team || !info) return;
  switch (team->state) {
    case kListIdle: {
      // Searched from the end, so the furthest free island wins. With islands 1, 2 and 3 unlocked
      // and 3 occupied, the team is offered island 2.
      for (int i = info->island_list.size() - 1; i >= 0; --i) {
        const auto& island = info->island_list[i];
        if (island->unlock == 1 && island->team_id == 0) {
          return PluginMM::island->ShowTaskPanel(island->island_id, team->team_id);
        }
      }
      return ListShowTip("explore_no_island");
    }
    case kListExploring: return ListShowTip("explore_is_busy");
    case kListFinished: return ListIsland()->GetResult(team->team_id);
    case kListLocked: {
      const auto row = DB::IslandExploreTeamMap[team->team_id];
      // A team without a table row has no price and no type, so a tap on it does nothing.
      if (!row) return;
      if (row->type == ISLAND_TEAM_ID_FOR_POINT) {
        // Reaching the price exactly is enough: 200 points for a price of 200 sends the request,
        // 199 shows the tip.
        if (info->explore_point >= row->points) return ListIsland()->UnLockTeam(row->id);
        return ListShowTip("explore_team_is_unlock");
      }
      if (row->type == ISLAND_TEAM_ID_FOR_PLUS) ShowNew<IslandYuekaTipsPanel>(team->team_id);
      return;
    }
    default: return;
  }
}

}  // namespace dravik
