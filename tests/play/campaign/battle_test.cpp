// Whole battles, from the first drag to the result, played by drags and taps against the sandbox.

#include "battle/director/battle.h"

#include "base/system/scope_exit.h"
#include "battle/board/elimation_entity.h"
#include "battle/board/pluzzles_utility.h"
#include "battle/board/position.h"
#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/control/panels/fight_result_panel.h"
#include "battle/control/panels/scene_capture_panel.h"
#include "battle/dialogs/fight_guide_panel.h"
#include "battle/dialogs/fight_talktips_panel.h"
#include "battle/engine/lua_manager.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/fighter/fighter.h"
#include "battle/hud/enemy_head_info_panel.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "battle/replay/fight_replay_control.h"
#include "battle/view/enemy_fighter_appear.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task_runners.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/db.h"
#include "data/defs/battle_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/scene.h"
#include "data/json/json_decoder.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "net/codec/pb_encode.h"
#include "net/dispatch/network_control.h"
#include "net/opcodes/campaign/fight.h"
#include "platform/animation/clip_player.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/lang/lang.h"
#include "resource/screens/error_msg_panel.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "tests/play/campaign/board_screen.h"
#include "tests/play/campaign/replay_text.h"
#include "tests/play/play.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

using namespace PackFight;
using sandbox::Player;
using LoginState = NetworkControl::LoginState;

constexpr uint32_t kSeed = 11;
constexpr int kPatientFrames = 20000;

/// The sample set-up with only its first waves.
Ref<M2C_FIGHT_INFO> WithWaves(int count, uint32_t seed = kSeed) {
  const auto set_up = sandbox::SampleFight(seed);
  while (set_up->waves.size() > count) set_up->waves.Ensure().pop_back();
  return set_up;
}

/// The first row's pieces become the bubbles of their own colours (types 11 to 15), so the board keeps its moves, and
/// bubbles may come with the refills.
Ref<M2C_FIGHT_INFO> WithBubbles() {
  const auto set_up = WithWaves(1);
  for (int column = 0; column < Pluzzles::PluzzlesDef::DefaultColumn; ++column) {
    PackFight::PluzzlesItem& piece = *set_up->items[column];
    piece.color = piece.color + Pluzzles::kColorCount * 2;
    piece.bubble_life = 3;
  }
  const auto bubbles = New<ItemRule>();
  bubbles->rule_id = PluzzelsDefs::RULE_ID_BABLE;
  bubbles->weight = 1;
  bubbles->value_ex = 3;
  set_up->rules.Ensure().push_back(bubbles);
  return set_up;
}

/// Only the first-match lesson's move matches: the 5 of cell 12 goes to cell 13, above the two in column 3.
///
///     1 2 3 4 5 1 2 3
///     3 4 5 1 2 3 4 5
///     5 1 2 5 4 5 1 2
///     2 3 4 5 1 2 3 4
///     4 5 1 2 3 4 5 1
Ref<M2C_FIGHT_INFO> FirstMatchBoard() {
  const auto set_up = WithWaves(1);
  for (int i = 0; i < Pluzzles::PluzzlesDef::CellCount; ++i) set_up->items[i]->color = (i / 8 * 2 + i % 8) % 5 + 1;
  set_up->items[GridPosition(23).row() * 8 + GridPosition(23).column()]->color = 5;
  return set_up;
}

/// What each fighter has left.
std::map<int32_t, int64_t> HitPoints(const fight::Battle& battle) {
  std::map<int32_t, int64_t> hit_points;
  for (const auto& fighter : battle.AllFighters()) hit_points[fighter->id] = fighter->hp;
  return hit_points;
}

class BattlePlay : public PlayTest {
 protected:
  BattlePlay() : PlayTest(DisplayForPictures()) {}

  /// Enters a battle on this set-up in that scene, after the one that the game begins with. From then on, the board on
  /// screen is compared with the model after every move.
  void Start(const Ref<M2C_FIGHT_INFO>& set_up, int32_t scene_id = sandbox::kPracticeScene) {
    if (!sdk) EnterGame();
    sandbox.game.RecordRequests();
    EnterBattle(set_up, scene_id);
    panel = UIManager::FindPanel<FightPanel>();
    battle = PluginMM::fight->Battle();
    panel->EventSupplyItems.AddLisenter(Unowned([this] {
      ++moves;
      ExpectScreenShowsModel(*panel);
    }));
  }

  /// The piece on a cell of the board, numbered as the lessons number them.
  Weak<SceneObject> Cell(int cell) const {
    return BoardView::ObjectOf(panel->Board()->model->Item(GridPosition(cell).row(), GridPosition(cell).column()));
  }
  /// Until the player's turn, with the board settled.
  void WaitForTurn() const {
    WaitUntil("the player's turn", [&] { return panel->CanDrag() && !panel->IsChangingGrid(); });
  }

  /// Acts as the player does until the goal is reached.
  static void PlayUntil(std::string_view what, const std::function<bool()>& goal) {
    Player player;
    for (int i = 0; i < kPatientFrames && !goal(); ++i) player.Act();
    WaitUntil(what, goal, 0);
  }

  /// The battle requests that reached the server, one for each sequence id, by that id.
  template <class Request>
  void Collect(std::map<int32_t, Ref<IPBData>>& requests) const {
    for (const Ref<Request>& request : sandbox.game.Requests<Request>()) {
      requests.emplace(request->packet_seq_id, request);
    }
  }
  std::map<int32_t, Ref<IPBData>> BattleRequests() const {
    std::map<int32_t, Ref<IPBData>> requests;
    Collect<C2M_GAME_START>(requests);
    Collect<C2M_FIGHT_CHECK>(requests);
    Collect<C2M_FIGHT_USE_SKILL>(requests);
    Collect<C2M_FIGHT_OP_FIN>(requests);
    Collect<C2M_FIGHT_NEXT_WAVE>(requests);
    Collect<C2M_FIGHT_FINISH>(requests);
    return requests;
  }

  Ref<FightPanel> panel;
  Weak<fight::Battle> battle;
  int moves = 0;
};

TEST_F(BattlePlay, ASensiblePlayerWinsOverTwoWavesWithASkillAndABonusPiece) {
  Start(WithWaves(2));
  int casts = 0;
  bool made_bonus = false;
  Array<Ref<fight::EnemyWave>> waves;
  panel->EventFighterPlaySkill.AddLisenter(Unowned([&](const Ref<fight::Fighter>&) { ++casts; }));
  panel->EventSupplyItems.AddLisenter(Unowned([&] {
    for (const auto& piece : panel->Board()->model->Cells()) made_bonus |= Pluzzles::IsBonus(piece->Type);
  }));

  Player player;
  player.ReachBoard();
  Screenshot("battle_first_wave");
  while (!battle->IsEnd) {
    player.PlayMove();
    if (!waves.Contains(battle->GetEnemyWave())) {
      waves.push_back(battle->GetEnemyWave());
      if (waves.size() == 2) Screenshot("battle_second_wave");
    }
  }
  WaitForPanel<FightResultPanel>();
  Screenshot("battle_won");

  EXPECT_TRUE(battle->IsWin);
  EXPECT_EQ(battle->LoseType, fight::EndCause::kDecided);
  EXPECT_EQ(waves.size(), 2);
  EXPECT_GT(casts, 0);
  EXPECT_TRUE(made_bonus);
  EXPECT_GT(moves, 2);
}

// A drop that the pieces never set off goes with the battle that it stood in, before the story of the win.
TEST_F(BattlePlay, ADropLeftStandingGoesWhenTheBattleIsWon) {
  const auto set_up = WithWaves(1);
  set_up->drop_configs = Array{Make<DropConfig>([](auto& r) {
    r.drop_id = 601;  // the healing spring of the sample tables
    r.drop_type = BattleDropDefs::SORT_ID_ADD_HPMP;
    r.drop_params = Array<int32_t>{1, 999};  // in the first round, and never set off
  })};
  Start(set_up);
  Player player;
  PlayUntil("the drop", [&] { return Scene::FindObject("dropbaseid_601") != nullptr; });
  while (!battle->IsEnd) player.PlayMove();
  ASSERT_TRUE(battle->IsWin);
  WaitForPanel<FightResultPanel>();
  EXPECT_FALSE(Scene::FindObject("dropbaseid_601"));
}

TEST_F(BattlePlay, AFrailTeamLosesAndIsToldSo) {
  const auto set_up = WithWaves(3);
  for (const auto& fighter : set_up->objs) {
    if (fighter->obj_type == FightDefs::OBJ_TYPE_MY_HERO) fighter->hp = 1;
  }
  Start(set_up);
  const Player::Outcome outcome = Player(Player::Style::kCareless).PlayBattle();
  WaitForPanel<FightResultPanel>();
  Screenshot("battle_lost");
  EXPECT_FALSE(outcome.is_win);
  EXPECT_TRUE(battle->IsSelfAllDead());
  EXPECT_EQ(battle->LoseType, fight::EndCause::kDecided);
}

// A round limit ends the battle at the player's turn of the round after the last allowed one, and a time limit while
// the player thinks; each is a loss with its own cause.
TEST_F(BattlePlay, ARoundOrTimeLimitEndsTheBattleAsALossWithItsCause) {
  const auto rounds = WithWaves(3);
  rounds->fin_type = ToInt(fight::FinishRule::kRoundLimit);
  rounds->fin_param = 2;
  Start(rounds);
  Player player;
  for (int move = 0; move < 10 && !battle->IsEnd; ++move) player.PlayMove();
  ASSERT_TRUE(battle->IsEnd);
  EXPECT_FALSE(battle->IsWin);
  EXPECT_EQ(battle->LoseType, fight::EndCause::kRoundLimit);
  EXPECT_EQ(battle->Round, 3);

  const auto time = WithWaves(3);
  time->fin_type = ToInt(fight::FinishRule::kTimeLimit);
  time->fin_param = 3;
  Start(time);
  WaitForTurn();
  WaitUntil("the time to run out", [&] { return battle->IsEnd; });
  EXPECT_FALSE(battle->IsWin);
  EXPECT_EQ(battle->LoseType, fight::EndCause::kTimeOut);
  EXPECT_EQ(battle->Round, 1);
}

// A second try with a suggested team opens with the guide's word on it, which holds the first turn until it is tapped
// away; the battle after it opens without.
TEST_F(BattlePlay, ASecondTryWithASuggestedTeamOpensWithItsTipAndOnlyThatOne) {
  fight::Battle::LastIsTongseFight = true;
  Start(WithWaves(1));
  EXPECT_FALSE(fight::Battle::LastIsTongseFight);
  const Ref<FightTalktipsPanel> tip = WaitForPanel<FightTalktipsPanel>();
  EXPECT_EQ(TextOf("desc"), Lang::GetString("fight_tongse_refight2"));
  RunFor(1);
  EXPECT_FALSE(panel->CanDrag());
  Tap("shade");
  WaitForTurn();
  EXPECT_FALSE(tip->IsShow());

  Start(WithWaves(1));
  WaitForTurn();
  EXPECT_FALSE(UIManager::FindPanel<FightTalktipsPanel>());
}

// Each wave stands at its own spot of the scene, to which the camera moves by the clip of the spot before; the
// scene's first spot is its start spot, and a start spot of 3 sets the first wave at spot03.
TEST_F(BattlePlay, EachWaveStandsAtItsSpotAndTheCameraMovesThereByTheClipOfTheSpotBefore) {
  const auto set_up = WithWaves(3);
  for (const auto& wave : set_up->waves->span().first(2)) {
    for (const auto& fighter : set_up->objs) {
      if (wave->enemies->Contains(fighter->id)) fighter->hp = 1;
    }
  }
  Start(set_up);
  const Weak<ClipPlayer> camera = PluginMM::camera->CameraRoot->GetComponent<ClipPlayer>();
  const int32_t scene = PluginMM::scene->model->SceneBase->res_id;
  Array<std::string> spots, clips;
  PlayUntil("the third wave", [&] {
    const std::string spot = ToText(battle->Ground().grid_center_obj);
    if (battle->GetEnemyWave() && (spots.empty() || spots.back() != spot)) spots.push_back(spot);
    for (const int from : {1, 2}) {
      const std::string clip = Format("scene_{0}_camera0{1}", scene, from);
      if (camera->IsPlaying(clip) && (clips.empty() || clips.back() != clip)) clips.push_back(clip);
    }
    return battle->IsEnd || (spots.size() == 3 && panel->CanDrag());
  });
  EXPECT_THAT(spots, testing::ElementsAre("spot01", "spot02", "spot03"));
  EXPECT_THAT(clips, testing::ElementsAre(Format("scene_{0}_camera01", scene), Format("scene_{0}_camera02", scene)));

  const ScopedValue<int32_t> start_spot(DB::SceneBaseMap[sandbox::kPracticeScene]->start_spot, 3);
  Start(WithWaves(1));
  WaitForTurn();
  EXPECT_EQ(ToText(battle->Ground().grid_center_obj), "spot03");
}

// When the set-up says that the last wave's boss decides, its death wins the battle while others of its wave live.
TEST_F(BattlePlay, TheLastWavesBossDecidesWhenTheSetUpSaysSo) {
  const auto set_up = WithWaves(1);
  set_up->boss_dead_finish = true;
  const Array<int32_t> enemies = *set_up->waves[0]->enemies;
  ASSERT_GT(enemies.size(), 1);
  for (const auto& fighter : set_up->objs) {
    if (fighter->id == enemies[0]) {
      fighter->is_boss = true;
      fighter->hp = 1;
    } else if (enemies.Contains(fighter->id)) {
      fighter->hp = 1000000;
    }
  }
  Start(set_up);
  Player player;
  for (int move = 0; move < 30 && !battle->IsEnd; ++move) player.PlayMove();
  ASSERT_TRUE(battle->IsEnd);
  EXPECT_TRUE(battle->IsWin);
  EXPECT_EQ(battle->LoseType, fight::EndCause::kDecided);
  EXPECT_TRUE(battle->GetFighter(enemies[0])->IsDead());
  EXPECT_TRUE(battle->GetEnemyList().Any([](const auto& enemy) { return !enemy->IsDead(); }));
}

// A set-up's sequence id of 0 counts as 1; its colour weights are five or none, and a battle given others is left.
TEST_F(BattlePlay, TheSetUpsSequenceIdAndColourWeightsAreReadAsTheServerMeansThem) {
  const auto set_up = WithWaves(1);
  set_up->packet_seq_id = 0;
  Start(set_up, sandbox::kVerifiedScene);
  Player().PlayMove();
  WaitUntil("the move's request", [&] { return BattleRequests().size() >= 2; });
  const std::map<int32_t, Ref<IPBData>> requests = BattleRequests();
  EXPECT_EQ(requests.begin()->first, 1);
  EXPECT_TRUE(Cast<C2M_GAME_START>(requests.begin()->second));
  EXPECT_EQ(std::next(requests.begin())->first, 2);

  const auto four = WithWaves(1);
  four->colors_weight = Array<int32_t>{1, 1, 1, 1};
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Fight& fight = sandbox::SubjectOf<sandbox::Fight>(session);
    fight.scene_id = sandbox::kPracticeScene;
    fight.set_up = four;
    sandbox::EnterFight(session);
  });
  WaitUntil("home", IsHome);
}

TEST_F(BattlePlay, LeavingInMidCascadeLeavesNothingBehind) {
  Start(WithWaves(3));
  bool is_cascading = false;
  panel->EventAttackEnemy.AddLisenter(Unowned([&] { is_cascading = true; }));
  panel->EventSupplyItems.AddLisenter(Unowned([&] { is_cascading = false; }));
  PlayUntil("a cascade", [&] { return is_cascading; });
  Tap("btn_exit");
  Screenshot("battle_leaving");
  ASSERT_TRUE(is_cascading);
  Tap("tn_exit_game");
  WaitUntil("the battle to go", [&] { return !battle; });
  // Home, and from there a new battle, which must be playable.
  WaitUntil("home", IsHome);
  StartBattle();
  panel = WaitForPanel<FightPanel>();
  Player().PlayMove();
}

// The engine sends nothing with a refusal, so the battle offers the way out rather than wait for ever.
TEST_F(BattlePlay, AMoveTheEngineRefusesOffersTheWayOut) {
  Start(WithWaves(1));
  WaitForTurn();
  BaseMM::lua->PrintLuaCmd("kept_check = Interface.C2M_FIGHT_CHECK; Interface.C2M_FIGHT_CHECK = function() end");
  const ScopeExit restored([] { BaseMM::lua->PrintLuaCmd("Interface.C2M_FIGHT_CHECK = kept_check"); });
  const ExpectedErrors errors;
  const auto step = New<fight::ElimationEntity>();
  const ZhuPosition cell(12);
  step->first = cell;
  step->AttackItemList.push_back({cell.row(), cell.column(), cell, Pluzzles::ItemType::Type1});
  battle->OnEnemyNormalAttack(step);
  WaitForPanel<CommonMessagePanel>();
  EXPECT_TRUE(errors.Has("LUA : C2M_FIGHT_CHECK return error outdata is null"));
  EXPECT_TRUE(errors.Has("The fight engine refused a request"));
  // As the player answers it.
  PlayUntil("the battle to go", [&] { return !battle; });
}

TEST_F(BattlePlay, ClearingInMidSkillStopsItsShadeAndTheColumnMarker) {
  Start(WithWaves(3));
  PlayUntil("a skill", [&] { return battle->IsHeroTaskPlaying(); });
  const Weak<SceneObject> shade = panel->GetSkillFadeInObject();
  WaitUntil("the skill's shade", [&] { return shade->IsActiveInHierarchy(); });
  battle->StartColumnEffect(1);
  battle->MoveColumnEffect(8);
  Screenshot("battle_skill");
  // As the scene does when it is left.
  battle->Clear();
  RunFor(1.5);
  EXPECT_FALSE(shade->IsActiveInHierarchy());
  PluginMM::scene->LeaveCurrentScene();
  WaitUntil("the battle to go", [&] { return !battle; });
}

// A time answer that sets the clock back in mid-skill does not hold the skill for the jump: its shade lasts its own
// time.
TEST_F(BattlePlay, ATimeAnswerThatSetsTheClockBackInMidSkillLeavesTheSkillItsOwnLength) {
  Start(WithWaves(3));
  PlayUntil("a skill", [&] { return battle->IsHeroTaskPlaying(); });
  WaitUntil("the skill's shade", [&] { return panel->GetSkillFadeInObject()->IsActiveInHierarchy(); });
  SkewTimeAnswers(-16 * 3600 * 1000LL);
  WaitUntil("the skill's end", [&] { return !battle->IsHeroTaskPlaying(); }, 10);
}

TEST_F(BattlePlay, AConnectionDroppedAndRestoredHasEveryRequestAcknowledgedOnce) {
  Start(WithWaves(3), sandbox::kVerifiedScene);
  WaitUntil("two rounds", [&] { return battle->Round >= 2; }, 120);
  const auto drop_and_return = [&] {
    sandbox.game.ForEachSession(&sandbox::Session::Close);
    WaitUntil("the loss", [] { return PluginMM::network->GetLoginState() != LoginState::EnterScene; });
    WaitUntil("the return", [] { return PluginMM::network->GetLoginState() == LoginState::EnterScene; });
  };
  drop_and_return();
  const int round = battle->Round;
  WaitUntil("two more rounds", [&] { return battle->IsEnd || battle->Round >= round + 2; }, 120);
  drop_and_return();
  WaitUntil("every acknowledgement", [] { return PluginMM::fight->model->GetLeftVeryfyCount() == 0; });
  EXPECT_TRUE(battle) << "The battle was started again";

  const std::map<int32_t, Ref<IPBData>> requests = BattleRequests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.rbegin()->first - requests.begin()->first + 1, requests.size()) << "A request never arrived";
  EXPECT_EQ(requests.rbegin()->first, battle->PackSeqID());
}

TEST_F(BattlePlay, ARecordedBattleIsReplayedToTheSameEnd) {
  Start(WithWaves(1), sandbox::kVerifiedScene);
  WaitUntil("the end", [&] { return battle->IsEnd; }, 300);
  const std::map<int32_t, int64_t> hit_points = HitPoints(*battle);
  const int rounds = battle->Round;
  ASSERT_TRUE(battle->IsWin);

  // The server records its answers: those that the client computed come with its requests.
  std::string text = Format("{0}|{1}*{2}", sandbox::kVerifiedScene, ToInt(M2C_FIGHT_INFO::kOpcode),
                            ToHexText(CPBEncode::ToPayload(*PluginMM::fight->model->CurrentFightInfo)));
  const auto add = [&](const IPBData& reply, int32_t opcode) {
    text += Format("|{0}*{1}", opcode, ToHexText(CPBEncode::ToPayload(reply)));
  };
  for (const auto& [id, request] : BattleRequests()) {
    if (const auto start = As<C2M_GAME_START>(request)) add(*start->client, ToInt(M2C_FIGHT_OP_FIN::kOpcode));
    if (const auto step = As<C2M_FIGHT_CHECK>(request)) add(*step->client, ToInt(M2C_FIGHT_CHECK::kOpcode));
    if (const auto skill = As<C2M_FIGHT_USE_SKILL>(request)) add(*skill->client, ToInt(M2C_FIGHT_USE_SKILL::kOpcode));
    if (const auto turn = As<C2M_FIGHT_OP_FIN>(request)) add(*turn->client, ToInt(M2C_FIGHT_OP_FIN::kOpcode));
    if (const auto finish = As<C2M_FIGHT_FINISH>(request)) {
      const auto reply = New<M2C_FIGHT_FINISH>();
      reply->packet_seq_id = id;
      reply->is_win = finish->is_win;
      add(*reply, ToInt(M2C_FIGHT_FINISH::kOpcode));
    }
  }
  Files::Write(Files::Path(PathUtils::GetLocalSavePath("replay", false)) / "recorded", text);

  PluginMM::fight_replay->model->GetReplayData("recorded", false);
  WaitUntil("the replay", [&] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->IsReplay; });
  const Weak<fight::Battle> replay = PluginMM::fight->Battle();
  RunFor(1);
  Screenshot("battle_replay");
  const Ref<CommonMessagePanel> prompt = WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(HitPoints(*replay), hit_points);
  EXPECT_EQ(replay->Round, rounds);
  EXPECT_TRUE(replay->IsAllEnemyDead());
}

// Each enemy turn brings every fighter's hit points again, which hides what a cascade did until then: a battle won in
// a cascade has none after it. Here the move kills one enemy and leaves the other at 72, and its cascade kills that.
TEST_F(BattlePlay, ABattleWonInACascadeIsReplayedToTheSameEnd) {
  EnterGame();
  const auto set_up = FirstMatchBoard();
  set_up->drop_configs = nullptr;
  for (const auto& piece : set_up->items) piece->ice_layer.reset();
  ASSERT_EQ(set_up->waves[0]->enemies.size(), 2);
  const int32_t first = set_up->waves[0]->enemies[0];
  const int32_t last = set_up->waves[0]->enemies[1];

  const auto hit_points = [](int32_t id, int64_t hp) {
    const auto update = New<FightObjectUpdate>();
    update->id = id;
    update->hp = hp;
    return update;
  };
  // The move's run down column 3, rows 1 to 3, and the cascade's run where the refill put two more of the piece that
  // fell into row 1.
  const auto column_run = [] {
    const auto run = New<MatchUnit>();
    run->match_type = 1;
    for (const int32_t cell : {24, 34, 44}) {
      const auto item = New<MatchUnitItem>();
      item->position = cell;
      run->item_info.Ensure().push_back(item);
    }
    const auto combo = New<CleanCombo>();
    combo->match_infos.Ensure().push_back(run);
    return Repeated<CleanCombo>(Array{combo});
  };
  const auto column_refill = [](std::initializer_list<int32_t> colors) {
    const auto refill = New<FightSuppply>();
    refill->line = 4;
    for (const int32_t color : colors) {
      const auto piece = New<PluzzlesItemSupply>();
      piece->color = color;
      refill->supply_colors.Ensure().push_back(piece);
    }
    return Repeated<FightSuppply>(Array{refill});
  };
  const auto step = [](int32_t op, Repeated<FightObjectUpdate> updates) {
    const auto reply = New<M2C_FIGHT_CHECK>();
    reply->packet_seq_id = 0;
    reply->op_unit = New<FightUnit>();
    reply->op_unit->fight_sequence_id = 0;
    reply->op_unit->op = op;
    reply->op_unit->objs_update = std::move(updates);
    return reply;
  };

  const auto move = step(FightDefs::OP_MY_MOVE, Array{hit_points(first, 0), hit_points(last, 72)});
  move->op_unit->op_swap = New<FightOpSwap>();
  move->op_unit->op_swap->first = 23;
  move->op_unit->op_swap->second = 24;
  move->op_unit->op_swap->clean_combos = column_run();
  const auto cascade = step(FightDefs::OP_MY_BUZI, Array{hit_points(last, 0)});
  cascade->op_unit->op_supply = New<FightOpSupply>();
  cascade->op_unit->op_supply->supplys = column_refill({2, 2, 3});
  cascade->op_unit->op_supply->clean_combos = column_run();
  const auto closing = step(FightDefs::OP_MY_BUZI, nullptr);
  closing->op_unit->op_supply = New<FightOpSupply>();
  closing->op_unit->op_supply->supplys = column_refill({1, 3, 4});
  const auto finish = New<M2C_FIGHT_FINISH>();
  finish->packet_seq_id = 4;
  finish->is_win = true;

  std::string text = Format("{0}", sandbox::kVerifiedScene);
  const auto add = [&](const IPBData& reply, int32_t opcode) {
    text += Format("|{0}*{1}", opcode, ToHexText(CPBEncode::ToPayload(reply)));
  };
  add(*set_up, ToInt(M2C_FIGHT_INFO::kOpcode));
  for (const auto& reply : {move, cascade, closing}) add(*reply, ToInt(M2C_FIGHT_CHECK::kOpcode));
  add(*finish, ToInt(M2C_FIGHT_FINISH::kOpcode));
  Files::Write(Files::Path(PathUtils::GetLocalSavePath("replay", false)) / "cascade", text);

  PluginMM::fight_replay->model->GetReplayData("cascade", false);
  WaitUntil("the replay", [&] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->IsReplay; });
  const Weak<fight::Battle> replay = PluginMM::fight->Battle();
  WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(HitPoints(*replay)[last], 0);
  EXPECT_TRUE(replay->IsAllEnemyDead());
}

TEST_F(BattlePlay, AScriptedServerComputesTheBattleWhenTheLocalEngineIsOff) {
  EnterGame();
  App::config->use_local_lua = false;
  // The enemies never act. Nothing is acknowledged, since the answers are the server's own.
  const auto pass_turn = [](sandbox::Session& session, int32_t packet_seq_id) {
    const auto turn = New<M2C_FIGHT_OP_FIN>();
    turn->packet_seq_id = packet_seq_id;
    turn->is_next_wave = false;
    session.Send(turn);
  };
  sandbox.game.On<C2M_GAME_START>([=](sandbox::Session& session, const Ref<C2M_GAME_START>& request) {
    pass_turn(session, request->packet_seq_id);
  });
  sandbox.game.On<C2M_FIGHT_OP_FIN>([=](sandbox::Session& session, const Ref<C2M_FIGHT_OP_FIN>& request) {
    pass_turn(session, request->packet_seq_id);
  });
  // Every move takes a third of each enemy's hit points; the answer to a closing refill changes nothing.
  const auto moves_answered = std::make_shared<std::atomic<int>>(0);
  sandbox.game.On<C2M_FIGHT_CHECK>([=](sandbox::Session& session, const Ref<C2M_FIGHT_CHECK>& request) {
    const auto reply = New<M2C_FIGHT_CHECK>();
    reply->packet_seq_id = request->packet_seq_id;
    reply->op_unit = request->op_unit;
    if (request->op_unit->op == FightDefs::OP_MY_MOVE) {
      const int left = 2 - (*moves_answered)++;
      for (const int32_t enemy : {6, 7}) {
        const auto update = New<FightObjectUpdate>();
        myjson::JsonDecoder::Decode(Format("{{id: {0}, hp: {1}}}", enemy, std::max(left, 0) * 100), update);
        reply->op_unit->objs_update.Ensure().push_back(update);
      }
    }
    session.Send(reply);
  });
  sandbox.game.On<C2M_FIGHT_FINISH>([](sandbox::Session& session, const Ref<C2M_FIGHT_FINISH>& request) {
    const auto reply = New<M2C_FIGHT_FINISH>();
    reply->packet_seq_id = request->packet_seq_id;
    reply->is_win = request->is_win;
    session.Send(reply);
  });

  Start(WithWaves(1), sandbox::kVerifiedScene);
  WaitUntil("the end", [&] { return battle->IsEnd; }, 120);
  WaitForPanel<FightResultPanel>();
  Screenshot("battle_scripted");
  EXPECT_TRUE(battle->IsWin);
  EXPECT_EQ(*moves_answered, 3);
  EXPECT_EQ(battle->Round, 3);
  EXPECT_EQ(PluginMM::fight->model->GetLeftVeryfyCount(), 0);
  WaitUntil("the finish", [&] { return sandbox.game.Requests<C2M_FIGHT_FINISH>().size() == 1; });
}

TEST_F(BattlePlay, TheBubbleLessonHoldsTheBoardUntilATapAndComesOnce) {
  const auto set_up = WithBubbles();
  EnterGame();
  PluginMM::fight->SetTeachedPaoPaoItem(false);

  Start(set_up);
  const Ref<FightGuidePanel> guide = WaitForPanel<FightGuidePanel>();
  WaitUntil("the lesson's page", [&] { return panel->WaitingGuideClick; });
  Screenshot("battle_lesson");
  EXPECT_TRUE(battle->IsFightStudy);
  EXPECT_TRUE(panel->StopAction_FightGuide);
  Click(CenterOf(BoardView::ObjectOf(panel->Board()->model->Item(2, 3))));
  WaitUntil("the lesson's end", [&] { return !battle->IsFightStudy && !guide->IsShow(); });
  EXPECT_TRUE(PluginMM::fight->TeachedPaoPaoItem());
  EXPECT_FALSE(panel->StopAction_FightGuide);
  const int first_moves = moves;
  Player player;
  player.PlayMove();
  EXPECT_GT(moves, first_moves);
  player.ReachBoard();
  EXPECT_FALSE(battle->IsFightStudy);
  EXPECT_FALSE(guide->IsShow());
}

// A dialog that covers the battle screen while a lesson's page waits, such as the network's error box, would take the
// page's tap: the unattended player answers the dialog first, and then taps the page.
TEST_F(BattlePlay, TheUnattendedPlayerAnswersADialogOverALessonsPageFirst) {
  const auto set_up = WithBubbles();
  EnterGame();
  PluginMM::fight->SetTeachedPaoPaoItem(false);
  Start(set_up);
  WaitUntil("the lesson's page", [&] { return panel->WaitingGuideClick; });
  bool answered = false;
  ErrorMsgPanel::ShowError(Unowned([&] { answered = true; }), "The server cannot be reached.");
  WaitUntil("the error box over the battle",
            [&] { return ErrorMsgPanel::IsShown() && !UIManager::IsTopActive(panel); });

  const int before = moves;
  Player().PlayMove();
  EXPECT_TRUE(answered);
  EXPECT_FALSE(ErrorMsgPanel::IsShown());
  EXPECT_TRUE(PluginMM::fight->TeachedPaoPaoItem());
  EXPECT_GT(moves, before);
}

// Under automatic play the lesson, which comes once, holds the turn until its tap as it does by hand, AUTO showing off
// meanwhile, and the automatic play goes on after it without another tap.
TEST_F(BattlePlay, TheBubbleLessonUnderAutomaticPlayTakesItsTapAndTheAutomaticPlayGoesOn) {
  const auto set_up = WithBubbles();
  EnterGame();
  PluginMM::fight->SetTeachedPaoPaoItem(true);
  Start(set_up);
  Player().ReachBoard();
  panel->StartAutoFight();
  PluginMM::fight->SetTeachedPaoPaoItem(false);  // The next turn's start meets the bubbles untaught.
  WaitUntil("the lesson's page", [&] { return panel->WaitingGuideClick; }, 30);
  const int before_tap = moves;
  RunFor(2);
  EXPECT_EQ(moves, before_tap) << "a move under the lesson's page";
  EXPECT_FALSE(panel->IsAuto());
  const Ref<FightGuidePanel> guide = WaitForPanel<FightGuidePanel>();
  Click(CenterOf(BoardView::ObjectOf(panel->Board()->model->Item(2, 3))));
  WaitUntil("the lesson's end", [&] { return !battle->IsFightStudy && !guide->IsShow(); });
  EXPECT_TRUE(PluginMM::fight->TeachedPaoPaoItem());
  EXPECT_TRUE(panel->IsAuto());
  WaitUntil("the automatic play's next move", [&] { return moves > before_tap || battle->IsEnd; }, 30);
  EXPECT_GT(moves, before_tap);
}

TEST_F(BattlePlay, LeavingInMidLessonLeavesTheNextBattleFree) {
  EnterGame();
  PluginMM::fight->SetTeachedPaoPaoItem(false);
  Start(WithBubbles());
  const Ref<FightGuidePanel> guide = WaitForPanel<FightGuidePanel>();
  WaitUntil("the lesson's page", [&] { return panel->WaitingGuideClick; });
  PluginMM::scene->LeaveCurrentScene();
  WaitUntil("the battle to go", [&] { return !battle; });
  WaitUntil("home", IsHome);
  StartBattle();
  EXPECT_FALSE(PluginMM::fight->TeachedPaoPaoItem());
  EXPECT_FALSE(panel->WaitingGuideClick) << "The next battle's first tap would be lost";
  Player().PlayMove();
  EXPECT_FALSE(panel->StopAction_FightGuide);
  EXPECT_FALSE(panel->GetFightStudyFadeInObject()->IsActiveSelf());
  EXPECT_FALSE(guide->IsShow());
}

TEST_F(BattlePlay, TheFirstMatchLessonTakesOnlyItsOwnMoveAndEndsWithIt) {
  Start(FirstMatchBoard());
  WaitUntil("the player's turn", [&] { return panel->CanDrag(); });

  SceneTask::Run(battle->FightStudy_Trimatch());
  WaitUntil("the lesson's move", [&] { return battle->IsFightStudy && !panel->StopAction_FightGuide; });
  WaitForPanel<FightGuidePanel>();
  RunFor(0.5);
  Screenshot("battle_lesson_move");
  Drag(Cell(12), Cell(22));
  RunFor(0.5);
  EXPECT_TRUE(panel->IsWaitAction());
  EXPECT_EQ(moves, 0);

  Drag(Cell(12), Cell(13));
  WaitUntil("the lesson's end", [&] { return !battle->IsFightStudy; });
  WaitUntil("the refill", [&] { return moves == 1; });
  RunFor(0.5);
  EXPECT_FALSE(panel->GetFightStudyFadeInObject()->IsActiveSelf());
  EXPECT_FALSE(UIManager::FindPanel<FightGuidePanel>() && UIManager::FindPanel<FightGuidePanel>()->IsShow());
}

// A guide whose tree cannot be built shows no page, and the lesson goes on to its move without it.
TEST_F(BattlePlay, AFirstMatchLessonWhoseGuideCannotBeBuiltStillTakesItsMove) {
  Start(FirstMatchBoard());
  WaitUntil("the player's turn", [&] { return panel->CanDrag(); });
  DamageLayout("fight_guide_panel");
  const ExpectedErrors errors;
  SceneTask::Run(battle->FightStudy_Trimatch());
  WaitUntil("the lesson's move", [&] { return battle->IsFightStudy && !panel->StopAction_FightGuide; });
  EXPECT_TRUE(errors.Has("_Show, build go failed!"));
  Drag(Cell(12), Cell(13));
  WaitUntil("the lesson's end", [&] { return !battle->IsFightStudy; });
}

/// The rectangle that a model of the field covers on the screen, in pixels.
Rect OnTheField(SkeletonRenderer& model) {
  const Weak<Camera> camera = PluginMM::camera->ObjCamera();
  const Bounds bounds = model.WorldBounds();
  Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vector3& corner : {bounds.min(), bounds.max(), Vector3(bounds.min().x, bounds.max().y, bounds.min().z),
                                Vector3(bounds.max().x, bounds.min().y, bounds.max().z)}) {
    const Vector2 seen(camera->WorldToViewportPoint(corner));
    const Rect& view = camera->viewport;
    const Vector2 pixel = (Vector2(view.x, view.y) + seen * Vector2(view.width, view.height)) *
                          Vector2(Screen::Width(), Screen::Height());
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return Rect::FromMinMax(low, high);
}

/// The enemies' heads that show an energy bar, and those that show one where it can fill: a living enemy with a skill,
/// whose energy readies it.
std::pair<int, int> EnergyBarsShownAndWanted(const fight::Battle& battle) {
  const Weak<SceneObject> heads = UIManager::FindPanel<EnemyHeadInfoPanel>()->sceneObject();
  int shown = 0, wanted = 0;
  for (int i = 1; i <= 5; ++i) {
    const Weak<SceneObject> head = mygui_ext::FindChild(heads, Format("head_node{0}", i));
    if (head->IsActiveInHierarchy() && mygui_ext::FindChild(head, "bg_mp")->IsActiveInHierarchy()) ++shown;
  }
  for (const Ref<fight::Fighter>& fighter : battle.AllFighters()) {
    const auto view = fighter->is_hero ? nullptr : fighter->EnemyAppear();
    if (view && view->HasHeadInfoNode() && !fighter->IsDead() && fighter->skill_id != 0) ++wanted;
  }
  return {shown, wanted};
}

// In the island boss's stage, an enemy's head shows an energy bar only where the enemy has a skill for its energy to
// ready: the ordinary enemies, whose energy never rises, showed an empty dark bar under their health all the battle
// long; the boss of the last wave keeps its own, on every screen.
TEST_F(BattlePlay, AnEnemysEnergyBarShowsOnlyWhereItsEnergyReadiesASkill) {
  constexpr int32_t kIslandBossStage = 111080;
  EnterGame();
  PluginMM::tollgate->model->SendC2M_TOLLGATE_ENTRY_NEW(kIslandBossStage, 1, 0, false);
  WaitUntil("the battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  panel = UIManager::FindPanel<FightPanel>();
  battle = PluginMM::fight->Battle();
  WaitForTurn();
  const auto at_every_shape = [&](std::string_view wave, int wanted) {
    for (const auto& [width, height] : kScreenShapes) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", wave, width, height));
      Screen::SetResolution(width, height);
      RunFor(0.5);
      if (WantsPictures()) SavePicture(CaptureFrame(), Format("EnemyHeads_{0}_{1}x{2}", wave, width, height));
      EXPECT_EQ(EnergyBarsShownAndWanted(*battle), std::pair(wanted, wanted));
    }
    Screen::SetResolution(kScreenShapes[0].first, kScreenShapes[0].second);
  };
  at_every_shape("FirstWave", 0);
  PlayUntil("the boss's wave", [&] {
    return EnergyBarsShownAndWanted(*battle).second > 0 && panel->CanDrag() && !panel->IsChangingGrid();
  });
  at_every_shape("BossWave", 1);
}

// The battle items' slots stand clear of the enemies on every screen: above the board's right end, the nearer enemies
// stood on them.
TEST_F(BattlePlay, TheItemSlotsStandClearOfTheEnemies) {
  const auto set_up = WithWaves(1);
  // Both enemies in the nearest line, the second in the column before the last.
  for (const Ref<PackFight::FightObject>& fighter : *set_up->objs) {
    if (fighter->obj_type != FightDefs::OBJ_TYPE_MONTER) continue;
    const int column = FieldPosition(*fighter->position).column();
    fighter->position = FieldPosition(PluzzelsDefs::MONTER_ROW_BEG, column > 4 ? 7 : column).code;
    fighter->c_turn = fighter->wait_round = 1;
  }
  Start(set_up);
  WaitForTurn();
  // The slots show, empty, in a battle of the campaign once the line-up's scrolls are open.
  panel->FindChild("item_group")->SetActive(true);
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    RunFor(0.5);
    if (WantsPictures()) SavePicture(CaptureFrame(), Format("ItemSlots_{0}x{1}", width, height));
    const auto enemies = Scene::FindComponents<SkeletonRenderer>();
    ASSERT_FALSE(enemies.empty());
    for (int slot = 1; slot <= 4; ++slot) {
      const Rect place = ScreenRect(*panel->FindChild(Format("item_group/item{0}", slot)));
      EXPECT_TRUE(LiesWithin(place, WholeScreen())) << slot;
      for (const Weak<SkeletonRenderer>& enemy : enemies) {
        EXPECT_FALSE(place.Overlaps(OnTheField(*enemy)))
            << "slot " << slot << " under " << enemy->OwningObject().Path();
      }
    }
  }
}

// The field reaches down under the board's top edge on every screen, the window resized during the battle too: the
// scene and its still picture are laid out again for the new shape, the picture taken as tall as it is shown.
TEST_F(BattlePlay, TheFieldMeetsTheBoardOnEveryShapeThatTheScreenTakes) {
  Start(WithWaves(1));
  WaitForTurn();
  const Weak<SceneObject> board = panel->FindChild("board");
  const Weak<RawImage> picture = UIManager::FindPanel<SceneCapturePanel>()->FindChild<RawImage>("capture");
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    RunFor(0.5);
    WaitUntil("the still field", [&] { return picture->sceneObject()->IsActiveInHierarchy() && picture->texture(); });
    const Rect field = ScreenRect(*picture->sceneObject());
    EXPECT_NEAR(field.yMax(), height, 1);
    EXPECT_LE(field.yMin(), ScreenRect(*board).yMax());
    EXPECT_NEAR(picture->texture()->size().y, field.height, 1);
  }
}

// The combo, the drops and the notices have a canvas of their own, which is sorted apart from the rest of the battle's
// window, after it and after the board's effects, which are sorted by their distance as the window is; it keeps its
// sorting when the window is enabled again for the next battle. A window shown over the battle, such as the revive's
// question, is drawn by the interface's camera after the battle's camera, and covers them as it covers the board.
class BattleLayers : public DrawnPlayTest {};

TEST_F(BattleLayers, TheNoticesDrawOverTheBoardAndItsEffectsAndUnderAWindowShownOverTheBattle) {
  EnterGame();
  EnterBattle(WithWaves(1), sandbox::kPracticeScene);
  const auto panel = UIManager::FindPanel<FightPanel>();
  WaitUntil("the player's turn", [&] { return panel->CanDrag() && !panel->IsChangingGrid(); });
  // A drop's picture, as a plain red square.
  const Weak<SceneObject> drop = panel->FindChild("drop_node")->Find("node");
  const Weak<RawImage> picture = drop->GetComponent<RawImage>();
  picture->set_texture(New<ImageTexture>(2, 2, Color::White()));
  picture->set_color(Color::Red());
  drop->rectTransform()->SetSize({160, 160});
  drop->SetActive(true);
  const auto place_over = [&](const SceneObject& node) {
    const auto corners = node.rectTransform()->WorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) / 2.0F;
    drop->transform()->SetPosition({Vector2(centre), drop->transform()->Position().z});
  };
  // The pixels of the square's area that change when it is hidden.
  const auto share_shown = [&] {
    const Rect area = ScreenRect(*drop);
    const Picture shown = CaptureFrame();
    drop->SetActive(false);
    const Picture hidden = CaptureFrame();
    drop->SetActive(true);
    int changed = 0;
    for (int y = CeilToInt(area.yMin()); y < FloorToInt(area.yMax()); ++y) {
      for (int x = CeilToInt(area.xMin()); x < FloorToInt(area.xMax()); ++x) {
        const Color32 a = shown.At(x, y);
        const Color32 b = hidden.At(x, y);
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
      }
    }
    return static_cast<double>(changed) / std::max(area.width * area.height, 1.0F);
  };

  // An effect on the board, as a piece's or a skill's: a green square on the battle's own layer, drawn apart from the
  // battle's window by its distance, as the board's effects are.
  const Weak<SceneObject> grid = panel->FindChild("grid");
  const auto effect = SceneObject::Create("effect", grid)->AddComponent<MeshRenderer>();
  effect->sceneObject()->layer = grid->layer;
  effect->mesh = Mesh::Quad();
  effect->set_material(New<Material>(Shader::Find("Particles/Alpha")));
  effect->shared_material()->color = Color::Green();
  effect->transform()->SetLocalScale({200, 200, 1});
  place_over(*grid);
  EXPECT_GT(share_shown(), 0.9) << "over the board";
  const Rect square = ScreenRect(*drop);
  EXPECT_GT(CountPixels(CaptureFrame(), square, Color::Red()), square.width * square.height * 0.9) << "over the effect";

  const auto question = CommonMessagePanel::ShowYesNo("", "Spend 50 diamonds to revive your heroes and fight on?");
  WaitUntil("the question", [&] { return question->IsShow(); });
  RunFor(1);
  place_over(*question->FindChild("content"));
  EXPECT_LT(share_shown(), 0.01) << "under the question";
}

}  // namespace
}  // namespace dravik
