#include "sandbox/player/unattended/move_choice.h"

#include "tests/battle/headless_board.h"
#include "tests/support/test.h"

namespace dravik::Pluzzles {
namespace {

constexpr uint8_t kAllColumns = 0xff;

struct Choice {
  std::string_view pieces;
  uint8_t enemy_columns;
  int bubble_life;  // Of the piece at 11.
  std::string_view move;
};

TEST(MoveChoice, PrefersPiecesThatStrikeToIceAndBonusPiecesToPlainRuns) {
  // A search that takes the first run it finds would take the one in row 0 in every case.
  const Choice choices[] = {
      // Two iced pieces stay, and only one of that run strikes.
      {"11:1* 12:1* 13:2 14:1 31:3 32:3 33:4 34:3", kAllColumns, 0, "33 34"},
      {"11:1 12:1 13:2 14:1 35:3 36:3 37:4 38:3", 0xf0, 0, "37 38"},
      // With no enemy in reach, a five-match bonus piece is the better move.
      {"11:1 12:1 13:2 14:1 23:3 31:3 32:3 33:4 34:3 35:3", 0, 0, "23 33"},
      // A bubble is tapped when nothing better is on the board, but not in its last round.
      {"11:12 31:3 32:3 33:4 34:3", kAllColumns, 3, "33 34"},
      {"11:12 21:3 22:4", kAllColumns, 3, "11"},
      {"11:12 21:3 22:4", kAllColumns, 1, ""},
  };
  for (const Choice& choice : choices) {
    const auto board = BoardOf(choice.pieces);
    At(board, 11)->Life = choice.bubble_life;
    EXPECT_EQ(Positions(sandbox::ChooseMove(*board, choice.enemy_columns)), choice.move) << choice.pieces;
  }
}

TEST(MoveChoice, CountsTheIceThatAMoveBreaksAroundIt) {
  // Either run strikes three times, but the one in row 2 also cracks the ice on the piece below it.
  const auto board = BoardOf("11:1 12:1 13:2 14:1 31:3 32:3 33:4 34:3 41:5*");
  EXPECT_EQ(Positions(sandbox::ChooseMove(*board, kAllColumns)), "33 34");
  EXPECT_EQ(At(board, 41)->ice_layer, 1) << "The tries leave the board alone";
  EXPECT_EQ(At(board, 33)->Type, ItemType::Type4);
}

}  // namespace
}  // namespace dravik::Pluzzles
