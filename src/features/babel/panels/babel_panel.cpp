/*
 * Draws the tower window from the model's last state and turns taps into requests or other
 * windows. updateview picks the current floor and the group to show, updateTree lays that group
 * out as pages, and FillFloor fills each floor's entry. A replaced state redraws the window, while
 * an opened group starts the nextstage task, which redraws in the middle of its effect. While that
 * task runs, the tap handlers do nothing. A redraw with a state held also starts the countdown,
 * which asks the server for a new state at most once a showing.
 */
#include "features/babel/panels/babel_panel.h"

#include <algorithm>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/mode.h"
#include "data/entity/scene.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/babel/babel_utils.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/bag/item_utils.h"
#include "features/toplist/toplist_control.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "tools/gm_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/partical_def.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/layout/align.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// Pages hold objects named stage1 to stage6, so this number and the page's layout must change
// together.
constexpr int kFloorsAPage = 6;
/// A page's height on 9:16, and the part of the page above that the view shows there over a whole page.
constexpr float kPageHeight = 1200;
constexpr float kPeekAbove = 160;
constexpr int32_t kOwnReward = 1;  ///< The fetch's index that takes a reward floor's own reward.
constexpr Color kBattleName{1, 250 / 255.0F, 230 / 255.0F, 1};
constexpr Color kRewardName{192 / 255.0F, 253 / 255.0F, 150 / 255.0F, 1};
/// The step of a wait for the state that a passed refresh brings.
constexpr int32_t kLateStepMs = 500;
// The pauses below sum to 6.5 seconds, so the climb task, and with it the block on taps, ends
// before the 10.5 given to the effect.
constexpr float kOpeningSeconds = 10.5F;
constexpr int kOpeningLeadMs = 1000;
constexpr int kOpeningHoldMs = 4500;
constexpr int kOpeningTailMs = 1000;

BabelModel& Tower() { return *PluginMM::babel->model; }

bool InTowerBattle() {
  const auto& scene = PluginMM::scene->model->SceneBase;
  return scene && scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_BABEL;
}

/// A revive while a hero is down, a heal while one is hurt; the others stay listed, locked.
bool CanApply(const PackBabel::Restore& restore) {
  return *restore.type == BabelDefs::RESTORE_TYPE_RELIVE ? Tower().haveDeadHero() : Tower().haveHurtHero();
}

}  // namespace

BabelPanel::BabelPanel() : MyPanel2(Dialog("douman_panel", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_exit", &BabelPanel::Exit);
  ClickOn("btn_reward", &BabelPanel::OpenReward);
  ClickOn("btn_toplist", &BabelPanel::OpenToplist);
  ClickOn("btn_enter", &BabelPanel::EnterByButton);
  ClickOn("up_arrow", &BabelPanel::EnterByButton);
  ClickOn("select_effect", &BabelPanel::HideEffects);
  // These two are told apart by the type of the data set on the tapped item: FillFloor sets a
  // floor, updateRestoreList an offer.
  ClickOnData(&BabelPanel::TapFloor);
  ClickOnData(&BabelPanel::TapRestore);
  RefreshOn(Tower().DataUpdate);
  RefreshOn(Tower().OnNextUpdate, &BabelPanel::onNextUpdate);
}

void BabelPanel::OnShow() {
  Tower().checkResetAward();
  m_sendrefresh = false;
  m_selectEffectGo->SetActive(false);
}

// A reward floor's offers show only in the drawing that follows an opening that asked for them.
void BabelPanel::OnRefresh() {
  updateview();
  // The flag is cleared as it is read, so a redraw after an offer was used passes false and closes
  // the list.
  ShowEffectList(std::exchange(showeffect, false));
}

void BabelPanel::onNextUpdate() { StartTask("nextstage", nextstage()); }

void BabelPanel::OnUpdate() {
  if (GMControl::IsAllowed() && Input::WasPressed(Key{'d'})) StartTask("nextstage", nextstage());
}

void BabelPanel::Enter() {
  const auto& babel = Tower().babel_data;
  if (!babel) return;
  // Every floor cleared: there is nothing to enter.
  const Ref<entity::BabelBase> floor = DB::BabelBaseMap.Find(babel->level);
  if (!floor) return;
  // The answer raises OnNextUpdate, which plays the climb; entering the floor then takes another
  // tap.
  if (babel->is_open != 1) return Tower().SendOpenNext();
  if (floor->sort_id == BabelModel::BABEL_BOSS_TYPE) return Tower().ShowZhenrong(floor->id);
  ShowEffectList(true);
}

void BabelPanel::TapFloor(const Ref<entity::BabelBase>& floor) {
  if (Climbing()) return;
  // A closed group is itself on show when no earlier group is found, so matching the current floor
  // is not enough to enter.
  if (floor == m_curbabelInfo && Tower().babel_data->is_open == 1) Enter();
}

void BabelPanel::TapRestore(const Ref<PackBabel::Restore>& restore) {
  if (Climbing()) return;
  if (CanApply(*restore)) BabelSelectHeroPanel::ShowPanel(restore);
}

// The name must match the one given to StartTask, or taps would go through during the climb.
bool BabelPanel::Climbing() { return IsTaskRuning("nextstage"); }

void BabelPanel::EnterByButton() {
  if (!Climbing()) Enter();
}

void BabelPanel::OpenReward() {
  if (!Climbing()) PluginMM::babel->ShowReward();
}

void BabelPanel::OpenToplist() {
  if (!Climbing()) PluginMM::toplist->ShowToplist(ToplistDefs::TOPLIST_SORT_ID_BABEL);
}

void BabelPanel::HideEffects() {
  if (!Climbing()) ShowEffectList(false);
}

void BabelPanel::Exit() {
  if (Climbing()) return;
  // In the tower's battle scene the way out is to leave that scene, not just to hide the window.
  if (InTowerBattle()) return PluginMM::scene->LeaveCurrentScene();
  PlayHide();
}

bool BabelPanel::OnPressBack() {
  Exit();
  // The press counts as handled even during the climb, when Exit does nothing.
  return true;
}

void BabelPanel::updateview() {
  const auto& babel = Tower().babel_data;
  if (!babel) return;
  SetActive("btn_toplist", PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_PAIHANGBANG));
  const Ref<entity::BabelBase> current = DB::BabelBaseMap.Find(babel->level);
  m_maxLevel = !current;
  const Weak<SceneObject> arrow = _arrow;
  arrow->SetActive(false);
  // Cleared at each redraw, so that the loop effect neither lingers on a hidden arrow nor piles up
  // on a shown one.
  BaseMM::partical->ClearEffect(arrow->transform());
  SetActive("stage_max", false);

  int32_t group = 0;
  if (m_maxLevel) {
    SetActive("stage_max", true);
    m_curbabelInfo = nullptr;
    group = DB::BabelBaseList.back()->base_level;
  } else {
    m_curbabelInfo = current;
    if (babel->is_open == 1) {
      group = current->base_level;
    } else {
      // The group just finished stays on show under the arrow that opens the next.
      arrow->SetActive(true);
      BaseMM::partical->PlayLoopEffect(ParticalDef::ID_BABEL_NEXT_GROUP, arrow->transform());
      // Without a group before it (the look-up logs), the closed group itself is shown.
      const Ref<entity::BabelBase>& previous = DB::BabelBaseMap[current->base_level - 1];
      // The look-up above treats base_level as the id of the group's first floor: for a closed
      // group with base_level 13, row 12 is read, and that row's base_level names the group to
      // show.
      group = previous ? previous->base_level : current->base_level;
    }
  }
  m_babellist = DB::BabelBaseList.Where([&](const auto& floor) { return floor->base_level == group; });
  updateTree();
  StartTask("time_info", CountToRefresh());
}

void BabelPanel::updateTree() {
  // Hidden first; FillFloor shows it again only if the current floor is among those drawn.
  SetActive("content_front", false);
  Array<int> pages;  // The highest first, at the top of the tower.
  // The division rounds up: 14 floors give (14 + 5) / 6 = 3 pages, listed as 2, 1, 0, and an empty
  // group gives none.
  for (int page = (m_babellist.size() + kFloorsAPage - 1) / kFloorsAPage - 1; page >= 0; --page) pages.push_back(page);
  m_pagelist->UpdateItems(pages, {this, [this](Weak<SceneObject> item, int page) {
    item->name = Format("pageitem{0}", page);
    for (int slot = 1; slot <= kFloorsAPage; ++slot) {
      const Weak<SceneObject> entry = mygui_ext::FindChild(item, Format("stage{0}", slot));
      const int position = page * kFloorsAPage + slot - 1;
      entry->SetActive(position < m_babellist.size());
      if (position < m_babellist.size()) FillFloor(entry, m_babellist[position], item);
    }
  }});
  // A page takes the view's height less the peek of the page above it, as on 9:16, and never less than its floors
  // need: on a taller screen its floors, placed at their shares of its height, spread over the room.
  const float page_height = std::max(kPageHeight, FindChild("scroll")->rectTransform()->Size().y - kPeekAbove);
  for (int index = 0; index < m_pagelist->ItemCount(); ++index) {
    m_pagelist->GetItem(index)->rectTransform()->SetSize(1, page_height);
  }
  const auto entry_at = [&](int position) -> Weak<SceneObject> {
    if (position < 0) return nullptr;
    // Pages are listed from the top, so the page number is turned round: with 14 floors, position
    // 13 lies on page 2, which is item 0, at stage2.
    const Weak<SceneObject> page = m_pagelist->GetItem(pages.size() - 1 - position / kFloorsAPage);
    return mygui_ext::FindChild(page, Format("stage{0}", position % kFloorsAPage + 1));
  };
  const Weak<SceneObject> current_entry = m_curbabelInfo ? entry_at(m_babellist.IndexOf(m_curbabelInfo)) : nullptr;
  const Weak<SceneObject> last_entry = entry_at(m_babellist.size() - 1);
  const Weak<ScrollRect> scroll = FindChild<ScrollRect>("scroll");
  // The pages are sized before this, since a floor's place in the scroll depends on their height.
  // When the group before a closed one is shown, the current floor is not in the list, and the
  // view goes to the first item, the highest page.
  if (current_entry) {
    scroll->MoveToTarget(current_entry, true, false, MoveToType::Default);
  } else if (m_maxLevel && last_entry) {
    scroll->MoveToTarget(last_entry, true, false, MoveToType::Default);
  } else {
    scroll->MoveToFirst(false);
  }
}

void BabelPanel::FillFloor(const Weak<SceneObject>& entry, const Ref<entity::BabelBase>& floor,
                           const Weak<SceneObject>& page) {
  const auto& babel = Tower().babel_data;
  mygui_ext::SetData(entry, floor);
  mygui_ext::SetActive(entry, "stage_info/icon", true);
  mygui_ext::SetSprite(mygui_ext::FindChild(entry, "stage_info/icon"), BabelUtils::GetIcon(*floor));
  Color name_color = kRewardName;
  const Weak<SceneObject> icon = mygui_ext::FindChild(entry, "icon");
  if (floor->sort_id == BabelModel::BABEL_BOSS_TYPE) {
    mygui_ext::SetSprite(mygui_ext::FindChild(entry, "bg"), "douman/img_stage");
    const auto rewards = ItemUtils::GetItemList(floor->first_rewards);
    // An item that the tables lack (its look-up logs) shows no icon.
    const bool ahead = floor->id > babel->max_level && !rewards.empty() && rewards[0]->baseinfo;
    icon->SetActive(ahead);
    if (ahead) mygui_ext::SetRawImage(icon, AtlasNameUtils::GetItemIcon(rewards[0]->baseinfo));
    name_color = kBattleName;
  } else {
    icon->SetActive(false);
    mygui_ext::SetSprite(mygui_ext::FindChild(entry, "bg"), "douman/img_stage_gray");
  }
  const Weak<Text> name = mygui_ext::FindChild<Text>(entry, "stage_info/Text");
  mygui_ext::SetText(name, floor->name);
  name->set_color(name_color);
  // The entry's own location object stays hidden and only marks the place for the one in
  // content_front, aligned below.
  mygui_ext::SetActive(entry, "location", false);
  const bool is_current = floor->id == babel->level;
  mygui_ext::SetActive(entry, "select", is_current);
  if (!is_current) return;
  const Weak<SceneObject> front = FindChild("content_front");
  front->SetActive(true);
  const auto align = [&](std::string_view child, const Weak<SceneObject>& target) {
    if (const auto aligner = mygui_ext::FindChild<AlignTarget>(front, child)) aligner->target = target->rectTransform();
  };
  align("item", page);
  align("stage", entry);
  align("location", mygui_ext::FindChild(entry, "location"));
}

void BabelPanel::ShowEffectList(bool show) {
  const auto& babel = Tower().babel_data;
  // Battle floors, a finished tower and a missing state all end in hiding the list, even when
  // asked to show it.
  if (show && babel && m_curbabelInfo && m_curbabelInfo->sort_id == BabelModel::BABEL_AWARD_TYPE) {
    if (!babel->heros_hp.empty()) {
      m_selectEffectGo->SetActive(true);
      updateRestoreList();
    } else {
      // With no hero hurt yet, the floor gives its own reward at once.
      Tower().SendEnterReward(babel->level, {}, kOwnReward);
    }
    return;
  }
  m_selectEffectGo->SetActive(false);
}

void BabelPanel::updateRestoreList() {
  const auto& restores = Tower().babel_data->restores;
  // The callback holds its own copy of `restores`, so the indices used in the names do not depend
  // on babel_data staying the same.
  mygui_ext::FindChild<List>(m_selectEffectGo.get(), "item_list")
      ->UpdateItems(restores, [restores](Weak<SceneObject> item, Ref<PackBabel::Restore> restore) {
    item->name = Format("restore{0}", restores->IndexOf(restore));
    mygui_ext::SetActive(item, "lock", !CanApply(*restore));
    mygui_ext::SetData(item, restore);
    mygui_ext::SetText(item, "Text", BabelUtils::GetEffectString(*restore));
    mygui_ext::SetRawImage(mygui_ext::FindChild(item, "icon"), Format("restoreicon{0}", *restore->type));
  });
}

Routine BabelPanel::CountToRefresh() {
  const auto refresh = [] {
    const auto& babel = Tower().babel_data;
    return babel ? *babel->next_refresh : 0;
  };
  // The new state is asked for once in a showing, when the refresh is two seconds late.
  for (;;) {
    co_yield Task::Call(Countdown::Follow(FindChild("time_info/Text"), refresh, Countdown::InText("babel_tip4")));
    // With a refresh at 1000, a check at 1001 waits 500 ms and follows again, while one at 1002
    // ends the loop. A state that lands meanwhile moves refresh() on, and the countdown simply
    // continues.
    if (TimeUtils::GetServerTimeSec() - refresh() >= 2) break;
    co_yield kLateStepMs;
  }
  // OnShow clears the flag, so a server that still sends a passed time is asked once rather than
  // in a loop.
  if (!std::exchange(m_sendrefresh, true)) Tower().SendGetInfo();
}

void BabelPanel::hideContent(bool show) {
  // Despite the name, true shows the parts and false hides them. The loop shows the board's button
  // regardless of its unlock, so that is applied again afterwards.
  for (const char* part : {"content", "btn_reward", "btn_toplist", "time_info"}) SetActive(part, show);
  if (show) SetActive("btn_toplist", PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_PAIHANGBANG));
}

Routine BabelPanel::nextstage() {
  // Runs both when the task completes and when it is stopped, so the parts hidden below cannot
  // stay hidden.
  Task::SetLeave([panel = Weak<BabelPanel>(this)] {
    if (!panel) return;
    panel->hideContent(true);
    // The opening also ends as the window hides, which leaves nothing to draw.
    if (panel->Visible()) panel->updateview();
  });
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_BABEL_OPEN_GROUP, sceneObject()->transform(), {}, kOpeningSeconds);
  co_yield kOpeningLeadMs;
  updateview();
  hideContent(false);
  co_yield kOpeningHoldMs;
  hideContent(true);
  co_yield kOpeningTailMs;
}

}  // namespace dravik
