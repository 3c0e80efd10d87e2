// The campaign's progress, its stage battles and their ends, the chests and the sweeps. A stage's set-up is the
// sample battle with the line-up's heroes as the account holds them; its scores and the heroes' growth are stand-ins.

#include "sandbox/server/campaign/campaign.h"

#include <random>

#include "battle/board/position.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "core/scene/scene_messages.h"
#include "data/defs/battle_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_messages.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/character.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/handlers/campaign/lesson_boards.h"
#include "sandbox/server/heroes/hero_growth.h"
#include "sandbox/server/heroes/runes.h"
#include "sandbox/server/tasks.h"
#include "sandbox/server/town/town.h"
#include "sandbox/server/unlock.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_CAMPAIGN_RECORDS);

namespace dravik::sandbox {

using namespace PackTollgate;
using PackChItemPackage::ItemPackageAdd;

namespace {

constexpr int32_t kMainLine = 1;
constexpr int32_t kNormal = 1;
constexpr int32_t kHard = 2;
constexpr int32_t kExpPerBattle = 40;
/// The `fail_code` of a battle that the player left.
constexpr int32_t kLeft = 4;
constexpr int32_t kReviveItem = 21011811;
constexpr int32_t kSweepTicket = 21011704;
constexpr int kPositions = 5;
/// The fighter whose skill the opening's first lesson casts.
constexpr int32_t kFirstLessonsHero = 3;
/// The prologue's chapters.
const Array<int32_t> kPrologue{10100, 10101};
/// The sandbox's error of an entry without the stage's energy, whose text is in the client's error table.
/// The sandbox's error of a payment without the diamonds for it.

using Stage = Ref<entity::TollgateBase>;

Stage StageOf(int32_t id) {
  return SampleRows<entity::TollgateBase>("TollgateBase").Find([&](const Stage& stage) { return stage->id == id; });
}

/// The normal stage to play next; null once the line is passed.
Stage CurrentStage(const Campaign& campaign) {
  const auto& stages = SampleRows<entity::TollgateBase>("TollgateBase");
  if (campaign.pass_tollgate_id == 0) return stages.empty() ? nullptr : stages[0];
  return stages.Find([&](const Stage& stage) {
    return stage->pre_tollgate_id == campaign.pass_tollgate_id && stage->difficulty == kNormal;
  });
}

void AddOnce(Array<int32_t>& list, int32_t id) {
  if (!list.Contains(id)) list.push_back(id);
}

/// The heroes of the line-up's positions, in order; null for an empty one.
Array<Ref<PackHero::HeroDetail>> HeroesOf(const Account& account, int32_t zhenrong_id) {
  Array<Ref<PackHero::HeroDetail>> heroes;
  const auto lineup = FindLineup(account, zhenrong_id);
  if (!lineup) return heroes;
  for (const auto& position : lineup->hero_info) heroes.push_back(FindHero(account, position->ch_hero_id));
  return heroes;
}

/// The entry into the stage's scene, then its set-up.
void SendStageBattle(Session& session, const Campaign& campaign) {
  const Stage stage = StageOf(campaign.tollgate_id);
  const auto entry = Make<PackScene::M2C_SCENE_ENTRY>([&](auto& r) {
    r.scene_id = stage->scene_id;
    r.scene_ins_id = 1;
    r.server_time = ServerTimeMs();
    r.tollgate_id = stage->id;
  });
  session.Send(entry);
  session.Send(Make<M2C_TOLLGATE_FIGHT_INFO>([&](auto& r) {
    r.fight_info = campaign.set_up;
    r.tollgate_id = stage->id;
    r.achieve_id = std::max(stage->achieve_id, 0);
  }));
}

/// Gives the line-up's heroes their experience, as a level-up does; one entry a position, an empty one unchanged.
Array<Ref<upgrade_info>> GrowHeroes(Session& session, int32_t zhenrong_id) {
  Array<Ref<upgrade_info>> upgrades;
  const auto changed = New<PackHero::M2C_HERO_ATTR_UPGRADE>();
  Array<Ref<PackHero::HeroDetail>> heroes = HeroesOf(AccountOf(session), zhenrong_id);
  heroes.resize(kPositions);
  for (const auto& hero : heroes) {
    const auto& upgrade = upgrades.emplace_back(New<upgrade_info>());
    const int32_t level = hero ? hero->level.value_or(1) : 0;
    const int32_t exp = hero ? hero->exp_own.value_or(0) : 0;
    upgrade->old_level = level;
    upgrade->old_exp = exp;
    upgrade->new_level = level;
    upgrade->new_exp = exp;
    if (!hero) continue;
    GainExperience(*hero, kExpPerBattle);
    upgrade->new_level = hero->level.value_or(1);
    upgrade->new_exp = hero->exp_own.value_or(0);
    changed->data.Ensure().push_back(hero);
  }
  // The heroes as they now stand, before the progress and the result that show them.
  if (changed->data && !changed->data->empty()) {
    changed->op_type = 0;
    session.Send(changed);
  }
  return upgrades;
}

/// Scores drawn from the battle's seed, so that one battle always scores alike.
Ref<PackFight::FightEvaluate> Scores(const Campaign& campaign) {
  std::minstd_rand random(static_cast<uint32_t>(campaign.set_up->skill_random) | 1U);
  const auto evaluate = Make<PackFight::FightEvaluate>([&](auto& r) { r.max_combo = 3 + random() % 6; });
  auto& scores = evaluate->heros_score.Ensure();
  for (const auto& fighter : campaign.set_up->objs) {
    if (!campaign.set_up->heros->Contains(fighter->id)) continue;
    scores.push_back(Make<PackFight::HeroEvaluate>([&](auto& score) {
      score.hero_id = fighter->base_id;
      score.skill_score = 100 + random() % 400;
      score.zhu_score = 100 + random() % 400;
    }));
  }
  return evaluate;
}

/// Moves the progress for a won stage, and says whether it was its first win.
bool RecordWin(Campaign& campaign, const entity::TollgateBase& stage) {
  bool first = false;
  if (stage.difficulty == kHard) {
    first = !campaign.passed_hard_tollgates->Contains(stage.id);
    AddOnce(*campaign.passed_hard_tollgates, stage.id);
  } else if (const Stage current = CurrentStage(campaign); current && current->id == stage.id) {
    first = true;
    campaign.pass_tollgate_id = stage.id;
  }
  if (campaign.revived) AddOnce(*campaign.revive_tollgates, stage.id);
  return first;
}

/// The prologue's stages field the waves that their tables list, which their lessons were written for; the later
/// stages fight the sample's three.
StageWaves WavesOf(const entity::TollgateBase& stage) {
  StageWaves waves;
  if (!kPrologue.Contains(stage.chapter_id)) return waves;
  const auto monsters = SampleRows<entity::TollgateWaveMonster>("TollgateWaveMonster");
  for (const auto& wave : SampleRows<entity::TollgateWaveBase>("TollgateWaveBase")) {
    if (wave->tollgate_id != stage.id) continue;
    Array<WaveEnemy>& enemies = waves.emplace_back();
    for (const auto& monster : monsters) {
      if (monster->wave_id == wave->id) enemies.push_back({.column = monster->column, .monster = monster->monster_id});
    }
  }
  return waves;
}

/// Every place of the line-up holds one of the account's heroes, and it has the five places of a team or the three of
/// the first lessons' team.
bool IsWhole(const Account& account, const PackZhenRong::ZhenRongDetail& lineup) {
  constexpr int kPlaces = 5;
  constexpr int kFirstLessonsPlaces = 3;
  const int places = lineup.hero_info.size();
  if (places != kPlaces && places != kFirstLessonsPlaces) return false;
  for (const auto& place : lineup.hero_info) {
    if (!FindHero(account, place->ch_hero_id)) return false;
  }
  return true;
}

/// The line-up's heroes, as the account holds them, against the sample's enemies; the campaign keeps the set-up, and
/// sends it again with its progress.
void StartStageBattle(Session& session, const entity::TollgateBase& stage, int32_t zhenrong_id) {
  const Account& account = AccountOf(session);
  const auto lineup = FindLineup(account, zhenrong_id);
  StartModeFight(session, {.scene = stage.scene_id,
                           .mode = "Stage",
                           .line_up = HeroesOf(account, lineup),
                           .items = ItemsOf(account, lineup),
                           .seed = TakeFightSeed(),
                           .waves = WavesOf(stage),
                           .revives = true,
                           .send = [scene = stage.scene_id](Session& player, const FightSetUp& set_up) {
    Campaign& campaign = SubjectOf<Campaign>(player);
    LayOutLessonBoard(*set_up, scene, campaign.pass_tollgate_id);
    campaign.set_up = set_up;
    SendStageBattle(player, campaign);
  }});
}

/// The opening's first lesson has the middle hero (fighter 3) cast its skill, which the battle's engine allows only
/// once its mana is full, so that hero starts with a full gem.
void FillTheFirstLessonsGem(PackFight::M2C_FIGHT_INFO& set_up) {
  for (const Ref<PackFight::FightObject>& fighter : set_up.objs ? *set_up.objs : Array<Ref<PackFight::FightObject>>{}) {
    if (fighter->id == kFirstLessonsHero && fighter->obj_type == FightDefs::OBJ_TYPE_MY_HERO) {
      fighter->mp = fighter->effect->max_mp;
    }
  }
}

}  // namespace

void GiveStageItems(AccountChange& change, const ValueList& entries, M2C_TOLLGATE_FINISH& finish) {
  for (const auto& [item, count] : ItemCounts(entries)) {
    change.AddItem(item, count);
    finish.reward_equips_ex.Ensure().push_back(Make<ItemPackageAdd>([&](auto& added) {
      added.equip_id = item;
      added.equip_num = static_cast<int32_t>(count);
    }));
    auto& counts = finish.reward_equips.Ensure();
    counts.Set(item, (counts.Find(item) ? *counts.Find(item) : 0) + static_cast<int32_t>(count));
  }
}

void Campaign::Seed(Session& session, Campaign& campaign) {
  // The sample player is past the tutorial's stages, a newcomer before the first.
  const Value& passed = AccountSeed(session)->Get("pass_tollgate_id");
  campaign.pass_tollgate_id = passed.IsNone() ? 0 : passed.To<int32_t>();
  campaign.passed_hard_tollgates = Repeated<int32_t>::Make();
  campaign.revive_tollgates = Repeated<int32_t>::Make();
  campaign.achieves = Repeated<int32_t>::Make();
  EndStageBattle(campaign);
  campaign.zhenrong_id = 0;
  campaign.rewarded_ids = Repeated<int32_t>::Make();
  campaign.rewarded_id = 0;
  campaign.cd_expire = 0;
}

void EndStageBattle(Campaign& campaign) {
  campaign.tollgate_id = 0;
  campaign.set_up = nullptr;
  campaign.revived = false;
}

void SendCampaignProgress(Session& session) {
  const Campaign& campaign = SubjectOf<Campaign>(session);
  session.Send(Make<M2C_TOLLGATE_INFO>([&](auto& r) {
    r.pass_tollgate_id = campaign.pass_tollgate_id;
    r.passed_hard_tollgates = campaign.passed_hard_tollgates;
    r.revive_tollgates = campaign.revive_tollgates;
    r.achieves = campaign.achieves;
  }));
  if (!campaign.set_up) return;
  // The stage that the player goes back into is the battle under way again, whose finish the stage takes, even when
  // another mode's battle began since; it may be revived as it could before.
  BeginFight(session, "Stage", StageOf(campaign.tollgate_id)->scene_id, campaign.set_up);
  SubjectOf<Fight>(session).revives = true;
  SendStageBattle(session, campaign);
}

bool FinishStage(Session& session, const PackFight::C2M_FIGHT_FINISH& request) {
  Campaign& campaign = SubjectOf<Campaign>(session);
  if (!campaign.set_up) return false;
  // A first loss leaves the revive offer open, and the battle under way.
  if (!request.is_win && !request.is_quit.value_or(true)) {
    KeepModeFightOn(session);
    return true;
  }

  const Stage stage = StageOf(campaign.tollgate_id);
  const auto finish = Make<M2C_TOLLGATE_FINISH>([&](auto& r) {
    r.is_win = request.is_win;
    r.tollgate_id = stage->id;
  });
  AccountChange change(session, AccountOf(session));
  if (request.is_win) {
    const bool first = RecordWin(campaign, *stage);
    finish->is_first = first;
    // The furthest stage of the main line passed, by which the client opens the features that wait for a stage.
    const int32_t furthest = AccountOf(session).character->max_tollgate_id.value_or(0);
    if (first && stage->parent_sort_id == kMainLine && stage->id > furthest) {
      change.AddMoney("max_tollgate_id", stage->id - furthest);
    }
    finish->achieve_id = 0;
    if (stage->achieve_id > 0 && !campaign.achieves->Contains(stage->id)) {
      campaign.achieves->push_back(stage->id);
      finish->achieve_id = stage->achieve_id;
    }
    finish->evaluate = Scores(campaign);
    if (first) GiveStageItems(change, stage->first_reward_equips_list, *finish);
    GiveStageItems(change, stage->reward_equips_list, *finish);
    finish->reward_equips_ex.Ensure();
  } else {
    finish->fail_code = request.fail_code;
    finish->is_leave = request.fail_code.value_or(0) == kLeft;
  }
  change.Send();
  if (request.is_win) {
    finish->heros_upgrade = GrowHeroes(session, campaign.zhenrong_id);
    if (finish->is_first.value_or(false)) {
      UnlockLots(session, stage->id);
      TellFeaturesOpened(session, stage->id);
    }
    // The chapter's rune comes with the result, which the map waits for.
    GiveStageRune(session, stage->id);
    CountTitleTasks(session, {.task_type = TaskDefs::TASK_TYPE_FIN_TOLLGATE_L, .param1 = stage->id});
    CountDailyTasks(session, TaskDefs::TASK_TYPE_CNT_TOLLGATE_WIN);
    CountSeasonCards(session, TaskDefs::TASK_TYPE_CNT_TOLLGATE_WIN);
  }
  // The activities read the battle's set-up, and push what the result relies on before it.
  FinishActivityStage(session, *stage, request.is_win, *finish);
  EndStageBattle(campaign);
  SendCampaignProgress(session);
  session.Send(finish);
  return true;
}

/// A battle takes the stage's energy as it is entered, as a sweep does; without enough, the entry is refused.
HANDLE(C2M_TOLLGATE_ENTRY_NEW) {
  const Stage stage = StageOf(request->tollgate_id);
  if (!stage) return Refuse(session, Format("the entry of stage {0}, which has no row", request->tollgate_id));
  const Account& account = AccountOf(session);
  // The adventure's line-up is its mode's own once the player has saved one, else the first team.
  const bool unsaved =
      request->zhenrong_id == ZhenRongDefs::ZHENRONG_ID_ADVENTURE && !FindLineup(account, request->zhenrong_id);
  const int32_t zhenrong_id = unsaved ? 1 : int32_t{request->zhenrong_id};
  // A battle fields five heroes, or the first lessons' three: a duel's entry sends the team on its strip as it stands,
  // such as one with places still empty, whose battle the client could not show.
  if (const auto lineup = FindLineup(account, zhenrong_id); lineup && !IsWhole(account, *lineup)) {
    return Refuse(session, ErrorRow::TeamNotWhole,
                  Format("stage {0} with line-up {1}, which has an empty place", stage->id, zhenrong_id));
  }
  AccountChange change(session, AccountOf(session));
  if (!Pay(change, {.energy = stage->vit}))
    return Refuse(session, ErrorRow::TooLittleEnergy, Format("stage {0} without its energy", stage->id));
  change.Send();
  Campaign& campaign = SubjectOf<Campaign>(session);
  campaign.tollgate_id = stage->id;
  campaign.zhenrong_id = zhenrong_id;
  campaign.revived = false;
  StartStageBattle(session, *stage, zhenrong_id);
}

FIGHT_FINISH(Stage) { FinishStage(session, *request); }

void StartFirstStage(Session& session) {
  Campaign& campaign = SubjectOf<Campaign>(session);
  const Stage stage = CurrentStage(campaign);
  if (campaign.pass_tollgate_id != 0 || campaign.set_up || !stage) return;
  campaign.tollgate_id = stage->id;
  campaign.zhenrong_id = 1;
  campaign.revived = false;
  // Kept, not sent: the progress that the login sends next carries the battle, as for a battle under way.
  const Account& account = AccountOf(session);
  const auto lineup = FindLineup(account, campaign.zhenrong_id);
  StartModeFight(session, {.scene = stage->scene_id,
                           .mode = "Stage",
                           .line_up = HeroesOf(account, lineup),
                           .items = ItemsOf(account, lineup),
                           .seed = TakeFightSeed(),
                           .waves = WavesOf(*stage),
                           .revives = true,
                           .send = [scene = stage->scene_id](Session& player, const FightSetUp& set_up) {
    FillTheFirstLessonsGem(*set_up);
    LayOutLessonBoard(*set_up, scene, 0);
    SubjectOf<Campaign>(player).set_up = set_up;
  }});
}

/// A revive is paid by an advert watched, else by a revive item, else by its price in diamonds; without either it is
/// refused, and the battle stays lost.
HANDLE(C2M_TOLLGATE_REVIVE) {
  Campaign& campaign = SubjectOf<Campaign>(session);
  AccountChange change(session, AccountOf(session));
  if (request->is_ad.value_or(0) == 0 && !Pay(change, {.items = {{kReviveItem, 1}}}) &&
      !Pay(change, {.diamonds = kRevivePrice})) {
    return Refuse<M2C_TOLLGATE_REVIVE>(session, ErrorRow::TooFewDiamonds, "a revive without its item or its diamonds",
                                       [&](auto& r) {
      r.index = request->index;
      r.token = 0;
      r.skill_random = 0;
      r.supply_random = 0;
    });
  }
  change.Send();
  campaign.revived = true;
  const uint32_t seed = TakeFightSeed();
  std::minstd_rand random(seed | 1U);
  session.Send(Make<M2C_TOLLGATE_REVIVE>([&](auto& r) {
    r.index = request->index;
    r.token = static_cast<int32_t>(seed % 100000);
    r.skill_random = random();
    r.supply_random = random();
  }));
}

HANDLE(C2M_TOLLGATE_FETCH_REWARD) {
  Campaign& campaign = SubjectOf<Campaign>(session);
  const Stage stage = StageOf(request->tollgate_id);
  if (stage && ClaimEventAward(session, *stage)) return;
  if (const Stage current = CurrentStage(campaign); stage && current && current->id == stage->id) {
    // A chest that holds a task opens once the task is done, and claims it.
    if (!IsStageTaskDone(session, stage->task_id)) {
      return Refuse(session, Format("the chest of stage {0} before its task {1}", stage->id, stage->task_id));
    }
    ClaimStageTask(session, stage->task_id);
    campaign.pass_tollgate_id = stage->id;
    AccountChange change(session, AccountOf(session));
    change.AddItems(stage->reward_equips_list);
    change.Send();
    SendCampaignProgress(session);
    TellFeaturesOpened(session, stage->id);
  }
  session.Send(Echo<M2C_TOLLGATE_FETCH_REWARD>(request));
}

/// Each sweep costs a ticket and the stage's energy.
HANDLE(C2M_TOLLGATE_QUICK_FIN) {
  const Stage stage = StageOf(request->tollgate_id);
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  if (!stage || request->times < 1) {
    return Refuse(session, Format("{0} sweeps of stage {1}", request->times, request->tollgate_id));
  }
  if (!Pay(change, {.energy = int64_t{stage->vit} * request->times, .items = {{kSweepTicket, request->times}}})) {
    return Refuse(session,
                  Format("{0} sweeps of stage {1} without their energy or tickets", request->times, stage->id));
  }
  const auto reply = Make<M2C_TOLLGATE_QUICK_FIN>([&](auto& r) { r.tollgate_id = stage->id; });
  for (int32_t time = 0; time < request->times; ++time) {
    const auto& reward = reply->rewards.Ensure().emplace_back(Make<OneTimeReward>([](auto& r) { r.equips.Ensure(); }));
    // Each sweep gives what a won battle of the stage gives, every item at its count.
    for (const auto& [item, count] : ItemCounts(stage->reward_equips_list)) {
      reward->equips->push_back(Make<PackReward::RewardEquipItem>([&](auto& r) {
        r.equip_id = static_cast<uint32_t>(item);
        r.num = static_cast<uint32_t>(count);
      }));
      change.AddItem(item, count);
    }
  }
  change.Send();
  session.Send(reply);
}

}  // namespace dravik::sandbox
