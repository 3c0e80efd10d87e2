/*
 * Builds the season's board window from two tabs, one listing the ranked players and one the
 * reward tiers. Opening the panel asks the server for the board, and the answer redraws the player
 * tab through RecvToplist. The panel itself selects the tab, runs the countdown to the season's
 * end and writes the player's own score and standing. Panel and tabs read the same championship
 * model, and each returns early from its refresh while the data it needs has not come.
 */
#include "features/championship/season/championship_toplist_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/boss/boss_lines.h"
#include "features/campaign/tollgate_utils.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/other/other_player_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChampionships;

constexpr int32_t kSeasonRewards = 1;
// Rows with this num_sort_id give left_range and right_range as places; the others are labelled by
// right_range as a share of players.
constexpr int32_t kByRank = 1;

}  // namespace

// Inside the parentheses `tag` is the parameter, outside them the member. The parameter is moved
// from here and hides the member in the body, so the body must not read `tag`.
ChampionshipToplistPanel::ChampionshipToplistPanel(std::string tag)
    : MyPanel2({.tree = "championships_toplist_panel", .background = BackgroundMode::SolidColor}),
      tag(std::move(tag)),
      _model(PluginMM::championship->model) {
  _player = AddChild<ChampionshipToplistPlayerLogic>("viewstack/toplist");
  _reward = AddChild<ChampionshipToplistRewardLogic>("viewstack/reward");
}

// Asks for a new board at every show; until it arrives, the player tab draws whatever board the
// model still holds.
void ChampionshipToplistPanel::OnShow() { _model->SendC2M_CHAMPION_SHIP_GET_TOPLIST(); }

void ChampionshipToplistPanel::OnRefresh() {
  // Missing info_data means that nothing is known of the player yet, and nothing is drawn. Missing
  // ch_info below means not signed up, for which the time and the tab are still set and the score
  // reads "-".
  if (!_model->global_info || !_model->global_info->active || !_model->info_data) return;
  const int32_t end_time = _model->global_info->active->end_time;
  const Weak<SceneObject> times = _times;
  // The end second itself still counts as running. The countdown starts only when the time is
  // shown, so a season already over leaves it hidden.
  times->SetActive(end_time >= TimeUtils::GetServerTimeSec());
  if (times->IsActiveSelf()) StartTask("_UpdateTime", _UpdateTime(times, end_time));
  // The tab asked for opens whether or not the player has signed up for the season.
  _tabs->SelectItemById(tag);
  const auto& info = _model->info_data->ch_info;
  if (!info) {
    mygui_ext::SetText(_score.get(), "-");
    mygui_ext::SetText(_standing.get(), "");
    return;
  }
  mygui_ext::SetText(_score.get(), info->score);
  mygui_ext::SetText(_standing.get(),
                     PluginMM::championship->GetEvaluateRichText(info->evaluate) +
                         ChampionshipControl::GetRankStr(info->rank.value_or(0), info->player_num.value_or(0)));
}

Routine ChampionshipToplistPanel::_UpdateTime(Weak<SceneObject> go_times, int32_t end_time) {
  co_yield Task::Call(
      Countdown::Run(mygui_ext::FindChild(go_times, "Text"), end_time, Countdown::InText("championship_toplist_time")));
  // The window may have gone while the countdown was waiting, so the object is tested again before
  // it is hidden.
  if (go_times) go_times->SetActive(false);
}

ChampionshipToplistPlayerLogic::ChampionshipToplistPlayerLogic() : _model(PluginMM::championship->model) {
  RefreshOn(_model->RecvToplist);
  // A hero inside a row opens before the row's player does.
  ClickOnData<HeroIdLevel>(&ChampionshipToplistPlayerLogic::ShowBoardHero);
  ClickOnData<toplist>([](const Ref<toplist>& row) {
    PluginMM::other->ShowOtherPlayerPanel(row->unique_key, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE,
                                          ZhenrongUtils::ZHENRONG_ATTACK);
  });
}

void ChampionshipToplistPlayerLogic::OnRefresh() {
  if (!_model->toplist_info || !_model->toplist_info->toplists || !_model->global_info || !_model->global_info->active)
    return;
  const auto& rows = _model->toplist_info->toplists;
  // A board that arrives before the start is held back even if it has rows; from the start second
  // on it shows.
  const bool none = rows.empty() || TimeUtils::GetServerTimeSec() < _model->global_info->active->start_time;
  SetActive("no_info", none);
  SetActive("scroll_toplist_item", !none);
  if (!none)
    FindChild<List>("scroll_toplist_item/content")
        ->UpdateItems(rows, {this, &ChampionshipToplistPlayerLogic::UpdateTopPlayer});
}

void ChampionshipToplistPlayerLogic::UpdateTopPlayer(Weak<SceneObject> item, Ref<toplist> row) {
  // Ties the entry to its item, so that a tap on the row hands this entry to the click handler set
  // in the constructor.
  mygui_ext::SetData(item, row);
  const auto& character = PluginMM::character->model->Character;
  // Without a loaded character no row counts as the player's own, and all take the plain
  // background.
  const bool own = character && row->unique_key == character->unique_key;
  mygui_ext::SetSprite(item, "bg", own ? "common/bg_common11b" : "common/bg_common11");
  mygui_ext::SetText(item, "Text1", row->ch_apper->nick.value_or(""));
  mygui_ext::SetText(item, "ranking_info/Text", row->rank);
  mygui_ext::SetText(item, "Text2", Lang::GetString("championship_toplist_score", row->score));
  // Both arrows are switched off in every row, whatever the layout has them at.
  mygui_ext::SetActive(item, "rank_up", false);
  mygui_ext::SetActive(item, "rank_down", false);
  Array<Ref<HeroIdLevel>> heroes;
  for (const Ref<PackHero::HeroDetail>& hero : row->heros) {
    // Each hero carries the level that ShowBoardHero later builds the card with; a level the
    // server left out becomes 0.
    heroes.push_back(New<HeroIdLevel>(hero->hero_id, hero->level.value_or(0), row->unique_key));
  }
  mygui_ext::FindChild<List>(item, "hero_list")->UpdateItems(heroes, &BossLines::UpdateHeros);
}

void ChampionshipToplistPlayerLogic::ShowBoardHero(const Ref<HeroIdLevel>& hero) {
  // The board carries no instance of the hero, for which the other players' look-up would open nothing; its tap opens
  // the hero's card all the same, on purpose, built from the hero's row at the board's level. A hero that the tables
  // lack is logged by the look-up and opens nothing.
  const Ref<entity::HeroBase>& base = DB::HeroBaseMap[hero->hero_id];
  if (!base) return;
  PluginMM::hero->ShowInfoPanel(PluginMM::hero->model->CreateHeroInfoByHeroBase(base, hero->level, 1, 1));
}

ChampionshipToplistRewardLogic::ChampionshipToplistRewardLogic() : _model(PluginMM::championship->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

// The pictures are numbered in reverse: 1 gives jifen_info5 and 5 gives jifen_info1. UpdateRewards
// passes a row's `ranking` here, not its `evaluate`, and takes the empty result as the sign to use
// the plain row.
std::string ChampionshipToplistRewardLogic::GetRewardBg(int32_t evaluate) {
  return evaluate >= 1 && evaluate <= 5 ? Format("championships/jifen_info{0}", 6 - evaluate) : std::string();
}

void ChampionshipToplistRewardLogic::OnRefresh() {
  if (!_model->global_info || !_model->global_info->active) return;
  const int32_t quality = _model->global_info->active->quality;
  // Only the season's rewards of the running season's quality are listed. They are sorted by id,
  // so the order on screen does not hang on the order of the table.
  Array<Ref<entity::ChampionShipReward>> rows = DB::ChampionShipRewardList.Where(
      [&](const auto& row) { return row->reward_type == kSeasonRewards && row->quality == quality; });
  rows.Sort([](const auto& a, const auto& b) { return a->id < b->id; });
  FindChild<List>("scroll_reward_item/reward_info")
      ->UpdateItems(rows, {this, &ChampionshipToplistRewardLogic::UpdateRewards});
}

void ChampionshipToplistRewardLogic::UpdateRewards(Weak<SceneObject> item, Ref<entity::ChampionShipReward> row) {
  // A tier by rank has no grade's colour: it takes the board's plain row.
  const std::string bg = GetRewardBg(row->ranking);
  mygui_ext::SetSprite(item, "bg", bg.empty() ? std::string("common/bg_common11") : bg);
  const Weak<SceneObject> label = mygui_ext::FindChild(item, "Text");
  // Clears every mark under the label, so none from the layout or an earlier draw stays on. This
  // has to come before icon_pz is set, or it would hide the mark just shown.
  for (const Ref<SceneObject>& child : label->Children()) child->SetActive(false);
  // A tier without a grade of its own (0) shows no grade's mark.
  const bool graded = row->ranking >= 1 && row->ranking <= 5;
  mygui_ext::SetActive(label, "icon_pz", graded);
  if (graded) mygui_ext::SetSprite(label, "icon_pz", AtlasNameUtils::GetEquipQualityIcon(row->ranking));
  const bool by_rank = row->num_sort_id == kByRank;
  // Exactly one of the two titles is on, and only that one gets its text below.
  mygui_ext::SetActive(item, "title1", by_rank);
  mygui_ext::SetActive(item, "title2", !by_rank);
  if (by_rank) {
    mygui_ext::SetText(item, "title1",
                       row->left_range == row->right_range
                           ? ChampionshipControl::GetRankString(row->left_range)
                           : Format("{0}~{1}", ChampionshipControl::GetRankString(row->left_range),
                                    ChampionshipControl::GetRankString(row->right_range)));
  } else {
    // Only the upper bound is named: a row from 10 to 30 per cent reads as 30.
    mygui_ext::SetText(item, "title2", Lang::GetString("championship_toplist_rate", row->right_range));
  }
  SharedArray<Ref<entity::EquipItem>> items = Array<Ref<entity::EquipItem>>{};
  // Each reward is a pair of item id and amount, in that order: [1001, 50] becomes fifty of item
  // 1001.
  for (const Value& pair : row->rewards) {
    const auto& equip = items->emplace_back(New<entity::EquipItem>());
    equip->equip_id = pair[0].To<int32_t>();
    equip->stack_num = pair[1].To<int32_t>();
  }
  mygui_ext::FindChild<List>(item, "item_group")
      ->UpdateItems(items, [](Weak<SceneObject> cell, Ref<entity::EquipItem> equip) {
    TollgateUtils::UpdateEquipItemV2(cell, equip);
  });
  // The player's row is found by grade, `evaluate`, and not by the `ranking` that chose the
  // background and the icon. Without info or a sign-up, no row is marked. The conditional makes a
  // temporary reference, which the const binding keeps alive to the end of the method.
  const auto& info = _model->info_data ? _model->info_data->ch_info : nullptr;
  mygui_ext::SetActive(item, "location", info && info->evaluate == row->evaluate);
}

}  // namespace dravik
