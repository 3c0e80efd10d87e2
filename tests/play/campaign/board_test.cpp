// The board on screen, played with real drags and taps in a real battle.

#include "battle/control/fight_control.h"
#include "battle/dialogs/fighter_tips_panel.h"
#include "battle/director/battle.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/fighter/fighter.h"
#include "battle/protocol/fight_effects.h"
#include "battle/protocol/fight_info.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/board/elimination_step.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/fight_cut_in_effect.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "data/db/tables/campaign/scene.h"
#include "data/entity/scene.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "tests/play/campaign/board_screen.h"
#include "tests/play/play.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/effects/count_down_panel.h"
#include "ui/text/art/art_text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using Cell = GridPosition;
using Pluzzles::ItemType;

struct Change {
  int cell;  ///< Row and column as two digits.
  int32_t type;
  int ice = 0;
  int life = 0;
};

/// Row 0 then has a run of three 1s once cell 12 goes up.
const Array<Change> kOneMove{{1, 1}, {12, 1}, {13, 5}};

class BoardPlay : public PlayTest {
 protected:
  BoardPlay() : PlayTest(DisplayForPictures()) {}

  /// A battle on this board without a move, after the changes:
  ///
  ///     1 2 3 4 5 1 2 3
  ///     3 4 5 1 2 3 4 5
  ///     5 1 2 3 4 5 1 2
  ///     2 3 4 5 1 2 3 4
  ///     4 5 1 2 3 4 5 1
  void Start(const Array<Change>& changes, const std::function<void()>& before_battle = {}) {
    for (int i = 0; i < Pluzzles::PluzzlesDef::CellCount; ++i) set_up->items[i]->color = (i / 8 * 2 + i % 8) % 5 + 1;
    for (const Change& change : changes) {
      PackFight::PluzzlesItem& item = *set_up->items[Cell(change.cell).row() * 8 + Cell(change.cell).column()];
      item.color = change.type;
      item.ice_layer = change.ice;
      item.bubble_life = change.life;
    }
    EnterGame();
    if (before_battle) before_battle();
    EnterBattle(set_up, sandbox::kPracticeScene);
    panel = UIManager::FindPanel<FightPanel>();
    PluginMM::fight->SetTeachedPaoPaoItem(true);
    for (auto* event : {&panel->EventAttackEnemy, &panel->EventSupplyItems}) {
      event->AddLisenter(Unowned([this](FightPanel::Step step) { steps.push_back(step); }));
    }
    WaitForTurn();
  }

  const BoardView::Piece& At(int cell) const {
    return panel->Board()->model->Item(Cell(cell).row(), Cell(cell).column());
  }
  Weak<SceneObject> NodeAt(int cell) const { return BoardView::ObjectOf(At(cell)); }
  void DragPiece(int from, int to) const { Drag(NodeAt(from), NodeAt(to)); }

  void WaitForTurn() const {
    WaitUntil("the player's turn", [&] { return panel->CanDrag(); });
    RunFor(0.2);
    ExpectScreenShowsModel();
  }

  void ExpectScreenShowsModel() const { dravik::ExpectScreenShowsModel(*panel); }

  /// The cells of a step's attacking pieces, in ascending order.
  static Array<int> Attackers(const FightPanel::Step& step) {
    Array<int> cells;
    for (const fight::AttackItem& item : step->AttackItemList) cells.push_back(Cell(item.row, item.column).code);
    cells.Sort();
    return cells;
  }

  const Ref<PackFight::M2C_FIGHT_INFO> set_up = sandbox::SampleFight(7);
  Ref<FightPanel> panel;
  Array<FightPanel::Step> steps;
};

using testing::ElementsAre;

TEST_F(BoardPlay, ADragThatMatchesIsReportedAndAnyOtherChangesNothing) {
  Start(kOneMove);
  const Pluzzles::ItemList before(panel->Board()->model->Cells().begin(), panel->Board()->model->Cells().end());
  DragPiece(44, 45);
  EXPECT_FALSE(panel->IsWaitAction());
  WaitForTurn();
  Tap(NodeAt(22));
  Drag(CenterOf(NodeAt(12)), CenterOf(NodeAt(1)), 1);
  WaitForTurn();
  EXPECT_TRUE(std::ranges::equal(before, panel->Board()->model->Cells()));
  EXPECT_TRUE(steps.empty());

  // The hint blinks, and a move puts it out.
  const Weak<Image> hinted = NodeAt(12)->Find("Image")->GetComponent<Image>();
  WaitUntil("the hint", [&] { return hinted->color().a < 0.5F; });
  DragPiece(12, 2);
  EXPECT_EQ(hinted->color().a, 1);
  RunFor(0.35);
  Screenshot("board_match");
  WaitForTurn();
  EXPECT_EQ(steps[0]->first.code, 13);
  EXPECT_EQ(steps[0]->second.code, 23);
  EXPECT_EQ(steps[0]->combo, 1);
  EXPECT_THAT(Attackers(steps[0]), ElementsAre(0, 1, 2));
  EXPECT_EQ(steps[1]->first.code, 0);
  EXPECT_EQ(steps[1]->Supplys.size(), 3);
  EXPECT_TRUE(steps.back()->clean_combos.empty());
}

TEST_F(BoardPlay, TheNextBattleLetsGoOfTheLastBoardsPiecesAfterACascade) {
  Start(kOneMove);
  DragPiece(12, 2);
  WaitForTurn();
  ASSERT_FALSE(steps.empty());
  Array<Weak<Pluzzles::PluzzlesItem>> last_board;
  for (const BoardView::Piece& piece : panel->Board()->model->Cells()) last_board.push_back(piece);

  EnterBattle(set_up, sandbox::kPracticeScene);
  panel = UIManager::FindPanel<FightPanel>();
  WaitForTurn();
  EXPECT_EQ(std::ranges::count_if(last_board, [](const auto& piece) { return static_cast<bool>(piece); }), 0);
}

TEST_F(BoardPlay, FourInARowLeaveABonusPieceThatClearsItsColumn) {
  Start({{1, 1}, {3, 1}, {12, 1}, {13, 5}});
  DragPiece(12, 2);
  WaitForTurn();
  ASSERT_EQ(steps[0]->Bonuses.size(), 1);
  EXPECT_EQ(*steps[0]->Bonuses[0]->color, 401);
  const int column = ZhuPosition(steps[0]->Bonuses[0]->zhu_position).column();
  ASSERT_EQ(At(column)->Type, ItemType::Bonus4_1);

  steps.clear();
  Tap(NodeAt(column));
  WaitForTurn();
  EXPECT_EQ(steps[0]->second.code, 0);
  EXPECT_THAT(Attackers(steps[0]), ElementsAre(column, 10 + column, 20 + column, 30 + column, 40 + column));
}

TEST_F(BoardPlay, IceLosesOneLayerAStepAndDoesNotAttack) {
  Start({{0, 1, 1}, {1, 1}, {12, 1}, {13, 5}, {11, 4, 2}, {3, 4, 1}});
  const BoardView::Piece matched = At(0), neighbor = At(11);
  DragPiece(12, 2);
  WaitUntil("the step", [&] { return !steps.empty(); });
  EXPECT_THAT(Attackers(steps[0]), ElementsAre(1, 2));
  EXPECT_THAT(*steps[0]->ice_bombs, testing::UnorderedElementsAre(22, 14));
  EXPECT_TRUE(matched->Active());
  EXPECT_EQ(matched->ice_layer, 0);
  EXPECT_EQ(neighbor->ice_layer, 1);
  WaitForTurn();
}

// A run of iced pieces only loses its ice, and its colour still cheers the heroes of that colour; the next step takes
// the pieces.
TEST_F(BoardPlay, ARunUnderIceCheersTheHeroesOfItsColourAndGoesInTheNextStep) {
  Start({{0, 1, 1}, {1, 1, 1}, {12, 1, 1}, {13, 5}});
  Array<int32_t> cheered;
  panel->EventAttackEnemy.AddLisenter(Unowned([&](const FightPanel::Step&) {
    if (!cheered.empty()) return;
    for (int slot = 1; slot <= 5; ++slot) {
      const Weak<SceneObject> card = panel->FindChild(Format("heros_item_{0}", slot));
      const Weak<ClipPlayer> clip = mygui_ext::FindChild(card, "anim_node")->GetComponent<ClipPlayer>();
      const auto hero = mygui_ext::GetData(card).Cast<fight::Fighter>();
      if (clip && clip->IsPlaying("hero_ui_attack2")) cheered.push_back(hero->color_type);
    }
    if (cheered.empty()) cheered.push_back(0);
  }));
  DragPiece(12, 2);
  WaitUntil("two steps", [&] { return steps.size() >= 2; });
  EXPECT_THAT(cheered, ElementsAre(1));
  EXPECT_THAT(Attackers(steps[0]), testing::IsEmpty());
  EXPECT_THAT(Attackers(steps[1]), ElementsAre(0, 1, 2));
  WaitForTurn();
}

// The iced piece at cell 20 stands beside the bomb and the expired bubble, and loses one layer of its two.
TEST_F(BoardPlay, AColourBombTakesItsColourAndAnExpiredBubbleGoesWithIt) {
  Start({{21, 501},
         {34, 501},
         {6, 402},
         {23, 403},
         {10, 13, 0, 1},
         {30, 12, 0, 3},
         {16, 4, 1},
         {17, 5, 2},
         {41, 505},
         {20, 5, 2}});
  const BoardView::Piece iced = At(20);
  PluginMM::fight->Battle()->HasNoLifeItem = true;
  Screenshot("board_kinds");
  // The tapped bomb's ring reaches the other bomb of its colour, which blasts and grows a ring of its own; the step
  // goes on when both rings have ended.
  const auto playing = [&](int32_t effect_id) {
    return std::ranges::count_if(panel->Board()->grid->Children(), [&](const Weak<SceneObject>& child) {
      return child->name == Format("effect_{0}", effect_id);
    });
  };
  Tap(NodeAt(21));
  WaitUntil("the second blast", [&] { return playing(401062) == 2; }, 3);
  EXPECT_TRUE(steps.empty());
  RunFor(0.1);
  Screenshot("board_bomb");
  WaitUntil("the step", [&] { return !steps.empty(); });
  EXPECT_THAT(Attackers(steps[0]), testing::IsSupersetOf({0, 5, 10, 13, 21, 26, 34, 42, 47}));
  // Every removed piece sends its orb up but the bubble, of the third colour.
  EXPECT_GT(playing(401012), 0);
  EXPECT_EQ(playing(401032), 0);
  EXPECT_EQ(iced->ice_layer, 1);
  EXPECT_EQ(std::ranges::count(*steps[0]->ice_bombs, 31), 1);
  WaitForTurn();
}

/// The digits of a bubble's life that its effect shows.
std::string LifeShown(const Weak<SceneObject>& cell) {
  const Weak<SceneObject> effect =
      cell->Children().Find([](const auto& child) { return child->name.starts_with("effect_"); });
  const Weak<ParticalInstance> instance = effect->GetComponent<ParticalInstance>();
  std::string shown;
  for (const char* digit : {"1", "2", "3"}) {
    if (const Weak<Transform> mark = instance->FindChildByName(digit); mark && mark->sceneObject()->IsActiveSelf()) {
      shown += digit;
    }
  }
  return shown;
}

// The enemy's turn sends the bubbles' lives: only a bubble of the colour sent takes it, and one life left marks the
// bubbles to burst with the next move.
TEST_F(BoardPlay, AnEnemysTurnSetsABubblesLifeAndTheLastOneMarksItToBurst) {
  Start({{10, 13, 0, 2}});
  const auto battle = PluginMM::fight->Battle();
  battle->HasNoLifeItem = false;
  EXPECT_EQ(LifeShown(NodeAt(10)), "2");
  const auto update = [&](int32_t color, Optional<int32_t> life) {
    const auto item = New<PackFight::PluzzlesItem>();
    item->zhu_position = 21;  // Row 1, column 0 on the wire.
    item->color = color;
    item->bubble_life = life;
    Repeated<PackFight::PluzzlesItem> items;
    items.Ensure().push_back(item);
    panel->OnZhuUpdate(items);
  };
  update(12, 1);
  update(13, std::nullopt);
  EXPECT_EQ(At(10)->Life, 2);
  EXPECT_FALSE(battle->HasNoLifeItem);

  update(13, 1);
  EXPECT_EQ(At(10)->Life, 1);
  EXPECT_EQ(LifeShown(NodeAt(10)), "1");
  EXPECT_TRUE(battle->HasNoLifeItem);
}

// A bubble at its last life bursts with the next move as a match of its own, which counts for no combo.
TEST_F(BoardPlay, AnExpiredBubbleBurstsWithTheMoveAndAddsNothingToTheCombo) {
  Start({{1, 1}, {12, 1}, {13, 5}, {30, 12, 0, 1}});
  PluginMM::fight->Battle()->HasNoLifeItem = true;
  DragPiece(12, 2);
  WaitUntil("the step", [&] { return !steps.empty(); });
  EXPECT_EQ(steps[0]->clean_combos.size(), 2);
  EXPECT_EQ(steps[0]->combo, 1);
  EXPECT_THAT(Attackers(steps[0]), ElementsAre(0, 1, 2, 30));
  WaitForTurn();
}

// Once a step has left no enemy standing, the refill comes and is reported, but the board looks for no further match:
// the run of 3s that the fall lines up in row 0 stays.
TEST_F(BoardPlay, AStepThatLeavesNoEnemyEndsTheCascadeWithItsRefill) {
  while (set_up->waves.size() > 1) set_up->waves.Ensure().pop_back();
  Start({{1, 1}, {12, 1}, {13, 5}, {3, 3}, {10, 4}, {11, 3}});
  const auto battle = PluginMM::fight->Battle();
  panel->EventAttackEnemy.AddLisenter(Unowned([&](FightPanel::Step) {
    for (const auto& [id, enemy] : battle->GetEnemyWave()->fighter_dict) enemy->hp = 0;
  }));
  DragPiece(12, 2);
  WaitUntil("the cascade's end", [&] { return steps.size() == 2; });
  RunFor(1);
  ASSERT_EQ(steps.size(), 2);
  EXPECT_TRUE(steps[1]->clean_combos.empty());
  EXPECT_EQ(steps[1]->Supplys.size(), 3);
  for (const int cell : {1, 2, 3}) EXPECT_EQ(At(cell)->Type, ItemType::Type3) << cell;
}

// A run down column 0 empties its rows 2 to 4 after the fall: the new pieces wait below the board, the top one's first
// at row 5, each half a row lower, until they rise.
TEST_F(BoardPlay, ANewPieceWaitsBelowTheBoardInTheOrderOfTheCellsItFills) {
  Start({{10, 1}, {21, 1}});
  DragPiece(21, 20);
  WaitUntil("the step", [&] { return !steps.empty(); });
  for (const int row : {2, 3, 4}) {
    EXPECT_EQ(NodeAt(row * 10)->rectTransform()->AnchoredPosition(), Vector2(-462, 268 - 134 * (row + 3) - 67)) << row;
  }
  WaitForTurn();
  ASSERT_GE(steps.size(), 2);
  EXPECT_EQ(*steps[1]->Supplys[0]->line, 1);
  EXPECT_EQ(steps[1]->Supplys[0]->supply_colors.size(), 3);
}

// Switched on, the automatic play first casts the skill of every hero at full energy, in their order and half a second
// apart, and then makes its move.
TEST_F(BoardPlay, TheAutomaticPlayCastsEachReadyHeroHalfASecondApartBeforeItsMove) {
  Start(kOneMove);
  const auto battle = PluginMM::fight->Battle();
  for (const int32_t id : {1, 2, 3}) battle->GetFighter(id)->mp = battle->GetFighter(id)->max_mp;
  Array<std::pair<int32_t, float>> casts;
  panel->EventFighterPlaySkill.AddLisenter(Unowned([&](const Ref<fight::Fighter>& hero) {
    casts.emplace_back(hero->id, HostClock::Time());
    EXPECT_TRUE(steps.empty()) << "a cast after the move";
  }));
  Tap("toggle_auto");
  WaitUntil("the move", [&] { return !steps.empty(); });
  ASSERT_EQ(casts.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(casts[i].first, i + 1);
  for (int i = 1; i < 3; ++i) EXPECT_NEAR(casts[i].second - casts[i - 1].second, 0.5, 0.05) << i;
  Tap("toggle_auto");
  WaitForTurn();
}

// A hero's head held opens the hero's tip, and the release that ends the hold casts no skill, even at full energy.
TEST_F(BoardPlay, AHeldHeroHeadOpensItsTipAndCastsNothing) {
  Start(kOneMove);
  const Weak<SceneObject> head = panel->FindChild("heros_item_1");
  const Ref<fight::Fighter> hero = mygui_ext::GetData(head).Cast<fight::Fighter>();
  ASSERT_TRUE(hero);
  hero->mp = hero->max_mp;
  int casts = 0;
  panel->EventFighterPlaySkill.AddLisenter(Unowned([&](const Ref<fight::Fighter>&) { ++casts; }));
  FrameDriver::Hold(CenterOf(head), 1);
  EXPECT_EQ(WaitForPanel<FighterTipsPanel>()->FighterData, hero);
  RunFor(0.5);
  EXPECT_EQ(casts, 0);
}

// A board that a skill has changed flies in, and the runs that it holds are then played as a cascade that takes back
// the round it counts; a changed board without a run plays nothing.
TEST_F(BoardPlay, ARunThatASkillLeavesOnTheBoardIsPlayedAsACascade) {
  Start(kOneMove);
  const auto battle = PluginMM::fight->Battle();
  const auto board_with = [&](int32_t third_of_row_0) {
    Repeated<PackFight::PluzzlesItem> items;
    for (const auto& item : set_up->items) items.Ensure().push_back(New<PackFight::PluzzlesItem>(*item));
    items[2]->color = third_of_row_0;
    return items;
  };
  const int32_t round = battle->Round;
  panel->OnReInitGrid(board_with(3), true);
  RunFor(2);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(battle->Round, round);

  panel->OnReInitGrid(board_with(1), true);
  WaitUntil("the cascade", [&] { return !steps.empty(); });
  EXPECT_EQ(steps[0]->first.code, 0);
  EXPECT_THAT(Attackers(steps[0]), ElementsAre(0, 1, 2));
  EXPECT_EQ(battle->Round, round - 1);
  WaitUntil("its end", [&] { return !panel->IsAction(); });
}

// The hint shows three seconds into the turn, or at once while an edge of the board is locked.
TEST_F(BoardPlay, TheHintWaitsThreeSecondsUnlessAnEdgeIsLocked) {
  Start(kOneMove);
  const Weak<Image> hinted = NodeAt(12)->Find("Image")->GetComponent<Image>();
  RunFor(2.5);
  EXPECT_EQ(hinted->color().a, 1);
  RunFor(1);
  EXPECT_LT(hinted->color().a, 1);

  panel->LockBottom(true);
  panel->StartAction();
  EXPECT_EQ(hinted->color().a, 1) << "a new wait puts the last hint out";
  RunFor(0.3);
  EXPECT_LT(hinted->color().a, 1);
}

TEST_F(BoardPlay, LockedEdgesRefuseDragsAndAFreedColumnMatchesWithTheNextMove) {
  Start({{1, 1}, {12, 1}, {13, 5}, {27, 4}, {47, 4}});
  panel->LockRight(true);
  panel->LockTop(true);
  DragPiece(12, 2);
  DragPiece(36, 37);
  EXPECT_TRUE(panel->IsWaitAction());
  ExpectScreenShowsModel();
  Screenshot("board_stone");

  panel->LockTop(false);
  panel->LockRight(false);
  DragPiece(12, 2);
  WaitUntil("the step", [&] { return !steps.empty(); });
  EXPECT_THAT(Attackers(steps[0]), ElementsAre(0, 1, 2, 27, 37, 47));
  RunFor(0.4);
  EXPECT_EQ(FindNode("combo_val")->GetComponent<ArtText>()->text(), "2");
  EXPECT_EQ(FindNode("attck_val")->GetComponent<ArtText>()->text(), "1.05");
  Screenshot("board_combo");
  WaitForTurn();
}

TEST_F(BoardPlay, ALessonsRestrictionLastsUntilADragIsAccepted) {
  Start(kOneMove);
  const Array<Cell> allowed{Cell(12), Cell(2), Cell(1)};
  panel->SetCanMoveGrid(allowed);
  panel->SetHighLightGrid(allowed);
  Drag(CenterOf(NodeAt(12)), CenterOf(NodeAt(1)), 1);
  DragPiece(44, 45);
  DragPiece(12, 13);
  EXPECT_TRUE(panel->IsWaitAction());

  DragPiece(12, 2);
  EXPECT_EQ(panel->FindChild("heros_hightlight")->ChildCount(), 0);
  WaitForTurn();
  DragPiece(44, 45);
  EXPECT_FALSE(panel->IsWaitAction());
}

TEST_F(BoardPlay, ADropChangesItsPieceAfterTheCascadeAndOneThatNeverComesHoldsOneMoveOnly) {
  Start(kOneMove);
  const auto drop = New<PackFight::BattleDropTrigger>();
  drop->zhu_position = 58;
  drop->color = 11;
  DragPiece(12, 2);
  panel->SetFightBufferGridItem(drop);
  panel->TriggerFightBufferGridItem(drop, {});
  WaitUntil("its move", [&] { return steps.Any([](const auto& step) { return step->first.code == 58; }); });

  const ExpectedErrors errors;
  panel->SetFightBufferGridItem(drop);
  WaitForTurn();
  EXPECT_TRUE(errors.Has("不再锁死棋盘"));
  panel->TriggerFightBufferGridItem(drop, {});
  EXPECT_TRUE(errors.Has("触发的数据不一致"));
}

// A drop that comes after its move, or names no colour, is not played and holds up no later move.
TEST_F(BoardPlay, ADropTooLateOrWithoutItsColourIsLoggedAndHoldsUpNoMove) {
  Start(kOneMove);
  const ExpectedErrors errors;
  const auto late = New<PackFight::BattleDropTrigger>();
  late->zhu_position = 58;
  late->color = 11;
  panel->SetFightBufferGridItem(late);
  panel->TriggerFightBufferGridItem(late, {});
  EXPECT_TRUE(errors.Has("回包迟了"));
  DragPiece(12, 2);
  WaitForTurn();

  const auto blank = New<PackFight::BattleDropTrigger>();
  blank->zhu_position = 58;
  Tap("toggle_auto");
  WaitUntil("the automatic move", [&] { return panel->IsAction() && !panel->IsWaitAction(); });
  panel->SetFightBufferGridItem(blank);
  panel->TriggerFightBufferGridItem(blank, {});
  EXPECT_TRUE(errors.Has("战场buffer 补子数据不对"));
  Tap("toggle_auto");
  WaitForTurn();
  EXPECT_EQ(errors.Count(), 2) << Join(errors.Lines(), "; ");
  EXPECT_NE(At(47)->Type, ItemType::Type_PaoPao_1);
}

// A replayed step takes off the pieces that it lists, once each, and leaves those recorded with ice their layers: one
// that kept a layer, and one recorded with none that lost its last, as a step of live play leaves it.
TEST_F(BoardPlay, AReplayedStepRemovesItsPiecesAndLeavesTheIcedOnesTheirLayers) {
  Start({{0, 1, 2}, {1, 1, 1}, {12, 1}, {13, 5}});
  const BoardView::Piece kept = At(0), thawed = At(1), taken = At(2);
  const auto step = New<fight::ElimationEntity>();
  const struct {
    int unit;
    int32_t position;
    Optional<int32_t> ice_layer;
  } kRecords[] = {{0, 11, 1}, {0, 12, 0}, {0, 13, {}}, {1, 13, {}}};
  const auto combo = step->clean_combos->emplace_back(New<PackFight::CleanCombo>());
  for (const auto& record : kRecords) {
    auto& units = combo->match_infos.Ensure();
    if (units.size() == record.unit) units.push_back(New<PackFight::MatchUnit>());
    const auto item = units[record.unit]->item_info.Ensure().emplace_back(New<PackFight::MatchUnitItem>());
    item->position = record.position;
    item->ice_layer = record.ice_layer;
  }
  SceneTask::Run(New<EliminationStep>(panel, PluginMM::fight->Battle(), step)->RemoveMatchedItems_Replay());
  RunFor(0.1);
  EXPECT_THAT(Attackers(step), ElementsAre(2));
  EXPECT_TRUE(kept->Active());
  EXPECT_EQ(kept->ice_layer, 1);
  EXPECT_TRUE(thawed->Active());
  EXPECT_EQ(thawed->ice_layer, 0);
  EXPECT_FALSE(taken->Active());
}

// An environment whose picture is a piece's shows that piece with its looping effect; a tap on it opens its tips, and
// the next tap anywhere only closes them.
TEST_F(BoardPlay, AnEnvironmentShowsItsPieceAndItsTipsUntilTheNextTap) {
  set_up->env_id = 9;
  Start(kOneMove, [] {
    const auto env = New<entity::SceneEnvBase>();
    env->id = 9;
    env->pic_id = 103;
    env->title = "Green Fog";
    env->desc = "Green pieces strike harder.";
    DB::SceneEnvBaseMap.Add(9, env);
  });
  const Weak<SceneObject> button = panel->FindChild("scene_env/env_btn");
  EXPECT_TRUE(button->IsActiveInHierarchy());
  EXPECT_EQ(mygui_ext::GetSpriteName(button->GetComponent<Image>()), "normal3");
  EXPECT_TRUE(button->Children().Any([](const auto& child) { return child->name == "effect_404339"; }));
  const Weak<SceneObject> tips = panel->FindChild("scene_env/env_tips_bg");
  EXPECT_FALSE(tips->IsActiveSelf());

  Tap(button);
  EXPECT_TRUE(tips->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(tips->Find("title")), "Green Fog");
  EXPECT_EQ(mygui_ext::GetText(tips->Find("env_tips")), "Green pieces strike harder.");
  RunFor(0.5);
  Tap(NodeAt(12));
  WaitUntil("the tips to close", [&] { return !tips->IsActiveSelf(); });
  DragPiece(12, 2);
  WaitUntil("the move", [&] { return !steps.empty(); });
  WaitForTurn();
}

// Three heroes take the middle cards; the outer two show empty places, answer for no hero and take no tap.
TEST_F(BoardPlay, ThreeHeroesTakeTheMiddleCards) {
  const auto outer = [](int32_t id) { return id == 1 || id == 5; };
  set_up->objs->RemoveIf([&](const Ref<PackFight::FightObject>& fighter) { return outer(fighter->id); });
  set_up->heros->RemoveIf(outer);
  Start(kOneMove);
  Array<int32_t> cards;
  for (int slot = 1; slot <= 5; ++slot) {
    const auto hero = mygui_ext::GetData(panel->FindChild(Format("heros_item_{0}", slot))).Cast<fight::Fighter>();
    cards.push_back(hero ? hero->id : 0);
  }
  EXPECT_THAT(cards, ElementsAre(0, 2, 3, 4, 0));
  int casts = 0;
  panel->EventFighterPlaySkill.AddLisenter(Unowned([&](const Ref<fight::Fighter>&) { ++casts; }));
  Tap(panel->FindChild("heros_item_1"));
  EXPECT_EQ(casts, 0);
  DragPiece(12, 2);
  WaitForTurn();
  EXPECT_THAT(Attackers(steps[0]), ElementsAre(0, 1, 2));
}

// A boss's battle counts its rounds and runs against the event's end, whose clock stays hidden while it has not
// started.
TEST_F(BoardPlay, ABossDeadlineShowsItsClockOnlyOnceItRuns) {
  set_up->fin_type = ToInt(fight::FinishRule::kRoundLimitAndDeadline);
  set_up->fin_param = 20;
  Start(kOneMove, [&] { set_up->end_time = static_cast<int32_t>(TimeUtils::GetServerTimeMs() / 1000) + 100; });
  const Weak<SceneObject> clock = panel->FindChild("time_info");
  EXPECT_TRUE(panel->FindChild("turn_info")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("turn_info/number")), "Round 1/20");
  RunFor(0.05);
  EXPECT_TRUE(clock->IsActiveSelf());
  EXPECT_THAT(mygui_ext::GetText(clock->Find("number")), testing::StartsWith("01:"));
  const float deadline = std::exchange(PluginMM::fight->Battle()->EndTime, 0);
  RunFor(0.05);
  EXPECT_FALSE(clock->IsActiveSelf());
  PluginMM::fight->Battle()->EndTime = deadline;
  RunFor(0.05);
  EXPECT_TRUE(clock->IsActiveSelf());
}

// The enemy's war machine: its gauge fills gradually, glows while full and empties at once.
TEST_F(BoardPlay, TheWarMachinesGaugeFillsGraduallyGlowsWhenFullAndEmptiesAtOnce) {
  const auto machine = [](int32_t mp) {
    auto machines = Repeated<PackFight::EnemyJuanzhou>::Make();
    machines->push_back(Make<PackFight::EnemyJuanzhou>([&](auto& m) {
      m.equip_id = 7;
      m.max_mp = 4;
      m.mp = mp;
    }));
    return machines;
  };
  set_up->enemy_juanzhous = machine(2);
  const ExpectedErrors no_picture;  // The sample content has no pictures of war machines.
  Start(kOneMove);
  const Weak<SceneObject> gauge = panel->FindChild("war_machine_progress");
  const Weak<Image> fill = mygui_ext::FindChild<Image>(gauge, "slider");
  const auto glows = [&] {
    return gauge->Children().Any([](const auto& child) { return child->name == "effect_404381"; });
  };
  EXPECT_TRUE(gauge->IsActiveSelf());
  EXPECT_EQ(fill->fillAmount(), 0.5F);

  panel->UpdateEnemyJuanzhou(machine(4));
  RunFor(0.25);
  EXPECT_GT(fill->fillAmount(), 0.5F);
  EXPECT_LT(fill->fillAmount(), 1);
  EXPECT_FALSE(glows());
  RunFor(0.35);
  EXPECT_EQ(fill->fillAmount(), 1);
  EXPECT_TRUE(glows());

  panel->UpdateEnemyJuanzhou(machine(1));
  RunFor(0.05);
  EXPECT_EQ(fill->fillAmount(), 0.25F);
  EXPECT_FALSE(glows());
  EXPECT_TRUE(no_picture.Has("warmachine_7"));
}

// A stage played against the clock shows the time used, in minutes and seconds; any other shows no clock.
TEST_F(BoardPlay, AStageAgainstTheClockShowsTheTimeUsed) {
  constexpr int32_t kRaceStage = 701010;
  Start(kOneMove, [] { PluginMM::tollgate->model->CurrentTollgateID = kRaceStage; });
  const Weak<SceneObject> clock = panel->FindChild("time_info");
  RunFor(1.2);
  EXPECT_TRUE(clock->IsActiveSelf());
  EXPECT_GE(panel->FightUseTime, 1);
  EXPECT_EQ(mygui_ext::GetText(clock->Find("number")), Format("00:{0:D2}", static_cast<int>(panel->FightUseTime)));

  PluginMM::tollgate->model->CurrentTollgateID = 0;
  EnterBattle(set_up, sandbox::kPracticeScene);
  panel = UIManager::FindPanel<FightPanel>();
  WaitForTurn();
  RunFor(0.2);
  EXPECT_FALSE(clock->IsActiveSelf());
}

// An expired bubble that the player taps pops as a matched one, and does not burst towards the heroes.
TEST_F(BoardPlay, AnExpiredBubbleThatIsTappedPopsInsteadOfBursting) {
  Start({{1, 1}, {12, 1}, {13, 5}, {10, 13, 0, 1}});
  PluginMM::fight->Battle()->HasNoLifeItem = true;
  const auto playing = [&](int32_t effect_id) {
    return std::ranges::count_if(panel->Board()->grid->Children(), [&](const Weak<SceneObject>& child) {
      return child->name == Format("effect_{0}", effect_id);
    });
  };
  Tap(NodeAt(10));
  WaitUntil("the pop", [&] { return playing(401079) > 0; }, 3);
  EXPECT_EQ(playing(401085), 0);
  WaitUntil("the step", [&] { return !steps.empty(); });
  EXPECT_EQ(steps[0]->first.code, 21);
  WaitForTurn();
}

TEST_F(BoardPlay, TheComboBoxShowsEachCountAndGoesTwoSecondsAfterTheLastOne) {
  Start(kOneMove);
  const Weak<SceneObject> box = panel->FindChild("combo_node");
  const auto shown = [&] {
    return Format("{0} {1} {2}", mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(box, "bg")),
                  mygui_ext::FindChild<ArtText>(box, "combo_val")->text(),
                  mygui_ext::FindChild<ArtText>(box, "attck_val")->text());
  };
  panel->ShowCombo(1);
  EXPECT_FALSE(box->IsActiveSelf());
  const struct {
    int combo;
    const char* shown;
  } kCounts[] = {{2, "glow_1 2 1.05"}, {3, "glow_2 3 1.1"}, {9, "glow_6 9 1.4"}, {20, "glow_6 20 1.95"}};
  for (const auto& count : kCounts) {
    panel->ShowCombo(count.combo);
    EXPECT_TRUE(box->IsActiveSelf()) << count.combo;
    EXPECT_EQ(shown(), count.shown);
  }
  RunFor(1.5);
  panel->ShowCombo(3);
  RunFor(1.5);
  EXPECT_TRUE(box->IsActiveSelf()) << "a new count starts the display again";
  RunFor(0.7);
  EXPECT_FALSE(box->IsActiveSelf());
  panel->ShowCombo(4);
  panel->ShowCombo(1);
  EXPECT_FALSE(box->IsActiveSelf()) << "a count below two puts it out";
}

// The list of drops is there, empty, from the start; a drop counts when its icon has faded, or when it is cut short.
TEST_F(BoardPlay, EachDropCountsWhenItsIconHasFadedOrIsCutShort) {
  constexpr int32_t kFruit = 21010115;
  Start(kOneMove);
  panel->Debug_OnClick("btn_view_drop");
  const auto list = WaitForPanel<CommonEquipListInfoPanel>();
  ASSERT_EQ(list->FindChild<List>("items_group")->ItemCount(), 0);
  Tap(list->FindChild("btn_exit"));
  WaitUntil("the list to close", [] { return !UIManager::FindPanel<CommonEquipListInfoPanel>(); });

  const auto counted = [&] { return mygui_ext::GetText(panel->FindChild("btn_view_drop/Text")); };
  const Weak<SceneObject> icons = panel->FindChild("drop_node");
  const int templates = icons->ChildCount();
  for (const int32_t num : {1, 2}) SceneTask::Run(panel->PlayDropItemEffect({}, kFruit, num));
  const Ref<Task> cut = SceneTask::Run(panel->PlayDropItemEffect({}, kFruit, 3));
  RunFor(0.3);
  EXPECT_EQ(counted(), "0");
  EXPECT_FALSE(panel->FindChild("number_info")->IsActiveSelf());
  cut->Stop();
  EXPECT_EQ(counted(), "1");
  EXPECT_TRUE(panel->FindChild("number_info")->IsActiveSelf());
  RunFor(0.6);
  EXPECT_EQ(counted(), "3");
  Array<int32_t> nums;
  for (const auto& drop : PluginMM::fight->Battle()->GetDropInfo()) nums.push_back(drop->num);
  EXPECT_THAT(nums, ElementsAre(3, 1, 2));
  EXPECT_EQ(icons->ChildCount(), templates);
}

// The clock shows only the last five minutes, in minutes and seconds down to 59 s, then in seconds and milliseconds,
// flashing from 10 s. The rounds counter turns red for the last five rounds, and the damage pulses only when it
// changes.
TEST_F(BoardPlay, TheTopBarShowsTheClockTheRoundsAndTheDamageAsTheyStand) {
  set_up->fin_type = ToInt(fight::FinishRule::kTimeLimit);
  set_up->fin_param = 600;
  Start(kOneMove);
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  const Weak<SceneObject> clock = panel->FindChild("time_info");
  const Weak<ClipPlayer> flash = panel->FindChild<ClipPlayer>("time_info/number");
  EXPECT_FALSE(clock->IsActiveSelf()) << "ten minutes left";
  const auto at = [&](float seconds_left) {
    battle->EndTime = HostClock::Time() + seconds_left;
    RunFor(0.05);
    return clock->IsActiveSelf() ? mygui_ext::GetText(clock->Find("number")) : "hidden";
  };
  EXPECT_EQ(at(301), "hidden");
  EXPECT_EQ(at(299.5F), "04:59");
  EXPECT_EQ(at(65.5F), "01:05");
  EXPECT_THAT(at(30.5F), testing::StartsWith("30:4"));
  EXPECT_FALSE(flash->IsPlaying());
  EXPECT_FALSE(UIManager::FindPanel<CountDownPanel>());
  EXPECT_THAT(at(9.5F), testing::StartsWith("09:4"));
  EXPECT_TRUE(flash->IsPlaying("fight_time_number"));
  WaitForPanel<CountDownPanel>();

  const auto rounds = [&](int current) {
    panel->SetLeftTurnInfo(current, 20, false);
    return mygui_ext::GetText(panel->FindChild("turn_info/number"));
  };
  EXPECT_EQ(rounds(14), "Round 14/20");
  EXPECT_EQ(rounds(15), "Round <color=red1>15</color>/20");

  const Weak<SceneObject> harm = panel->FindChild("total_harm");
  harm->SetActive(true);
  const Weak<ClipPlayer> pulse = harm->Find("number")->GetComponent<ClipPlayer>();
  panel->SetTotalHarm(120);
  EXPECT_EQ(mygui_ext::GetText(harm->Find("number")), "120");
  EXPECT_TRUE(pulse->IsPlaying("info_scale_anim"));
  pulse->Stop();
  panel->SetTotalHarm(120);
  EXPECT_FALSE(pulse->IsPlaying());
}

TEST_F(BoardPlay, TheBoardIsChangingUntilItsLastChangeHasEnded) {
  Start(kOneMove);
  panel->ChangeItemColor(ZhuPosition(35), 2, true, 0, 100, 0, 0);
  panel->ChangeItemColor(ZhuPosition(58), 3, true, 0, 100, 0, 0);
  panel->ChangeItemColor(ZhuPosition(58), 14, true, 0, 500, 2, 0);
  panel->ChangeItemColor(ZhuPosition(51), 12, false, 0, 0, 3, 0);
  RunFor(0.3);
  EXPECT_TRUE(panel->IsChangingGrid());
  EXPECT_EQ(At(24)->Type, ItemType::Type2);
  EXPECT_EQ(At(47)->Type, ItemType::Type1);
  WaitUntil("the change", [&] { return !panel->IsChangingGrid(); });
  EXPECT_THAT(panel->GetPaoPaoItemList(), ElementsAre(Cell(40), Cell(47)));
  ExpectScreenShowsModel();
}

TEST_F(BoardPlay, AChangeOfACellOffTheBoardIsLoggedAndTheBoardPlaysOn) {
  Start(kOneMove);
  const auto types = [&] {
    Array<ItemType> all;
    for (const auto& piece : panel->Board()->model->Cells()) all.push_back(piece->Type);
    return all;
  };
  const Array<ItemType> before = types();
  const ExpectedErrors errors;
  for (const int32_t code : {0, 10, 19, 60, 61, -11}) {
    panel->ChangeItemColor(ZhuPosition(code), 2, false, 0, 0, 0, 0);
    panel->ChangeItemColor(ZhuPosition(code), 2, true, 0, 100, 0, 0);
  }
  EXPECT_EQ(errors.Count(), 12);
  EXPECT_TRUE(errors.Has("No piece to change at 60"));
  EXPECT_FALSE(panel->IsChangingGrid());
  EXPECT_EQ(types(), before);

  DragPiece(12, 2);
  WaitUntil("the move", [&] { return !steps.empty(); });
  WaitForTurn();
}

TEST_F(BoardPlay, TheClocksStandStillDuringACutIn) {
  set_up->fin_type = ToInt(fight::FinishRule::kTimeLimit);
  set_up->fin_param = 60;
  Start(kOneMove);
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  ASSERT_NE(battle->EndTime, 0);
  const float deadline = battle->EndTime;

  const float now = HostClock::Time();
  FightCutInEffect::CutinNow = CurrentCutin{now, now + 2};
  RunFor(0.5);
  const float used = panel->FightUseTime;
  RunFor(0.5);
  EXPECT_EQ(panel->FightUseTime, used);
  EXPECT_EQ(battle->EndTime, deadline);
  FightCutInEffect::CutinNow.reset();
  RunFor(0.1);
  EXPECT_FLOAT_EQ(battle->EndTime, deadline + 2);
  EXPECT_GT(panel->FightUseTime, used);
}

TEST_F(BoardPlay, ABoardWithoutAMoveIsReshuffledAndAutoPlayKeepsScreenAndModelTogether) {
  Start({});
  const Weak<SceneObject> speed_toggle = FindNode("toggle_speed_up");
  for (const SpeedState speed : {SpeedState::x2, SpeedState::x3, SpeedState::no, SpeedState::x2}) {
    Tap("toggle_speed_up");
    EXPECT_EQ(panel->SpeedingStatue(), speed);
    EXPECT_EQ(speed_toggle->GetComponent<Toggle>()->isOn(), speed != SpeedState::no);
    EXPECT_EQ(speed_toggle->Find("x2")->IsActiveSelf(), speed == SpeedState::x2);
    EXPECT_EQ(speed_toggle->Find("x3")->IsActiveSelf(), speed == SpeedState::x3);
    EXPECT_EQ(HostClock::TimeScale(), speed == SpeedState::x3 ? 2 : speed == SpeedState::x2 ? 1.5F : 1);
  }
  int moves = 0;
  panel->EventSupplyItems.AddLisenter(Unowned([&] {
    ExpectScreenShowsModel();
    ++moves;
  }));
  Tap("toggle_auto");
  WaitUntil("six moves", [&] { return moves == 6; }, 120);
}

// The lessons' copies of the two toggles stand above the shade where the toggles are, and act on the real ones.
TEST_F(BoardPlay, TheLessonsCopiesOfTheTogglesActOnTheRealOnes) {
  Start(kOneMove);
  const Weak<SceneObject> layer = panel->FindChild("heros_hightlight");
  const Weak<SceneObject> speed = panel->DuplicationToggleSpeed();
  EXPECT_EQ(speed->name, "toggle_speed_up_teach");
  EXPECT_EQ(speed->Parent(), layer);
  EXPECT_LT(glm::distance(speed->transform()->Position(), FindNode("toggle_speed_up")->transform()->Position()), 0.01F);
  Tap(speed);
  EXPECT_EQ(panel->SpeedingStatue(), SpeedState::x2);
  EXPECT_TRUE(FindNode("toggle_speed_up")->GetComponent<Toggle>()->isOn());
  speed->DestroyLater();

  const Weak<SceneObject> automatic = panel->DuplicationToggleAuto();
  EXPECT_EQ(automatic->name, "toggle_auto_teach");
  EXPECT_EQ(automatic->Parent(), layer);
  Tap(automatic);
  EXPECT_TRUE(panel->IsAuto());
  EXPECT_TRUE(FindNode("toggle_auto")->GetComponent<Toggle>()->isOn());
  automatic->DestroyLater();
  WaitUntil("the automatic move", [&] { return !steps.empty(); });
}

class BoardOnScreen : public BoardPlay, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BoardOnScreen, TakesDrags) {
  const auto [width, height] = GetParam();
  Screen::SetResolution(width, height);
  Start(kOneMove);
  Screenshot(Format("board_{0}x{1}", width, height));
  DragPiece(12, 2);
  WaitForTurn();
  EXPECT_THAT(Attackers(steps[0]), ElementsAre(0, 1, 2));
}
INSTANTIATE_TEST_SUITE_P(TallAndWide, BoardOnScreen, testing::Values(std::pair(450, 975), std::pair(720, 960)));

}  // namespace
}  // namespace dravik
