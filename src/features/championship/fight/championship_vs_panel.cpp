/*
 * Draws two halves of one screen from the championship model: the enemy from info_data, the player
 * from ch_info, the character and the saved attack line-up. OnRefresh checks the model once and
 * then draws both halves and the tickets; a line-up change redraws the player's half alone. A
 * line-up counts only if its other_param equals the active season's start time, and both the
 * drawing and Fight apply that test. Fight either sends the start request directly or goes through
 * EditAttack, whose callback sends the same request. Taps find their record through the data
 * attached to the nodes while drawing.
 */
#include "features/championship/fight/championship_vs_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "features/campaign/tollgate_utils.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_cards.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/role/other/other_player_control.h"
#include "features/role/other/other_player_model.h"
#include "net/records/character.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/partical_def.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChampionships;

constexpr int32_t kVsGoldAndSilver = 3;
// The number of empty places drawn, with hero_index 0 to 4, when the season has no attack line-up.
constexpr int32_t kPlaces = 5;

/// The time to the next ticket, "(01:02:05)" or "(02:05)", written only when its second changes; hidden once passed.
Routine _UpdateTicketTime(Weak<SceneObject> go_text, int32_t end_time) {
  co_yield Task::Call(Countdown::Run(go_text, end_time, &Countdown::WriteBracketedClock));
  // The text is held weakly and tested again, because its object may be gone by the time the
  // countdown ends.
  if (go_text) go_text->SetActive(false);
}

// Both halves use this, so the enemy's and the player's standing read the same way: the grade
// first, then the rank among the total.
std::string StandingText(int32_t evaluate, int32_t rank, int32_t total) {
  return PluginMM::championship->GetEvaluateRichText(evaluate) + ChampionshipControl::GetRankStr(rank, total);
}

}  // namespace

ChampionshipVsPanel::ChampionshipVsPanel()
    : MyPanel2({.tree = "championships_vs_panel", .background = BackgroundMode::SolidColor, .closes_on = {"btn2"}}),
      _model(PluginMM::championship->model) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kVsGoldAndSilver);
  // Saving a line-up changes nothing about the enemy, so this event redraws the player's half and
  // not the whole panel.
  RefreshOn(PluginMM::zhenrong->model->OnZhenrongUpdate, &ChampionshipVsPanel::UpdateSelfZhenrong);
  ClickOn("btn_fight", &ChampionshipVsPanel::Fight);
  ClickOn("player_head", &ChampionshipVsPanel::ShowEnemyPlayer);
  ClickOn("btn_replace", &ChampionshipVsPanel::ReplaceAttack);
  ClickOnData<ZhenRongHeroInfo>(&ZhenrongUtils::ShowPlacedHero);
  ClickOnData(&ChampionshipVsPanel::ShowEnemyHero);
}

void ChampionshipVsPanel::OnRefresh() {
  // These two checks cover everything that UpdateEnemyZhenrong dereferences without testing. Until
  // the data is there, nothing is drawn and no effect starts.
  if (!_model->global_info || !_model->global_info->active || !_model->info_data) return;
  if (!_model->info_data->ch_info || !_model->info_data->enemy) return;
  UpdateEnemyZhenrong();
  UpdateSelfZhenrong();
  UpdateBottom();
  PlayAnim("state_vs");
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_ARENA_VS, FindChild("state_vs/effect")->transform());
}

// Runs only from OnRefresh, after its checks; another caller would have to make sure that enemy
// and ch_info are set.
void ChampionshipVsPanel::UpdateEnemyZhenrong() {
  const Ref<Enemy>& enemy = _model->info_data->enemy;
  const ChampionChInfo& info = *_model->info_data->ch_info;
  const Weak<SceneObject> other = FindChild("state_vs/other");
  // The total comes from the player's own record, as both sides are ranked among the same number
  // of players.
  mygui_ext::SetText(other, "Text", StandingText(enemy->evaluate, enemy->rank, info.player_num.value_or(0)));
  const Ref<PackCharacter::CharacterAppearBase>& appear = enemy->ch_apper;
  mygui_ext::SetText(other, "topinfo/player_name", appear->nick.value_or(""));
  mygui_ext::SetText(other, "topinfo/power/Text", enemy->fight_capacity);
  const Weak<SceneObject> head = mygui_ext::FindChild(other, "topinfo/player_head");
  // ShowEnemyPlayer reads this record back from the tapped head, so without it the tap would do
  // nothing.
  mygui_ext::SetData(head, enemy);
  PrefabUtils::UpdatePlayerHead(head, appear);
  // An absent guild key and an empty one both count as no guild; badge and title are then left
  // undrawn under the hidden node.
  const bool in_guild = !appear->gang_uk.value_or("").empty();
  mygui_ext::SetActive(other, "gang_info", in_guild);
  if (in_guild) {
    mygui_ext::SetSprite(other, "gang_info/icon_gang",
                         "common/" + AtlasNameUtils::GetGangIcon(appear->gang_badge_id.value_or(0)));
    mygui_ext::SetText(other, "gang_info/player_name", appear->gang_title.value_or(""));
  }
  // The tiles' taps ask for the hero of its owner.
  for (const Ref<PackHero::HeroDetail>& hero : enemy->heros) hero->unique_key = enemy->unique_key;
  _enemy_team->UpdateItems(enemy->heros, &ChampionshipVsPanel::UpdateEnemyHero);
}

void ChampionshipVsPanel::UpdateEnemyHero(Weak<SceneObject> item, Ref<PackHero::HeroDetail> detail) {
  // The tap hands this record to ShowEnemyHero, which needs the owner's key that was written into
  // it before the list was filled.
  mygui_ext::SetData(item, detail);
  // The tile drawer works on a line-up place, so the server's hero is converted and wrapped in one
  // made for this tile.
  const auto place = New<ZhenRongHeroInfo>();
  place->ch_hero = PluginMM::hero->model->GetHeroinfoFromServer(detail);
  TollgateUtils::UpdateTollgateHero(item, place, 0);
  HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(item, "tupolevelbox"), detail->level.value_or(0), detail->hero_id);
}

/// The attack line-up of another season stands empty, with no power.
void ChampionshipVsPanel::UpdateSelfZhenrong() {
  // The line-up event calls this without passing through OnRefresh, so the checks it needs are
  // made again here.
  if (!_model->global_info || !_model->global_info->active || !_model->info_data || !_model->info_data->ch_info) return;
  const ChampionChInfo& info = *_model->info_data->ch_info;
  const Weak<SceneObject> top = FindChild("state_vs/self/topinfo");
  mygui_ext::SetText(top, "Text", StandingText(info.evaluate, info.rank.value_or(0), info.player_num.value_or(0)));
  if (const auto& character = PluginMM::character->model->Character) {
    mygui_ext::SetText(top, "topinfo/player_name", character->nick);
    // The head drawer takes an appearance record, so the character's fields are copied into a new
    // one.
    PrefabUtils::UpdatePlayerHead(
        mygui_ext::FindChild(top, "topinfo/player_head"),
        Make<PackCharacter::CharacterAppearBase>([&](auto& r) { ConvertUtils::CopyProbufFields(*character, r); }));
  }
  const Ref<ZhenRongDetail> attack = PluginMM::zhenrong->GetZhenrongByWanfa(
      ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK);
  // A line-up carries its season as text in other_param. With a start time of 5000 only "5000"
  // matches, and a line-up saved under 4000 is treated like none at all.
  const std::string key = std::to_string(_model->global_info->active->start_time);
  if (!attack || attack->other_param != key) {
    Array<Ref<ZhenRongHeroInfo>> empty;
    for (int32_t index = 0; index < kPlaces; ++index) {
      // Each empty place still gets its index, so the tiles keep their positions without a hero.
      empty.push_back(Make<ZhenRongHeroInfo>([&](auto& r) { r.hero_index = index; }));
    }
    _self_team->UpdateItems(empty, &ChampionshipDefenceTipPanel::UpdateHeroItems);
    mygui_ext::SetText(top, "topinfo/power/Text", "0");
    return;
  }
  _self_team->UpdateItems(attack->heroList, &ChampionshipDefenceTipPanel::UpdateHeroItems);
  mygui_ext::SetText(top, "topinfo/power/Text", attack->fight_capacity);
}

void ChampionshipVsPanel::UpdateBottom() {
  const Optional<int32_t> refill = ChampionshipControl::ShowTickets(FindChild("bg_bottom/btnlist/ticket"));
  // ShowTickets draws the tickets and may return the time of the next one; without it no countdown
  // is started.
  if (refill) StartTask("_UpdateTicketTime", _UpdateTicketTime(FindChild("bg_bottom/btnlist/ticket/times"), *refill));
}

void ChampionshipVsPanel::ShowEnemyHero(const Ref<PackHero::HeroDetail>& detail) {
  // The lookup needs all three keys: the hero's instance, its kind and its owner, the last being
  // set when the team was drawn.
  Ref<HeroInfo> hero = PluginMM::other->model->GetHeroinfo(detail->ch_hero_id, detail->hero_id, detail->unique_key);
  // A hero without an instance has none to show; the level stands only where the server gave one.
  if (!hero) return;
  // A given level of 0 is treated like a missing one, and the hero then keeps the level it was
  // found with.
  if (hero->ch_info && detail->level.value_or(0) > 0) {
    // The player's own hero is the roster's object: the card shows a copy at the given level, and the roster keeps
    // its own.
    if (!hero->is_other) hero = HeroModel::CopyInfo(hero);
    hero->ch_info->level = *detail->level;
  }
  PluginMM::hero->ShowInfoPanel(hero);
}

// Opens the other player on the defence line-up, the one this player would fight against, not on
// the enemy's own attack team.
void ChampionshipVsPanel::ShowEnemyPlayer() {
  if (const auto enemy = SenderData<Enemy>()) {
    PluginMM::other->ShowOtherPlayerPanel(enemy->unique_key, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE,
                                          ZhenrongUtils::ZHENRONG_ATTACK);
  }
}

void ChampionshipVsPanel::EditAttack(bool fight) {
  // Only the opening for a fight starts it once the team is saved, and leaves the editor open under the battle.
  Action<const Ref<ZhenRongDetail>&> start;
  if (fight) start = {this, &ChampionshipVsPanel::HandleCallback};
  PluginMM::championship->OpenLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK,
                                     {.InitChangeHero = true,
                                      .Btn1_text = Lang::GetString("championship_vs_btn"),
                                      .Btn1_callback = std::move(start),
                                      .NotHide = fight});
}

/// One counter with uses left is enough to go on; the server refuses what the counters do not allow.
void ChampionshipVsPanel::Fight() {
  const auto tickets = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP);
  const auto defeats = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
  if (!tickets || !defeats) return Log::LogError("counter null");
  // Stops only when both are used up: with 0 tickets and 1 defeat left, or the other way round,
  // the request still goes out.
  if (UsesLeft(tickets) == 0 && UsesLeft(defeats) == 0) return;
  // Both paths below need the active season, and the editor opens under its rules, so nothing is
  // sent or opened before both are known.
  if (!_model->global_info || !_model->global_info->active || !PluginMM::championship->GetZhenrongParams()) return;
  const Ref<ZhenRongDetail> attack = PluginMM::zhenrong->GetZhenrongByWanfa(
      ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK);
  // A line-up of this season goes straight to the fight. A missing or older one has to be saved in
  // the editor first, which stamps no request until its button is used.
  if (attack && attack->other_param == std::to_string(_model->global_info->active->start_time)) {
    return _model->SendC2M_CHAMPION_SHIP_START_PK();
  }
  EditAttack(true);
}

// The saved team is not read here, as the request takes no line-up.
void ChampionshipVsPanel::HandleCallback(const Ref<ZhenRongDetail>& /*zhenrong*/) {
  _model->SendC2M_CHAMPION_SHIP_START_PK();
}

}  // namespace dravik
