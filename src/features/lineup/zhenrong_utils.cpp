/*
 * Holds the rules of a line-up, its automatic filling and its power sums. The mode, passed as
 * wanfaid and kept in a line-up as sort_id, selects the limits on heroes and items; AutoHeroUp,
 * AutoEquipUp and AutoPutJuanzhou fill a line-up within them. Filling changes the line-up passed
 * in and sends nothing. Whether a piece is free is found by searching that line-up's occupied
 * positions, so a hero must be in place before its pieces are chosen.
 */
#include "features/lineup/zhenrong_utils.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/babel/babel_control.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_utils.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_control.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "util/collections/hashtable_utils.h"

namespace dravik::ZhenrongUtils {

void ShowPlacedHero(const Ref<ZhenRongHeroInfo>& place) {
  if (place->ch_hero) PluginMM::hero->ShowInfoPanel(place->ch_hero);
}
namespace {

bool Within(int32_t id, int32_t low, int32_t high) { return id >= low && id <= high; }

// A missing hero or base record counts as quality 0, which passes every upper limit but fails a
// list that lacks 0.
int32_t QualityOf(const Ref<HeroInfo>& hero) {
  const Ref<entity::HeroBase> base = hero ? hero->base_info() : nullptr;
  return base ? base->quality : 0;
}

int32_t ColorOf(const Ref<HeroInfo>& hero) {
  const Ref<entity::HeroBase> base = hero ? hero->base_info() : nullptr;
  return base ? base->color_sort_id : 0;
}

int32_t FightOf(const Ref<HeroInfo>& hero) { return hero && hero->ch_info ? hero->ch_info->fight_capacity : 0; }

// A roster entry without ch_info or with star_level 0 does not count, so the searches of the
// roster filter by this.
bool IsOwned(const Ref<HeroInfo>& hero) { return hero && hero->ch_info && hero->ch_info->star_level >= 1; }

void ShowTip(std::string text) { BaseMM::notice->ShowTip(std::move(text)); }

const Array<Ref<ItemPackage>>& BagPieces() { return PluginMM::package->model->Equiplist; }

}  // namespace

// The mode ranges include both ends and do not overlap, so at most one of these six tests holds
// for an id; 14 and 18, for example, fit none.
bool isActivityToggle(int32_t wanfaid) { return Within(wanfaid, 9, 11); }
bool is_champion(int32_t wanfaid) { return Within(wanfaid, 12, 13); }
bool isActivityBoss(int32_t wanfaid) { return Within(wanfaid, 15, 17); }
bool is_Gangwar(int32_t wanfaid) { return Within(wanfaid, 19, 20); }
bool isEventToggle(int32_t wanfaid) { return Within(wanfaid, 21, 23); }
bool is_EventStar(int32_t wanfaid) { return Within(wanfaid, 24, 31); }

// Ids from 99 up are those that GetZhenrongid gives to modes with a line-up of their own.
bool IsNormalZhenrong(int32_t zhenrongid) { return zhenrongid < 99; }

// Maps a mode to its line-up id without collisions: 7 gives 99, 9 to 20 give 100 to 111, and 24 to
// 31 go on with 112 to 119. The rest, 21 to 23 among them, share line-up 1.
int32_t GetZhenrongid(int32_t wanfaid) {
  if (wanfaid == 7) return 99;
  if (Within(wanfaid, 9, 20)) return wanfaid + 91;
  if (Within(wanfaid, 24, 31)) return wanfaid + 88;
  return 1;
}

// Returns the code of the first rule that refuses the hero. The mode decides which type param must
// have; when As yields null, the rule that needs it is skipped and the hero accepted.
int32_t CanHeroSelectRes(int32_t wanfaid, const Ref<HeroInfo>& info, const Ref<Object>& param) {
  if (wanfaid == 7) return PluginMM::babel->model->GetHeroHp(info) >= 1 ? ZhenrongHeroOk : ZhenrongHeroHPErr;
  // The ceiling follows the id: mode 9 admits quality up to 3, mode 10 up to 4 and mode 11 up to
  // 5.
  if (isActivityToggle(wanfaid)) return QualityOf(info) > wanfaid - 6 ? ZhenrongHeroQualityLimit : ZhenrongHeroOk;
  // Modes 15, 16 and 17 have the ceilings 3, 4 and 5.
  if (isActivityBoss(wanfaid)) return QualityOf(info) > wanfaid - 12 ? ZhenrongHeroQualityErr : ZhenrongHeroOk;
  if (is_EventStar(wanfaid)) {
    const auto rules = As<EventStarZhenrongData>(param);
    const Ref<entity::HeroBase> base = info ? info->base_info() : nullptr;
    // Once there are rules, a hero without a base record is refused too, as it has no star sign to
    // match.
    if (rules && !(base && rules->starlist.Contains(base->star_sign_sort))) return ZhenrongHeroStarErr;
    return ZhenrongHeroOk;
  }
  if (is_champion(wanfaid)) {
    const auto rules = As<ChampionshipZhenrongData>(param);
    if (!rules) return ZhenrongHeroOk;
    if (!rules->color_list.Contains(ColorOf(info))) return ZhenrongHeroColorErr;
    if (!rules->quality_list.Contains(QualityOf(info))) return ZhenrongHeroQualityErr;
    return ZhenrongHeroOk;
  }
  // Only 19 excludes heroes already used; 20, the other id of is_Gangwar, has no hero rule here.
  if (wanfaid == 19) {
    const auto rules = As<GangWarZhenrongData>(param);
    if (rules && info && rules->used_hero.Contains(info->ch_heroid())) return ZhenrongHeroBusy;
  }
  return ZhenrongHeroOk;
}

bool CanHeroSelect(int32_t wanfaid, const Ref<HeroInfo>& info, const Ref<Object>& param) {
  return CanHeroSelectRes(wanfaid, info, param) == ZhenrongHeroOk;
}

// The quality part of the hero rules, applied to pieces and scrolls; its ceilings must stay equal
// to those in CanHeroSelectRes. In mode 10, quality 4 passes and 5 does not.
bool IsWanfaQualityOk(int32_t wanfaid, int32_t quality, const Ref<Object>& param) {
  if (isActivityToggle(wanfaid)) return quality <= wanfaid - 6;
  if (isActivityBoss(wanfaid)) return quality <= wanfaid - 12;
  if (is_champion(wanfaid)) {
    if (const auto rules = As<ChampionshipZhenrongData>(param)) return rules->quality_list.Contains(quality);
  }
  return true;
}

// A piece fits only a position that has a hero, and that hero must be of the piece's colour, on
// top of the mode's quality limit.
bool IsEquipOk(const Ref<entity::EquipBase>& baseinfo, int32_t zhenrong_equipindex, const Ref<ZhenRongHeroInfo>& hero,
               int32_t Wanfaid, const Ref<Object>& Params) {
  if (!baseinfo || !hero || !hero->ch_hero) return false;
  return IsWanfaQualityOk(Wanfaid, baseinfo->quality, Params) && baseinfo->color_sort_id == ColorOf(hero->ch_hero);
}

bool IsHeroInZhenrong(int32_t chheroid, const Ref<ZhenRongDetail>& zhenrong) {
  if (!zhenrong) return false;
  for (const auto& position : zhenrong->heroList) {
    if (position->ch_hero && position->ch_hero->ch_heroid() == chheroid) return true;
  }
  return false;
}

bool isHeroInZhenrong(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<HeroInfo>& info) {
  return info && IsHeroInZhenrong(info->ch_heroid(), zhenronginfo);
}

int32_t GetJuanZhouNum(const Ref<ZhenRongDetail>& info) {
  int32_t count = 0;
  for (const auto& slot : info->items) count += slot->base_info ? 1 : 0;
  return count;
}

// Visits the slots in position order until call returns true, which ends the whole walk and not
// just the current position.
void EnumeratEquip(const Ref<ZhenRongDetail>& curteaminfo, const Callback<bool(const Ref<ZhenrongEquipInfo>&)>& call) {
  for (const auto& position : curteaminfo->heroList) {
    for (const auto& slot : position->equips) {
      if (call(slot)) return;
    }
  }
}

void EnumeratEquip(const Ref<ZhenRongDetail>& curteaminfo, int32_t heroindex,
                   const Callback<bool(const Ref<ZhenrongEquipInfo>&)>& call) {
  for (const auto& position : curteaminfo->heroList) {
    // Matches the stored hero_index, not the place in heroList.
    if (position->hero_index != heroindex) continue;
    for (const auto& slot : position->equips) {
      if (call(slot)) return;
    }
  }
}

Ref<ZhenrongEquipInfo> GetEquipHero(int32_t ch_equipid, const Ref<ZhenRongDetail>& curteaminfo) {
  for (const auto& position : curteaminfo->heroList) {
    // Pieces left in a position without a hero are skipped, so they count as free.
    if (!position->ch_hero) continue;
    for (const auto& slot : position->equips) {
      if (slot->ch_equip && slot->ch_equip->id == ch_equipid) return slot;
    }
  }
  return nullptr;
}

// Besides answering, it leaves the slot that holds the piece in equip->Data, or null when there is
// none, and overwrites what was there. A scan such as GetZhenRongBetterEquip therefore rewrites
// Data on the stacks it tests.
bool isEquipUsed(const Ref<ZhenRongDetail>& curteaminfo, const Ref<ItemPackage>& equip) {
  if (!equip) return false;
  equip->Data = nullptr;
  const Ref<entity::ChEquip> piece = equip->ch_equipinfo();
  if (!piece) return false;
  const Ref<ZhenrongEquipInfo> slot = GetEquipHero(piece->id, curteaminfo);
  equip->Data = slot;
  return slot != nullptr;
}

bool isEquipUsed(const Ref<ZhenRongDetail>& curteaminfo, const Ref<entity::ChEquip>& equip) {
  return equip && GetEquipHero(equip->id, curteaminfo) != nullptr;
}

bool isEquipUsed(const Ref<entity::ChEquip>& equip) {
  return PluginMM::zhenrong->model->zhenrongData->isEquipUsed(equip);
}

Array<Ref<ItemPackage>> GetZhenRongCanEquipList(const Ref<ZhenRongDetail>& curteaminfo,
                                                const Callback<bool(const Ref<ItemPackage>&)>& Ignore) {
  Array<Ref<ItemPackage>> list;
  for (const auto& stack : BagPieces()) {
    if (!Ignore || !Ignore(stack)) list.push_back(stack);
  }
  return list;
}

// Position k takes the strongest free hero whose color_sort_id is k, and falls back to the
// strongest of any colour. Heroes already standing are replaced. True means that at least one hero
// was placed.
bool AutoHeroUp(const Ref<ZhenRongDetail>& CurZhenRong, const Ref<Object>& param) {
  // At most five places are filled, so each takes the strongest hero still free by a scan of the candidates, the
  // earliest in the roster among equals, rather than sorting the whole roster for five picks.
  struct Candidate {
    Ref<HeroInfo> hero;
    int32_t colour = 0;
    int32_t fight = 0;
    bool placed = false;
  };
  Array<Candidate> candidates;
  const Array<Ref<HeroInfo>>& roster = PluginMM::hero->model->heroList;
  candidates.reserve(roster.size());
  for (const auto& hero : roster) {
    if (!IsOwned(hero) || !CanHeroSelect(CurZhenRong->sort_id, hero, param)) continue;
    candidates.push_back({hero, ColorOf(hero), FightOf(hero)});
  }

  std::set<int32_t> placed;
  Array<Ref<ZhenRongHeroInfo>> untouched;
  for (int k = 1; k <= CurZhenRong->heroList.size() && k <= 5; ++k) {
    const Ref<ZhenRongHeroInfo>& position = CurZhenRong->heroList[k - 1];
    // Pointers into candidates stay valid here because the array no longer grows.
    Candidate* of_colour = nullptr;
    Candidate* strongest = nullptr;
    for (Candidate& candidate : candidates.span()) {
      if (candidate.placed) continue;
      // The fallback may use up a later position's colour: with no free hero of colour 1, position
      // 1 can take the only one of colour 2, and position 2 then falls back as well.
      if (!strongest || candidate.fight > strongest->fight) strongest = &candidate;
      if (candidate.colour == k && (!of_colour || candidate.fight > of_colour->fight)) of_colour = &candidate;
    }
    Candidate* chosen = of_colour ? of_colour : strongest;
    // The candidates ran out; whoever stands here stays, unless the pass below finds the same hero
    // placed elsewhere.
    if (!chosen) {
      untouched.push_back(position);
      continue;
    }
    chosen->placed = true;
    // The hero goes in first, since AutoOneHeroEquip refuses an empty position and matches pieces
    // to the hero's colour.
    position->ch_hero = chosen->hero;
    AutoOneHeroEquip(CurZhenRong, position);
    placed.insert(chosen->hero->ch_heroid());
  }
  // A position that the run left alone may hold a hero that it has just placed elsewhere.
  for (const auto& position : untouched) {
    if (position->ch_hero && placed.contains(position->ch_hero->ch_heroid())) position->clearHero();
  }
  return !placed.empty();
}

// Fills only the empty positions, with the first owned hero in herodic order that is not in the
// line-up yet; power and the mode's limits play no part. Each search sees the placements before
// it, so it adds no hero twice.
bool AutoAddHero(const Ref<ZhenRongDetail>& zhenrong) {
  if (!zhenrong) return false;
  bool placed = false;
  for (const auto& position : zhenrong->heroList) {
    if (position->ch_hero) continue;
    for (const auto& [id, hero] : PluginMM::hero->model->herodic) {
      if (IsOwned(hero) && !isHeroInZhenrong(zhenrong, hero)) {
        position->ch_hero = hero;
        placed = true;
        break;
      }
    }
  }
  return placed;
}

// Puts the hero into the first empty position and returns false when all are taken. It checks
// neither the mode's limits nor whether the hero already stands; that is left to the caller.
bool AutoOneHeroUp(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<HeroInfo>& uphero, bool autoEquip) {
  for (const auto& position : zhenronginfo->heroList) {
    if (position->ch_hero) continue;
    position->ch_hero = uphero;
    if (autoEquip) AutoOneHeroEquip(zhenronginfo, position);
    return true;
  }
  return false;
}

// Fills the empty slots of one position and leaves worn pieces alone. The position must belong to
// zhenronginfo itself: the next search finds each piece just put on there, which keeps it from
// being taken twice.
bool AutoOneHeroEquip(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<ZhenRongHeroInfo>& zhenrong_hero) {
  if (!zhenrong_hero->ch_hero) return false;
  bool filled = false;
  for (const auto& slot : zhenrong_hero->equips) {
    if (slot->ch_equip) continue;
    const Ref<ItemPackage> stack =
        GetZhenRongBetterEquip(zhenronginfo, [zhenronginfo, zhenrong_hero](const Ref<ItemPackage>& candidate) {
      // The callback names the stacks to pass over, hence the negation.
      return !IsEquipOk(candidate->equipbase(), 0, zhenrong_hero, zhenronginfo->sort_id, zhenronginfo->wanfa_data);
    });
    if (!stack) continue;
    slot->ch_equip = stack->ch_equipinfo();
    filled = true;
  }
  return filled;
}

bool AutoEquipUp(const Ref<ZhenRongDetail>& CurZhenRong) {
  bool filled = false;
  for (const auto& position : CurZhenRong->heroList) {
    // The call stands before the || so that it runs for each hero even after filled is true.
    if (position->ch_hero) filled = AutoOneHeroEquip(CurZhenRong, position) || filled;
  }
  return filled;
}

// Carries equipment over from an earlier line-up by hero, not by position, then fills the gaps. A
// hero that moved from position 1 to 3 keeps its pieces, while a new one starts with empty slots.
// With a null oldzhenrong the slots of each placed hero are emptied first.
void AutoEquip2(const Ref<ZhenRongDetail>& CurZhenRong, const Ref<ZhenRongDetail>& oldzhenrong) {
  for (const auto& position : CurZhenRong->heroList) {
    if (!position->ch_hero) continue;
    Ref<ZhenRongHeroInfo> before;
    if (oldzhenrong) {
      before = oldzhenrong->heroList.Copy().Find([&](const Ref<ZhenRongHeroInfo>& old) {
        return old->ch_hero && old->ch_hero->ch_heroid() == position->ch_hero->ch_heroid();
      });
    }
    for (int k = 0; k < position->equips.size(); ++k) {
      position->equips[k]->ch_equip = before && k < before->equips.size() ? before->equips[k]->ch_equip : nullptr;
    }
  }
  // Runs after all old pieces are back, so that a piece still to be restored is not given to
  // another hero.
  AutoEquipUp(CurZhenRong);
}

// Picks the free stack whose piece has the highest fight_capacity, the first in bag order on a
// tie; null when none is left.
Ref<ItemPackage> GetZhenRongBetterEquip(const Ref<ZhenRongDetail>& curteaminfo,
                                        const Callback<bool(const Ref<ItemPackage>&)>& Ignore) {
  Ref<ItemPackage> best;
  int32_t best_fight = 0;
  for (const auto& stack : BagPieces()) {
    // Ignore runs first, so only stacks that pass it reach isEquipUsed and have their Data
    // rewritten.
    if ((Ignore && Ignore(stack)) || isEquipUsed(curteaminfo, stack)) continue;
    const Ref<entity::ChEquip> piece = stack->ch_equipinfo();
    if (!piece) continue;
    if (!best || piece->fight_capacity > best_fight) {
      best = stack;
      best_fight = piece->fight_capacity;
    }
  }
  return best;
}

// Puts scrolls into the empty slots of items, one kind to a slot, and returns true when it filled
// at least one. A null line-up or a closed function gives false.
bool AutoPutJuanzhou(const Ref<ZhenRongDetail>& CurZhenRong) {
  if (!CurZhenRong || !PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_YAOSHUI_ZIDONG)) return false;
  struct Candidate {
    Ref<entity::EquipBase> base;
    int64_t count = 0;
    int32_t limit = 0;
  };
  Array<Candidate> candidates;
  for (const auto& stack : PluginMM::package->model->ItemList) {
    const Ref<entity::EquipBase> base = stack->equipbase();
    if (!base || stack->stack_num <= 0 || base->equip_sort_id != EquipDefs::EQIIP_SORT_ID_SKILL) continue;
    if (!IsWanfaQualityOk(CurZhenRong->sort_id, base->quality, CurZhenRong->wanfa_data)) continue;
    // Compared by base id, so a further stack of a scroll already placed is left out as well.
    const bool placed = CurZhenRong->items.Copy().Find([&](const Ref<ZhenrongJuanzhouInfo>& slot) {
      return slot->base_info && slot->base_info->id == base->id;
    }) != nullptr;
    if (placed) continue;
    // Stacks of one scroll count together: stacks of 3 and 2 with a limit of 4 make one candidate
    // of 5, which the sort treats as full.
    Candidate* merged = nullptr;
    for (int i = 0; i < candidates.size() && !merged; ++i) {
      if (candidates[i].base->id == base->id) merged = &candidates[i];
    }
    if (merged) {
      merged->count += stack->stack_num;
    } else {
      candidates.push_back({base, stack->stack_num, HashtableUtils::GetInt(base->function_value2, "take_max_num")});
    }
  }
  if (candidates.empty()) return false;
  // Scrolls owned up to their limit come first, then higher ids. With id 8 at 2 of 4, id 5 at 4 of
  // 4 and id 3 at 6 of 5, the order is 5, 3, 8.
  candidates.Sort([](const Candidate& a, const Candidate& b) {
    const bool a_full = a.count >= a.limit;
    const bool b_full = b.count >= b.limit;
    if (a_full != b_full) return a_full;
    return a.base->id > b.base->id;
  });
  bool filled = false;
  int next = 0;
  for (const auto& slot : CurZhenRong->items) {
    if (next >= candidates.size()) break;
    if (slot->base_info) continue;
    slot->base_info = candidates[next].base;
    // This is the scroll's limit and not the count owned, which may be lower.
    slot->max_num = candidates[next].limit;
    ++next;
    filled = true;
  }
  return filled;
}

// Finds up to five positions whose hero is outdone by a free one and marks them through
// position->data, overwriting earlier data on all positions. A free hero claims one position at
// most, and a marked position is not claimed again, so the result holds no duplicates.
Array<Ref<ZhenRongHeroInfo>> HaveBetterHeroList(const SharedArray<Ref<ZhenRongHeroInfo>>& herolist, bool all,
                                                int32_t wanfaid, const Ref<Object>& param) {
  const auto marked = [](const Ref<ZhenRongHeroInfo>& position) {
    const auto mark = As<ZhenrongBetterMark>(position->data);
    return mark && mark->marked;
  };
  for (const auto& position : herolist) position->data = New<ZhenrongBetterMark>(false);
  const bool by_colour = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_YUANDIAN);
  Array<Ref<ZhenRongHeroInfo>> better;
  for (const auto& [id, hero] : PluginMM::hero->model->herodic) {
    if (!IsOwned(hero)) continue;
    // Tested before each owned hero; with all unset, the first find ends the search.
    if (better.size() > 4 || (!all && !better.empty())) break;
    const bool stands = herolist.Copy().Find([&](const Ref<ZhenRongHeroInfo>& position) {
      return position->ch_hero && position->ch_hero->ch_heroid() == hero->ch_heroid();
    }) != nullptr;
    if (stands) continue;
    for (const auto& position : herolist) {
      const Ref<HeroInfo>& held = position->ch_hero;
      if (!held || marked(position)) continue;
      // Both values must be lower: a held hero with power 800 and quality 4 yields to one with 900
      // and 5, but not to one with 900 and 4.
      if (FightOf(held) >= FightOf(hero) || QualityOf(held) >= QualityOf(hero)) continue;
      if (by_colour && ColorOf(held) != ColorOf(hero)) continue;
      if (!CanHeroSelect(wanfaid, held, param)) continue;
      position->data = New<ZhenrongBetterMark>(true);
      better.push_back(position);
      break;
    }
  }
  return better;
}

// This rewrites the marks too and leaves at most one set, so marks from an earlier full search are
// lost.
bool HaveBetterHero(const SharedArray<Ref<ZhenRongHeroInfo>>& herolist, int32_t wanfaid, const Ref<Object>& param) {
  return !HaveBetterHeroList(herolist, false, wanfaid, param).empty();
}

// The power is a stored sum, so it has to be refreshed here after heroes or pieces change.
int32_t UpdateZhenrongFight(const Ref<ZhenRongDetail>& zhenronginfo) {
  zhenronginfo->fight_capacity = getZhenrongFight(zhenronginfo, 0);
  return zhenronginfo->fight_capacity;
}

// A color of 0 takes all heroes. The filter looks at heroes only: the pieces of a counted hero add
// their power whatever their own colour.
int32_t getZhenrongFight(const Ref<ZhenRongDetail>& zhenronginfo, int32_t color) {
  int32_t total = 0;
  for (const auto& position : zhenronginfo->heroList) {
    const Ref<HeroInfo>& hero = position->ch_hero;
    if (!hero || (color > 0 && ColorOf(hero) != color)) continue;
    total += FightOf(hero);
    for (const auto& slot : position->equips) total += slot->ch_equip ? slot->ch_equip->fight_capacity : 0;
  }
  return total;
}

// Sums attack instead of power: each counted hero's attack plus, for each piece, that attack times
// the piece's attack_perc. An attack of 1000 with 0.15 gives 1150. With a colour set, the piece
// must be of that colour too.
int32_t getZhuZiZhenrongFight(const Ref<ZhenRongDetail>& zhenronginfo, int32_t color) {
  int32_t total = 0;
  for (const auto& position : zhenronginfo->heroList) {
    const Ref<HeroInfo>& hero = position->ch_hero;
    if (!hero || (color > 0 && ColorOf(hero) != color)) continue;
    // A hero without an attribute set attacks with 0.
    const int32_t attack = hero->ch_info && hero->ch_info->attrs ? hero->ch_info->attrs->attack : 0;
    total += attack;
    for (const auto& slot : position->equips) {
      const Ref<entity::ChEquip>& piece = slot->ch_equip;
      const Ref<entity::EquipBase> base = piece ? DB::EquipBaseDic[piece->equip_id] : nullptr;
      if (!base || (color > 0 && base->color_sort_id != color)) continue;
      const Ref<entity::EquipUpgrade> upgrade = EquipUtils::GetEquipUpgradeInfo(piece->level, piece->equip_id);
      const float perc = upgrade ? HashtableUtils::GetFloat(upgrade->effect_values, "attack_perc") : 0.0F;
      // Each piece is rounded on its own, so the total can differ from rounding the sum once.
      if (perc > 0.000001F) total += static_cast<int32_t>(std::nearbyint(static_cast<float>(attack) * perc));
    }
  }
  // The floor of 1 also applies to a colour without heroes.
  return std::max(total, 1);
}

// Returns an index into freeequiplist, or -1 when nothing is worn or nothing beats it. A piece has
// to exceed the worn one in both power and quality.
int32_t GetBetterEquip(const Array<Ref<ItemPackage>>& freeequiplist, const Ref<ZhenRongHeroInfo>& heroinfo,
                       const Ref<ZhenrongEquipInfo>& cur_equip, int32_t Wanfaid, const Ref<Object>& Params) {
  const Ref<entity::ChEquip>& worn = cur_equip->ch_equip;
  if (!worn) return -1;
  const auto fight = [](const Ref<entity::ChEquip>& piece) { return piece->fight_capacity; };
  const auto quality = [](const Ref<entity::ChEquip>& piece) {
    const Ref<entity::EquipBase> base = DB::EquipBaseDic[piece->equip_id];
    return base ? base->quality : 0;
  };
  int held = -1;
  for (int i = 0; i < freeequiplist.size(); ++i) {
    const Ref<entity::ChEquip> piece = freeequiplist[i]->ch_equipinfo();
    if (!piece || !IsEquipOk(freeequiplist[i]->equipbase(), cur_equip->equip_index, heroinfo, Wanfaid, Params))
      continue;
    if (fight(piece) <= fight(worn) || quality(piece) <= quality(worn)) continue;
    if (held < 0) {
      held = i;
      continue;
    }
    const Ref<entity::ChEquip> best = freeequiplist[held]->ch_equipinfo();
    // A later piece replaces the find only when it is better in both, so the list's order matters:
    // after one of power 500 and quality 4, one of 900 and 4 is not taken.
    if (fight(piece) > fight(best) && quality(piece) > quality(best)) held = i;
  }
  return held;
}

// Looks for the hero in the stored line-ups other than the current one and stops at the first that
// has it. Only slot 0 is read, so the list holds one piece at most.
Array<Ref<entity::ChEquip>> GetHeroCanEquipList(const Ref<ZhenRongDetail>& curteaminfo,
                                                const Ref<ZhenRongHeroInfo>& heroinfo) {
  Array<Ref<entity::ChEquip>> pieces;
  if (!heroinfo->ch_hero) return pieces;
  for (const auto& lineup : PluginMM::zhenrong->model->zhenrongData->zhenrongList) {
    if (lineup->id == curteaminfo->id) continue;
    for (const auto& position : lineup->heroList) {
      if (!position->ch_hero || position->ch_hero->ch_heroid() != heroinfo->ch_hero->ch_heroid()) continue;
      bool left_out = false;
      if (!position->equips.empty() && position->equips[0]->ch_equip) {
        const Ref<entity::ChEquip>& piece = position->equips[0]->ch_equip;
        // A piece that the current line-up already uses is not offered again.
        if (isEquipUsed(curteaminfo, piece)) {
          left_out = true;
        } else {
          pieces.push_back(piece);
        }
      }
      if (!pieces.empty()) {
        const Ref<entity::HeroBase> base = heroinfo->ch_hero->base_info();
        ShowTip(Lang::GetString(left_out ? "zhenrong_tip11" : "zhenrong_tip10", base ? base->title : ""));
      }
      return pieces;
    }
  }
  return pieces;
}

}  // namespace dravik::ZhenrongUtils

namespace dravik {

// A hero in the line-up is taken out before the rules are asked, so one that the mode refuses can
// still be removed. Its pieces stay in the slots of that position. A null hero or one with id 0
// changes nothing.
bool ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(const Ref<ZhenRongDetail>& zhenronginfo,
                                                    const Ref<HeroInfo>& heroinfo) {
  using namespace ZhenrongUtils;
  if (!heroinfo || heroinfo->ch_heroid() == 0) return false;
  for (const auto& position : zhenronginfo->heroList) {
    if (position->ch_hero && position->ch_hero->ch_heroid() == heroinfo->ch_heroid()) {
      position->ch_hero = nullptr;
      return true;
    }
  }
  const int32_t code = CanHeroSelectRes(zhenronginfo->sort_id, heroinfo, zhenronginfo->wanfa_data);
  if (code != ZhenrongHeroOk) {
    if (isActivityToggle(zhenronginfo->sort_id)) {
      ShowTip(Lang::GetString("zhenrong_tip29", LangUtils::GetQualityStr(QualityOf(heroinfo)),
                              LangUtils::GetQualityStr(zhenronginfo->sort_id - 6)));
    } else {
      const Ref<entity::HeroBase> base = heroinfo->base_info();
      if (code == ZhenrongHeroHPErr) ShowTip(Lang::GetString("babel_tip16"));
      if (code == ZhenrongHeroQualityErr)
        ShowTip(Lang::GetString("zhenrong_tip19", LangUtils::GetQualityStr(QualityOf(heroinfo))));
      if (code == ZhenrongHeroColorErr)
        ShowTip(Lang::GetString("zhenrong_tip20", LangUtils::GetHeroColor(ColorOf(heroinfo))));
      if (code == ZhenrongHeroBusy) ShowTip(Lang::GetString("zhenrong_tip30"));
      if (code == ZhenrongHeroStarErr) {
        ShowTip(Lang::GetString("zhenrong_star_tip1", LangUtils::GetHeroStarSign(base ? base->star_sign_sort : 0)));
      }
      return false;
    }
  }
  if (AutoOneHeroUp(zhenronginfo, heroinfo, false)) return true;
  // Reached when no position is empty.
  ShowTip(Lang::GetString("zhenrong_tip2"));
  return false;
}

}  // namespace dravik
