#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/collections/array.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

/// A boss's damage lines, oldest first, each with the second it came.
template <class Harm>
using HarmLines = std::vector<std::pair<int32_t, Ref<Harm>>>;

/// Adds the roster's lines after `rivals_until` up to `until`, one every nine seconds, each of `harm_of(rival)` but
/// never the boss's last point of health, and keeps the last thirty.
template <class Harm>
void AddRosterLines(HarmLines<Harm>& lines, int32_t& rivals_until, int64_t& hp, int32_t until, auto harm_of) {
  constexpr int32_t kRivalEverySeconds = 9;
  constexpr size_t kLinesKept = 30;
  const std::vector<OtherPlayer>& rivals = OtherPlayers();
  for (int32_t at = rivals_until + kRivalEverySeconds; at <= until; at += kRivalEverySeconds) {
    rivals_until = at;
    if (rivals.empty() || hp <= 1) continue;
    const OtherPlayer& rival = rivals[(at / kRivalEverySeconds) % rivals.size()];
    const int64_t harm = std::min<int64_t>(hp - 1, harm_of(rival));
    hp -= harm;
    lines.emplace_back(at, Make<Harm>([&](auto& h) {
      h.harm = harm;
      h.nick = *rival.account.character->nick;
      h.type = 0;
    }));
  }
  if (lines.size() > kLinesKept) lines.erase(lines.begin(), lines.end() - kLinesKept);
}

/// The lines that came after the second `after`.
template <class Harm>
Array<Ref<Harm>> LinesAfter(const HarmLines<Harm>& lines, int32_t after) {
  Array<Ref<Harm>> later;
  for (const auto& [at, line] : lines) {
    if (at > after) later.push_back(line);
  }
  return later;
}

/// The player's hit in the boss's lines, and the player as the boss's last killer, first of its killers, when the
/// hit felled it. The boss has its `lines`, `killers`, `last_killer` and `last_killer_uk`.
template <class Boss>
void AddOwnHit(Boss& boss, const std::string& nick, const std::string& unique_key, int64_t harm, bool killed) {
  using Harm = std::remove_cvref_t<decltype(*boss.lines.front().second)>;
  using Killer = std::remove_cvref_t<decltype(*boss.killers[0])>;
  boss.lines.emplace_back(ServerTimeSec(), Make<Harm>([&](auto& h) {
    h.harm = harm;
    h.nick = nick;
    h.type = killed ? 2 : 0;
  }));
  if (!killed) return;
  boss.last_killer = nick;
  boss.last_killer_uk = unique_key;
  boss.killers.Insert(0, Make<Killer>([&](auto& k) {
    k.nick = nick;
    k.gang_title = "";
    k.timestamp = ServerTimeSec();
  }));
}

}  // namespace dravik::sandbox
