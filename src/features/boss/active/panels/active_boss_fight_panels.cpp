/*
 * Runs the windows around an activity boss fight: the hit points during it, the points after it,
 * the question before a refight that follows a gained star, and the list of killers. They read
 * their records from the model's stores, and the hit points' window also follows its events. A
 * finish that leaves the boss no hit points shows a kill banner, and the finish window opens after
 * a wait or a tap. That window first fills its blocks from the held finish, then a task reveals
 * them in turn with rolling numbers. The order matters, as the fill steps set the flags and scores
 * that the task reads.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/time/app_time.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/character_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/active/panels/active_boss_hp_panel.h"
#include "features/boss/active/panels/active_boss_killer_panel.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/boss_hp_bar.h"
#include "features/boss/boss_lines.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/shop_utils.h"
#include "net/records/character.h"
#include "net/records/counters.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/partical_def.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/ui_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackWorldBossActive;

constexpr int kBannerMs = 1000;
constexpr int32_t kBossFunction = 1;
constexpr int32_t kKillColor = 802;
constexpr float kRollSeconds = 0.5F;
// The time of one stretch of the bar, not of the whole climb: going up two levels takes three
// stretches, so 6 seconds.
constexpr float kLevelSeconds = 2.0F;
constexpr float kEffectSeconds = 3.0F;
constexpr float kGreyAlpha = 0.8F;

ActiveBossControl& Boss() { return *PluginMM::active_boss; }

/// The activity's point rewards by level.
Array<Ref<entity::ScoreAward>> RewardsOf(int32_t active_id) {
  Array<Ref<entity::ScoreAward>> rows =
      DB::ScoreAwardList.Where([&](const auto& row) { return row->activity_id == active_id; });
  // The ascending order is needed by the callers: `Reached` keeps the last match and `NextOf`
  // takes the last row as the top level.
  rows.Sort([](const auto& a, const auto& b) { return a->award_level - b->award_level; });
  return rows;
}

// Stands in where no row applies, so that callers can read its fields without a null test.
Ref<entity::ScoreAward> DefaultReward() { return New<entity::ScoreAward>(); }

/// The last row that the points reach, else the default row.
Ref<entity::ScoreAward> Reached(const Array<Ref<entity::ScoreAward>>& rows, int32_t points) {
  Ref<entity::ScoreAward> reached = DefaultReward();
  // The loop does not stop at the first match, so the scores have to rise with the levels. With
  // rows at 100, 300 and 600, both 300 and 350 points give the row at 300.
  for (const auto& row : rows) {
    if (points >= row->award_score) reached = row;
  }
  return reached;
}

/// The row one level above, else the last row.
Ref<entity::ScoreAward> NextOf(const Array<Ref<entity::ScoreAward>>& rows, const Ref<entity::ScoreAward>& row) {
  const Ref<entity::ScoreAward> next =
      rows.Find([&](const auto& each) { return each->award_level == row->award_level + 1; });
  // For the top row this gives the row itself, so the span between the two is 0 and `ShowProgress`
  // draws a full bar.
  return next ? next : (rows.empty() ? DefaultReward() : rows.back());
}

/// The reward's icon of a row: the plus card's first item where the card is valid. The entries are read as every
/// reward list is read: one that names no item is logged and left out, and the icon stays as it was.
void ShowRewardIcon(const Weak<SceneObject>& icon, const Ref<entity::ScoreAward>& row) {
  const ValueList& awards =
      PluginMM::charge->model->isPlusCardValid() ? row->month_card_plus_awards : row->normal_awards;
  const Ref<ItemBoxInfo> first = ItemUtils::FirstItem(awards);
  const Ref<entity::EquipBase> base = first ? first->baseinfo : nullptr;
  if (!base) return;
  mygui_ext::SetRawImage(icon, AtlasNameUtils::GetItemIcon(base->pic_id));
  // The row is attached to the icon as its data, which the finish window's `ClickOnData` handler
  // for `EquipBase` uses to show the tip.
  mygui_ext::SetData(icon, base);
}

/// Fill and text of the points between two rows; a span of no points is a full bar without text.
void ShowProgress(const Weak<SceneObject>& block, float points, int32_t from_score, int32_t to_score) {
  // From 100 to 300 with 150 points, the span is 200, the text reads "50/200" and the bar fills to
  // 0.25.
  const int32_t span = to_score - from_score;
  const Weak<SceneObject> text = mygui_ext::FindChild(block, "icon_jifen/text1");
  const auto bar = mygui_ext::FindChild<ClipSlider>(block, "progress_bar");
  // Also keeps the division below from a zero span.
  if (span <= 0) {
    mygui_ext::SetActive(text, false);
    if (bar) bar->SetValues(0, 1);
    return;
  }
  mygui_ext::SetActive(text, true);
  mygui_ext::SetText(text, Format("{0}/{1}", static_cast<int32_t>(points - static_cast<float>(from_score)), span));
  // The fill is held between 0 and 1, but the text above is not: 350 points on the span from 100
  // to 300 read "250/200" beside a full bar.
  if (bar)
    bar->SetValues(0, std::clamp((points - static_cast<float>(from_score)) / static_cast<float>(span), 0.0F, 1.0F));
}

}  // namespace

// Builds the star thresholds from the parameters of the activity's function row. The star is the
// position in that list, counted from 1: parameters 100, 300 and 600 become 1 star at 100, 2 at
// 300 and 3 at 600. Without the row or its parameters the list is empty.
Array<ActiveBossStarPair> ActiveBossStarPair::Of(int32_t active_id) {
  Array<ActiveBossStarPair> pairs;
  const Ref<entity::ActiveEntraceFunction> row = PluginMM::period_activity->GetAcitveDetail(active_id, kBossFunction);
  if (!row || !row->active_params) return pairs;
  int32_t star = 0;
  for (const Value& points : *row->active_params)
    pairs.push_back(ActiveBossStarPair(++star, ConvertUtils::ToInt(points.ToString())));
  return pairs;
}

// The last pair within the points wins, so the pairs have to come in rising order of score, as the
// list from `Of` does when the parameters rise. With thresholds 100, 300 and 600, 350 points give
// 2 stars, exactly 300 also give 2, and 99 give 0. An empty list gives 0.
int32_t ActiveBossStarPair::StarsOf(const Array<ActiveBossStarPair>& pairs, int32_t points) {
  int32_t stars = 0;
  for (const ActiveBossStarPair& pair : pairs) {
    if (pair.score <= points) stars = pair.starnum;
  }
  return stars;
}

ActiveBossHpPanel::ActiveBossHpPanel(int32_t active_id)
    : MyPanel2({.tree = "boss_fight_hp", .depth = PanelDepth::BossHud}),
      active_id(active_id),
      _model(PluginMM::active_boss->model) {
  RefreshOn(_model->RecvHpUpdate, &ActiveBossHpPanel::HandleHpChange);
  RefreshOn(_model->RecvFinishInfo, &ActiveBossHpPanel::HandleFinish);
  ClickOn("taofa_sucess", &ActiveBossHpPanel::OpenFinish);
}

void ActiveBossHpPanel::OnInit() { UIUtils::SetPanelOnUIFightLayer(this); }

void ActiveBossHpPanel::OnRefresh() {
  Ref<ActiveBossInfo> boss;
  // An id below 1 means that the window does not yet know its activity. The first push or killing
  // finish fills in the activity and the difficulty, and a refresh then looks up that very boss.
  if (active_id < 1) {
    // The first boss of the first activity that came.
    if (!_model->boss_info.empty()) {
      const auto& first = _model->boss_info.ValueAt(0);
      if (first && !first->bosses_info.empty()) boss = first->bosses_info[0];
    }
  } else {
    boss = _model->FindBoss(active_id, difficulty);
  }
  if (!boss) return;
  // The bar starts from the stored boss. Later changes reach it straight from the pushes, which
  // the model does not store.
  BossHpBar::Start(*this, go_harmtext, *boss->color, *boss->hp, *boss->max_hp);
  _banner->SetActive(false);
}

void ActiveBossHpPanel::SetRoleHarm(int32_t harm) { BossHpBar::SetHarm(*this, go_harmtext, harm); }

void ActiveBossHpPanel::HandleHpChange(const Ref<M2C_WORLD_BOSS_ACTIVE_HP_UPDATE>& update) {
  // Kept because the finish window is opened with these two ids, and the window may have started
  // without them.
  active_id = *update->active_id;
  difficulty = *update->difficulty;
  BossHpBar::SetHp(*this, *update->hp, *update->max_hp);
}

void ActiveBossHpPanel::HandleFinish(int32_t finished) {
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> finish = _model->FindFinish(finished);
  // Only a kill shows the banner; a finish that leaves the boss hit points changes nothing here.
  if (!finish || *finish->hp != 0) return;
  // Set before the task starts, as the task reads both members once its wait is over.
  active_id = *finish->active_id;
  difficulty = *finish->difficulty;
  BossHpBar::ShowKill(*this, finish->killer_nick.value_or(""));
  // The task runs under a name so that a tap on the banner can stop it.
  StartTask("_AnimHide", _AnimHide());
}

Routine ActiveBossHpPanel::_AnimHide() {
  co_yield kBannerMs;
  SetActive("taofa_sucess", false);
  ActiveBossFinishPanel::ShowPanel(active_id, difficulty);
}

// A tap ends the banner's wait, so that one finish opens, not a second after the first.
void ActiveBossHpPanel::OpenFinish() {
  StopTask("_AnimHide");
  SetActive("taofa_sucess", false);
  ActiveBossFinishPanel::ShowPanel(active_id, difficulty);
}

ActiveBossKillerPanel::ActiveBossKillerPanel(int32_t active_id, int32_t difficult)
    : MyPanel2({.tree = "boss_killer_panel", .background = BackgroundMode::SolidColor}),
      active_id(active_id),
      difficult(difficult),
      _model(PluginMM::active_boss->model) {}

void ActiveBossKillerPanel::OnRefresh() {
  Ref<B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO> record;
  if (const auto* held = _model->killer_info.Find(active_id)) {
    record = held->Find([&](const auto& each) { return *each->difficulty == difficult; });
  }
  // A reply that has not come and a reply without killers look the same to the player.
  const bool any = record && !record->killers.empty();
  SetActive("no_info", !any);
  SetActive("toplist_info", any);
  if (!any) return;
  _killers->UpdateItems(record->killers, {[](Weak<SceneObject> item, Ref<KillerInfo> killer) {
    // Only the time of day is shown, in two digits each: five past nine reads "09:05".
    const DateTime at = TimeUtils::GetTimeFromStamp(*killer->timestamp);
    mygui_ext::SetText(item, "title1", Format("{0:00}:{1:00}", at.Hour(), at.Minute()));
    mygui_ext::SetText(item, "title2", *killer->nick);
    mygui_ext::SetText(item, "title3", *killer->gang_title);
  }});
}

ActiveBossFinishPanel::ActiveBossFinishPanel(int32_t active_id, int32_t difficulty)
    : MyPanel2(Dialog("period_act_1_boss_result")),
      active_id(active_id),
      difficulty(difficulty),
      _model(PluginMM::active_boss->model) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOnData<entity::EquipBase>([](const Ref<entity::EquipBase>& base) { PluginMM::package->ShowTip(base); });
  ClickOn("btn_return", [] { PluginMM::scene->LeaveCurrentScene(); });
  ClickOn("btn_play", &ActiveBossFinishPanel::PlayAgain);
  RefreshOn(PluginMM::conter->model->CountersChangeEvent, &ActiveBossFinishPanel::UpdateCounter);
}

// Gives the finish only if it can be shown. The fill methods follow `active_result` without a test
// of their own, so `OnShow` and `PlayAgain` have to pass through here first.
Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> ActiveBossFinishPanel::HeldFinish() const {
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> finish = _model->FindFinish(active_id);
  if (!finish || finish->active_result) return finish;
  // Every line of the window is the result's: a finish without it is no finish to show.
  Log::LogError("active boss finish {0}: the record has no result", active_id);
  return nullptr;
}

void ActiveBossFinishPanel::OnShow() {
  // The fill steps below only ever raise these flags, so a second showing would otherwise repeat
  // steps of the first.
  show_addi = show_addi_win = show_change = show_score = false;
  // Without a usable finish, the activity's bosses or the counters, the window stays unfilled and
  // the reveal does not start.
  if (!HeldFinish() || !_model->boss_info.Contains(active_id) || PluginMM::conter->model->counters.empty()) return;
  FillLines();
  // The total starts at 0 behind the difficulty's icon and stays hidden until the task rolls it
  // up.
  mygui_ext::SetText(_total.get(), "Text2", ActiveBossControl::GetDifficultIcon(difficulty) + "0");
  _total->SetActive(false);
  FillBonus();
  FillRank();
  FillProgress();
  UpdateCounter();
  // Started last: the task reads the flags and scores that the fill steps have set.
  StartTask("_UpdatePanel", _UpdatePanel());
}

// The player's own points on the board, or 0 without an own entry. Both callers add the fight's
// total to this, so it has to be the value from before the fight.
int32_t ActiveBossFinishPanel::PointsBefore() const {
  const Ref<PackPointRank::pointRatioRankData> own = Boss().GetRankInfo(active_id, difficulty);
  return own ? *own->value : 0;
}

void ActiveBossFinishPanel::FillLines() {
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> finish = _model->FindFinish(active_id);
  const Ref<WorldBossActiveFinish>& result = finish->active_result;
  const Weak<List>& lines = _lines.get();
  // Clears the lines of an earlier showing, which would otherwise stay above the new ones.
  lines->RemoveAllItems();
  const auto add = [&](const std::string& label, int32_t points) {
    const Weak<SceneObject> line = lines->AddItem();
    mygui_ext::SetText(line, "Text1", label);
    mygui_ext::SetText(line, "Text2", ToText(points));
    // Hidden until `_UpdatePanel` comes to this line and plays its clip.
    mygui_ext::SetActive(line, "info", false);
    return line;
  };
  add(Lang::GetString("period_act_boss_finish_1", *result->round, *result->max_round), *result->round_point);
  add(Lang::GetString("period_act_boss_finish_2"), *result->perfect_point);
  add(Lang::GetString("period_act_boss_finish_3", *result->max_combo), *result->combo_point);
  add(Lang::GetString("period_act_boss_finish_4", *finish->harm), *result->harm_point);
  if (*result->killer_point > 0) {
    // Added with placeholder texts, which the styled ones then replace. The line exists only when
    // the kill brought points.
    const Weak<SceneObject> line = add("", 0);
    mygui_ext::SetTextAndStyle(line, "Text1", Lang::GetString("period_act_boss_finish_5"), kKillColor);
    mygui_ext::SetTextAndStyle(line, "Text2", ToText(*result->killer_point), kKillColor);
  }
}

void ActiveBossFinishPanel::FillBonus() {
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> finish = _model->FindFinish(active_id);
  const Weak<SceneObject>& block = _bonus.get();
  // The block itself stays active; its children and its own picture are switched off, and
  // `_UpdatePanel` switches the same two back on.
  for (const Ref<SceneObject>& child : block->Children()) child->SetActive(false);
  if (const auto image = block->GetComponent<Image>()) image->set_enabled(false);
  const Ref<WorldBossActiveHeroAddi>& addi = finish->hero_addi;
  // Without a bonus the block stays blank, and `show_addi`, still false, makes the task pass over
  // it.
  if (!addi) return;
  show_addi = true;
  // A head is found as every hero's head is, by the picture of the hero's row (its `res_id`), not by its id.
  for (int i = 0; i < 2; ++i) {
    const std::string head = Format("content/head_hero{0}", i + 1);
    // The window has two heads. A missing id or a hero without a row leaves its head as it is, and
    // ids past the second are not drawn.
    const Ref<entity::HeroBase> hero = i < addi->hero_ids.size() ? DB::HeroBaseMap.Find(addi->hero_ids[i]) : nullptr;
    if (!hero) continue;
    BossLines::DrawHead(mygui_ext::FindChild(block, head), *hero);
  }
  mygui_ext::SetText(block, "Text2", Format("{0}x{1}%", ActiveBossControl::GetDifficultIcon(difficulty), *addi->perc));
  // A bonus that was not reached is still shown, but greyed. `show_addi_win` then stays false, so
  // the total rolls once, straight to its end.
  if (addi->reach_hero_ids.empty()) {
    rect_ext::SetGrayAll(block, true, true, false);
    if (const auto image = block->GetComponent<Image>()) image->set_color(Color(1, 1, 1, kGreyAlpha));
    mygui_ext::SetSprite(block, "pic", "period_act_1/pic_no");
  } else {
    show_addi_win = true;
    mygui_ext::SetSprite(block, "pic", "period_act_1/pic_yes");
  }
}

void ActiveBossFinishPanel::FillRank() {
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> finish = _model->FindFinish(active_id);
  const Ref<WorldBossActiveFinish>& result = finish->active_result;
  // The places gained are the old rank less the new one: from 50 to 20 is 30. A player without an
  // entry counts from the number of players, so with 200 of them a first rank of 20 gains 180.
  // With no board held for the activity the gain stays 0.
  int32_t gain = 0;
  if (_model->toplist_info.Contains(active_id)) {
    const Ref<PackPointRank::pointRatioRankData> own = Boss().GetRankInfo(active_id, difficulty);
    gain = (own ? *own->rank_id : *result->total_player_num) - *result->new_rank;
  }
  const int32_t key = ActiveBossControl::GetRecordKey(active_id, difficulty);
  const Weak<SceneObject>& block = _rank.get();
  if (gain < 1) {
    for (const Ref<SceneObject>& child : block->Children()) child->SetActive(false);
    if (const auto image = block->GetComponent<Image>()) image->set_enabled(false);
    // A fight without a gain also drops the share noted by an earlier one for this activity and
    // difficulty.
    Boss().addrankrecord.erase(key);
    return;
  }
  show_change = true;
  block->SetActive(false);
  mygui_ext::SetText(block, "Text2", ToText(gain));
  // A count of no players gives no share.
  const int32_t total = *result->total_player_num;
  // Notes the gain as a share of all players: 30 places among 200 give 0.15.
  Boss().addrankrecord[key] = total > 0 ? static_cast<float>(gain) / static_cast<float>(total) : 0.0F;
}

// Prepares the bar for the climb from the points before the fight to those after it. With rows at
// 100, 300 and 600, 150 points before and 200 from the fight, the start row is the one at 100, the
// end row the one at 300, and the bar begins at "50/200" with the icon of the row at 300.
void ActiveBossFinishPanel::FillProgress() {
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> finish = _model->FindFinish(active_id);
  const int32_t before = PointsBefore();
  const int32_t after = before + *finish->active_result->total_point;
  const Array<Ref<entity::ScoreAward>> rows = RewardsOf(active_id);
  const Ref<entity::ScoreAward> start = Reached(rows, before);
  const Ref<entity::ScoreAward> end = Reached(rows, after);
  const Ref<entity::ScoreAward> next = NextOf(rows, start);
  const Weak<SceneObject>& block = _progress.get();
  ShowRewardIcon(mygui_ext::FindChild(block, "icon"), next);
  const int32_t last = rows.empty() ? 0 : rows.back()->award_score;
  // Once the points reach the last row there is nothing left to climb to: the bar is drawn full
  // and `show_score` stays false. No rows at all give a last score of 0 and, for points of 0 or
  // more, the same full bar.
  if (after < last) {
    ShowProgress(block, static_cast<float>(before), start->award_score, next->award_score);
    show_score = true;
    m_scorestart = start;
    m_scoreend = end;
    m_initScore = before;
    m_endScore = after;
  } else {
    // A span of 0 is how `ShowProgress` is told to draw a full bar.
    ShowProgress(block, 0, 0, 0);
  }
  block->SetActive(false);
}

void ActiveBossFinishPanel::UpdateCounter() {
  // Without a counter for this activity the button keeps its text.
  if (!PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, active_id)) return;
  mygui_ext::SetText(_again.get(),
                     Lang::GetString("period_act_boss_refight", ActiveBossControl::TicketsLeft(active_id)));
}

// The total before the heroes' bonus, from which the second roll starts. The finish carries the
// total with the bonus in it, so a reached bonus is divided out again: 1500 points at 150 per cent
// give 1000. Fractions are dropped.
int32_t ActiveBossFinishPanel::BaseTotal() const {
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> finish = _model->FindFinish(active_id);
  const int32_t total = *finish->active_result->total_point;
  // The flag is raised only when `hero_addi` is present, so the record can be followed below
  // without a test.
  if (!show_addi_win) return total;
  // A bonus of no per cent multiplies nothing: the total rolls straight to its end.
  const int32_t perc = *finish->hero_addi->perc;
  // The product is taken in 64 bits, as a total above 21,474,836 times 100 does not fit in 32.
  return perc > 0 ? static_cast<int32_t>(int64_t{total} * 100 / perc) : total;
}

// Reveals the filled blocks in a fixed order: lines, total, bonus, rank, progress. The flags
// decide which steps run, and a skipped step also skips its wait.
Routine ActiveBossFinishPanel::_UpdatePanel() {
  co_yield 500;
  for (const Ref<SceneObject>& line : _lines->sceneObject()->Children()) {
    if (!line->IsActiveSelf()) continue;
    const Weak<SceneObject> info = mygui_ext::FindChild(line, "info");
    mygui_ext::SetActive(info, true);
    if (const auto player = info->GetComponent<ClipPlayer>()) player->Play();
    co_yield 350;
  }
  _total->SetActive(true);
  PlayAnim("item2/result_info");
  co_yield 500;
  const int32_t base = BaseTotal();
  // `Task::Call` holds this task until the roll is done, so the bonus appears only after the total
  // without it has been shown.
  co_yield Task::Call(_ChangeNum(0, base));
  co_yield 200;
  if (show_addi) {
    const Weak<SceneObject>& block = _bonus.get();
    for (const Ref<SceneObject>& child : block->Children()) child->SetActive(true);
    if (const auto image = block->GetComponent<Image>()) image->set_enabled(true);
    PlayAnim("item7/buff_info");
    if (show_addi_win) {
      co_yield 300;
      BaseMM::partical->PlayOnceEffect(ParticalDef::ID_ACTIVE_BOSS_FINISH, block->transform(), {}, kEffectSeconds);
    }
    co_yield 1000;
  }
  // The second roll adds what the bonus brought, as from 1000 to 1500 at 150 per cent.
  if (show_addi_win) {
    PlayAnim("item2/result_info/Text2", "info_scale_anim");
    co_yield Task::Call(_ChangeNum(base, *_model->FindFinish(active_id)->active_result->total_point));
  }
  if (show_change) {
    _rank->SetActive(true);
    PlayAnim("item3/rank_info");
    co_yield 500;
  }
  // The block is shown in either case; only the climb of the bar depends on `show_score`.
  _progress->SetActive(true);
  PlayAnim("item4/jifen_info");
  co_yield 300;
  if (show_score) {
    co_yield Task::Call(_UpdateRate(m_scorestart, m_scoreend, m_initScore, m_endScore));
    co_yield 0;
  }
}

Routine ActiveBossFinishPanel::_ChangeNum(int32_t from, int32_t to) {
  const std::string icon = ActiveBossControl::GetDifficultIcon(difficulty);
  const float start = AppTime::realtimeSinceStartup;
  while (true) {
    // Progress follows the clock, not a count of passes, so the roll lasts the same at any frame
    // rate. From 0 to 1000, a quarter of a second in, the rate is 0.5 and the text shows 500.
    const float rate = std::min(1.0F, (AppTime::realtimeSinceStartup - start) / kRollSeconds);
    mygui_ext::SetText(
        _total.get(), "Text2",
        icon + ToText(static_cast<int32_t>(rate * static_cast<float>(to - from) + static_cast<float>(from))));
    // Tested after the text is set, so that the pass at the full rate is still drawn.
    if (rate >= 1) co_return;
    co_yield 0;
  }
}

// Moves the bar one level per call and calls itself for the next. With rows at 100, 300 and 600, a
// climb from 150 to 350 first fills the span from 100 to 300, then starts again at 300 and stops
// at "50/300".
Routine ActiveBossFinishPanel::_UpdateRate(Ref<entity::ScoreAward> start, Ref<entity::ScoreAward> end, int32_t from,
                                           int32_t to) {
  const Array<Ref<entity::ScoreAward>> rows = RewardsOf(active_id);
  const Weak<SceneObject>& block = _progress.get();
  // A fall to a lower level is not rolled: the bar is set to its final state at once.
  if (start->award_level > end->award_level) {
    const Ref<entity::ScoreAward> above =
        rows.Find([&](const auto& each) { return each->award_level == end->award_level + 1; });
    // Without a row above, both ends of the span are the same and the bar is drawn full.
    ShowProgress(block, static_cast<float>(to), end->award_score, above ? above->award_score : end->award_score);
    co_return;
  }
  const Ref<entity::ScoreAward> next = NextOf(rows, start);
  const bool climbs = start->award_level < end->award_level;
  // A stretch that ends in a level-up runs to the border of the next row; the last one runs to the
  // final points.
  const float target = static_cast<float>(climbs ? next->award_score : to);
  const float began = AppTime::realtimeSinceStartup;
  while (true) {
    const float rate = std::min(1.0F, (AppTime::realtimeSinceStartup - began) / kLevelSeconds);
    const float value = rate * (target - static_cast<float>(from)) + static_cast<float>(from);
    ShowProgress(block, value, start->award_score, next->award_score);
    if (rate >= 1) break;
    co_yield 0;
  }
  if (!climbs) co_return;
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_LANTU_LEVELUP, block->transform(), {}, kEffectSeconds);
  // The border has been reached, so the icon moves on to the reward after the one just gained.
  ShowRewardIcon(mygui_ext::FindChild(block, "icon"), NextOf(rows, next));
  // The next stretch begins exactly at the border. Each call raises the start by a level, so the
  // chain ends once it meets the end row.
  co_yield Task::Call(_UpdateRate(next, end, next->award_score, to));
}

void ActiveBossFinishPanel::PlayAgain() {
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> finish = HeldFinish();
  // The conditions of `OnShow` are tested again, as the stores can have changed while the window
  // was open.
  if (!finish || !_model->boss_info.Contains(active_id) || PluginMM::conter->model->counters.empty()) return;
  const Ref<PackCounters::SubCounter> tickets =
      PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, active_id);
  // The store against the count, not the tickets left, which stop at 0: a count past the store still asks the server.
  if (tickets && *tickets->now_storeup_count == *tickets->count) {
    // With the count used up, the tap leads to the first ticket item of the activity's row, where
    // it has one. No entry is sent on this path.
    const Ref<entity::ActiveEntraceFunction> row = PluginMM::period_activity->GetAcitveDetail(active_id, kBossFunction);
    if (row && row->tickets && !row->tickets->empty())
      ShopUtils::UseItemOrBuy(ConvertUtils::ToInt((*row->tickets)[0].ToString()));
    return;
  }
  const Array<ActiveBossStarPair> pairs = ActiveBossStarPair::Of(active_id);
  const int32_t before = PointsBefore();
  const int32_t after = before + *finish->active_result->total_point;
  const Ref<ZhenRongDetail> lineup = PluginMM::zhenrong->GetZhenrongByWanfa(
      ZhenrongUtils::ZHENRONG_ATTACK, ActiveBossControl::GetWanfaIdByDifficult(difficulty));
  // A mode without its attack line-up sends id 0, which names no line-up.
  const int32_t lineup_id = lineup ? lineup->id : 0;
  // The entry is held as an action because it may run later, from the tip window. The line-up's id
  // is fixed at the tap.
  const Action<> enter{
      this, [this, lineup_id] { _model->SendC2M_WORLD_BOSS_ACTIVE_ENTRY(active_id, difficulty, lineup_id); }};
  const int32_t stars_after = ActiveBossStarPair::StarsOf(pairs, after);
  // Only a gained star asks first. With thresholds 100, 300 and 600, going from 150 to 350 rises
  // from 1 star to 2 and opens the tip; going from 350 to 500 stays at 2 and enters at once.
  if (stars_after > ActiveBossStarPair::StarsOf(pairs, before)) {
    ActiveBossFinishTipPanel::ShowPanel(active_id, difficulty, stars_after, after, enter);
    return;
  }
  enter();
}

ActiveBossFinishTipPanel::ActiveBossFinishTipPanel(int32_t active_id, int32_t difficult, int32_t sel_star,
                                                   int32_t endScore, Action<> callback)
    : MyPanel2({.tree = "period_act_1_finish_tip", .background = BackgroundMode::SolidColor}),
      active_id(active_id),
      difficult(difficult),
      sel_star(sel_star),
      endScore(endScore),
      _model(PluginMM::active_boss->model),
      callback(std::move(callback)) {
  ClickOn("btn_confirm", &ActiveBossFinishTipPanel::Confirm);
}

void ActiveBossFinishTipPanel::OnRefresh() {
  if (!_model->boss_info.Contains(active_id)) return;
  SetText("tips", Lang::GetString("period_act_boss_finish_tip", sel_star));
  if (const auto& character = PluginMM::character->model->Character) {
    PrefabUtils::UpdateRoleHead(_head.get(), *character);
  }
  SetText("player_info/Text1", Format("#612{0}", endScore));
  // Keeps the one pair of the star just reached, so the list shows a single entry with that many
  // stars and its threshold. A star that no pair has leaves the list empty.
  const Array<ActiveBossStarPair> chosen =
      ActiveBossStarPair::Of(active_id).Where([&](const ActiveBossStarPair& pair) { return pair.starnum == sel_star; });
  _stars->UpdateItems(chosen, [](Weak<SceneObject> item, const ActiveBossStarPair& pair) {
    mygui_ext::FindChild<List>(item, "starbox")->UpdateCount(pair.starnum);
    mygui_ext::SetText(item, "Text", Format("#612{0}", pair.score));
  });
}

void ActiveBossFinishTipPanel::Confirm() {
  // The board is asked for before the entry goes out, so the request for the points is made ahead
  // of the new fight.
  _model->SendC2B_GET_SCORE_RANK_INFO_NEW(active_id, difficult);
  // An action can be empty, so it is tested before the call.
  if (callback) callback();
}

}  // namespace dravik
