/*
 * Holds the campaign's rules and the flow around a stage's fight: which stages are open or passed,
 * the checks before entering, revival, and the panel shown at the end. Entering runs from
 * CheckPackageCallBack through CheckFullCallBack to HandleEnterTollgate, which hands the stage to
 * the model. The model's finish event returns to HandleTollgateFinish, which picks the result by
 * the stage's parent sort. The rules read the model's curInfo and tollgote_info against the stage
 * and chapter tables, and several counts build on CheckTollgateFighted.
 */
#include "features/campaign/tollgate_control.h"

#include "battle/control/fight_control.h"
#include "battle/dialogs/fail_tips_panel.h"
#include "battle/dialogs/fight_pvp_enter_panel.h"
#include "battle/dialogs/fight_talktips_panel.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/default_loading_panel.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/college/college_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_model.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/layout/grid_layout_group.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using namespace TollgateDefs;

constexpr int32_t kNormal = 1;
constexpr int32_t kHard = 2;
constexpr int32_t kStageSceneSorts[] = {2, 3};
constexpr int32_t kLessonScene = 301001;
constexpr int32_t kOldCoin = 21010021;
constexpr int32_t kCoin = 21010119;
/// The training hint names a hero above this quality.
constexpr int32_t kSuggestedQuality = 2;
constexpr int32_t kFemale = 2;
constexpr int32_t kMaleHead = 11101;
constexpr int32_t kFemaleHead = 11102;
/// The monster that names a duel's opponent, in the order of the waves.
constexpr int kNamedMonster = 2;

// Dereferences the look-up as it is, so the id has to be in the table. GetLoadingPanel and
// HandleTollgateFinish test HasKey first for that reason.
const entity::TollgateBase& Stage(int32_t id) { return *DB::TollgateBaseMap[id]; }

/// By id, without a scan: the rules ask for chapters once for every stage of a map. The list is sorted in place,
/// which keeps its rows, and a new load of the tables brings new rows.
Ref<entity::TollgateChapterBase> Chapter(int32_t id) {
  static std::unordered_map<int32_t, Ref<entity::TollgateChapterBase>> by_id;
  const auto& list = DB::TollgateChapterBaseList;
  // The map is rebuilt when the number of rows differs or the list's first row is no longer the
  // object stored under its id. Ids must be unique: a duplicate would keep the two sizes unequal
  // and force a rebuild on every call.
  if (by_id.size() != static_cast<size_t>(list.size()) || (!list.empty() && !by_id.contains(list[0]->id)) ||
      (!list.empty() && by_id.at(list[0]->id) != list[0])) {
    by_id.clear();
    for (const auto& row : list) by_id.emplace(row->id, row);
  }
  const auto found = by_id.find(id);
  // An unknown id throws rather than giving null, so callers can read order_by directly.
  // CheckTollgateFighted catches this and answers false.
  if (found == by_id.end()) throw KeyError(Format("no chapter {0}", id));
  return found->second;
}

bool HardOpen() { return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_TOLLGATE_HARD); }

/// The count of the first [item, count] entry of `list` that names `item`, or 0.
int32_t CountOf(const ValueList& list, int32_t item) {
  for (const Value& entry : list) {
    if (entry[0].To<int32_t>() == item) return entry[1].To<int32_t>();
  }
  return 0;
}

/// The other side of a duel's versus screen.
FightPVPEnterPanel::VSInfo Opponent(const entity::TollgateBase& stage,
                                    const SharedArray<Ref<entity::MonsterBase>>& monsterlist) {
  FightPVPEnterPanel::VSInfo other;
  other.sort_id = 1;
  for (const auto& monster : monsterlist) other.base_ids.push_back(monster->id);
  Array<Ref<entity::TollgateWaveMonster>> monsters;
  // Monsters are gathered wave by wave, in table order, and the index below counts across waves:
  // with 2 monsters in the first wave and 3 in the second, index 2 is the first monster of the
  // second wave.
  for (const auto& wave : DB::TollgateWaveBaseList) {
    if (wave->tollgate_id != stage.id) continue;
    for (const auto& monster : DB::TollgateWaveMonsterList) {
      if (monster->wave_id == wave->id) monsters.push_back(monster);
    }
  }
  // Named by the third monster; a stage with fewer takes its last, and one without any its own title, as does one
  // whose naming monster the tables lack (the look-up logs it).
  const Ref<entity::MonsterBase> named =
      monsters.empty() ? nullptr
                       : DB::MonsterBaseMap[monsters[std::min(kNamedMonster, monsters.size() - 1)]->monster_id];
  if (!named) {
    other.nick = stage.title;
    return other;
  }
  other.nick = named->title;
  other.head_res = named->res_id;
  return other;
}

}  // namespace

void TollgateControl::OnAppInit() {
  for (const int32_t sort : kStageSceneSorts) PluginMM::scene->RegisterBehavior(sort, this);
  model->EventTollgateFinish.AddLisenter(this, &TollgateControl::HandleTollgateFinish);
  // A source of items that names a stage opens its entry.
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_TOLLGATE2, {this, [](int32_t stage) {
    // Values below 1 name no stage and open nothing.
    if (stage >= 1) TollgateEnterPanel::ShowPanel(stage);
  }});
}

// The count starts from 0 for the scene; TryTollgateRevive sends its current value with a revive
// request.
void TollgateControl::EnterScene() { model->revice_cnt = 0; }

void TollgateControl::LeaveScene() {
  model->LeaveStage();
  // With the id at 0, PlayBossWarning answers false until a stage is set again.
  model->CurrentTollgateID = 0;
}

bool TollgateControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

void TollgateControl::ShowLeave() {
  CommonMessagePanel::ShowOneButton(Lang::GetString("tollgate_exit_title"), Lang::GetString("tollgate_exit_desc"),
                                    Lang::GetString("tollgate_exit_btn_str"),
                                    [] { PluginMM::scene->LeaveCurrentScene(); });
}

Ref<ISceneLoadingPanel> TollgateControl::GetLoadingPanel() {
  const int32_t entered = model->enter_tollgate_id();
  // Without an entered stage, or with one that the table lacks, the default screen serves. This
  // also protects the Stage call below.
  if (entered == 0 || !DB::TollgateBaseMap.HasKey(entered)) return DefaultLoadingPanel::Instance();
  const auto& stage = Stage(entered);
  // The versus screen is for duel stages outside the adventure; the rest load with the default
  // panel.
  if (stage.sort_id != SORT_ID_PVP || stage.parent_sort_id == PARENT_SORT_ID_ADVENTURE) {
    return DefaultLoadingPanel::Instance();
  }
  const auto& character = PluginMM::character->model->Character;
  FightPVPEnterPanel::VSInfo self;
  const auto& arena = PluginMM::arena->model->arena_info;
  // Level 0 stands in until the arena's data has come.
  self.arena_level = arena && arena->arena ? int32_t{arena->arena->arena_level} : 0;
  self.nick = character->nick;
  self.head_res = character->gender == kFemale ? kFemaleHead : kMaleHead;
  if (const Ref<ZhenRongDetail>& lineup = model->zhenrong()) {
    for (const auto& position : lineup->heroList) {
      // Empty positions are left out, so base_ids may be shorter than the line-up.
      if (position->ch_hero) self.base_ids.push_back(position->ch_hero->heroid());
    }
  }
  return FightPVPEnterPanel::Between(std::move(self), Opponent(stage, model->monsterlist()), false);
}

bool TollgateControl::NeedTriggerScenario() const {
  const auto& info = model->tollgote_info;
  const auto& scene = PluginMM::scene->model->SceneBase;
  // In the lesson scene the scenario is dropped as soon as the player has passed any stage.
  if (scene && scene->id == kLessonScene && info && info->pass_tollgate_id > 0) return false;
  const int32_t stage = PluginMM::scene->model->TollgateID;
  // A scene without a stage keeps its scenario.
  if (stage <= 0) return true;
  // A fight of a stage that the tables lack asks this as the battle starts: it goes on as a normal stage would.
  const Ref<entity::TollgateBase> row = DB::TollgateBaseMap.Find(stage);
  if (row && row->difficulty == kHard) return false;
  if (!info) return true;
  // With pass_tollgate_id at 12, stage 13 plays its scenario regardless, while stage 12 plays it
  // again only when auto play is off.
  return info->pass_tollgate_id < stage || !PluginMM::fight->IsAutoPlay();
}

bool TollgateControl::PlayBossWarning() const {
  if (model->CurrentTollgateID < 1) return false;
  const Ref<entity::TollgateBase> row = DB::TollgateBaseMap.Find(model->CurrentTollgateID);
  return row && row->boss_warning == 1;
}

void TollgateControl::HandleCallback(Ref<ZhenRongDetail> data, int32_t tollgate_id, int32_t active_id) {
  CheckPackageCallBack(std::move(data), tollgate_id, active_id);
}

void TollgateControl::CheckPackageCallBack(Ref<ZhenRongDetail> data, int32_t tollgate_id, int32_t active_id) {
  // A stage that the table lacks ends the entry here without a message, and the later steps rely
  // on its row.
  if (!DB::TollgateBaseMap.HasKey(tollgate_id)) return;
  // The stores are warned of only before a sweep, so an entry goes on at once.
  HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_TOLLGATE, {this, [this, data, tollgate_id, active_id] {
    CheckFullCallBack(data, tollgate_id, active_id);
  }});
}

// Enters directly unless a hero is worth training. The flag is set before the question is shown,
// so the hint counts as given whatever the answer, and later entries skip it.
void TollgateControl::CheckFullCallBack(Ref<ZhenRongDetail> data, int32_t tollgate_id, int32_t active_id) {
  const Ref<HeroInfo> weak_star = SuggestedHero(*data, tollgate_id);
  if (!weak_star || _training_offered) return HandleEnterTollgate(std::move(data), tollgate_id, active_id);
  _training_offered = true;
  // The lambda holds its own reference to the line-up, as the dialog is answered after this method
  // has returned. Yes leads to training, no enters the stage.
  const Action<> enter{this,
                       [this, data, tollgate_id, active_id] { HandleEnterTollgate(data, tollgate_id, active_id); }};
  CommonMessagePanel::ShowYesNo("", Lang::GetString("tollgate_suggest_hero", weak_star->base_info()->title),
                                Unowned([weak_star] { PluginMM::college->TrainHero(weak_star); }), enter);
}

Ref<HeroInfo> TollgateControl::SuggestedHero(const ZhenRongDetail& data, int32_t tollgate_id) const {
  const auto& stage = Stage(tollgate_id);
  if (stage.parent_sort_id != PARENT_SORT_ID_LINE || CheckTollgateFighted(tollgate_id)) return nullptr;
  // Both suggestions must be set, and the team must be below the suggested strength: with
  // suggest_fc at 5000, a capacity of 5000 gives no hint.
  if (stage.suggest_aplus_level < 1 || stage.suggest_fc < 1 || data.fight_capacity >= stage.suggest_fc) return nullptr;
  Ref<HeroInfo> best;
  for (const auto& position : data.heroList) {
    const Ref<HeroInfo>& hero = position->ch_hero;
    // A hero whose row the tables lack (its look-up logs it) is passed over.
    const Ref<entity::HeroBase> base = hero ? hero->base_info() : nullptr;
    if (!base || base->quality <= kSuggestedQuality) continue;
    // A strictly higher quality is needed to replace the choice, so the first of equals stays. The
    // level is tested afterwards on this hero alone: if the best one is trained enough, a weaker
    // team mate brings no hint.
    if (!best || base->quality > best->base_info()->quality) best = hero;
  }
  return best && best->ch_info->level < stage.suggest_aplus_level ? best : nullptr;
}

void TollgateControl::HandleEnterTollgate(Ref<ZhenRongDetail> data, int32_t tollgate_id, int32_t active_id) {
  BaseMM::sound->PlayBackground("music_1001");
  // The line-up is converted to its sending form first, and the stage is entered with the id from
  // that form.
  const auto wire = PluginMM::zhenrong->model->GetZhenrongSendData(data);
  model->EnterStage(tollgate_id, wire->id, active_id);
}

bool TollgateControl::CheckCanRevive() const {
  // Gold equal to the price is enough, in agreement with the last branches of TryTollgateRevive.
  // An ad, which that method offers first, does not count here.
  return PluginMM::package->model->GetItemNum(FUNCTION_EQUIP_ID_REVIVE) != 0 ||
         PluginMM::character->model->Character->gold >= PluginMM::equip->model->GetEquipPrice(FUNCTION_EQUIP_ID_REVIVE);
}

void TollgateControl::TryTollgateRevive(Action<> on_decline) {
  // Wraps the callback so that a null one can be declined too; the branch without enough gold
  // calls it directly.
  const Action<> decline = Unowned([on_decline] {
    if (on_decline) on_decline();
  });
  // revice_cnt is read when the player agrees, not when the question is put.
  const Action<> revive{this, [this] { model->SendC2M_TOLLGATE_REVIVE(model->revice_cnt, 0); }};
  // The means are tried in a fixed order, ad, item, then gold, and one of them is offered at a
  // time.
  if (PluginMM::mainCity->CanPlayAds(AdsViewType::tollgate_relive)) {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("tollgate_revive_ads_hufuo2"),
                                  Unowned([] { PluginMM::mainCity->PlayAds(AdsViewType::tollgate_relive); }), decline);
  } else if (PluginMM::package->model->GetItemNum(FUNCTION_EQUIP_ID_REVIVE) >= 1) {
    const Ref<entity::EquipBase> item = DB::EquipBaseDic[FUNCTION_EQUIP_ID_REVIVE];  // logs a missing row
    const std::string title = item ? item->title : "";
    CommonMessagePanel::ShowYesNo("", Lang::GetString("tollgate_revive_tips_by_item", title), revive, decline);
  } else if (const int32_t price = PluginMM::equip->model->GetEquipPrice(FUNCTION_EQUIP_ID_REVIVE);
             PluginMM::character->model->Character->gold < price) {
    BaseMM::notice->ShowTip(Lang::GetString("tollgate_revive_no_gold"));
    // No dialog opens here, so nobody would press a button to decline; the refusal has to be
    // reported at once.
    decline();
  } else {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("tollgate_revive_tips", price), revive, decline);
  }
}

bool TollgateControl::CheckCanAutoFight(int32_t tollgate_id) const {
  if (!CheckTollgateFighted(tollgate_id)) {
    Log::LogError(Format("tollgate {0} not passed", tollgate_id));
    return false;
  }
  const auto& info = model->tollgote_info;
  // A passed stage is still refused when it is listed in revive_tollgates. Without progress or
  // without that list nothing is refused here.
  return !(info && info->revive_tollgates && info->revive_tollgates->Contains(tollgate_id));
}

bool TollgateControl::CheckTollgateOpen(int32_t tollgate_id) const {
  const TollgateCurInfo& cur = model->curInfo;
  if (cur.tollgate_all_pass) return true;
  // Before the campaign's progress has come there is no current stage, and nothing is open yet.
  if (!DB::TollgateBaseMap.HasKey(cur.cur_tollgate_id)) return false;
  const auto& current = Stage(cur.cur_tollgate_id);
  const auto& asked = Stage(tollgate_id);
  // The current stage counts as open: with it at order 5, stages up to 5 are open and 6 is not.
  if (asked.difficulty == kNormal && asked.chapter_id == current.chapter_id) return current.order_by >= asked.order_by;
  // Other chapters must come strictly before the current one. A hard stage of the current chapter
  // ends up here as well and is closed, since its chapter is not before itself.
  return Chapter(asked.chapter_id)->order_by < Chapter(current.chapter_id)->order_by;
}

bool TollgateControl::CheckTollgateFighted(int32_t tollgate_id) const {
  try {
    const auto& asked = Stage(tollgate_id);
    // A stage of the activities lies in no chapter: the campaign has not passed it, which is no failure.
    if (asked.chapter_id == 0) return false;
    // Hard stages are looked up one by one in the list of passed ones; their order says nothing
    // about them.
    if (asked.difficulty != kNormal) {
      // A progress without hard stages may leave the list out.
      const auto& hard = model->tollgote_info->passed_hard_tollgates;
      return hard && hard->Contains(tollgate_id);
    }
    const TollgateCurInfo& cur = model->curInfo;
    if (cur.tollgate_all_pass) return true;
    const auto& current = Stage(cur.cur_tollgate_id);
    // Strict, unlike CheckTollgateOpen: with the current stage at order 5, stage 4 is passed while
    // 5 is open but not passed.
    if (asked.chapter_id == current.chapter_id) return asked.order_by < current.order_by;
    return Chapter(asked.chapter_id)->order_by < Chapter(current.chapter_id)->order_by;
  } catch (const std::exception& e) {
    // A stage or chapter that cannot be resolved is logged and counts as not passed, so the
    // callers need no handling of their own.
    Log::LogError(Format("tolglate_id {0} fail message {1}", tollgate_id, e.what()));
    return false;
  }
}

// Returns one flag per counted stage and not a number: three stages of which the first and third
// are achieved give 1, 0, 1. Type 1 takes the normal stages, 2 the hard ones and 0 both; other
// types give an empty array.
Array<int32_t> TollgateControl::GetAchiveCnt(int32_t chapter_id, int32_t type) const {
  if (type < 0 || type > 2) return {};
  // While the hard mode is locked every valid type is treated as 1, even a request for hard
  // stages.
  if (!HardOpen()) type = 1;
  const TollgateCurInfo& cur = model->curInfo;
  const bool behind = cur.tollgate_all_pass || chapter_id < cur.cur_chapter_id;
  Array<Ref<entity::TollgateBase>> chosen;
  const auto in_chapter =
      DB::TollgateBaseList.Where([&](const auto& stage) { return stage->chapter_id == chapter_id; });
  if (type != 2) {
    for (const auto& stage : in_chapter) {
      if (stage->difficulty != kNormal || stage->achieve_id <= 0) continue;
      // In the current chapter stages count up to and including the current one; in a chapter left
      // behind they all do.
      if (behind || (chapter_id == cur.cur_chapter_id && stage->id <= cur.cur_tollgate_id)) chosen.push_back(stage);
    }
  }
  // Hard stages join in once the chapter is behind, and then all of them, passed or not.
  if (type != 1 && behind) {
    for (const auto& stage : in_chapter) {
      if (stage->difficulty == kHard && stage->achieve_id > 0) chosen.push_back(stage);
    }
  }
  Array<int32_t> flags;
  const auto& info = model->tollgote_info;
  // Without the list of achievements the result is empty rather than a row of zeros.
  if (!info || !info->achieves) return flags;
  for (const auto& stage : chosen) flags.push_back(info->achieves->Contains(stage->id) ? 1 : 0);
  return flags;
}

// Gives the coins of a chapter as (total, those of passed stages). The total includes stages still
// ahead.
std::pair<int32_t, int32_t> TollgateControl::GetChapterSummonCoin(int32_t chapter_id, int32_t difficulty) const {
  if (!HardOpen()) difficulty = kNormal;
  // Chapters up to LAST_OLD_COIN_CHAPTER pay one coin and later ones another, and just the one
  // that fits the chapter is counted.
  const int32_t coin = chapter_id <= LAST_OLD_COIN_CHAPTER ? kOldCoin : kCoin;
  std::pair<int32_t, int32_t> coins{0, 0};
  for (const auto& stage : DB::TollgateBaseList) {
    if (stage->chapter_id != chapter_id || stage->parent_sort_id == PARENT_SORT_ID_EVENT) continue;
    // A difficulty that is neither normal nor hard filters nothing, so both are added up.
    if ((difficulty == kHard || difficulty == kNormal) && stage->difficulty != difficulty) continue;
    int32_t count = CountOf(stage->first_reward_equips_list, coin);
    // Reward stages add their regular list to the first reward: 2 coins there and 3 here make 5.
    if (stage->sort_id == SORT_ID_REWARD) count += CountOf(stage->reward_equips_list, coin);
    coins.first += count;
    if (count > 0 && CheckTollgateFighted(stage->id)) coins.second += count;
  }
  return coins;
}

int32_t TollgateControl::CalulateFightedEasyChapter() const {
  const TollgateCurInfo& cur = model->curInfo;
  if (cur.tollgate_all_pass) return DB::TollgateChapterBaseList.size();
  const int32_t order = Chapter(cur.cur_chapter_id)->order_by;
  int32_t count = 0;
  // Counts the chapters before the current one: with orders 1 to 6 and the current chapter at 4,
  // the answer is 3.
  for (const auto& chapter : DB::TollgateChapterBaseList) count += chapter->order_by < order ? 1 : 0;
  return count;
}

int32_t TollgateControl::CalulateFightedHardChapter() const {
  const auto& info = model->tollgote_info;
  if (!info || !info->passed_hard_tollgates) return 0;
  const Array<int32_t>& passed = *info->passed_hard_tollgates;
  int32_t count = 0;
  for (const auto& chapter : DB::TollgateChapterBaseList) {
    // A chapter counts when none of its hard stages is missing from the passed list. One that has
    // no hard stages misses nothing and counts too.
    const bool missing = DB::TollgateBaseList.Any([&](const auto& stage) {
      return stage->chapter_id == chapter->id && stage->difficulty == kHard && !passed.Contains(stage->id);
    });
    count += missing ? 0 : 1;
  }
  return count;
}

void TollgateControl::ShowNormalRewardTollgate(const Ref<entity::TollgateBase>& stage) {
  auto items = SharedArray<Ref<entity::EquipItem>>::Make();
  for (const Value& entry : stage->reward_equips_list) {
    const auto& item = items->emplace_back(New<entity::EquipItem>());
    item->equip_id = entry[0].To<int32_t>();
    item->stack_num = entry[1].To<int32_t>();
  }
  const TollgateCurInfo& cur = model->curInfo;
  // Stages behind the current one are claimed and those ahead are not claimable; the current one
  // is then made claimable. With the current stage at 305 of a chapter, 304 is claimed, 305
  // claimable and 306 neither.
  const bool fetched = cur.tollgate_all_pass || stage->chapter_id < cur.cur_chapter_id ||
                       (stage->chapter_id == cur.cur_chapter_id && stage->id < cur.cur_tollgate_id);
  int32_t status = fetched ? CommonRewardPanel::kClaimed : CommonRewardPanel::kNotClaimable;
  if (stage->id == cur.cur_tollgate_id) status = CommonRewardPanel::kClaimable;
  const int32_t id = stage->id;
  CommonRewardPanel::ShowPanel(
      {.title = Lang::GetString("tollgate_reward_title"),
       .buttonstr = Lang::GetString(fetched ? "tollgate_reward_hasget" : "tollgate_reward_get"),
       .equiplist = items,
       .get_status = status,
       .callback_ok = Unowned([id] { PluginMM::tollgate->model->SendC2M_TOLLGATE_FETCH_REWARD(id); })});
}

// Reveals the list's boxes one after another by activating the first child of each item, and
// optionally slides the list along. Waits lie between the steps, so the list may vanish or a tap
// may come in the middle.
Routine TollgateControl::_PlayListAnim(Weak<List> list, bool need_slide, int32_t maxcount) {
  constexpr int32_t kRevealEffect = 404064;
  const Weak<RectTransform> rect = list->rectTransform();
  const Weak<GridLayoutGroup> grid = list->GetComponent<GridLayoutGroup>();
  // Without a grid the height is 0, and the slides below leave the list where it is.
  const float row_height = grid ? grid->cellSize().y + grid->spacing().y : 0.0F;
  rect->SetAnchoredPosition({0, 0});
  // A tap anywhere shows every item at once, and ends the reveal after its current step.
  const auto stopped = std::make_shared<bool>(false);
  const Action<UIBehaviour&, std::string_view, const Ref<UIEventData>&> on_tap =
      [list, rect, row_height, stopped](UIBehaviour&, std::string_view type, const Ref<UIEventData>&) {
    if (type != "Click" || !list) return;
    const int count = list->ItemCount();
    for (int i = 0; i < count; ++i) list->GetItem(i)->Child(0)->SetActive(true);
    if (count > 8) {
      // Four items make a row, and the list moves up by all rows but two: 13 items fill 4 rows and
      // move it by 2.
      const float rows = std::ceil(static_cast<float>(count) * 0.25F) - 2;
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, row_height * rows});
    }
    *stopped = true;
  };
  UIBehaviour::BordcastEvent.Add(on_tap);
  // The handler is removed when the task is left, which covers the early return below as well as a
  // full run.
  Task::SetLeave([on_tap] { UIBehaviour::BordcastEvent.Remove(on_tap); });
  if (need_slide) co_yield 500;
  const Weak<SceneObject> holder = list->sceneObject()->Parent();
  if (!holder || !holder->GetComponent<ScrollRect>()) {
    Log::LogError("component ScrollRect not exist fail");
    co_return;
  }
  for (int i = 0; list && i < list->ItemCount() && !*stopped; ++i) {
    const Weak<SceneObject> box = list->GetItem(i)->Child(0);
    box->SetActive(true);
    co_yield Task::Call(TweenUtils::ScaleAndMoveby(box->rectTransform(), {0, 50}, {1.5F, 1.5F}, 0.08F, true, nullptr));
    BaseMM::partical->PlayOnceEffect(kRevealEffect, box->transform(), {0, 0, 0}, 3);
    const int count = list->ItemCount();
    // Slides after a completed row of four, once maxcount boxes are out and more are to come: with
    // maxcount 8 and 13 items, after the 8th and the 12th box. The other steps pause instead.
    if (need_slide && count > maxcount && i >= maxcount - 1 && (i + 1) % 4 == 0 && i + 1 != count) {
      const Vector2 at = rect->AnchoredPosition();
      const float y = at.y + row_height * static_cast<float>((i + 5 - maxcount) / 4);
      co_yield Task::Call(TweenUtils::MovePos(rect, {at.x, y}, 0.1F, false, nullptr));
    } else {
      co_yield 70;
    }
  }
  co_yield 0;
}

void TollgateControl::HandleTollgateFinish() {
  const auto finish = model->finish_info;
  if (!finish) return;
  // The row is needed to tell the kind of stage, so an unknown id is logged and shows no result.
  if (!DB::TollgateBaseMap.HasKey(finish->tollgate_id)) {
    return Log::LogError(Format("finish tollgate {0} not exist in db", finish->tollgate_id));
  }
  switch (Stage(finish->tollgate_id).parent_sort_id) {
    case PARENT_SORT_ID_LINE:
    case PARENT_SORT_ID_EVENT:
    case PARENT_SORT_ID_DIFFICULT:
    case PARENT_SORT_ID_BABEL: return ShowMapTollgateFinish(finish);
    case PARENT_SORT_ID_ACTIVE:
      // Activities and the adventure show their own panel for a win, but share the common one for
      // a defeat.
      if (finish->is_win) return PluginMM::period_activity->ShowTollgateResultPanel();
      return ShowDefeat();
    case PARENT_SORT_ID_ADVENTURE:
      if (finish->is_win) return PluginMM::adventure->ShowTollgateResultPanel();
      return ShowDefeat();
    case PARENT_SORT_ID_ACTIVITY_TOLLGATE: {
      // The ladder's result shows won or lost, in the fight's scene.
      const auto& ladder = finish->activity_tollgate_finish;
      // Without the ladder's part in the reply, the panel is asked for with id 0.
      return PluginMM::active_tollgate->ShowActiveTollgateResultPanel(ladder ? *ladder->active_id : 0);
    }
    default: return;
  }
}

void TollgateControl::ShowMapTollgateFinish(const Ref<PackTollgate::M2C_TOLLGATE_FINISH>& finish) {
  if (finish->is_win) {
    BaseMM::sound->PlayBackground("music_2001");
    // A win with an evaluation gets the full result panel, one without it the reward panel.
    if (finish->evaluate) {
      ShowNew<TollgatePassOKPanel>();
    } else {
      TollgatePassRewardPanel::ShowPanel(false, 0);
    }
  } else if (finish->is_show_color_restrain.value_or(false)) {
    const auto lineup =
        PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_TOLLGATE);
    // This branch is tested before is_leave, so the offer to fight again appears even when both
    // flags are set. An absent flag counts as false in both tests, and a loss by leaving alone
    // shows no panel.
    FightTalktipsPanel::ShowRefight(finish->tollgate_id, lineup->id, 0);
  } else if (!finish->is_leave.value_or(false)) {
    ShowDefeat();
  }
}

void TollgateControl::ShowDefeat() {
  BaseMM::sound->PlayBackground("music_2006");
  FailTipsPanel::ShowFailPanel();
}

}  // namespace dravik
