/*
 * Measures two costs of a fight: finding and playing moves on a headless board, and carrying one
 * answered move between C++ and Lua. The Lua part starts from a table built by a script, reads it
 * into a FightOpSwap, then writes that record to a new table and reads it back on every pass. The
 * same loop runs over the LuaRecords conversion and over plain API calls, so that the two timings
 * can be compared.
 */
#include <lua.hpp>

#include "battle/engine/lua_records.h"
#include "battle/engine/lua_state.h"
#include "bench/support/allocations.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "tests/battle/headless_board.h"

namespace dravik {
namespace {

using namespace PackFight;

// Each pass searches the board and plays what the search found, so the board differs from pass to
// pass and the time is an average over many positions.
void BoardMoveAndHint(benchmark::State& state) {
  const auto info = sandbox::SampleFight(1);
  Pluzzles::HeadlessBoard game(*info);
  const Pluzzles::HeadlessBoard::Send ignore = [](const auto& unit) { benchmark::DoNotOptimize(unit.get()); };
  Pluzzles::ItemList hint;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    // The mask has bits 1, 2, 5 and 6 set.
    Pluzzles::PluzzlesUtility::GetPotentialMatches(*game.board, hint, {.monster_columns = 0b0110'0110});
    // A board without a move would leave nothing to play in any later pass, so the sample's items
    // are laid out again and this pass plays no move.
    if (hint.empty()) {
      game.board->SetArrayData(info->items);
    } else {
      game.Play(hint, ignore);
    }
  }
}
BENCHMARK(BoardMoveAndHint);

/// The same tables with nothing but the Lua API, as the measure for the conversion by field tables.
namespace by_hand {

// Expects the table on top of the stack; once the value is pushed the table sits at -2, and
// lua_setfield pops the value again.
void SetInteger(lua_State* lua, const char* key, int64_t value) {
  lua_pushinteger(lua, value);
  lua_setfield(lua, -2, key);
}

// An absent list writes no key at all, while an empty one writes an empty table. `push` must leave
// exactly one value on the stack, which lua_rawseti pops; element 0 goes to Lua index 1.
void SetList(lua_State* lua, const char* key, const auto& list, auto push) {
  if (!list) return;
  lua_createtable(lua, list.size(), 0);
  for (int i = 0; i < list.size(); ++i) {
    push(list[i]);
    lua_rawseti(lua, -2, i + 1);
  }
  lua_setfield(lua, -2, key);
}

// Leaves one new table on the stack, as the nested pushers do for their own elements.
void Push(lua_State* lua, const FightOpSwap& swap) {
  lua_createtable(lua, 0, 5);
  SetInteger(lua, "first", swap.first);
  if (swap.second) SetInteger(lua, "second", *swap.second);
  SetList(lua, "ice_bombs", swap.ice_bombs, [&](int32_t position) { lua_pushinteger(lua, position); });
  SetList(lua, "harms", swap.harms, [&](const auto& harm) {
    lua_createtable(lua, 0, 2);
    SetInteger(lua, "zhu_position", harm->zhu_position);
    SetInteger(lua, "target_row", harm->target_row);
  });
  SetList(lua, "clean_combos", swap.clean_combos, [&](const auto& combo) {
    lua_createtable(lua, 0, 1);
    SetList(lua, "match_infos", combo->match_infos, [&](const auto& match) {
      lua_createtable(lua, 0, 2);
      SetInteger(lua, "match_type", match->match_type);
      SetList(lua, "item_info", match->item_info, [&](const auto& item) {
        lua_createtable(lua, 0, 1);
        SetInteger(lua, "position", item->position);
        if (item->ice_layer) SetInteger(lua, "ice_layer", *item->ice_layer);
      });
    });
  });
}

// A nil leaves the field as it was. lua_getfield pushes a value even for a missing key, so the pop
// is due in both cases.
void GetInteger(lua_State* lua, const char* key, auto& field) {
  if (lua_getfield(lua, -1, key) != LUA_TNIL) field = static_cast<int32_t>(lua_tointeger(lua, -1));
  lua_pop(lua, 1);
}

// Reads up to the first nil: with three elements, index 4 ends the loop. Each element is popped by
// the loop's step, the closing nil by the pop after it, and the list itself, or the nil in its
// place, by the last one. A present but empty table still creates the list.
void GetList(lua_State* lua, const char* key, auto& list, auto read) {
  if (lua_getfield(lua, -1, key) != LUA_TNIL) {
    auto& items = list.Ensure();
    for (int i = 1; lua_rawgeti(lua, -1, i) != LUA_TNIL; ++i, lua_pop(lua, 1)) read(items.emplace_back());
    lua_pop(lua, 1);
  }
  lua_pop(lua, 1);
}

/// A reader has to look for the fields that this move leaves out, too.
void LookFor(lua_State* lua, const char* key) {
  lua_getfield(lua, -1, key);
  lua_pop(lua, 1);
}

// Works on the table at the top of the stack and leaves it there.
void Read(lua_State* lua, FightOpSwap& swap) {
  GetInteger(lua, "first", swap.first);
  GetInteger(lua, "second", swap.second);
  for (const char* key : {"bonus", "buffer", "retinue"}) LookFor(lua, key);
  GetList(lua, "ice_bombs", swap.ice_bombs, [&](int32_t& position) { position = lua_tointeger(lua, -1); });
  GetList(lua, "harms", swap.harms, [&](auto& harm) {
    harm = New<CleanHarm>();
    GetInteger(lua, "zhu_position", harm->zhu_position);
    GetInteger(lua, "target_row", harm->target_row);
    GetInteger(lua, "original_target", harm->original_target);
    GetInteger(lua, "real_target", harm->real_target);
    LookFor(lua, "harms");
  });
  GetList(lua, "clean_combos", swap.clean_combos, [&](auto& combo) {
    combo = New<CleanCombo>();
    GetList(lua, "match_infos", combo->match_infos, [&](auto& match) {
      match = New<MatchUnit>();
      GetInteger(lua, "match_type", match->match_type);
      GetList(lua, "item_info", match->item_info, [&](auto& item) {
        item = New<MatchUnitItem>();
        GetInteger(lua, "position", item->position);
        GetInteger(lua, "ice_layer", item->ice_layer);
      });
    });
  });
}

}  // namespace by_hand

constexpr std::string_view kAnsweredSwap = R"(swap = {
  first = 23, second = 24, ice_bombs = {},
  clean_combos = { { match_infos = { { match_type = 1, item_info = { { position = 21 }, { position = 22 }, { position = 23 } } } } } },
  harms = { { zhu_position = 21, target_row = 6 }, { zhu_position = 22, target_row = 7 }, { zhu_position = 23, target_row = 0 } },
})";

// `kPush` must add one table to the stack and `kRead` must leave it there, since the loop pops
// exactly one value a pass; otherwise the stack would grow or lose the global beneath.
template <auto kPush, auto kRead>
void LuaRoundTrip(benchmark::State& state) {
  LuaState lua_state;
  lua_state.DoString(kAnsweredSwap);
  lua_state.Protected([&](lua_State* lua) {
    const auto swap = New<FightOpSwap>();
    lua_getglobal(lua, "swap");
    // The record is filled by LuaRecords for both variants, so both push the same data.
    LuaRecords::CreatePBPack(lua, *swap);
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      kPush(lua, *swap);
      kRead(lua, *New<FightOpSwap>());
      lua_pop(lua, 1);
    }
  });
}
BENCHMARK(LuaRoundTrip<LuaRecords::CreatePack, LuaRecords::CreatePBPack>)->Name("LuaRoundTrip/field_tables");
BENCHMARK(LuaRoundTrip<by_hand::Push, by_hand::Read>)->Name("LuaRoundTrip/by_hand");

}  // namespace
}  // namespace dravik
