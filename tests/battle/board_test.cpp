/*
 * Tests the match-three board through set-up, matching, bonus pieces, blasts, refilling, hints and
 * long random play, and then how a fight result is read. Boards are written as text such as "22:2
 * 23:2*", where 22 is row 2, column 2, the number after the colon is the piece and each star a
 * layer of ice. Report turns the resolved combos back into text, so that a test checks their order
 * along with their content. Draws come from the shared TrimatchRandom, which the refill tests set
 * before they draw so that the sequence is known.
 */
#include <random>

#include "battle/board/fight_skill_result.h"
#include "battle/board/fight_trimatch_result.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/skill.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "tests/battle/headless_board.h"
#include "tests/support/test.h"

namespace dravik::Pluzzles {
namespace {

using fight::FightUtils::SupplyRange;
using fight::FightUtils::TrimatchRandom;

constexpr OpenBonuses kAllOpen{true, true};

/// "kind(position position/ice left ...)" for each entry, with " | " between combos.
std::string Report(const Array<Ref<PackFight::CleanCombo>>& combos) {
  // Units of one combo follow each other without a separator, as in "1(33 34 35)2(34)". A cell
  // that keeps one layer of ice reads "52/1", and one without ice just "52".
  Array<std::string> texts;
  for (const auto& combo : combos) {
    std::string& text = texts.emplace_back();
    for (const auto& unit : combo->match_infos) {
      Array<std::string> items;
      for (const auto& item : unit->item_info) {
        items.push_back(Format(item->ice_layer ? "{0}/{1}" : "{0}", item->position, item->ice_layer));
      }
      text += Format("{0}({1})", unit->match_type, Join(items, " "));
    }
  }
  return Join(texts, " | ");
}

TEST(Board, TheSampleBattleStartsWithEveryColourAlike) {
  constexpr int kBattles = 25;
  // Colours count from 1, so index 0 stays unused; at() throws on a colour beyond the last.
  std::array<int, kColorCount + 1> counts{};
  for (uint32_t seed = 1; seed <= kBattles; ++seed) {
    const auto info = sandbox::SampleFight(seed);
    for (const auto& piece : *info->items) ++counts.at(piece->color);
  }
  // With 40 cells and 5 colours the fair count is 25 * 40 / 5 = 200, so each colour must come more
  // than 150 and fewer than 250 times.
  const int fair = kBattles * PluzzlesDef::CellCount / kColorCount;
  for (int color = 1; color <= kColorCount; ++color) {
    EXPECT_GT(counts[color], fair * 3 / 4) << color;
    EXPECT_LT(counts[color], fair * 5 / 4) << color;
  }
}

TEST(Board, RefusesBadSetUps) {
  const auto board = BoardOf("11:2");
  const auto info = sandbox::SampleFight(1);
  info->items->pop_back();
  EXPECT_THROW(board->SetArrayData(info->items), RangeError);
  // The refused list, one piece short, must leave the old board untouched.
  EXPECT_EQ(At(board, 11)->Type, ItemType::Type2);
  // Positions are row and column digits from 1: 10 and 20 have no column, 19 is past the eighth
  // column and 61 past the fifth row.
  for (const int position : {0, 10, 19, 20, 61, -11}) EXPECT_THROW(At(board, position), RangeError) << position;
  EXPECT_THROW(fight::ColorWeights(Array{0, 0, 0, 0, 0}), RangeError);
  EXPECT_THROW(fight::ColorWeights(Array{1, 1}), RangeError);
  // Two rules whose weights add up to 0 leave nothing to draw from. A single rule of weight 0 is
  // accepted, as the refill test shows, because it needs no draw.
  EXPECT_THROW(fight::ExtraItemRules(Array{NewItemRule(1, 0), NewItemRule(2, 0)}), RangeError);
}

// The start board's cells come from the list's order; the positions that its pieces carry are not read.
TEST(Board, TheStartBoardIsLaidOutInTheListsOrder) {
  const auto info = sandbox::SampleFight(1);
  for (const auto& piece : *info->items) {
    // Every piece claims the same cell, so a board that read the positions would come out wrong.
    piece->zhu_position = 11;
    piece->bubble_life.reset();
    piece->ice_layer.reset();
  }
  info->items[9]->ice_layer = 2;
  const auto board = BoardOf("11:1");
  board->SetArrayData(info->items);
  for (int index = 0; index < PluzzlesDef::CellCount; ++index) {
    // With eight columns, index 9 is row 1, column 1 counted from 0, which is position 22. Fields
    // that were reset must read as 0.
    const Ref<PluzzlesItem> piece = board->Item(index / PluzzlesDef::DefaultColumn, index % PluzzlesDef::DefaultColumn);
    EXPECT_EQ(ToInt(piece->Type), *info->items[index]->color) << index;
    EXPECT_EQ(piece->ice_layer, index == 9 ? 2 : 0) << index;
    EXPECT_EQ(piece->Life, 0) << index;
  }
}

TEST(Board, RepeatedPetrifyingOrFreeingKeepsTheType) {
  const auto item = New<PluzzlesItem>();
  item->Type = ItemType::Bonus4_3;
  // Petrifying twice must not save the stone type as the one to go back to, and freeing a piece
  // that is not petrified must change nothing.
  for (const bool petrified : {false, true, true, false, false}) {
    item->SetShihua(petrified);
    EXPECT_EQ(item->Type, petrified ? ItemType::ShiHua : ItemType::Bonus4_3);
  }
}

TEST(Board, RemovesThroughIceCollapsesAndReusesPiecesInOrder) {
  const auto board = BoardOf("21:1 41:2**");
  const ItemList removed{At(board, 41), At(board, 21)};
  // Each call takes one layer of ice and returns false while the piece stays, so the two layers at
  // 41 need two calls before a third removes it.
  EXPECT_FALSE(board->RemoveItem(removed[0]));
  EXPECT_FALSE(board->RemoveItem(removed[0]));
  // The last call removes a piece that is already gone. It still returns true, but must not queue
  // the piece a second time for reuse, or the refill below would differ.
  for (const auto& item : {removed[0], removed[1], removed[0]}) EXPECT_TRUE(board->RemoveItem(item));

  Array<PluzzlesMoveInfo> moves;
  board->Collapse(moves);
  ASSERT_EQ(moves.size(), 2);
  // Rows here count from 0. With rows 1 and 3 empty, the piece in row 2 falls by one and the piece
  // in row 4 by two.
  EXPECT_EQ(std::pair(moves[0].Old_Row, moves[0].Item->Row), std::pair(2, 1));
  EXPECT_EQ(std::pair(moves[1].Old_Row, moves[1].Item->Row), std::pair(4, 2));

  ItemList created;
  board->CreateNewItemsOnColumn(0, created, {}, nullptr);
  // The same objects come back in the order of their removal, 41's before 21's, and fill the
  // column from its lowest free cell.
  EXPECT_TRUE(created == removed);
  EXPECT_EQ(Positions(created), "41 51");
  // A cell that is taken gets no new piece.
  EXPECT_FALSE(board->CreateItem(0, 0, ItemType::Type1));
}

TEST(Board, DecidesBonusPieces) {
  // The last digit of a bonus is its colour: four 2s give 402, five 5s in a corner shape give 505.
  // Four 2s need bonus4 open, and with bonus5 alone they give -8. Ice matters by its place: in a
  // line of five, an iced end still gives 402, while ice at 24 gives -8.
  const struct {
    std::string_view pieces;
    OpenBonuses open;
    int bonus;
  } cases[] = {
      {"22:2 23:2 24:2", kAllOpen, -8},
      {"22:2 23:2 24:2 25:2", kAllOpen, 402},
      {"22:2 23:2 24:2 25:2", {.bonus5 = true}, -8},
      {"22:2* 23:2 24:2 25:2", kAllOpen, -8},
      {"22:2 23:2 24:2 25:2 26:2*", {}, 402},
      {"22:2 23:2 24:2* 25:2 26:2", kAllOpen, -8},
      {"23:2 24:2 25:2 33:2 43:2*", kAllOpen, -8},
      {"23:5 24:5 25:5 33:5 43:5", kAllOpen, 505},
      {"23:5 24:5 25:5 33:5 43:5", {.bonus4 = true}, -8},
      {"21:2* 22:2 23:2 24:2 25:2 26:2*", kAllOpen, -8},
  };
  for (const auto& [pieces, open, bonus] : cases) {
    const auto board = BoardOf(pieces);
    const auto match = board->GetMatches(At(board, 23), OpType::Move);
    match->CheckNewBonusInfo(open);
    EXPECT_EQ(ToInt(match->BonusType), bonus) << pieces;
    // The match keeps the cell of the piece it was asked for, whatever bonus is decided.
    EXPECT_EQ(ZhuPosition(match->Row, match->Column).code, 23);
  }
}

TEST(Board, MergesACascadesMatchesAndPutsTheBonusInTheirFirstCell) {
  const auto board = BoardOf("23:1 24:1 25:1 26:1 51:2 52:2** 53:2");
  // The lock at 24 does not keep the piece out of a match.
  At(board, 24)->IsLock = true;
  Array<Ref<PluzzlesMatchInfo>> matches;
  for (const int position : {25, 53, 24}) matches.push_back(board->GetMatches(At(board, position), OpType::Auto));
  // The list starts at the piece asked for, then runs to the left and then to the right.
  EXPECT_EQ(Positions(matches[0]->MatchedList), "25 24 23 26");
  // The match from 24 finds the same run as the one from 25 and is merged into it, so two combos
  // are left of three matches. The report sorts the cells, and 52 has one of its two ice layers
  // left.
  EXPECT_EQ(Report(ResolveMatches(matches, *board, kAllOpen)), "1(23 24 25 26) | 1(51 52/1 53)");

  for (const auto& item : matches[0]->MatchedList) board->RemoveItem(item);
  EXPECT_EQ(matches[0]->CreateBonusItem(*board)->Postion().code, 23);
  // The cell is emptied first, so the missing second bonus cannot be put down to a taken cell. A
  // match gives its bonus once.
  board->RemoveItem(At(board, 23));
  EXPECT_FALSE(matches[0]->CreateBonusItem(*board));
}

TEST(Board, ReportsBlastsInTheOrderOfTheProtocol) {
  // Kind 1 is a match, 2 a column blast or a burst bubble, 3 a blast of one colour. A blast lists
  // its own cell first. In the third case 501 takes the 1s at 17 and 11, the 401 at 17 then clears
  // column 7, and the 503 caught there takes the 3 at 58. Where a blast would add no new cell, as
  // for 403 at 54 or 401 inside a matched column, no further unit is reported.
  const struct {
    std::string_view pieces;
    OpType op;
    std::string_view report;
  } cases[] = {
      {"34:402", OpType::Click, "2(34 14 24 44 54)"},
      {"34:402 54:403", OpType::Click, "2(34 14 24 44 54)"},
      {"34:501 17:401 47:503 11:1 58:3", OpType::Click, "3(34 17 11)2(17 27 37 47 57)3(47 58)"},
      {"33:4 34:14 35:4", OpType::Move, "1(33 34 35)2(34)"},
      {"14:1 24:1 34:401 44:1 54:1", OpType::Move, "1(14 24 34 44 54)"},
      // After the blast at 12 the colour's walk goes on in that column's list, so 35 comes before 28.
      {"33:1 34:501 35:11 12:401 28:401", OpType::Move,
       "1(33 34 35)3(34 12 28 35 33)2(12 22 32 42 52)2(35)2(28 18 38 48 58)"},
  };
  for (const auto& [pieces, op, report] : cases) {
    const auto board = BoardOf(pieces);
    Array matches{board->GetMatches(At(board, 34), op)};
    EXPECT_EQ(Report(ResolveMatches(matches, *board, {})), report) << pieces;
  }
}

TEST(Board, BubblesEndAtLifeOne) {
  const auto board = BoardOf("11:12 12:13 13:3");
  // The bubble with life 2 goes on and the one with life 1 ends. The piece at 13 has life 1 as
  // well but is no bubble, so it is not reported.
  At(board, 11)->Life = 2;
  At(board, 12)->Life = At(board, 13)->Life = 1;
  auto matches = board->GetMatches_Life();
  EXPECT_EQ(Report(ResolveMatches(matches, *board, kAllOpen)), "2(12)");
  EXPECT_TRUE(At(board, 12)->IsLifeEnd);
  EXPECT_EQ(At(board, 12)->Life, 0);
  EXPECT_FALSE(board->GetMatches(At(board, 13), OpType::Click));
}

TEST(Refill, GeneratorGivesTheKnownSequence) {
  TrimatchRandom = 1;
  // For a range of five, 8, 50 and 74 from the list below agree with 3, 5 and 4 here: (8 - 1) % 5
  // + 1 = 3, (50 - 1) % 5 + 1 = 5 and (74 - 1) % 5 + 1 = 4.
  for (const int expected : {3, 5, 4, 4, 1, 3}) EXPECT_EQ(SupplyRange(1, 5), expected);
  TrimatchRandom = 1;
  for (const int expected : {8, 50, 74}) EXPECT_EQ(SupplyRange(1, 100), expected);
  TrimatchRandom = 1;
  EXPECT_EQ(SupplyRange(3, 3), 3);
  // 5 is the second value of the first sequence, so the range of one value used up the first.
  EXPECT_EQ(SupplyRange(1, 5), 5) << "The single choice still took a draw";
  TrimatchRandom = -1;
  // A state of -1 yields -1 instead of a number from the range.
  EXPECT_EQ(SupplyRange(1, 5), -1);
}

TEST(Refill, DrawsAColourAndThenARuleOnlyWhereThereIsAChoice) {
  const auto refill = [](const Repeated<int32_t>& weights, const Repeated<PackFight::ItemRule>& rules) {
    const auto board = BoardOf("");
    // These are the top three cells of column 6, so nothing has to fall before the refill.
    for (const int position : {36, 46, 56}) board->RemoveItem(At(board, position));
    TrimatchRandom = 1;
    ItemList created;
    board->CreateNewItemsOnColumn(5, created, fight::ColorWeights(weights), New<fight::ExtraItemRules>(rules));
    const auto supply = fight::ReportSupply(5, created);
    std::string text = ToText(supply->line);
    for (const auto& item : supply->supply_colors) {
      // Each new piece is written as colour/bubble life/ice, after the line number, which counts
      // from 1 although the column passed in is 5.
      text += Format(" {0}/{1}/{2}", item->color, item->bubble_life, item->ice_layer);
    }
    return text;
  };
  EXPECT_EQ(refill({}, {}), "6 3/0/0 5/0/0 4/0/0");
  EXPECT_EQ(refill(Array{0, 0, 10, 0, 0}, {}), "6 3/0/0 3/0/0 3/0/0");
  // A single rule applies to all three pieces without a draw: the colours stay 3, 5, 4 as without
  // rules.
  EXPECT_EQ(refill({}, Array{NewItemRule(3, 0, 2)}), "6 3/0/2 5/0/2 4/0/2");
  EXPECT_EQ(refill({}, Array{NewItemRule(2, 0)}), "6 13/0/0 15/0/0 14/0/0");
  // Colour and rule take turns in the sequence 3, 5, 4, 4, 1, 3. Colour 3 meets rule draw 5, which
  // is past the first rule's weight of 4 and so picks the second: a bubble 13 with life 7. Colours
  // 4 and 1 meet draws 4 and 3 and stay plain.
  EXPECT_EQ(refill({}, Array{NewItemRule(1, 4), NewItemRule(2, 1, 7)}), "6 13/7/0 4/0/0 1/0/0");
}

TEST(Hints, PreferEnemyColumnsOrTheMainColour) {
  // Two moves are open: swapping 13 and 23 lines up three 1s, swapping 37 and 47 three 3s.
  constexpr std::string_view kTwoMoves = "11:1 12:1 13:2 23:1 46:3 47:4 48:3 37:3";
  const struct {
    std::string_view pieces;
    HintPriority priority;
    std::string_view hint;
  } cases[] = {
      {kTwoMoves, {}, "13 23"},
      {kTwoMoves, {.monster_columns = 1 << 6}, "37 47"},
      {kTwoMoves, {.monster_columns = 1 << 6, .IsTestingFight = true}, "13 23"},
      {kTwoMoves, {.IsTestingFight = true, .MainHeroColor = 3}, "37 47"},
      {"11:1 12:1 13:2 23:1 58:402", {}, "58"},
      {"11:1 12:1 13:2 23:1 58:402", {.monster_columns = 1 << 2}, "13 23"},
      {"11:1 12:1 13:2 23:1 58:12", {.monster_columns = 1 << 7}, "13 23"},
      {"11:1 12:1 57:13 58:12", {}, "57"},
      {"11:1 12:1", {}, ""},
  };
  // The list is reused, so each search must clear what the last one found; the final case expects
  // it empty after "57".
  ItemList hint;
  for (const auto& [pieces, priority, expected] : cases) {
    PluzzlesUtility::GetPotentialMatches(*BoardOf(pieces), hint, priority);
    EXPECT_EQ(Positions(hint), expected) << pieces;
  }
  const auto locked = BoardOf("11:1 12:1 13:2 23:1 15:401 16:12");
  // The swap of 13 with 23 and both pieces that could be clicked lie in the first row, so locking
  // it leaves no hint.
  for (int column = 0; column < PluzzlesArray::Columns; ++column) locked->Item(0, column)->IsLock = true;
  PluzzlesUtility::GetPotentialMatches(*locked, hint);
  EXPECT_EQ(Positions(hint), "");
}

bool AnySwapMatches(PluzzlesArray& board) {
  for (int index = 0; index < PluzzlesDef::CellCount; ++index) {
    // Held by value, because swapping changes what the cell refers to.
    const Ref<PluzzlesItem> item = board.Cells()[index];
    ItemList neighbors;
    board.GetItemNeighborWithoutSelf(item, neighbors);
    for (const auto& other : neighbors) {
      board.Swap(item, other);
      // Looking from one side is enough: the pair comes up again with the other piece as the item.
      const bool matches = static_cast<bool>(board.GetMatches(item, OpType::Move));
      // The swap is undone before the result is used, so the board is left as it was.
      board.Swap(item, other);
      if (matches) return true;
    }
  }
  return false;
}

/// Plays random hints, checking the board after each, and returns a digest of all that was reported.
size_t PlayRandomMoves(uint32_t seed, int count) {
  const auto info = sandbox::SampleFight(seed);
  // Odd seeds keep the sample's rules, even ones play with the common rule alone.
  info->rules = seed % 2 ? info->rules : Array{NewItemRule(PluzzelsDefs::RULE_ID_COMMON, 1)};
  HeadlessBoard game(*info);
  const auto& board = game.board;
  // The pieces of the start are kept to show that play reuses the same objects and never loses
  // one.
  const ItemList pieces(board->Cells().begin(), board->Cells().end());
  std::minstd_rand random(seed);
  std::string reports;
  ItemList hint;
  // Stops at the first failure, so that one broken move does not fill the log.
  for (int move = 0; move < count && !testing::Test::HasFailure(); ++move) {
    // The remainder binds tighter than the shift, so this sets the bit of one random column.
    PluzzlesUtility::GetPotentialMatches(*board, hint, {.monster_columns = 1U << random() % PluzzlesArray::Columns});
    if (hint.empty()) {
      // Trying all swaps must confirm that the hint search missed nothing; then the start layout
      // is put back and play goes on.
      EXPECT_FALSE(AnySwapMatches(*board)) << board->ToString();
      board->SetArrayData(info->items);
      continue;
    }
    EXPECT_TRUE(PluzzlesUtility::AreVerticalOrHorizontalNeighbors(*hint.front(), *hint.back()));
    EXPECT_TRUE(game.Play(hint, [&](const auto& unit) {
      reports += Report(*(unit->op_swap ? unit->op_swap->clean_combos : unit->op_supply->clean_combos));
    }));
    for (const auto& piece : pieces) {
      // After a move each piece is active, stands in the cell that it names and is part of no
      // match.
      EXPECT_TRUE(piece->Active() && board->Item(piece->Row, piece->Column) == piece);
      EXPECT_FALSE(board->GetMatches(piece, OpType::Auto)) << board->ToString();
    }
  }
  return std::hash<std::string>()(reports);
}

TEST(Board, RandomPlayKeepsTheInvariants) {
  const size_t first = PlayRandomMoves(1, 1500);
  EXPECT_NE(PlayRandomMoves(2, 2500), first);
  // The repeat comes after a run with another seed, so any state carried over from that run would
  // change the digest.
  EXPECT_EQ(PlayRandomMoves(1, 1500), first);
}

TEST(Results, TheLastHarmOfAPositionCountsUnlessTheAnswerIsAnError) {
  const auto unit = HeadlessBoard::NewUnit(FightDefs::OP_MY_MOVE);
  unit->op_swap = New<PackFight::FightOpSwap>();
  for (const int row : {6, 7}) {
    const auto harm = unit->op_swap->harms.Ensure().emplace_back(New<PackFight::CleanHarm>());
    harm->zhu_position = 23;
    harm->target_row = row;
  }
  const auto harm_at_23 = [&] {
    const auto result = New<fight::FightTrimatchResult>(1, unit);
    result->IndexHarms();
    return result->GetHarmInfo(ZhuPosition(23));
  };
  // Both harms name position 23; the later one, with row 7, replaces the earlier.
  EXPECT_EQ(*harm_at_23()->target_row, 7);
  // The result is built anew on each call, so the error set on the shared unit takes effect.
  unit->error = New<PackFight::FightError>();
  EXPECT_FALSE(harm_at_23());
}

TEST(Results, NamesTheSkillsPresentation) {
  using fight::FightUtils::GetSkillConfigName;
  const auto skill = New<entity::SkillDetail>();
  DB::SkillDetailMap.Set(7, skill);
  EXPECT_EQ(GetSkillConfigName(10101, 7, false, true, true), "10101_normal");
  // The table holds this same object, so changes to it show in the next lookup. The index 2
  // becomes the end of the name.
  skill->client_effect_index = 2;
  EXPECT_EQ(GetSkillConfigName(10101, 7, true, true, true), "10101_pve2");
  EXPECT_EQ(GetSkillConfigName(10101, 7, false, false, false), "10101_noweapon_evp2");
  skill->parent_sort_id = 4;
  EXPECT_EQ(GetSkillConfigName(10101, 7, false, false, false), "10101_throwweapon_evp2");
}

}  // namespace
}  // namespace dravik::Pluzzles
