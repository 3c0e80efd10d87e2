// The player's line-ups and the maps of the modes to them, kept in the account.

#include "data/defs/common_defs.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/opcodes/heroes/zhenrong.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/heroes/hero_growth.h"

namespace dravik::sandbox {

using namespace PackZhenRong;

namespace {

/// The positions and scrolls that the client sent, under the stored name and colour, which it never sends.
void Store(Account& account, const Ref<ZhenRongDetail>& sent) {
  const Ref<ZhenRongDetail> stored = FindLineup(account, sent->id);
  if (!stored) return account.lineups->push_back(sent);
  sent->nick = stored->nick;
  sent->color = stored->color;
  account.lineups[account.lineups->IndexOf(stored)] = sent;
}

Ref<M2C_ZHENRONG_UPDATE> UpdateOf(const Array<Ref<ZhenRongDetail>>& lineups) {
  return Make<M2C_ZHENRONG_UPDATE>([&](auto& r) { r.data = lineups; });
}

constexpr int kPlaces = 5;
constexpr int32_t kNoHero = 0;  ///< An empty place's hero and instance.
constexpr int32_t kNoColour = 0;
/// The mode of the line-ups that the player buys, as the seed's own have it.
constexpr int32_t kBoughtMode = WanFaDefs::WANFA_SORT_ID_BEGIN;
/// The modes' own line-ups take their ids from here on, and a bought one the next id below it.
constexpr int32_t kModesLineups = 99;

/// A bought line-up: its places empty.
Ref<ZhenRongDetail> EmptyTeam(int32_t id) {
  return Make<ZhenRongDetail>([&](auto& r) {
    r.id = id;
    r.sort_id = kBoughtMode;
    r.color = kNoColour;
    for (int place = 0; place < kPlaces; ++place) {
      r.hero_info.Ensure().push_back(Make<ZhenRongHeroInfo>([](auto& p) {
        p.hero_id = kNoHero;
        p.ch_hero_id = kNoHero;
      }));
    }
  });
}

void PushLineups(Session& session) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_ZHENRONG_LIST>([&](auto& r) {
    r.data = account.lineups;
    r.defense_zhenrong = account.defense_zhenrong;
    r.attack_zhenrong = account.attack_zhenrong;
  }));
}

// The line-up is stored before the championship reads its season's defence from it.
[[maybe_unused]] const bool kChangeOrdered = Handlers::Order(C2S::C2M_ZHENRONG_CHANGE, {"LineUp", "Championship"});

}  // namespace

/// The whole list, after the heroes, pieces and bag that it names.
LOGIN_STEP(LineUps) { PushLineups(session); }

HANDLE(C2M_ZHENRONG_LIST) { PushLineups(session); }

HANDLE(C2M_ZHENRONG_RENAME) {
  const Ref<ZhenRongDetail> lineup = FindLineup(AccountOf(session), request->id);
  if (!lineup) return Refuse(session, Format("the name of line-up {0}, which the account lacks", request->id));
  lineup->nick = request->nick;
  session.Send(Echo<M2C_ZHENRONG_RENAME>(request));
}

/// A further line-up is paid for in diamonds; without them it is refused and nothing is added.
HANDLE(C2M_ZHENRONG_KUOCHONG) {
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  if (!Pay(change, {.diamonds = kNewTeamPrice})) {
    return Refuse(session, ErrorRow::TooFewDiamonds, "a further line-up, for want of diamonds");
  }
  change.Send();
  int32_t id = 1;
  for (const auto& lineup : account.lineups) {
    if (lineup->id < kModesLineups) id = std::max(id, *lineup->id + 1);
  }
  const Ref<ZhenRongDetail> team = EmptyTeam(id);
  account.lineups->push_back(team);
  session.Send(Make<M2C_ZHENRONG_KUOCHONG>([&](auto& r) { r.data = Array{team}; }));
}

/// Stored with its mode's parameter; the modes whose sign-up is a line-up's save take it after.
HANDLE_STEP(C2M_ZHENRONG_CHANGE, LineUp) {
  Account& account = AccountOf(session);
  Store(account, request->data);
  session.Send<M2C_ZHENRONG_CHANGE>();
  session.Send(UpdateOf({FindLineup(account, request->data->id)}));
}

HANDLE(C2M_ZHENRONG_SET_DEFENSE) {
  Account& account = AccountOf(session);
  if (request->data) Store(account, request->data);
  account.defense_zhenrong.Ensure().Set(request->wanfa_id, request->id);
  session.Send(Echo<M2C_ZHENRONG_SET_DEFENSE>(request));
  session.Send(Make<M2C_ZHENRONG_UPDATE>([&](auto& r) {
    r.defense_zhenrong = account.defense_zhenrong;
    if (request->data) r.data = Array{FindLineup(account, request->id)};
  }));
}

HANDLE(C2M_ZHENRONG_SET_ATTACK) {
  Account& account = AccountOf(session);
  account.attack_zhenrong.Ensure().Set(request->wanfa_id, request->id);
  session.Send(Echo<M2C_ZHENRONG_SET_ATTACK>(request));
  session.Send(Make<M2C_ZHENRONG_UPDATE>([&](auto& r) { r.attack_zhenrong = account.attack_zhenrong; }));
}

/// A mode's own line-up; the client keeps its record and expects no answer.
HANDLE(C2M_ZHENRONG_ADD) {
  Account& account = AccountOf(session);
  if (!FindLineup(account, request->data->id)) account.lineups->push_back(request->data);
}

HANDLE(C2M_SET_HERO_LEADER) {
  const Ref<ZhenRongDetail> lineup = FindLineup(AccountOf(session), request->zhenrong_id);
  if (!lineup)
    return Refuse(session, Format("the leader of line-up {0}, which the account lacks", request->zhenrong_id));
  lineup->leader_hero_id = request->hero_id;
}

/// Takes the pieces off every line-up: the changed ones first, then the answer.
HANDLE(C2M_REMOVE_ZHENRONG_EQUIP) {
  Account& account = AccountOf(session);
  Array<Ref<ZhenRongDetail>> changed;
  for (const auto& lineup : account.lineups) {
    bool took = false;
    for (const auto& position : lineup->hero_info) {
      for (const auto& piece : position->equips) {
        if (piece->id == 0 || !request->ch_equip_ids.Copy().Contains(piece->id)) continue;
        piece->id = 0;
        piece->equip_id = 0;
        took = true;
      }
    }
    if (took) changed.push_back(lineup);
  }
  if (!changed.empty()) session.Send(UpdateOf(changed));
  session.Send<M2C_REMOVE_ZHENRONG_EQUIP>();
}

}  // namespace dravik::sandbox
