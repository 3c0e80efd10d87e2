/*
 * Finds the best move on a board by playing out each permitted tap and neighbour swap on a scratch
 * copy. ChooseMove lists the candidates as cell indices, Try plays one through the game's own
 * matching and adds up what it clears, and Worth prices each cleared piece. The live board is only
 * read, and the answer holds its own pieces, never a copy's.
 */
#include "sandbox/player/unattended/move_choice.h"

#include "battle/board/pluzzles_match_info.h"
#include "battle/protocol/fight_info.h"

namespace dravik::sandbox {
namespace {

using Pluzzles::ItemList;
using Pluzzles::OpType;
using Pluzzles::PluzzlesArray;
using Pluzzles::PluzzlesItem;
using Pluzzles::PluzzlesMatchInfo;
using EnemyColumns = std::bitset<PluzzlesArray::Columns>;

// What a move is worth, counted in pieces that strike.
constexpr double kStrike = 1;
/// A piece with no enemy above it only gives energy.
constexpr double kMiss = 0.25;
/// A layer of ice broken frees its piece for a later move.
constexpr double kIceLayer = 0.3;
// Added per match on top of its pieces: four unfrozen pieces under enemies with a four bonus give
// 4 * 1 + 2 = 6.
constexpr double kBonus4 = 2;
constexpr double kBonus5 = 4;

// Indices into Cells(), which runs row by row: cell + 1 is the right neighbour, cell + Columns the
// one in the next row.
struct Candidate {
  int first;
  int second = -1;  // None for a tap.
};

/// A copy to try one move on: the tries change the pieces they match.
Ref<PluzzlesArray> CopyOf(const PluzzlesArray& board) {
  SharedArray<Ref<PackFight::PluzzlesItem>> records;
  for (const Ref<PluzzlesItem>& piece : board.Cells()) {
    records.Ensure().push_back(Make<PackFight::PluzzlesItem>([&](auto& r) {
      r.zhu_position = piece->Postion().code;
      r.color = ToInt(piece->Type);
      r.bubble_life = piece->Life;
      r.ice_layer = piece->ice_layer;
    }));
  }
  auto copy = New<PluzzlesArray>();
  copy->InitArray();
  copy->SetArrayData(records);
  // The records above carry no lock, so it is set once SetArrayData has filled the cells.
  for (int cell = 0; cell < Pluzzles::PluzzlesDef::CellCount; ++cell) {
    copy->Cells()[cell]->IsLock = board.Cells()[cell]->IsLock;
  }
  return copy;
}

double Worth(const PluzzlesItem& piece, const EnemyColumns& enemy_columns) {
  // Ice is tested first, so a frozen piece counts 0.3 even under an enemy.
  if (piece.ice_layer > 0) return kIceLayer;
  return enemy_columns[piece.Column] ? kStrike : kMiss;
}

/// Null when the move makes no match.
Optional<double> Try(const PluzzlesArray& board, Candidate candidate, const EnemyColumns& enemy_columns) {
  const Ref<PluzzlesArray> copy = CopyOf(board);
  const Ref<PluzzlesItem> first = copy->Cells()[candidate.first];
  Array<Ref<PluzzlesMatchInfo>> matches;
  if (candidate.second < 0) {
    matches.push_back(copy->GetMatches(first, OpType::Click));
  } else {
    const Ref<PluzzlesItem> second = copy->Cells()[candidate.second];
    copy->Swap(first, second);
    // Either piece may complete a match in its new cell, so one swap can give two.
    for (const auto& piece : {first, second}) {
      if (auto match = copy->GetMatches(piece, OpType::Move)) matches.push_back(std::move(match));
    }
  }
  // A tap's result was pushed unchecked and may be null.
  matches.RemoveIf([](const Ref<PluzzlesMatchInfo>& match) { return !match; });
  if (matches.empty()) return {};

  Pluzzles::ResolveMatches(matches, *copy, {.bonus4 = true, .bonus5 = true});
  double worth = 0;
  ItemList cleared;
  for (const Ref<PluzzlesMatchInfo>& match : matches) {
    if (Pluzzles::IsBonus5(match->BonusType)) worth += kBonus5;
    if (Pluzzles::IsBonus4(match->BonusType)) worth += kBonus4;
    for (const Ref<PluzzlesItem>& piece : match->MatchedList) {
      // Matches can share a piece, which must count once.
      if (!cleared.Contains(piece)) cleared.push_back(piece);
    }
  }
  ItemList thawed;
  for (const Ref<PluzzlesItem>& piece : cleared) {
    worth += Worth(*piece, enemy_columns);
    copy->GetItemNeighborWithoutSelf(piece, thawed);
  }
  // The neighbours may repeat or include cleared pieces, already priced; each other frozen one
  // adds 0.3 once.
  ItemList counted;
  for (const Ref<PluzzlesItem>& piece : thawed) {
    if (piece->ice_layer <= 0 || cleared.Contains(piece) || counted.Contains(piece)) continue;
    counted.push_back(piece);
    worth += kIceLayer;
  }
  return worth;
}

bool CanTap(const PluzzlesItem& piece) {
  if (piece.IsLock) return false;
  return Pluzzles::IsBonus(piece.Type) || (piece.IsPaoPaoItem() && piece.Life > 1);
}

bool CanDrag(const PluzzlesItem& piece) { return !piece.IsLock && !piece.IsShihua(); }

}  // namespace

ItemList ChooseMove(const PluzzlesArray& board, EnemyColumns enemy_columns) {
  const auto cells = board.Cells();
  // The loop below and CopyOf dereference each cell, so one gap means no move.
  if (std::ranges::any_of(cells, [](const Ref<PluzzlesItem>& piece) { return !piece; })) return {};

  Array<Candidate> candidates;
  for (int cell = 0; cell < Pluzzles::PluzzlesDef::CellCount; ++cell) {
    const PluzzlesItem& piece = *cells[cell];
    if (CanTap(piece)) candidates.push_back({cell});
    if (!CanDrag(piece)) continue;
    // Looking only right and down lists each pair once: cell 0 gives {0, 1}, and cell 1 does not
    // give {1, 0}. The column test keeps a row's last cell from pairing with the next row's first.
    if (piece.Column + 1 < PluzzlesArray::Columns && CanDrag(*cells[cell + 1])) candidates.push_back({cell, cell + 1});
    if (piece.Row + 1 < PluzzlesArray::Rows && CanDrag(*cells[cell + PluzzlesArray::Columns])) {
      candidates.push_back({cell, cell + PluzzlesArray::Columns});
    }
  }

  Optional<Candidate> best;
  double best_worth = 0;
  for (const Candidate candidate : candidates) {
    const Optional<double> worth = Try(board, candidate, enemy_columns);
    // The first match is taken whatever its worth; later ones must beat it, so ties keep the
    // earliest.
    if (!worth || (best && *worth <= best_worth)) continue;
    best = candidate;
    best_worth = *worth;
  }
  if (!best) return {};
  ItemList move{cells[best->first]};
  if (best->second >= 0) move.push_back(cells[best->second]);
  return move;
}

}  // namespace dravik::sandbox
