/*
 * Splits one shared history into fights the player started and fights against the player, and
 * draws each as a list of tiles. Both views refresh when the history arrives and filter it again
 * through LogsWhere, keeping no list of their own. DrawSide and DrawResult draw what the two kinds
 * of tile have in common. The defence tile adds a bonus, worked out from the settlement that
 * followed the fight or, before one exists, from today's rate. Each tile carries its record as
 * data, which the taps on heads and replay buttons read back.
 */
#include "features/championship/record/championship_record_views.h"

#include "battle/replay/fight_replay_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/defs/common_defs.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/other/other_player_control.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChampionships;

// The result names the winning side, not whether the player won. The attack log therefore compares
// with this value and the defence log with the other, and one fight reads as a win for one side
// and a loss for the other.
constexpr int32_t kAttackerWon = 1;
constexpr int32_t kDefenderWon = 2;

const std::string& OwnKey() { return PluginMM::character->model->Character->unique_key; }

// Picks the key to compare by `attacks` and keeps the order of the history. It reads history_info
// without a test, so callers check that first.
Array<Ref<PKHistory>> LogsWhere(const ChampionshipModel& model, bool attacks) {
  Array<Ref<PKHistory>> kept;
  const std::string& own = OwnKey();
  for (const Ref<PKHistory>& entry : model.history_info->pk_logs) {
    if ((attacks ? entry->attacker_uk : entry->attacked_uk) == own) kept.push_back(entry);
  }
  return kept;
}

/// The other side's head and name, and how long ago the fight was.
void DrawSide(const Weak<SceneObject>& item, const Ref<PackCharacter::CharacterAppearBase>& appear, int32_t timestamp) {
  // Without an appearance the head and name stay as they were on the tile, while the time is
  // written in either case.
  if (appear) {
    PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(item, "head"), appear);
    mygui_ext::SetText(item, "name", appear->nick.value_or(""));
  }
  // Shows an age and not a clock time: a fight at 400 seen at 1000 is 600 seconds old.
  mygui_ext::SetText(item, "time", TimeFormatter::GetTimeString(TimeUtils::GetServerTimeSec() - timestamp));
}

void DrawResult(const Weak<SceneObject>& item, bool won) {
  mygui_ext::SetActive(item, "result/pic_win", won);
  if (won) mygui_ext::SetSprite(item, "result/pic_win", "championships/icon_win2");
  mygui_ext::SetText(item, "result/text_result", Lang::GetString(won ? "championship_vs_win" : "championship_vs_lose"));
}

// A score of 12 gives "+12"; a missing one leaves the bare sign, to which the defence tile can
// still add its question mark.
std::string Signed(const Optional<int32_t>& number) { return number ? Format("+{0}", *number) : std::string("+"); }

}  // namespace

ChampionshipAttackLogic::ChampionshipAttackLogic() : model(PluginMM::championship->model) {
  RefreshOn(model->RecvHistoryInfo);
  ClickOn("head", &ChampionshipAttackLogic::ShowAttacked);
}

void ChampionshipAttackLogic::OnRefresh() {
  // Counts every call, including those that stop below for want of a history.
  ++_redraws;
  if (!model->history_info) return;
  const Array<Ref<PKHistory>> attacks = LogsWhere(*model, true);
  SetActive("no_info", attacks.empty());
  SetActive("scroll_attack_item", !attacks.empty());
  // An empty list is hidden by the line above rather than cleared, so its old tiles stay unseen.
  if (!attacks.empty())
    FindChild<List>("scroll_attack_item/content")->UpdateItems(attacks, &ChampionshipAttackLogic::UpdateRecord);
}

void ChampionshipAttackLogic::UpdateRecord(Weak<SceneObject> item, Ref<PKHistory> data) {
  // ShowAttacked takes the opponent's key from this record when the head is tapped.
  mygui_ext::SetData(item, data);
  DrawSide(item, data->attacked_appear, data->timestamp);
  const bool won = data->is_win == kAttackerWon;
  // A lost attack shows no score at all, so the number is hidden and its text left alone.
  mygui_ext::SetActive(item, "number", won);
  if (won)
    mygui_ext::SetText(item, "number",
                       Signed(data->attacker_result ? data->attacker_result->score : Optional<int32_t>{}));
  DrawResult(item, won);
}

void ChampionshipAttackLogic::ShowAttacked() {
  if (const auto entry = SenderData<PKHistory>()) {
    PluginMM::other->ShowOtherPlayerPanel(entry->attacked_uk, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE,
                                          ZhenrongUtils::ZHENRONG_ATTACK);
  }
}

ChampionshipDefenceLogic::ChampionshipDefenceLogic() : model(PluginMM::championship->model) {
  RefreshOn(model->RecvHistoryInfo);
  ClickOn("btn_replay", &ChampionshipDefenceLogic::PlayReplay);
  ClickOn("score_info", [] { BaseMM::notice->ShowTip(Lang::GetString("championship_record_tips")); });
  ClickOnData<ZhenRongHeroInfo>(&ZhenrongUtils::ShowPlacedHero);
}

void ChampionshipDefenceLogic::OnRefresh() {
  ++_redraws;
  if (!model->history_info) return;
  const Ref<ZhenRongDetail> defence = PluginMM::zhenrong->GetZhenrongByWanfa(
      ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
  // Drawn before the defences are looked at, so a player who was never attacked still sees the
  // team.
  if (defence)
    FindChild<List>("teamlist")->UpdateItems(defence->heroList, &ChampionshipDefenceTipPanel::UpdateHeroItems);
  const Array<Ref<PKHistory>> defences = LogsWhere(*model, false);
  // No defence at all is a normal state with its own message. It is settled before today's record
  // is required below, since that record may not exist yet.
  if (defences.empty()) {
    SetText("record_info/Text", Lang::GetString("championship_record_winlose", 0, 0));
    SetActive("no_info", true);
    SetActive("scroll_guard_item", false);
    SetActive("appraise_info", false);
    return;
  }
  const auto& info = model->info_data ? model->info_data->ch_info : nullptr;
  // Returns before any node is switched, so the view keeps its former look instead of a half-drawn
  // one.
  if (!info || !info->today) return Log::LogError("today info empty fail");
  SetActive("scroll_guard_item", true);
  SetActive("appraise_info", true);
  SetActive("no_info", false);
  if (defence) SetText("power/Text", defence->fight_capacity);
  // The counts come from the season's totals and not from the length of the list: 8 attacks with 3
  // lost show 5 held and 3 lost. The grade further down is today's alone.
  const int32_t attacked = info->all ? info->all->attacked_times.value_or(0) : 0;
  const int32_t lost = info->all ? info->all->attacked_fail_times.value_or(0) : 0;
  SetText("record_info/Text", Lang::GetString("championship_record_winlose", attacked - lost, lost));
  const int32_t grade = info->today->defence_evaluate.value_or(0);
  SetActive("appraise_info/icon", grade != 0);
  if (grade != 0) {
    SetText("appraise_info/icon/Text", ChampionshipControl::GetQualityName(grade));
    const auto& rate = info->today->defence_rate;
    SetText("appraise_info/Text2",
            Lang::GetString("championship_record_add_perc", rate ? std::to_string(*rate) : std::string()));
  } else {
    SetText("appraise_info/Text2", Lang::GetString("championship_record_zero"));
  }
  FindChild<List>("scroll_guard_item/content")->UpdateItems(defences, {[](Weak<SceneObject> item, Ref<PKHistory> data) {
    UpdateRecord(item, data, true);
  }});
}

// Also draws the tiles of the day summary, which passes false for `with_replay`; a change here
// shows in both panels.
void ChampionshipDefenceLogic::UpdateRecord(Weak<SceneObject> item, Ref<PKHistory> data, bool with_replay) {
  mygui_ext::SetData(item, data);
  mygui_ext::SetActive(item, "btn_replay", with_replay && !data->replay_id.value_or("").empty());
  const Weak<SceneObject> score = mygui_ext::FindChild(item, "score_info");
  // Hidden before anything is decided, so a lost defence, or one without a result, cannot keep a
  // bonus from an earlier drawing.
  score->SetActive(false);
  DrawSide(item, data->attacker_appear, data->timestamp);
  const bool held = data->is_win == kDefenderWon;
  mygui_ext::SetActive(item, "number", false);
  DrawResult(item, held);
  if (!held || !data->attacked_result) return;
  score->SetActive(true);
  const Optional<int32_t> gained = data->attacked_result->score;
  const ChampionshipModel& model = *PluginMM::championship->model;
  const auto& info = model.info_data ? model.info_data->ch_info : nullptr;
  // The first settlement after the fight gave its day's rate; a fight since the last one waits for today's.
  Ref<DayAttackedRate> settled;
  if (info && info->all) {
    for (const Ref<DayAttackedRate>& day : info->all->history_rates) {
      // The first later entry wins, which relies on the days running from oldest to newest: for a
      // fight at 150 and settlements at 100, 200 and 300 it is the one at 200.
      if (day->tm > data->timestamp) {
        settled = day;
        break;
      }
    }
  }
  Optional<int32_t> rate;
  int32_t grade = 0;
  Optional<int32_t> bonus;
  if (settled) {
    rate = settled->rate;
    grade = settled->eva.value_or(0);
    // The rate is a percentage and the division drops the remainder: a score of 15 at 30 gives 450
    // / 100, so 4.
    if (gained) bonus = *gained * *rate / 100;
    rect_ext::SetGrayAll(score, false, true, false);
    mygui_ext::SetText(score, "number", Signed(bonus));
  } else {
    // Not settled yet, so today's rate is only a forecast that may still change.
    if (info && info->today) {
      rate = info->today->defence_rate;
      grade = info->today->defence_evaluate.value_or(0);
    }
    // Needs both numbers; if either is missing the bonus stays empty and the text below becomes
    // "+?".
    if (gained && rate) bonus = *gained * *rate / 100;
    // Grey text and the question mark set a provisional bonus apart from a settled one.
    for (const char* label : {"number", "info"}) {
      mygui_ext::FindChild<Text>(score, label)->SetStyleId(TextStyleId::gray2);
    }
    mygui_ext::SetText(score, "number", Signed(bonus) + "?");
  }
  // Written for both cases, with a rate of 0 where none is known.
  mygui_ext::SetText(
      score, "info",
      Lang::GetString("championship_record_add_info", ChampionshipControl::GetQualityName(grade), rate.value_or(0)));
}

void ChampionshipDefenceLogic::PlayReplay() {
  const auto entry = SenderData<PKHistory>();
  // The same test that decides whether the button shows, made again because the id is dereferenced
  // below.
  if (entry && !entry->replay_id.value_or("").empty()) {
    PluginMM::fight_replay->model->GetReplayData(*entry->replay_id, true);
  }
}

}  // namespace dravik
