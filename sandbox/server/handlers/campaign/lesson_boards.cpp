// The prologue's lesson boards. The battle's own lessons and the scenes' stories point at fixed cells, as the game's
// server lays out those battles for them: a board with the taught pieces in place, and a refill seed under which the
// pieces that fall in bring the next lesson's. Each lesson's move is played here on the client's own board rules, a
// try at a time, until a start board and a seed carry every move through.

#include "sandbox/server/handlers/campaign/lesson_boards.h"

#include <map>
#include <mutex>
#include <random>

#include "base/system/host_log.h"
#include "battle/board/pluzzles_array.h"
#include "battle/board/pluzzles_match_info.h"
#include "battle/board/position.h"
#include "battle/board/refill.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_objects.h"
#include "data/defs/battle_defs.h"

namespace dravik::sandbox {
namespace {

using Pluzzles::ItemType;
using Pluzzles::OpType;
using Pluzzles::PluzzlesArray;
using Pluzzles::PluzzlesMatchInfo;
using Matches = Array<Ref<PluzzlesMatchInfo>>;

constexpr int kRows = PluzzlesArray::Rows;
constexpr int kColumns = PluzzlesArray::Columns;
/// Start boards and seeds tried before a stage keeps its sample board.
constexpr int kTries = 200000;
/// The colour of the second stage's third hero, whose skill its third round teaches.
constexpr int kThirdHerosColour = 2;
/// Both bonus pieces are open from the game's start.
constexpr Pluzzles::OpenBonuses kBothBonuses{.bonus4 = true, .bonus5 = true};

/// A move that a lesson points at, in the cells of `GridPosition`: a swap of `from` onto `to`, or a tap where they are
/// one cell. A move that teaches a bonus piece leaves one of that kind in `bonus_cell` once the board has settled.
struct LessonMove {
  int32_t from;
  int32_t to;
  int bonus = 0;  ///< 4 or 5.
  int32_t bonus_cell = 0;
  /// The colour that the move itself lines up, where a later lesson relies on the energy it gives; 0 for any.
  int colour = 0;
};

/// A battle's lessons: the scene and the furthest stage passed that they are given at, the pieces they need on the
/// start board ('1' to '5', any colour at '.'), and their moves, in the order in which the battle asks for them.
struct LessonPlan {
  int32_t scene;
  int32_t passed_from;
  int32_t passed_to;
  std::array<std::string_view, kRows> board;
  Array<LessonMove> moves;
};

const Array<LessonPlan> kPlans{
    // The opening: matching three (12 onto 13), then at the second turn the built-in skill lesson's swap of 2 onto 12.
    {.scene = 301001,
     .passed_from = 0,
     .passed_to = 0,
     .board = {"..1.....", ".152....", "...5....", "...5....", "...1...."},
     .moves = {{12, 13}, {2, 12}}},
    // The second stage's built-in lessons without words: five in a row (24 onto 14), then three (34 onto 24), both of
    // the third hero's colour, whose energy they fill for the third round's lesson to ask for its skill.
    {.scene = 301002,
     .passed_from = 101010,
     .passed_to = 101010,
     .board = {"........", "..22.22.", "....2...", "........", "........"},
     .moves = {{24, 14, 5, 14, kThirdHerosColour}, {34, 24, 0, 0, kThirdHerosColour}}},
    // The story's colours' lesson, then its bonus pieces while the chest after the second stage is the furthest
    // passed: four in a column, its bonus tapped, five in a row, that bonus tapped.
    {.scene = 301003,
     .passed_from = 0,
     .passed_to = 101029,
     .board = {".4.2....", "...2.3..", ".4..23..", ".4.23...", "..1.1..."},
     .moves = {{34, 35}, {1, 11}, {24, 23, 4, 3}, {3, 3}, {33, 43, 5, 43}, {43, 43}}},
    // The colours' lesson alone, until the first chapter's boss.
    {.scene = 301003,
     .passed_from = 101030,
     .passed_to = 101049,
     .board = {".4......", ".....3..", ".4...3..", ".4..3...", "........"},
     .moves = {{34, 35}, {1, 11}}},
};

/// A board on which the lessons' moves are tried, with a refill generator of its own.
class Trial {
 public:
  Trial() {
    _board = New<PluzzlesArray>();
    _board->InitArray();
  }

  /// Empties the board for the next try, whose refills that seed draws.
  void Restart(int64_t refill_seed) {
    _refills = refill_seed;
    for (const auto& piece : _board->Cells()) {
      piece->Type = ItemType::Invalid;
      piece->ice_layer = 0;
      piece->Life = 0;
    }
  }

  /// The plan's pieces, and the other cells drawn by `random` so that no run stands; false when the plan's own
  /// pieces make one.
  bool LayOut(const LessonPlan& plan, std::minstd_rand& random) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const char colour = plan.board[row][column];
        if (colour != '.') Piece(row, column)->Type = static_cast<ItemType>(colour - '0');
      }
    }
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        if (plan.board[row][column] != '.') continue;
        const Ref<Pluzzles::PluzzlesItem>& piece = Piece(row, column);
        do {
          piece->Type = static_cast<ItemType>(1 + random() % Pluzzles::kColorCount);
        } while (_board->GetMatches(piece, OpType::Auto));
      }
    }
    return std::ranges::none_of(_board->Cells(),
                                [&](const auto& piece) { return _board->GetMatches(piece, OpType::Auto) != nullptr; });
  }

  /// Plays the move and its cascade as the battle screen does; false when it matches nothing or leaves the wrong bonus.
  bool Play(const LessonMove& move) {
    Matches matches;
    const Ref<Pluzzles::PluzzlesItem> first = PieceAt(move.from);
    if (move.from == move.to) {
      if (auto match = _board->GetMatches(first, OpType::Click)) matches.push_back(std::move(match));
    } else {
      const Ref<Pluzzles::PluzzlesItem> second = PieceAt(move.to);
      _board->Swap(first, second);
      for (const auto& piece : {first, second}) {
        if (auto match = _board->GetMatches(piece, OpType::Move)) matches.push_back(std::move(match));
      }
    }
    if (matches.empty()) return false;
    if (move.colour != 0 && std::ranges::none_of(matches.span(), [&](const Ref<PluzzlesMatchInfo>& match) {
      return ToInt(match->Type) == move.colour;
    })) {
      return false;
    }
    while (!matches.empty()) {
      Pluzzles::ResolveMatches(matches, *_board, kBothBonuses);
      matches = Settle(matches);
    }
    if (move.bonus == 0) return true;
    const ItemType bonus = PieceAt(move.bonus_cell)->Type;
    return move.bonus == 4 ? Pluzzles::IsBonus4(bonus) : Pluzzles::IsBonus5(bonus);
  }

  /// The pieces' types as they stand, row by row.
  Array<int32_t> Colours() const {
    Array<int32_t> colours;
    for (const auto& piece : _board->Cells()) colours.push_back(ToInt(piece->Type));
    return colours;
  }

 private:
  const Ref<Pluzzles::PluzzlesItem>& Piece(int row, int column) const { return _board->Item(row, column); }
  const Ref<Pluzzles::PluzzlesItem>& PieceAt(int32_t cell) const {
    const GridPosition position(cell);
    return Piece(position.row(), position.column());
  }

  /// Clears the matched pieces, puts in their bonus pieces, closes the gaps and refills the board, as one step of the
  /// battle's cascade; gives the matches of the moved and the new pieces, which make the next.
  Matches Settle(const Matches& matches) {
    Pluzzles::ItemList hit;
    for (const auto& match : matches) {
      for (const auto& piece : match->MatchedList) {
        if (!hit.Contains(piece)) hit.push_back(piece);
      }
    }
    for (const auto& piece : hit) _board->RemoveItem(piece);
    for (const auto& match : matches) match->CreateBonusItem(*_board);
    Array<Pluzzles::PluzzlesMoveInfo> moved;
    _board->Collapse(moved);
    // Column by column and row by row, one draw of the five even colours each, as the battle refills.
    Pluzzles::ItemList fresh;
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (Piece(row, column)) continue;
        const auto colour = static_cast<ItemType>(fight::FightUtils::SupplyRange(_refills, 1, Pluzzles::kColorCount));
        const Ref<Pluzzles::PluzzlesItem> piece = _board->CreateItem(row, column, colour);
        piece->ice_layer = 0;
        fresh.push_back(piece);
      }
    }
    Matches next;
    const auto add = [&](const Ref<Pluzzles::PluzzlesItem>& piece) {
      if (auto match = _board->GetMatches(piece, OpType::Auto)) next.push_back(std::move(match));
    };
    for (const Pluzzles::PluzzlesMoveInfo& move : moved) add(move.Item);
    for (const auto& piece : fresh) add(piece);
    return next;
  }

  Ref<PluzzlesArray> _board;
  int64_t _refills = 1;
};

/// A plan's start board and refill seed, once found.
struct Layout {
  Array<int32_t> colours;  ///< Row by row.
  int64_t refill_seed = 0;
};

/// The same for every attempt at the stage, so that it is searched once.
Optional<Layout> Search(const LessonPlan& plan) {
  std::minstd_rand random;
  Trial trial;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int64_t refill_seed = 1 + random() % (std::minstd_rand::modulus - 1);
    trial.Restart(refill_seed);
    if (!trial.LayOut(plan, random)) continue;
    const Array<int32_t> start = trial.Colours();
    if (std::ranges::all_of(plan.moves.span(), [&](const LessonMove& move) { return trial.Play(move); })) {
      return Layout{start, refill_seed};
    }
  }
  return std::nullopt;
}

const LessonPlan* PlanOf(int32_t scene_id, int32_t passed) {
  for (const LessonPlan& plan : kPlans) {
    if (plan.scene == scene_id && passed >= plan.passed_from && passed <= plan.passed_to) return &plan;
  }
  return nullptr;
}

}  // namespace

bool LayOutLessonBoard(PackFight::M2C_FIGHT_INFO& set_up, int32_t scene_id, int32_t passed) {
  const LessonPlan* plan = PlanOf(scene_id, passed);
  if (!plan) return false;
  static std::mutex searching;
  static std::map<const LessonPlan*, Optional<Layout>> found;
  Optional<Layout> layout;
  {
    const std::scoped_lock lock(searching);
    if (!found.contains(plan)) found[plan] = Search(*plan);
    layout = found[plan];
  }
  if (!layout) {
    HostLog::Warning(Format("No board carries the lessons of scene {0} after stage {1}", scene_id, passed));
    return false;
  }
  auto& items = set_up.items.Ensure();
  items.clear();
  for (int cell = 0; cell < layout->colours.size(); ++cell) {
    items.push_back(Make<PackFight::PluzzlesItem>([&](auto& piece) {
      piece.zhu_position = GridPosition(cell / kColumns, cell % kColumns).code;
      piece.color = layout->colours[cell];
      piece.bubble_life = 0;
      piece.ice_layer = 0;
    }));
  }
  set_up.supply_random = layout->refill_seed;
  // Plain pieces only, so that each refill is one draw of a colour.
  auto& rules = set_up.rules.Ensure();
  rules.clear();
  rules.push_back(Make<PackFight::ItemRule>([](auto& rule) {
    rule.rule_id = PluzzelsDefs::RULE_ID_COMMON;
    rule.weight = 1;
  }));
  return true;
}

}  // namespace dravik::sandbox
