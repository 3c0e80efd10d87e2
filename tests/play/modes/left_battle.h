#pragma once

// A boss battle that the player leaves after a few moves, as the bosses' finishes count it.

#include <cstdint>

#include "battle/engine/lua_manager.h"
#include "battle/protocol/fight_messages.h"
#include "core/module/base_mm.h"
#include "sandbox/player/unattended/player.h"
#include "tests/play/play.h"

namespace dravik {

/// Plays `moves` moves under the boss's bar `hud`, which must show the damage that the battle counts, leaves the battle
/// by its exit box, and waits for the mode's `Finish` window and the one lost finish that the battle reported. Gives
/// the damage that the bar showed, which the mode's finish is to agree with.
template <class Finish, class Hud>
int64_t LeaveTheBattleAfterMoves(PlayTest& test, const Ref<Hud>& hud, int moves) {
  test.WaitUntil("the bar over the battle", [&] { return hud->Visible(); });
  sandbox::Player player;
  for (int move = 0; move < moves; ++move) player.PlayMove();
  player.ReachBoard();
  const int64_t shown = Parse<int64_t>(hud->GetText("progress_bar/turn_info/player_info"));
  EXPECT_GT(shown, 0);
  EXPECT_EQ(shown, BaseMM::lua->GetTotalHarm());
  test.Tap("btn_exit");
  test.Tap(test.WaitForNode("tn_exit_game"));
  const Ref<Finish> finish = test.WaitForPanel<Finish>();
  test.WaitUntil("the finish shown", [&] { return finish->Visible(); });
  const auto finishes = test.sandbox.game.template Requests<PackFight::C2M_FIGHT_FINISH>();
  EXPECT_EQ(finishes.size(), 1);
  if (!finishes.empty()) EXPECT_FALSE(*finishes[0]->is_win);
  return shown;
}

}  // namespace dravik
