/*
 * Presents the end of a war cycle and lets the player collect its reward. The reward that opens
 * the window also names the cycle and the guild, and OnShow uses these to ask for the ranking. The
 * items are drawn at once from the reward, while scores, title and member list wait for the answer
 * and are redrawn at each refresh. The window is reused, so OpenWith has to reset its state before
 * OnShow reads it.
 */
#include "features/gangwar/result/gang_war_result_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_utils.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gangwar/detail/gang_war_detail_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/hero/hero_id_level.h"
#include "features/mail/mail_box_control.h"
#include "features/role/other/other_player_control.h"
#include "net/records/character.h"
#include "net/records/reward.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/partical_def.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGangWar;

namespace {

constexpr int32_t kOwnStyle = 401;
constexpr int32_t kOtherStyle = 201;
constexpr int32_t kRevealed = 8;
/// Items whose shown amount the bag computes.
constexpr int32_t kComputedAmountTypes[] = {32, 33};

/// A guild's badge, which carries its ranking for the tap.
void DrawBadge(const Weak<SceneObject>& icon, const Ref<GangTopRankInfo>& gang) {
  // The same record supplies the picture and, as attached data, the guild id that a tap on the
  // badge asks about.
  mygui_ext::SetSprite(icon, "common/" + AtlasNameUtils::GetGangIcon(gang->badge_id));
  mygui_ext::SetData(icon, gang);
}

}  // namespace

GangWarResultPanel::GangWarResultPanel() : MyPanel2({.tree = "gang_pvp_result"}), _model(PluginMM::gangwar->model) {
  RefreshOn(_model->RecvRankInfo);
  ClickOn("btn_refresh", &GangWarResultPanel::FlipSides);
  ClickOn("btn_leave", &GangWarResultPanel::Collect);
  ClickOnData<GangTopRankInfo>(
      [](const Ref<GangTopRankInfo>& gang) { PluginMM::gang->model->SendC2B_GANG_SIMPLE_INFO(gang->gang_id); });
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

Ref<GangWarResultPanel> GangWarResultPanel::ShowPanel(const Ref<PackReward::Reward>& data) {
  if (const Ref<GangMainPanel> guild = UIManager::FindPanel<GangMainPanel>(); guild && guild->IsShow())
    guild->PlayHide();
  if (const Ref<GangWarMainPanel> war = GangWarMainPanel::Shown()) war->PlayHide();
  HideOne<GangWarDetailPanel>();
  return ShowOne<GangWarResultPanel>(data);
}

// The window object outlives one opening, so the side chosen and the guild id of the last reward
// are dropped here. OnShow sets gang_id again if the reward names one.
void GangWarResultPanel::OpenWith(Ref<PackReward::Reward> reward) {
  data = std::move(reward);
  showEnemy = false;
  gang_id = 0;
}

bool GangWarResultPanel::IsShown() {
  const Ref<GangWarResultPanel> shown = FindOne<GangWarResultPanel>();
  return shown && shown->IsShow();
}

void GangWarResultPanel::OnShow() {
  const Ref<PackReward::RewardContent>& incomes = data->incomes;
  // Both ids travel as text in the reward. With var1 "12" and var2 "3405" the ranking of cycle 12
  // is asked for guild 3405; an absent text or one that does not parse leaves the value empty.
  const Optional<int32_t> cycle = incomes && incomes->var1 ? TryParse<int32_t>(*incomes->var1) : Optional<int32_t>();
  const Optional<int32_t> gang = incomes && incomes->var2 ? TryParse<int32_t>(*incomes->var2) : Optional<int32_t>();
  // Without the cycle and the guild there is no ranking to ask for; the items still show.
  if (!cycle || !gang) {
    Log::LogError("rewards empty");
  } else {
    gang_id = *gang;
    _model->SendC2B_GANG_WAR_RANK(*cycle, gang_id);
  }
  UpdateRewards();
}

void GangWarResultPanel::OnRefresh() {
  UpdateGangWarInfo();
  UpdateTeamList();
}

void GangWarResultPanel::UpdateGangWarInfo() {
  const Ref<B2C_GANG_WAR_RANK>& rank = _model->rank_info;
  // No answer yet: the line keeps what it shows until RecvRankInfo refreshes the window.
  if (!rank) return;
  const Weak<SceneObject>& line = _line.get();
  const Ref<GangTopRankInfo>& m = rank->my_top_list;
  const Ref<GangTopRankInfo>& e = rank->enemy_top_list;
  DrawBadge(mygui_ext::FindChild(line, "icon_gang_player"), m);
  mygui_ext::SetText(line, "player_name", m->gang_title);
  // A cycle without an opponent has no enemy record, so the name and the button that flips the
  // sides are hidden.
  mygui_ext::SetActive(line, "enemy_name", e != nullptr);
  SetActive("btn_refresh", e != nullptr);
  if (e) {
    DrawBadge(mygui_ext::FindChild(line, "icon_gang_enemy"), e);
    mygui_ext::SetText(line, "enemy_name", e->gang_title);
  }
  const int32_t a = m->gang_score;
  const int32_t b = e ? int32_t{e->gang_score} : 0;
  mygui_ext::SetText(line, "player_number", a);
  mygui_ext::SetText(line, "enemy_number", b);
  // Scores of 30 and 10 give 0.75. With no points on either side the bar is split evenly, which
  // also avoids dividing by zero.
  const float share = a + b < 1 ? 0.5F : static_cast<float>(a) / static_cast<float>(a + b);
  const float rate = PluginMM::gangwar->GetOptimizedRate(share);
  const Weak<RectTransform> track = mygui_ext::FindChild<RectTransform>(line, "bg_progress_bar");
  const Weak<RectTransform> bar = mygui_ext::FindChild<RectTransform>(track, "player_Bar");
  // Only the width follows the share; the bar keeps its height.
  bar->SetSize({rate * track->Size().x, bar->Size().y});

  // Exactly one title shows. No opponent is a win even at 0 points, 5 to 5 against an opponent is
  // a draw, and 3 to 5 is a loss.
  const bool win = a > b || !e;
  const bool draw = e && a == b;
  SetActive("title_win", win);
  SetActive("title_draw", draw);
  SetActive("title_lose", !win && !draw);
  if (win) SetText("title_win/title/Text", Lang::GetString("gangwar_result_win"));
  if (!win && !draw) SetText("title_lose/title/Text", Lang::GetString("gangwar_result_lose"));
}

void GangWarResultPanel::UpdateTeamList() {
  const Ref<B2C_GANG_WAR_RANK>& rank = _model->rank_info;
  if (!rank) return;
  // Falls back to the own side when there is no enemy record, whatever showEnemy says.
  const Ref<GangTopRankInfo>& side = showEnemy && rank->enemy_top_list ? rank->enemy_top_list : rank->my_top_list;
  Array<Ref<ChTopRankInfo>> rows;
  for (const Ref<ChTopRankInfo>& member : side->top_list) {
    // Members who scored nothing are left out of the ranking.
    if (member->score <= 0) continue;
    // The side's id is copied into the member because UpdatePlayer sees only the row and compares
    // this id with the own guild's to choose the name's style.
    member->gang_id = side->gang_id;
    rows.push_back(member);
  }
  _team->RemoveAllItems();
  _team->UpdateItems(rows, {this, &GangWarResultPanel::UpdatePlayer});
}

void GangWarResultPanel::UpdatePlayer(Weak<SceneObject> item, Ref<ChTopRankInfo> row) {
  PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(item, "head"), row->appear);
  mygui_ext::SetText(item, "score", row->score);
  mygui_ext::SetTextAndStyle(item, "name", row->appear->nick.value_or(""),
                             row->gang_id == gang_id ? kOwnStyle : kOtherStyle);
  // The rank is the record's own and not the row's position, so leaving members out does not
  // renumber the others.
  mygui_ext::SetText(item, "rank", Lang::GetString("gangwar_result_rank", row->rank_id));
}

void GangWarResultPanel::UpdateRewards() {
  Array<Ref<entity::EquipItem>> items;
  // A reward without contents leaves the items empty, and the list is then filled with nothing.
  if (data->incomes) {
    for (const Ref<PackReward::RewardEquipItem>& entry : data->incomes->equips) {
      const auto& item = items.emplace_back(New<entity::EquipItem>());
      item->equip_id = static_cast<int32_t>(entry->equip_id);
      const Ref<entity::EquipBase> row = DB::EquipBaseDic.Find(item->equip_id);
      // The type comes from the item's table row. An item without a row counts as not computed and
      // shows the number in the reward.
      const bool computed =
          row && std::ranges::find(kComputedAmountTypes, row->function_type) != std::end(kComputedAmountTypes);
      item->stack_num = computed ? PackageUtils::GetFinalNum2Show(item->equip_id) : static_cast<int64_t>(entry->num);
    }
  }
  // The list has to be filled before the task starts, since the reveal runs over its items.
  _rewards->UpdateItems(items, Unowned(&GangWarResultPanel::UpdateReward));
  StartTask("_UpdatePanel", _UpdatePanel());
}

void GangWarResultPanel::UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  // The picture is drawn on the item's first child, or on the item itself if it has none, while
  // the rate goes on the item.
  const Weak<SceneObject> child = item->ChildCount() > 0 ? Weak<SceneObject>(item->Children()[0]) : item;
  TollgateUtils::UpdateEquipItemV3(child, data);
  TollgateUtils::UpdateRate(item, data);
  // Starts hidden, as the reveal brings the items in one after another.
  child->SetActive(false);
}

Routine GangWarResultPanel::_UpdatePanel() {
  co_yield Task::Call(TollgateControl::_PlayListAnim(_rewards.get(), true, kRevealed));
}

// No new request is needed: the answer in the model holds both sides, so redrawing from it is
// enough.
void GangWarResultPanel::FlipSides() {
  showEnemy = !showEnemy;
  OnRefresh();
}

// Sends the reward's two keys and hides without waiting for the server's answer.
void GangWarResultPanel::Collect() {
  PluginMM::mailbox->model->SendC2M_REWARD_FETCH_OTHER(data->sort_id, data->id);
  PlayHide();
}

}  // namespace dravik
