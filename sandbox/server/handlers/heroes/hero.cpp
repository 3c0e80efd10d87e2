// The roster and its growth. A growth costs what the client's own checks show (the fruit of the college's course, the
// level's silver, the breakthrough's and the star's items), read from the sample tables; a request that the account
// cannot pay is logged and gets no reply.

#include "data/entity/hero.h"

#include "data/defs/city_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/city.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/character.h"
#include "net/records/character_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/hero_growth.h"
#include "sandbox/server/heroes/roster.h"
#include "sandbox/server/tasks.h"
#include "sandbox/server/town/town.h"
#include "util/convert/convert_utils.h"

namespace dravik::sandbox {

using namespace PackHero;

namespace {

/// The text that refuses to split a hero who stands in a line-up.
constexpr const char* kInLineupText = "3005";
// The item that `C2M_HERO_UP_STAR` takes; how many of it comes from the hero's quality row.
constexpr int32_t kStarFruit = 21010114;
/// The fragments that each star step costs, and so the merge of the first ones.
constexpr std::array<int32_t, 10> kStarPieces{5, 5, 10, 20, 40, 80, 80, 80, 80, 80};

template <class Row, class Test>
Ref<Row> Find(const char* name, Test test) {
  return FindSampleRow<Row>(name, test);
}

template <class Row>
const Array<Ref<Row>>& Table(const char* name) {
  return SampleRows<Row>(name);
}

// Null when the table has no such hero, which callers must check. The hero's `hero_id` must be
// set.
Ref<entity::HeroBase> BaseOf(const HeroDetail& hero) {
  return Find<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == *hero.hero_id; });
}

// A hero without a base row is looked up as quality 0, so the result is null unless the table has
// a row for that.
Ref<entity::HeroQualityBase> QualityOf(const HeroDetail& hero) {
  const Ref<entity::HeroBase> base = BaseOf(hero);
  const int32_t quality = base ? base->quality : 0;
  return Find<entity::HeroQualityBase>("HeroQualityBase", [&](const auto& row) { return row->quality == quality; });
}

// Compares `ch_hero_id`, the owned hero, and not the `hero_id` of the tables. It serves both the
// client's question before a split and the split itself.
bool InLineup(const Account& account, int32_t ch_hero_id) {
  for (const auto& lineup : account.lineups) {
    for (const auto& position : lineup->hero_info) {
      if (position->ch_hero_id == ch_hero_id) return true;
    }
  }
  return false;
}

// The `op_type` tells the client what happened: 1 a merge, 2 a star, 3 a breakthrough, 4 a level
// gained, 5 experience without a level, 6 a skill-up, 7 a skill reset, 9 a star-sign point and 10
// their reset. `SendJoined` sends the same message with 0.
void SendUpdate(Session& session, const Ref<HeroDetail>& hero, int32_t op_type) {
  session.Send(Make<M2C_HERO_ATTR_UPGRADE>([&](auto& r) {
    r.data = Array<Ref<HeroDetail>>{hero};
    r.op_type = op_type;
  }));
}

// Each entry is itself a list, item first and count second. The counts are widened to 64 bits, as
// the prices take them.
Array<std::pair<int32_t, int64_t>> PairsOf(const ValueList& items) {
  Array<std::pair<int32_t, int64_t>> pairs;
  for (const Value& pair : items) pairs.push_back({pair[0].To<int32_t>(), pair[1].To<int64_t>()});
  return pairs;
}

/// The bag's and the money's change first, then the hero's update that relies on them.
void Grown(Session& session, AccountChange& change, const Ref<HeroDetail>& hero, int32_t op_type) {
  change.Send();
  SendUpdate(session, hero, op_type);
}

/// The fruit of a level-up, 1 to 3; 0 for another item.
int32_t FruitTypeOf(int32_t equip_id) {
  switch (equip_id) {
    case 21010115: return 1;
    case 21010346: return 2;
    case 21010347: return 3;
    default: return 0;
  }
}

/// The power that the client gives a hero it makes up, from the attributes and the level's fight level, in single
/// precision as the client computes it.
float FormulaPower(const HeroDetail& hero) {
  // The level row is looked up by the hero's present level, so a call before and a call after a
  // level-up differ even with equal attributes.
  const Ref<entity::HeroUpLevelBase> level_row = LevelRowOf(hero);
  const auto fight_level = static_cast<float>(level_row ? level_row->fight_level : 0);
  const auto value = [](const auto& attr) { return static_cast<float>(attr.value_or(0)); };
  const float max_hp = hero.attrs ? value(hero.attrs->max_hp) : 0;
  const float attack = hero.attrs ? value(hero.attrs->attack) : 0;
  const float defence = hero.attrs ? value(hero.attrs->defence) : 0;
  // Defence shrinks the divisor and so raises the power. With 800 health, 100 attack, 640 defence
  // and a fight level of 5, the term is 640 / (40 * 16 + 640) = 0.5, and the power is the root of
  // 80000 / 0.5, which is 400. Without attributes it is 0.
  return std::sqrt(max_hp * attack / (1.0F - defence / ((fight_level + 35.0F) * 16.0F + defence)));
}

/// The attributes that the levels gained add, at the step's gain for each level, which the card's preview shows. A
/// stand-in for the server's power: it moves by as much as the client's formula does between the hero before and
/// after, so that the sample's powers stay as they are.
void AddLevelGain(HeroDetail& hero, const entity::HeroTuPoBase& step, int32_t levels, float power_before) {
  // With no level gained, attributes and power stay untouched. Otherwise the caller must have
  // raised `hero.level` already and taken `power_before` before that, since the formula reads the
  // level.
  if (levels <= 0) return;
  const auto gain = New<PackChEquip::Effects>();
  ConvertUtils::SetProperty(gain, step.upgrade_attr, levels);
  const Ref<PackChEquip::Effects> attrs = hero.attrs ? hero.attrs : New<PackChEquip::Effects>();
  attrs->max_hp = attrs->max_hp.value_or(0) + gain->max_hp.value_or(0);
  attrs->attack = attrs->attack.value_or(0) + gain->attack.value_or(0);
  attrs->defence = attrs->defence.value_or(0) + gain->defence.value_or(0);
  // Matters for a hero who had no attributes: the set made above is attached here, before
  // `FormulaPower` reads it.
  hero.attrs = attrs;
  // Adds the difference alone. A stored power of 5000 becomes 5020 when the formula goes from 400
  // to 420, even though the two scales disagree.
  hero.fight_capacity = hero.fight_capacity.value_or(0) + RoundToInt(FormulaPower(hero) - power_before);
}

/// Feeds the fruit: each use gives the experience of the account's college level, and the level rises while the
/// experience covers it, never past the breakthrough's level. `one_level` takes the uses that finish the level.
void LevelUp(Session& session, int32_t ch_hero_id, int32_t fruit_item, int32_t use_gold, bool one_level) {
  // Each lookup depends on the one before and passes a null on, so the one check of `step` below
  // also covers a missing hero and a missing level row.
  Account& account = AccountOf(session);
  const Ref<HeroDetail> hero = FindHero(account, ch_hero_id);
  const Ref<entity::HeroUpLevelBase> level_row = hero ? LevelRowOf(*hero) : nullptr;
  const Ref<entity::HeroTuPoBase> step = level_row ? StepOf(*hero, *level_row) : nullptr;
  const int32_t college_level = BuildingLevelOf(session, BuildingsDefs::BUILDINGS_BASE_ID_TRAINING);
  const Ref<entity::CollegeCourse> course = Find<entity::CollegeCourse>(
      "CollegeCourse", [&](const auto& row) { return row->college_level == college_level; });
  const int fruit = FruitTypeOf(fruit_item);
  const int64_t per_use = course ? course->getExp(fruit) : 0;
  const int32_t level = hero ? hero->level.value_or(0) : 0;
  // At the step's `tupo_level` no more fruit is taken; the hero has to break through first. A
  // college level without a course gives 0 experience per use and ends here as well.
  if (!step || per_use <= 0 || level >= step->tupo_level) {
    return Refuse(session, Format("the level-up of hero {0} with {1}", ch_hero_id, fruit_item));
  }
  const int64_t missing = level_row->need_exp - hero->exp_own.value_or(0);
  // Rounds up: with 250 experience missing and 100 per use, (250 + 99) / 100 gives 3 uses. The
  // floor of 1 covers a hero who already has the experience but not the level.
  const int64_t uses = one_level ? std::max<int64_t>(1, (missing + per_use - 1) / per_use) : 1;
  AccountChange change(session, account);
  // Silver and fruit are both charged by the use, not by the level gained, so three uses cost
  // three times the level row's silver.
  const Price price{.silver = uses * level_row->need_silver,
                    .items = {{fruit_item, uses * course->getCostItemNum(fruit)}},
                    .cover = use_gold};
  if (!Pay(change, price)) return Refuse(session, "a level-up, which the account cannot pay for");
  // Runs after the payment, since it changes the hero in place. What the last use gives beyond the
  // level is kept: 300 experience against 250 missing leaves 50.
  const int32_t levels = GainExperience(*hero, uses * per_use);
  Grown(session, change, hero, levels > 0 ? 4 : 5);
  // The level-up takes the college's course: a training there.
  CountTitleTasks(session, {.task_type = TaskDefs::TASK_TYPE_CNT_XUEYUAN_STUDY,
                            .param1 = BuildingsDefs::BUILDINGS_BASE_ID_TRAINING});
}

constexpr int32_t kSkillResetItem = 21011738;
constexpr int32_t kStarSignResetItem = 21011739;
// A star-sign reset returns its silver and iron as these two items in the bag, not as money.
constexpr int32_t kSilverItem = 21011505;
constexpr int32_t kIronItem = 21011506;
constexpr int32_t kSeed = 21010344;

// Points belong to a star-sign kind and a quality, not to a hero, so heroes who share both share
// the same rows. Null when the hero has no base row or the chart has no such point.
Ref<entity::HeroStarSignBase> PointOf(const HeroDetail& hero, int32_t point_id) {
  const Ref<entity::HeroBase> base = BaseOf(hero);
  if (!base) return nullptr;
  return Find<entity::HeroStarSignBase>("HeroStarSignBase", [&](const auto& row) {
    return row->star_sign_sort == base->star_sign_sort && row->quality == base->quality && row->point_id == point_id;
  });
}

/// What a split gives back, a stand-in: the skill points spent, a seed for each ten levels, a hundred silver a level.
struct SplitReturn {
  Array<Ref<PackChEquip::gift_equip>> equips;
  int32_t silver = 0;
};

// The preview and the split itself both call this, so what was shown is what is given. A hero at
// level 37 with skills at 3, 1 and 2 returns 2 + 0 + 1 = 3 skill points, 3 seeds and 3700 silver.
SplitReturn SplitReturnOf(const HeroDetail& hero) {
  SplitReturn back;
  const auto add = [&back](int32_t item, int32_t count) {
    // Leaves out empty returns: below level 10 there is no seed, and a hero with untrained skills
    // brings no skill points.
    if (item <= 0 || count <= 0) return;
    back.equips.push_back(Make<PackChEquip::gift_equip>([&](auto& e) {
      e.equip_id = item;
      e.equip_num = count;
    }));
  };
  const Ref<entity::HeroBase> base = BaseOf(hero);
  int32_t points = 0;
  for (const int32_t level : hero.skill_levels) points += std::max(0, level - 1);
  if (base) add(base->skill_up_eid, points);
  const int32_t level = hero.level.value_or(0);
  add(kSeed, level / 10);
  back.silver = 100 * level;
  return back;
}

}  // namespace

// Announces heroes already placed in the account, then the heads and the book entries they bring.
// The lists for those two hold `hero_id`, not `ch_hero_id`.
void SendJoined(Session& session, const Array<Ref<HeroDetail>>& joined) {
  if (joined.empty()) return;
  session.Send(Make<M2C_HERO_ATTR_UPGRADE>([&](auto& r) {
    r.data = joined;
    r.op_type = 0;
  }));
  Array<int32_t> hero_ids;
  for (const auto& hero : joined) hero_ids.push_back(*hero->hero_id);
  SendHeadsOf(session, hero_ids);
  CollectIntoBook(session, hero_ids);
}

void SendHeadsOf(Session& session, const Array<int32_t>& hero_ids) {
  const Array<int32_t> heads = WinHeadsOf(session, hero_ids);
  // No message goes out when the heroes win no head.
  if (!heads.empty()) {
    session.Send(Make<PackCharacter::M2C_CHARACTER_SHOW_HEAD_ID>([&](auto& r) { r.head_id_list = heads; }));
  }
}

// Reads the hero's level at the time of the call, so a row fetched before a level-up must be
// fetched again after it.
Ref<entity::HeroUpLevelBase> LevelRowOf(const HeroDetail& hero) {
  const Ref<entity::HeroBase> base = BaseOf(hero);
  const int32_t quality = base ? base->quality : 0;
  return Find<entity::HeroUpLevelBase>("HeroUpLevelBase", [&](const auto& row) {
    return row->level == hero.level.value_or(0) && row->quality == quality;
  });
}

// The level row names the step and the hero picks the row, so two heroes of one quality and level
// can have different caps and gains.
Ref<entity::HeroTuPoBase> StepOf(const HeroDetail& hero, const entity::HeroUpLevelBase& level_row) {
  return Find<entity::HeroTuPoBase>("HeroTuPoBase", [&](const auto& row) {
    return row->hero_id == *hero.hero_id && row->tupo_id == level_row.tupo_id;
  });
}

// Changes the hero in place and returns the levels gained; sending the update is left to the
// caller. With 30 experience owned, 240 gained and needs of 100 and then 150, the hero rises two
// levels and keeps 20.
int32_t GainExperience(HeroDetail& hero, int64_t experience) {
  const Ref<entity::HeroUpLevelBase> level_row = LevelRowOf(hero);
  const Ref<entity::HeroTuPoBase> step = level_row ? StepOf(hero, *level_row) : nullptr;
  int64_t exp = hero.exp_own.value_or(0) + experience;
  const int32_t before = hero.level.value_or(0);
  int32_t level = before;
  // Must be taken before the loop, which raises the hero's level.
  const float power_before = FormulaPower(hero);
  // The step stays the one found at the start, because the loop stops at its cap. A row that needs
  // 0 experience also ends it, as it would otherwise raise the level for nothing.
  for (Ref<entity::HeroUpLevelBase> row = level_row;
       row && step && level < step->tupo_level && row->need_exp > 0 && exp >= row->need_exp;) {
    exp -= row->need_exp;
    ++level;
    // Written in every round because `LevelRowOf` finds the next row by the hero's own level.
    hero.level = level;
    row = LevelRowOf(hero);
  }
  hero.level = level;
  // At the cap the surplus stays here, and can exceed what the level needs.
  hero.exp_own = static_cast<int32_t>(exp);
  if (step) AddLevelGain(hero, *step, level - before, power_before);
  return level - before;
}

LOGIN_STEP(Heroes) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_HERO_LIST>([&](auto& r) {
    r.data = account.heroes;
    r.decompose_set = account.decompose_set;
  }));
}

// The same roster as at login, for a client that asks for it again.
HANDLE(C2M_HERO_LIST) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_HERO_LIST>([&](auto& r) {
    r.data = account.heroes;
    r.decompose_set = account.decompose_set;
  }));
}

HANDLE(C2M_HERO_MERGE) {
  Account& account = AccountOf(session);
  const Ref<HeroDetail> hero = FindHero(account, request->ch_hero_id.value_or(0));
  const Ref<entity::HeroQualityBase> quality = hero ? QualityOf(*hero) : nullptr;
  int32_t need = 0;
  if (quality) {
    // Adds up the steps to the first star level: a quality that starts at 3 stars needs 5 + 5 + 10
    // = 20 fragments. The bound keeps the index inside `kStarPieces`.
    for (int i = 0; i < std::min<int>(quality->merge_init_star_level, kStarPieces.size()); ++i) need += kStarPieces[i];
  }
  // A hero with any star counts as merged already, so fragments cannot merge the same hero twice.
  if (!quality || hero->star_level.value_or(0) > 0 || hero->piece_own.value_or(0) < need) {
    return Refuse(session, Format("the merge of hero {0}", request->hero_id));
  }
  hero->piece_own = hero->piece_own.value_or(0) - need;
  hero->star_level = quality->merge_init_star_level;
  // A hero known only by fragments may have no level; the level tables and the growth above need a
  // real one.
  hero->level = std::max(1, hero->level.value_or(0));
  // The fragments are kept on the hero and not in the bag, so no item is taken through this
  // change; `Grown` needs it all the same.
  AccountChange change(session, account);
  Grown(session, change, hero, 1);
  CollectIntoBook(session, {*hero->hero_id});
}

HANDLE(C2M_HERO_UP_STAR) {
  Account& account = AccountOf(session);
  Ref<HeroDetail> hero;
  for (const auto& owned : account.heroes) {
    // The request names the table's hero, not the owned one. Heroes still in fragments are passed
    // over, and if several match, the last one is taken.
    if (owned->hero_id == request->hero_id && owned->star_level.value_or(0) > 0) hero = owned;
  }
  const Ref<entity::HeroQualityBase> quality = hero ? QualityOf(*hero) : nullptr;
  const int32_t star = hero ? hero->star_level.value_or(0) : 0;
  // Two limits apply: the quality's highest star and the length of its price list. The price is
  // indexed by the present star, so going from 3 to 4 stars reads entry 3, the fourth.
  if (!quality || star >= quality->max_star || star >= quality->need_item_num.size()) {
    return Refuse(session, Format("a further star of hero {0}", request->hero_id));
  }
  AccountChange change(session, account);
  if (!Pay(change, {.items = {{kStarFruit, quality->need_item_num[star].To<int64_t>()}}})) {
    return Refuse(session, "a star, which the account cannot pay for");
  }
  hero->star_level = star + 1;
  Grown(session, change, hero, 2);
}

// One use of the fruit, whether or not it completes a level.
HANDLE(C2M_HERO_UP_LEVEL) {
  LevelUp(session, request->ch_hero_id.value_or(0), request->use_equip_id.value_or(0), request->use_gold, false);
}

// As many uses as finish the present level, paid for together or not at all.
HANDLE(C2M_HERO_UP_SINGLE_LEVEL) {
  LevelUp(session, request->ch_hero_id.value_or(0), request->use_equip_id.value_or(0), request->use_gold, true);
}

/// The step's materials and silver, for its rewards, its gain and the first level of the next step.
HANDLE(C2M_HERO_TUPO) {
  Account& account = AccountOf(session);
  const Ref<HeroDetail> hero = FindHero(account, request->ch_hero_id.value_or(0));
  const Ref<entity::HeroUpLevelBase> level_row = hero ? LevelRowOf(*hero) : nullptr;
  const Ref<entity::HeroTuPoBase> step = level_row ? StepOf(*hero, *level_row) : nullptr;
  // The last step of a quality leads to no other.
  if (!step || hero->level.value_or(0) < step->tupo_level || step->next_tupo_level < 1) {
    return Refuse(session, Format("a breakthrough of hero {0}, which waits at none", request->ch_hero_id.value_or(0)));
  }
  AccountChange change(session, account);
  // The cost and, below, the rewards go through one change, so the client gets them in a single
  // update.
  const Price price{.silver = step->need_silver, .items = PairsOf(step->need_equips), .cover = request->use_gold};
  if (!Pay(change, price)) return Refuse(session, "a breakthrough, which the account cannot pay for");
  change.AddItems(step->tupo_rewards);
  // Taken while the hero still has the old level; `AddLevelGain` compares against it once the
  // level is raised.
  const float power_before = FormulaPower(*hero);
  hero->last_tupo_level = hero->level.value_or(0);
  // Steps over the cap that `GainExperience` stops at, so that the level row can lead to the next
  // step.
  hero->level = hero->level.value_or(0) + 1;
  // Experience gathered beyond the cap is not carried into the new step.
  hero->exp_own = 0;
  // The step's gain taken once, which the breakthrough area showed.
  AddLevelGain(*hero, *step, 1, power_before);
  Grown(session, change, hero, 3);
}

HANDLE(C2M_HERO_SKILL_LEVEL_UP) {
  Account& account = AccountOf(session);
  const Ref<HeroDetail> hero = OwnHeroOrRefuse(session, request->ch_hero_id.value_or(0), "a skill-up");
  if (!hero) return;
  const Ref<entity::HeroBase> base = BaseOf(*hero);
  if (!base) return Refuse(session, Format("a skill-up of hero {0}, which no row describes", hero->hero_id));
  int64_t added = 0;
  // One item pays for one level, summed over the skills: additions of 1, 0 and 2 cost 3 items.
  for (const int32_t add : request->skill_levels_add) added += add;
  AccountChange change(session, account);
  if (!Pay(change, {.items = {{base->skill_up_eid, added}}}))
    return Refuse(session, "a skill-up, which the account cannot pay for");
  // The new levels are worked out on a copy, and the hero's list is replaced as a whole.
  Array<int32_t> levels = hero->skill_levels.Copy();
  for (int i = 0; i < request->skill_levels_add.size(); ++i) {
    // The request may name more skills than the hero has on record; the missing ones start at 0.
    if (i >= levels.size()) levels.push_back(0);
    levels[i] += request->skill_levels_add[i];
  }
  hero->skill_levels = std::move(levels);
  Grown(session, change, hero, 6);
}

/// The reset takes the reset item and gives back the skill points above level 1.
HANDLE(C2M_HERO_SKILL_LEVEL_RESET) {
  Account& account = AccountOf(session);
  const Ref<HeroDetail> hero = OwnHeroOrRefuse(session, request->ch_hero_id.value_or(0), "a skill reset");
  if (!hero) return;
  const Ref<entity::HeroBase> base = BaseOf(*hero);
  if (!base) return Refuse(session, Format("a skill reset of hero {0}, which no row describes", hero->hero_id));
  AccountChange change(session, account);
  if (!Pay(change, {.items = {{kSkillResetItem, 1}}})) return Refuse(session, "a skill reset without its item");
  Array<int32_t> levels = hero->skill_levels.Copy();
  int64_t points = 0;
  // Counts what was spent while setting the levels back: skills at 4, 1 and 3 return 3 + 0 + 2 = 5
  // points.
  for (int32_t& level : levels) {
    points += std::max(0, level - 1);
    level = 1;
  }
  hero->skill_levels = std::move(levels);
  if (points > 0 && base->skill_up_eid > 0) change.AddItem(base->skill_up_eid, points);
  Grown(session, change, hero, 7);
  // The reply follows the bag's change and the hero's update, so both have been sent by the time
  // the client sees the reset confirmed.
  session.Send(Echo<M2C_HERO_SKILL_LEVEL_RESET>(request));
}

HANDLE(C2M_ACTIVE_STAR_SIGN_POINT) {
  Account& account = AccountOf(session);
  const Ref<HeroDetail> hero = FindHero(account, request->ch_hero_id);
  const Ref<entity::HeroStarSignBase> point = hero ? PointOf(*hero, request->point_id) : nullptr;
  if (!point)
    return Refuse(session, Format("the star-sign point {1} of hero {0}, which has no such point", request->ch_hero_id,
                                  request->point_id));
  AccountChange change(session, account);
  const Price price{.silver = point->active_silver, .iron = point->active_iron, .items = PairsOf(point->active_item)};
  if (!Pay(change, price)) return Refuse(session, "a star-sign point, which the account cannot pay for");
  // State 2 marks an active point and state 1 one that has been opened by a neighbour. `Ensure`
  // makes the list for a hero who has no points yet.
  hero->star_sign_list.Ensure().Set(request->point_id, 2);
  for (const Value& next : point->next_point) {
    // Skips points already listed; otherwise an active neighbour would fall back from 2 to 1.
    if (!hero->star_sign_list->Contains(next.To<int32_t>())) hero->star_sign_list->Set(next.To<int32_t>(), 1);
  }
  Grown(session, change, hero, 9);
}

/// Paid with one reset item or with the points' diamonds; gives back what the reset window showed.
HANDLE(C2M_RESET_HERO_STAR_SIGN) {
  Account& account = AccountOf(session);
  const Ref<HeroDetail> hero = OwnHeroOrRefuse(session, request->ch_hero_id, "a star-sign reset");
  if (!hero) return;
  Array<Ref<entity::HeroStarSignBase>> active;
  for (const auto& [point_id, state] : hero->star_sign_list) {
    // Points that are merely open cost nothing to reset and return nothing.
    const Ref<entity::HeroStarSignBase> point = state == 2 ? PointOf(*hero, point_id) : nullptr;
    if (point) active.push_back(point);
  }
  const bool by_item = request->reset_type == 1;
  Price price;
  if (by_item) price.items = {{kStarSignResetItem, 1}};
  // Adds up the points' diamonds unless an item pays, in which case the price stays at that one
  // item.
  for (const auto& point : active) price.diamonds += by_item ? 0 : point->reset_gold;
  AccountChange change(session, account);
  if (!Pay(change, price)) return Refuse(session, "a star-sign reset, which the account cannot pay for");
  // Each point's share is rounded on its own, half to even, before the shares add up: the reset window sums them so.
  const auto share = [](double amount) { return static_cast<int64_t>(std::nearbyint(amount)); };
  // Gathers the shares by item, so an item used by several points is added to the bag once, with
  // its whole amount.
  std::map<int32_t, int64_t> returned;
  for (const auto& point : active) {
    for (const auto& [item, count] : PairsOf(point->active_item)) {
      // An item reset returns the materials in full, and a diamond reset 95 percent of them.
      returned[item] += by_item ? int64_t{count} : share(count * 0.95);
    }
    if (by_item) {
      // Only the item reset returns silver and iron, a fifth of each: 1000 silver spent gives 200
      // of the silver item.
      returned[kSilverItem] += share(point->active_silver * 0.2);
      returned[kIronItem] += share(point->active_iron * 0.2);
    }
  }
  for (const auto& [item, amount] : returned) change.AddItem(item, amount);
  // Drops the open points along with the active ones, so the chart starts from nothing.
  hero->star_sign_list = IntHash<int32_t>();
  Grown(session, change, hero, 10);
}

HANDLE(C2M_ADD_GROW_FRUIT_CAPACITY) {
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  // A stand-in for the capacity steps: each item, or each purchase, adds fifty places.
  const int64_t items = request->is_buy == 1 ? 1 : int64_t{*request->use_equip_num};
  if (request->is_buy != 1 && !Pay(change, {.items = {{21011737, items}}})) {
    return Refuse(session, "more fruit places without their items");
  }
  // Three items give 150 places; a purchase counts as one item and gives 50.
  change.AddMoney("fruit_capacity", 50 * items);
  change.Send();
  session.Send<M2C_ADD_GROW_FRUIT_CAPACITY>();
}

HANDLE(C2M_HERO_STAR_TUJIAN) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_HERO_STAR_TUJIAN>([&](auto& r) { r.star_num_list = account.star_awards; }));
}

/// A milestone that the roster's stars reach, once.
HANDLE(C2M_HERO_STAR_TUJIAN_AWARD) {
  Account& account = AccountOf(session);
  const Ref<entity::HeroStarBase> row = Find<entity::HeroStarBase>(
      "HeroStarBase", [&](const auto& star) { return star->need_star == request->star_num; });
  int32_t stars = 0;
  for (const auto& hero : account.heroes) stars += hero->star_level.value_or(0);
  // The threshold is also the mark kept in `star_awards`, so each milestone can be claimed once.
  // Stars are summed over the whole roster, to which heroes still in fragments add none.
  if (!row || stars < row->need_star || account.star_awards->Contains(row->need_star)) {
    return Refuse(session, Format("the claim of the star reward {0}", request->star_num));
  }
  account.star_awards->push_back(row->need_star);
  AccountChange change(session, account);
  change.AddItems(row->equips);
  change.Send();
  session.Send(Echo<M2C_HERO_STAR_TUJIAN_AWARD>(request));
}

HANDLE(C2M_CHECK_HERO_CAN_DECOMPOSE) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_CHECK_HERO_CAN_DECOMPOSE>([&](auto& r) {
    r.hero_id = request->hero_id;
    r.ch_hero_id = request->ch_hero_id;
    // The text is set only for a hero who stands in a line-up; left unset, it tells the client
    // that nothing forbids the split.
    if (InLineup(account, request->ch_hero_id)) r.lang_id = std::string(kInLineupText);
  }));
}

// Shows the return without changing the account.
HANDLE(C2M_HERO_DECOMPOSE_GET_RETURN) {
  const Ref<HeroDetail> hero = OwnHeroOrRefuse(session, request->ch_hero_id, "the split's return");
  if (!hero) return;
  const SplitReturn back = SplitReturnOf(*hero);
  session.Send(Make<M2C_HERO_DECOMPOSE_GET_RETURN>([&](auto& r) {
    r.hero_id = request->hero_id;
    r.ch_hero_id = request->ch_hero_id;
    r.return_equips = back.equips;
    r.return_silver = back.silver;
  }));
}

HANDLE(C2M_HERO_DECOMPOSE) {
  Account& account = AccountOf(session);
  const Ref<HeroDetail> hero = OwnHeroOrRefuse(session, request->ch_hero_id, "the split");
  if (!hero) return;
  // Checked again here, as the line-ups may have changed since the client asked, or it may not
  // have asked at all. Removing a hero who stands in one would leave a position that names nobody.
  if (InLineup(account, request->ch_hero_id)) {
    return Refuse(session, Format("the split of hero {0}, which stands in a line-up", request->ch_hero_id));
  }
  // Worked out once, so the amounts added to the account and those named in the reply are the
  // same.
  const SplitReturn back = SplitReturnOf(*hero);
  account.heroes->RemoveAt(account.heroes->IndexOf(hero));
  AccountChange change(session, account);
  for (const auto& equip : back.equips) change.AddItem(equip->equip_id, equip->equip_num);
  change.AddMoney("silver", back.silver);
  change.Send();
  session.Send(Make<M2C_HERO_DECOMPOSE>([&](auto& r) {
    r.hero_id = request->hero_id;
    r.ch_hero_id = request->ch_hero_id;
    r.equips = back.equips;
    r.return_silver = back.silver;
  }));
}

/// Kept, and sent again with the roster at the next login.
HANDLE(C2M_SET_AUTO_DECOMPOSE) {
  // Copied, so that the account does not share its list with the request.
  AccountOf(session).decompose_set = request->decompose_set.Copy();
  session.Send(Echo<M2C_SET_AUTO_DECOMPOSE>(request));
}

}  // namespace dravik::sandbox
