/*
 * Draws the world boss's grade windows from one reward table: the grades of the current star,
 * those of the next star, the daily reward with its claim, and the rewards of each grade.
 * `WorldBossGrades` picks a star's rows and draws one row, and a `Variant` tells it what differs
 * between the windows. Boss and board come from the shared model and the daily reward from the
 * mailbox; a refresh that finds its data absent returns before it draws. The damage of the tenth
 * place is asked for at the showing, and its answer redraws the window. The windows with a clock
 * stop both countdown tasks before they start the one that fits.
 */
#include "features/boss/world/panels/world_boss_toplist_panel.h"

#include <algorithm>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/mode.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/tollgate_utils.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/character.h"
#include "net/records/reward.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackWorldBoss;

// The table holds rows of other types too; `RowsOf` lists this one alone.
constexpr int32_t kGradeType = 3;
// The grade whose row sets the damage that the next star asks for.
constexpr int32_t kGradeS = 4;
// The grade whose shown damage rises with the board's tenth place.
constexpr int32_t kGradeSS = 5;

/// The highest star of the rows of that colour, or of every row.
int32_t TopStar(Optional<int32_t> color) {
  // A colour without rows gives 0.
  int32_t top = 0;
  for (const Ref<entity::WorldBossReward>& row : DB::WorldBossRewardList) {
    if (!color || row->color_sort_id == *color) top = std::max(top, row->star);
  }
  return top;
}

// A bare item with id and count alone, enough to draw a reward that comes as a server record
// instead of a table row.
Ref<entity::EquipItem> ItemOf(int32_t equip_id, int32_t count) {
  const auto item = New<entity::EquipItem>();
  item->equip_id = equip_id;
  item->stack_num = count;
  return item;
}

/// Counts down to the window's end on "time_info", then redraws.
Routine CountToEnd(Weak<SceneObject> time, Ref<B2C_WORLD_BOSS_INFO> boss, Action<> redraw) {
  co_yield Task::Call(Countdown::Run(mygui_ext::FindChild(time, "Text"), *boss->end_time,
                                     Countdown::InText("wolrd_boss_toplist_time_open")));
  // The redraw is the window's `OnRefresh`, which stops the task that this routine runs as and may
  // start a new one under the same name. Code added after this call can't count on the task still
  // being live.
  redraw();
  co_yield 0;
}

/// Counts down to the next window, which the next boss state then brings.
Routine CountToNext(Weak<SceneObject> time, Ref<B2C_WORLD_BOSS_INFO> boss) {
  co_yield Task::Call(Countdown::Run(mygui_ext::FindChild(time, "Text"), *boss->next_time,
                                     Countdown::InText("wolrd_boss_toplist_time_unopen")));
}

}  // namespace

namespace WorldBossGrades {

Array<Ref<entity::WorldBossReward>> RowsOf(int32_t star, Optional<int32_t> color) {
  Array<Ref<entity::WorldBossReward>> rows;
  for (const Ref<entity::WorldBossReward>& row : DB::WorldBossRewardList) {
    // A null colour lets every colour through, so a caller that merely lacks a colour must not
    // pass its null on. A star without rows gives an empty list.
    if (row->type == kGradeType && row->star == star && (!color || row->color_sort_id == *color)) rows.push_back(row);
  }
  // One row to a grade of a star and colour.
  std::ranges::sort(rows.span(), std::greater{}, [](const Ref<entity::WorldBossReward>& row) { return row->evaluate; });
  return rows;
}

Ref<entity::WorldBossReward> RowOf(int32_t star, int32_t color, int32_t evaluate) {
  for (const Ref<entity::WorldBossReward>& row : DB::WorldBossRewardList) {
    // The type is not compared, so where several types share star, colour and grade, the table's
    // order decides.
    if (row->star == star && row->color_sort_id == color && row->evaluate == evaluate) return row;
  }
  return nullptr;
}

// Each switch is set both ways, so an item that was drawn as the player's own row comes out right
// when it is drawn again as another.
void UpdateItem(const Weak<SceneObject>& item, const entity::WorldBossReward& row, const Variant& variant) {
  mygui_ext::SetSprite(item, "icon", AtlasNameUtils::GetWorldBossEvaluate(row.evaluate));
  // A null `own_evaluate` marks no row; then each row shows the damage it asks for. The own row
  // shows the player's head and the damage they dealt instead.
  const bool own = variant.own_evaluate && *variant.own_evaluate == row.evaluate;
  mygui_ext::SetActive(item, "head_hero", own);
  mygui_ext::SetActive(item, "harm", !own);
  if (own) {
    const Weak<SceneObject> head = mygui_ext::FindChild(item, "head_hero");
    if (const auto& character = PluginMM::character->model->Character) PrefabUtils::UpdateRoleHead(head, *character);
    mygui_ext::SetText(head, "level", ToText(variant.own_harm));
  } else {
    // The SS row shows the tenth place's damage once that is higher than the table's. With 500000
    // in the table and a tenth place of 800000 it shows 800000; with `ten_score` still 0 it shows
    // 500000.
    const int32_t damage = row.evaluate == kGradeSS ? std::max(row.harm, variant.ten_score) : row.harm;
    mygui_ext::SetText(item, "harm", Lang::GetString("world_boss_harm_csv", damage));
  }
  const SharedArray<Ref<entity::EquipItem>> rewards = ItemUtils::GetItemList2(row.rewards);
  mygui_ext::FindChild<List>(item, "item_group")
      ->UpdateItems(rewards, {[](Weak<SceneObject> cell, Ref<entity::EquipItem> reward) {
    TollgateUtils::UpdateEquipItemV2(cell, reward);
  }});
  mygui_ext::SetActive(item, "btn_rank_rise", row.evaluate == kGradeS);
  mygui_ext::SetActive(item, "jiaobiao", !row.desc.empty());
  if (!row.desc.empty()) mygui_ext::SetText(item, "jiaobiao/title2", row.desc);
}

}  // namespace WorldBossGrades

WorldBossToplistPanel::WorldBossToplistPanel()
    : MyPanel2({.tree = "boss_toplist_panel", .background = BackgroundMode::SolidColor}),
      _model(PluginMM::world_boss->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  RefreshOn(_model->RecvBossInfo);
  // The score goes through a handler, since it must be stored before the redraw reads it; a new
  // boss state is read from the model and needs none.
  RefreshOn(_model->RecvTenScore, &WorldBossToplistPanel::HandleRecvTenScore);
  ClickOn("btn_rank_rise", &WorldBossToplistPanel::ShowRankRise);
}

// Until the answer lands `ten_score` is 0, so a draw before it shows the SS row with the table's
// damage.
void WorldBossToplistPanel::OnShow() { _model->SendC2B_WORLD_BOSS_GET_TEN_SCORE(); }

void WorldBossToplistPanel::HandleRecvTenScore(int32_t score) {
  ten_score = score;
  OnRefresh();
}

void WorldBossToplistPanel::OnRefresh() {
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  const Ref<B2C_WORLD_BOSS_TOPLIST> toplist = _model->toplist_info;
  // The rows need the boss's star and colour, the hint and the own row need the board; with either
  // absent the window stays as it was.
  if (!boss || !toplist) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  const Weak<SceneObject> time = FindChild("time_info");
  // Both are stopped, whichever ran: a redraw may cross from open to closed, and two countdowns
  // would then write to the same text.
  StopTask("_UpdateTimeNext");
  StopTask("_UpdateTimeEnd");
  // The last second still counts as open: with `end_time` 1000, a redraw at 1000 takes the branch
  // below with 0 seconds left, and one at 1001 takes this one.
  if (*boss->end_time < now) {
    SetText("tips", Lang::GetString("world_boss_toplist_tip_unopen"));
    // Written at once, so that the text is right before the countdown's own first write.
    mygui_ext::SetText(
        time, "Text", Lang::GetString("wolrd_boss_toplist_time_unopen", LangUtils::GetTimeStr(*boss->next_time - now)));
    SetActive("player_info", false);
    StartTask("_UpdateTimeNext", CountToNext(time, boss));
  } else {
    SetText("tips", Lang::GetString("world_boss_toplist_tip_open"));
    mygui_ext::SetText(time, "Text",
                       Lang::GetString("wolrd_boss_toplist_time_open", LangUtils::GetTimeStr(*boss->end_time - now)));
    StartTask("_UpdateTimeEnd", CountToEnd(time, boss, {this, &WorldBossToplistPanel::OnRefresh}));
  }
  SetActive("toplist_info", true);
  SetActive("no_info", false);
  const Ref<entity::WorldBossReward> s_row = WorldBossGrades::RowOf(*boss->star, *boss->color, kGradeS);
  // Measured within the boss's colour, as the hint compares with a row of that colour. "tips/Text"
  // lies under "tips", so hiding the parent hides the hint too.
  const bool at_top = TopStar(*boss->color) == *boss->star;
  // The window's own line, and under it what the next star needs; at the colour's last star there is no next.
  SetActive("tips", !at_top);
  // Without the table's S row there is no hint.
  SetActive("tips/Text", s_row != nullptr);
  if (!at_top && s_row) {
    // With 300000 asked and 180000 dealt at star 2, the text names 120000 more for star 3. Exactly
    // 300000 already counts as reached.
    SetText("tips/Text", *toplist->harm < s_row->harm
                             ? Lang::GetString("world_boss_toplist_next", s_row->harm - *toplist->harm, *boss->star + 1)
                             : Lang::GetString("world_boss_toplist_get", *boss->star + 1));
  }
  const WorldBossGrades::Variant variant{
      .own_evaluate = *toplist->evaluate, .own_harm = *toplist->harm, .ten_score = ten_score};
  // The callback holds its own copy of the variant and doesn't depend on this call's locals.
  _rows->UpdateItems(WorldBossGrades::RowsOf(*boss->star, *boss->color),
                     {this, [variant](Weak<SceneObject> item, Ref<entity::WorldBossReward> row) {
    WorldBossGrades::UpdateItem(item, *row, variant);
  }});
}

void WorldBossToplistPanel::ShowRankRise() {
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  // Here the top is taken over every colour, unlike the hint's, because the window behind the box
  // draws the next boss's colour, which may differ from this one's.
  if (!boss || *boss->star == TopStar(std::nullopt)) return;
  const Ref<entity::WorldBossReward> s_row = WorldBossGrades::RowOf(*boss->star, *boss->color, kGradeS);
  if (!s_row) return;
  // A box of one button, whose close does what its button does.
  const Action<> open{[] { WorldBossRankRisePanel::ShowPanel(); }};
  CommonMessagePanel::Show(Lang::GetString("world_boss_rank_rise"),
                           Lang::GetString("world_boss_rank_tips", s_row->harm, *boss->star + 1),
                           {.first = {Lang::GetString("world_boss_rank_btn"), open}, .cancel = {"", open}});
}

WorldBossRankRisePanel::WorldBossRankRisePanel()
    : MyPanel2({.tree = "boss_rise_detail_tips", .background = BackgroundMode::SolidColor}),
      _model(PluginMM::world_boss->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  RefreshOn(_model->RecvTenScore, &WorldBossRankRisePanel::HandleRecvTenScore);
}

void WorldBossRankRisePanel::OnShow() { _model->SendC2B_WORLD_BOSS_GET_TEN_SCORE(); }

void WorldBossRankRisePanel::HandleRecvTenScore(int32_t score) {
  ten_score = score;
  OnRefresh();
}

void WorldBossRankRisePanel::OnRefresh() {
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  // The current boss gives the star to count from; its successor is optional and is handled below.
  if (!boss || !_model->toplist_info) return;
  SetActive("toplist_info", true);
  SetActive("no_info", false);
  // The next star's icons, as many as the stars of a boss at most however many the server sends.
  std::string stars;
  // A boss of star 2 gives three icons; one of star 10 would give eleven and is held at ten.
  for (int32_t i = 0; i < std::min(*boss->star + 1, WorldBossControl::kMostStars); ++i) stars += "#595";
  SetText("title/Text", Lang::GetString("world_boss_rise_star", stars));
  const Optional<int32_t> color = boss->next_boss ? Optional<int32_t>(*boss->next_boss->color) : std::nullopt;
  // No own grade is set: the player's standing belongs to the current star, so no row here is
  // marked as theirs.
  const WorldBossGrades::Variant variant{.ten_score = ten_score};
  // Without a next boss the list is emptied. Passing the null colour to `RowsOf` would fill it
  // with the rows of every colour instead.
  _rows->UpdateItems(color ? WorldBossGrades::RowsOf(*boss->star + 1, color) : Array<Ref<entity::WorldBossReward>>{},
                     {this, [variant](Weak<SceneObject> item, Ref<entity::WorldBossReward> row) {
    WorldBossGrades::UpdateItem(item, *row, variant);
  }});
}

WorldBossDailyReward::WorldBossDailyReward() : MyPanel2({.tree = "boss_result2"}), _model(PluginMM::world_boss->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_get", &WorldBossDailyReward::Claim);
}

void WorldBossDailyReward::OnRefresh() {
  const Ref<PackReward::Reward> reward = PluginMM::world_boss->GetWorldBossDailyReward();
  if (!reward || !reward->incomes) return;
  const Ref<PackReward::RewardContent>& incomes = reward->incomes;
  // Star, grade, colour and damage travel as text in the reward itself. They must be read from
  // there and not from the model's boss, which may have changed since the reward was earned.
  const int32_t star = ConvertUtils::ToInt(incomes->var2.value_or(""));
  evaluate = ConvertUtils::ToInt(incomes->var3.value_or(""));
  color = ConvertUtils::ToInt(incomes->var7.value_or(""));
  harm = ConvertUtils::ToInt(incomes->var6.value_or(""));
  SetSprite("title/icon/img", AtlasNameUtils::GetWorldBossEvaluate(evaluate));
  const WorldBossGrades::Variant variant{.own_evaluate = evaluate, .own_harm = harm};
  _rows->UpdateItems(WorldBossGrades::RowsOf(star, color),
                     {this, [variant](Weak<SceneObject> item, Ref<entity::WorldBossReward> row) {
    WorldBossGrades::UpdateItem(item, *row, variant);
  }});
  _items->UpdateItems(incomes->equips, {this, [](Weak<SceneObject> item, Ref<PackReward::RewardEquipItem> equip) {
    TollgateUtils::UpdateEquipItemV2(mygui_ext::FindChild(item, "itembox"), ItemOf(*equip->equip_id, *equip->num));
  }});
}

void WorldBossDailyReward::Claim() {
  const Ref<WorldBossMainPanel> main = UIManager::FindPanel<WorldBossMainPanel>();
  // Nothing is sent on this path, so the reward stays where it is in the mailbox's model.
  if (!main) return Hide();
  StartTask("_PlayScale", _PlayScale(main->FindChild("bottom/btn_toplist")));
}

// Runs in a fixed order: this window's animation, a wait of 600, the main screen's button, a wait
// of 400, then the request and the close.
Routine WorldBossDailyReward::_PlayScale(Weak<SceneObject> button) {
  PlayAnim();
  co_yield 600;
  // The main screen may have gone during the wait, and its button may carry no clip; the claim
  // goes on without the animation in both cases.
  if (const Weak<ClipPlayer> player = button ? button->GetComponent<ClipPlayer>() : nullptr) player->Play();
  co_yield 400;
  // Looked up only now, after the waits, as the mailbox may have changed meanwhile; the request
  // must name a reward that is still there.
  const Ref<PackReward::Reward> reward = PluginMM::world_boss->GetWorldBossDailyReward();
  if (!reward) co_return;
  PluginMM::mailbox->model->SendC2M_REWARD_FETCH_OTHER(*reward->sort_id, *reward->id);
  Hide();
}

WorldBossRewardPanel::WorldBossRewardPanel()
    : MyPanel2({.tree = "boss_reward_panel", .background = BackgroundMode::SolidColor}),
      _model(PluginMM::world_boss->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

// The constructor ties this window to no event of the model; the end of the open countdown calls
// this again.
void WorldBossRewardPanel::OnRefresh() {
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  if (!boss || !_model->toplist_info) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  const Weak<SceneObject> time = FindChild("time_info");
  StopTask("_UpdateTimeNext");
  StopTask("_UpdateTimeEnd");
  const bool closed = *boss->end_time < now;
  // A closed boss hides the list, though the rows below are still filled.
  SetActive("toplist_info/scroll_rect_info", !closed);
  if (closed) {
    SetText("tips", Lang::GetString("world_boss_toplist_tip_unopen"));
    mygui_ext::SetText(
        time, "Text", Lang::GetString("wolrd_boss_toplist_time_unopen", LangUtils::GetTimeStr(*boss->next_time - now)));
    StartTask("_UpdateTimeNext", CountToNext(time, boss));
  } else {
    SetText("tips", Lang::GetString("world_boss_toplist_tip_open"));
    mygui_ext::SetText(time, "Text",
                       Lang::GetString("wolrd_boss_toplist_time_open", LangUtils::GetTimeStr(*boss->end_time - now)));
    StartTask("_UpdateTimeEnd", CountToEnd(time, boss, {this, &WorldBossRewardPanel::OnRefresh}));
  }
  // The null colour asks for all of them, so a grade can appear once for each colour. The rows of
  // one grade stand together, but in no set order among themselves, since the sort is by grade
  // alone and not stable.
  _rows->UpdateItems(WorldBossGrades::RowsOf(*boss->star, std::nullopt),
                     {this, [](Weak<SceneObject> item, Ref<entity::WorldBossReward> row) {
    // The grade completes the sprite's name: grade 4 gives "common/icon_quaility2_4".
    mygui_ext::SetSprite(item, "evaluate", Format("common/icon_quaility2_{0}", row->evaluate));
    mygui_ext::FindChild<List>(item, "list")
        ->UpdateItems(ItemUtils::GetItemList2(row->rewards),
                      {[](Weak<SceneObject> cell, Ref<entity::EquipItem> reward) {
      TollgateUtils::UpdateEquipItemV2(cell, reward);
    }});
  }});
}

}  // namespace dravik
