// The tower: a floor is fought with the mode's attack line-up, whose heroes keep the health they lose from floor to
// floor; a reward floor gives its reward or one of its offers; each midnight the tower starts again from the first
// floor, and the floor reached earns a reward.

#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/entity/mode.h"
#include "data/entity/tollgate.h"
#include "features/babel/babel_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/modes/modes.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_MODES_RECORDS);

namespace dravik::sandbox {
namespace {

using namespace PackBabel;
using Floor = Ref<entity::BabelBase>;

constexpr int32_t kTowerScene = 70001;
constexpr int32_t kWhole = 10000;     ///< A hero's whole health, in ten-thousandths.
constexpr int32_t kWinCost = 2500;    ///< What each fighter loses on a won floor.
constexpr int32_t kTowerLineup = 99;  ///< The mode's own line-up, which the editor makes for it.

const Array<Floor>& Floors() { return SampleRows<entity::BabelBase>("BabelBase"); }
Floor FloorOf(int32_t id) {
  return FindSampleRow<entity::BabelBase>("BabelBase", [&](const Floor& floor) { return floor->id == id; });
}
int32_t TowerNextMidnight() { return static_cast<int32_t>((ServerDay() + 1) * kDay); }

bool IsOpen(const Tower& tower, const entity::BabelBase& floor) {
  return tower.opened && tower.opened->Contains(floor.base_level);
}

int32_t ShareOf(const Tower& tower, int32_t hero) {
  return tower.heros_hp ? tower.heros_hp->Get(hero, kWhole) : kWhole;
}

/// The offers of a reward floor, by their index.
Array<Ref<Restore>> RestoresOf(const entity::BabelBase& floor) {
  Array<Ref<Restore>> restores;
  for (const auto& [index, offer] : floor.restore_params) {
    const ValueTable& terms = offer.AsTable();
    restores.push_back(Make<Restore>([&](auto& r) {
      r.type = terms["type"].To<int32_t>();
      r.target_num = terms["target_num"].To<int32_t>();
      r.value = terms["value"].To<int32_t>();
      r.index = Value(index).To<int32_t>();
    }));
  }
  return restores;
}

Ref<M2C_BABEL_INFO> InfoOf(const Tower& tower) {
  return Make<M2C_BABEL_INFO>([&](auto& r) {
    r.level = tower.level;
    r.max_level = tower.max_level;
    r.heros_hp = tower.heros_hp ? IntHash<int32_t>(tower.heros_hp.Copy()) : nullptr;
    r.next_refresh = tower.next_refresh;
    const Floor floor = FloorOf(tower.level);
    if (floor && floor->sort_id == 2) r.restores = RestoresOf(*floor);
    r.is_open = floor && IsOpen(tower, *floor) ? 1 : 0;
    r.reset_level = tower.reset_level;
  });
}

Repeated<PackChEquip::gift_equip> GiftsOf(const ValueList& pairs) {
  Repeated<PackChEquip::gift_equip> gifts = Array<Ref<PackChEquip::gift_equip>>{};
  for (const Value& pair : pairs) {
    gifts->push_back(Make<PackChEquip::gift_equip>([&](auto& g) {
      g.equip_id = pair[0].To<int32_t>();
      g.equip_num = pair[1].To<int32_t>();
    }));
  }
  return gifts;
}

/// The floor after this one in the table, or one past the top.
int32_t NextFloor(int32_t id) {
  const Array<Floor>& floors = Floors();
  const int index = floors.FindIndex([&](const Floor& floor) { return floor->id == id; });
  return index + 1 < floors.size() ? floors[index + 1]->id : floors.back()->id + 1;
}

void MoveOn(Tower& tower) {
  tower.level = NextFloor(tower.level);
  tower.max_level = std::max<int32_t>(tower.max_level, tower.level);
}

/// The heroes of the mode's attack line-up, as the editor saved it before the entry: the one set for the mode, else
/// the mode's own.
Array<Ref<PackHero::HeroDetail>> LineUpOf(const Account& account) {
  const int32_t set = account.attack_zhenrong ? account.attack_zhenrong->Get(WanFaDefs::WANFA_SORT_ID_BABEL, 0) : 0;
  const int32_t id = set != 0 ? set : kTowerLineup;
  const auto lineup = FindLineup(account, id);
  return HeroesOf(account, lineup);
}

void SendTowerBattle(Session& session, const Tower& tower) {
  SendEntry(session, kTowerScene);
  session.Send(Make<M2C_BABEL_BATTLE_INFO>([&](auto& r) { r.fight_info = tower.set_up; }));
}

/// Ends a battle fought on the floor: a win moves on, a first clear gives its reward, and each fighter is tired.
void Finish(Session& session, const PackFight::C2M_FIGHT_FINISH& finish) {
  Tower& tower = SubjectOf<Tower>(session);
  const Floor floor = FloorOf(tower.fought);
  const bool won = *finish.is_win && floor;
  auto& hp = tower.heros_hp.Ensure();
  for (const auto& hero : LineUpOf(AccountOf(session))) {
    hp.Set(hero->ch_hero_id, won ? std::max(ShareOf(tower, hero->ch_hero_id) - kWinCost, 1) : 0);
  }
  Repeated<PackChEquip::gift_equip> rewards;
  if (won && !tower.reset_meanwhile) {
    if (floor->id >= tower.max_level) {
      AccountChange change(session, AccountOf(session));
      change.AddItems(floor->first_rewards);
      change.Send();
      rewards = GiftsOf(floor->first_rewards);
    }
    MoveOn(tower);
  }
  const bool reset = tower.reset_meanwhile;
  tower.fought = 0;
  tower.set_up = nullptr;
  tower.reset_meanwhile = false;
  session.Send(Make<M2C_BABEL_FINISH>([&](auto& r) {
    r.is_win = won;
    r.babel = InfoOf(tower);
    r.rewards = rewards;
    if (reset) r.is_reset = true;
  }));
}

}  // namespace

void Tower::Seed(Session& /*session*/, Tower& tower) {
  const Floor& first = Floors()[0];
  tower.level = first->id;
  tower.max_level = first->id;
  tower.heros_hp = nullptr;
  tower.next_refresh = TowerNextMidnight();
  tower.opened = Array<int32_t>{first->base_level};
  tower.reset_level = std::nullopt;
  tower.fought = 0;
  tower.set_up = nullptr;
  tower.reset_meanwhile = false;
}

int32_t TowerFloorOf(Session& session) { return SubjectOf<Tower>(session).max_level; }

LOGIN_STEP(Tower) {
  const Tower& tower = SubjectOf<Tower>(session);
  session.Send(InfoOf(tower));
  if (tower.fought == 0 || !tower.set_up) return;
  // The battle that the login sends the player back into is the one under way again, whose finish the tower takes,
  // even when another mode's battle began since.
  BeginFight(session, "Tower", kTowerScene, tower.set_up);
  SendTowerBattle(session, tower);
}

HANDLE(C2M_BABEL_INFO) { session.Send(InfoOf(SubjectOf<Tower>(session))); }

/// Another floor than the current one, a reward floor, a closed group or a fighter with no health left is refused
/// with the tower's own error; else the floor's energy is taken and its battle starts.
HANDLE(C2M_BABEL_ENTRY) {
  Tower& tower = SubjectOf<Tower>(session);
  const Floor floor = FloorOf(request->level);
  Account& account = AccountOf(session);
  const Array<Ref<PackHero::HeroDetail>> heroes = LineUpOf(account);
  const bool fit = !heroes.empty() &&
                   std::ranges::all_of(heroes, [&](const auto& hero) { return ShareOf(tower, hero->ch_hero_id) > 0; });
  if (!floor || floor->id != tower.level || floor->sort_id != 1 || !IsOpen(tower, *floor) || !fit) {
    Refuse(session, Format("the tower's floor {0}", *request->level));
    return session.Send<M2C_BABEL_ENTRY_ERR>();
  }
  const auto stage = FindSampleRow<entity::TollgateBase>(
      "TollgateBase", [&](const Ref<entity::TollgateBase>& row) { return row->id == floor->tollgate_id; });
  AccountChange change(session, account);
  if (!change.AddMoney("vit", -int64_t{stage ? stage->vit : 0})) {
    return Refuse(session, ErrorRow::TooLittleEnergy, Format("the tower's floor {0} without its energy", floor->id));
  }
  change.Send();
  tower.fought = floor->id;
  tower.reset_meanwhile = false;
  StartModeFight(session, {.scene = kTowerScene,
                           .mode = "Tower",
                           .line_up = heroes,
                           .seed = TakeFightSeed(),
                           .send = [](Session& player, const FightSetUp& set_up) {
    Tower& kept = SubjectOf<Tower>(player);
    kept.set_up = set_up;
    SendTowerBattle(player, kept);
  }});
}

FIGHT_FINISH(Tower) { Finish(session, *request); }

/// With no hero recorded the floor's own reward; else the offer of that index on the chosen heroes. Both move on.
HANDLE(C2M_BABEL_FETCH) {
  Tower& tower = SubjectOf<Tower>(session);
  const Floor floor = FloorOf(request->level);
  if (!floor || floor->id != tower.level || floor->sort_id != 2) {
    return Refuse(session, Format("the fetch of the tower's floor {0}", *request->level));
  }
  const auto reply = Echo<M2C_BABEL_FETCH>(request);
  if (tower.heros_hp.empty()) {
    AccountChange change(session, AccountOf(session));
    change.AddItems(floor->rewards);
    change.Send();
    reply->rewards = GiftsOf(floor->rewards);
  } else {
    const Array<Ref<Restore>> offers = RestoresOf(*floor);
    const auto offer = offers.Find([&](const auto& r) { return r->index == request->index; });
    if (!offer) return Refuse(session, Format("offer {0} of the tower's floor {1}", *request->index, floor->id));
    const bool revive = offer->type == BabelDefs::RESTORE_TYPE_RELIVE;
    // An offer for every hero takes each that it fits; the others take the heroes chosen.
    Array<int32_t> heroes = *offer->target_num < 0 ? tower.heros_hp->Keys() : request->c_params.Copy();
    for (const int32_t hero : heroes) {
      const int32_t share = ShareOf(tower, hero);
      if (revive && share == 0) tower.heros_hp->Set(hero, offer->value);
      if (!revive && share > 0 && share < kWhole) tower.heros_hp->Set(hero, std::min(share + *offer->value, kWhole));
    }
  }
  MoveOn(tower);
  reply->babel = InfoOf(tower);
  if (!reply->c_params) reply->c_params = Array<int32_t>{};
  session.Send(reply);
}

HANDLE(C2M_BABEL_OPEN) {
  Tower& tower = SubjectOf<Tower>(session);
  const Floor floor = FloorOf(tower.level);
  if (!floor) return Refuse(session, "the opening of a group past the tower's top");
  if (!IsOpen(tower, *floor)) tower.opened->push_back(floor->base_level);
  session.Send(Make<M2C_BABEL_OPEN>([&](auto& r) { r.babel = InfoOf(tower); }));
}

HANDLE(C2M_BABAL_AWARD_RESET) {
  Tower& tower = SubjectOf<Tower>(session);
  const Floor floor = tower.reset_level ? FloorOf(*tower.reset_level) : nullptr;
  if (!floor) return Refuse(session, "a reset's reward that does not wait");
  AccountChange change(session, AccountOf(session));
  change.AddItems(floor->reset_rewards);
  change.Send();
  tower.reset_level = std::nullopt;
  session.Send(Make<M2C_BABAL_AWARD_RESET>([&](auto& r) {
    r.reset_level = floor->id;
    r.rewards = GiftsOf(floor->reset_rewards);
  }));
  session.Send(InfoOf(tower));
}

/// Back to the first floor, every hero whole and only the first group open; the floor reached, the last one at most,
/// waits for its reward. A battle under way ends as a reset.
ON_NEW_DAY(Tower) {
  Tower& tower = SubjectOf<Tower>(session);
  const Floor& first = Floors()[0];
  tower.reset_level = std::min<int32_t>(tower.level, Floors().back()->id);
  tower.level = first->id;
  tower.heros_hp = nullptr;
  tower.opened = Array<int32_t>{first->base_level};
  tower.next_refresh = TowerNextMidnight();
  if (tower.fought != 0) tower.reset_meanwhile = true;
  session.Send(InfoOf(tower));
}

}  // namespace dravik::sandbox
