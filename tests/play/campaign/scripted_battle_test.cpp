// How the battle plays what the server computes. The replies are written out here, and arrive when the test says.

#include "base/system/scope_exit.h"
#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/control/panels/fight_result_panel.h"
#include "battle/dialogs/fight_guide_panel.h"
#include "battle/dialogs/fighter_tips_panel.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/director/field/drop_buffer_item.h"
#include "battle/director/ground_info.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/fighter/fighter_buffer.h"
#include "battle/fighter/monster_res.h"
#include "battle/hud/enemy_head_info_node.h"
#include "battle/hud/fight_text.h"
#include "battle/protocol/fight_messages.h"
#include "battle/scenery/train.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/camera_focus_target.h"
#include "battle/skill/fight_cut_in_effect.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/battle_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/skill_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/entity/scene.h"
#include "data/entity/skill.h"
#include "data/json/json_decoder.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "platform/audio/sound_engine.h"
#include "platform/host/clock.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/server/campaign/fights.h"
#include "tests/play/play.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/obj_layer.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/art/art_text.h"
#include "ui/widgets/image/image.h"

namespace dravik::fight {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

template <class Row>
Ref<Row> From(std::string_view text) {
  const auto row = New<Row>();
  myjson::JsonDecoder::Decode(text, row);
  return row;
}

/// The sample's first wave: enemy 6 stands in column 2, and enemy 7 in column 6. Hero n has the colour n.
class ScriptedBattle : public PlayTest {
 protected:
  ScriptedBattle() : PlayTest(DisplayForPictures()) {}

  void SetUp() override {
    sandbox::SeedFights(7);
    EnterGame();
    StartBattle();
    panel = WaitForPanel<FightPanel>();
    WaitForTurn();
    battle = PluginMM::fight->Battle();
    App::config->use_local_lua = false;
    App::save_config->TeachedGangBoss = true;
  }

  void WaitForTurn() const {
    WaitUntil("the player's turn", [&] { return panel->CanDrag(); });
  }
  Fighter& At(int32_t id) const { return *battle->GetFighter(id); }

  /// Sends a move that clears red pieces in these cells.
  void Clear(const Array<int32_t>& cells, Pluzzles::ItemType type = Pluzzles::ItemType::Type1) const {
    const auto step = New<ElimationEntity>();
    step->first = ZhuPosition(cells[0]);
    for (const int32_t code : cells) {
      const ZhuPosition cell(code);
      step->AttackItemList.push_back({cell.row(), cell.column(), cell, type});
    }
    battle->OnEnemyNormalAttack(step);
  }
  void Answer(std::string_view unit) const {
    PluginMM::fight->model->EventFightUnit.Invoke(From<PackFight::FightUnit>(unit), battle->PackSeqID());
  }
  /// Ends the player's turn, and answers that.
  void BeginEnemyTurn(std::string_view record) const {
    const int round = battle->Round;
    panel->StopAction();
    WaitUntil("the next round", [&] { return battle->Round > round; });
    PluginMM::fight->model->EventServerAction.Invoke(From<PackFight::M2C_FIGHT_OP_FIN>(record));
  }
  void PlayEnemyTurn(std::string_view record) const {
    BeginEnemyTurn(record);
    WaitForTurn();
  }

  static int Playing(int32_t effect_id) {
    int count = 0;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      count += effect->res_id == effect_id && !effect->IsExpire();
    }
    return count;
  }
  static void WaitForEffect(int32_t effect_id) {
    WaitUntil(ToText(effect_id), [&] { return Playing(effect_id) > 0; }, 10);
  }
  /// The floating numbers by their text, and the floating words as "word".
  static Array<std::string> Floating() {
    Array<std::string> shown;
    for (const auto& text : FightText::all_list) {
      const Weak<SceneObject> node = text->sceneObject()->Find("Text");
      const Weak<ArtText> number = node ? node->GetComponent<ArtText>() : nullptr;
      shown.push_back(number ? number->text() : "word");
    }
    return shown;
  }

  Ref<FightPanel> panel;
  Weak<Battle> battle;
};

TEST_F(ScriptedBattle, PiecesWaitForALateAnswerAndThenHitOrMiss) {
  const int64_t hp = At(6).hp;
  Clear({12, 22, 18});
  RunFor(3);
  EXPECT_EQ(Playing(401014), 3);
  EXPECT_EQ(Playing(405004), 0);

  Answer(R"({op: 2, objs_update: [{id: 6, hp: 7}, {id: 1, mp: 20}], op_swap: {harms: [
    {zhu_position: 12, target_row: 7, harms: [{target_id: 6, hp_change: -100, retinue_hp_change: -20, harm_type: 3}]},
    {zhu_position: 22, target_row: 7, harms: [{target_id: 6, hp_change: -5, harm_type: 3, buffer:
      {insert_buffers: [{id: 100, buff_id: 502, host_aoi_id: 6, life: 3, caster_aoi_id: 1}]}}]}]}})");
  RunFor(0.1);
  Screenshot("actions_hit");
  EXPECT_THAT(Floating(), UnorderedElementsAre("-120", "-5", "word"));
  EXPECT_EQ(At(6).ui_hp, hp - 105);
  EXPECT_TRUE(At(6).GetBuffer(100));
  EXPECT_EQ(Playing(405004), 1);
  EXPECT_EQ(Playing(401014), 0);
  WaitUntil("the energy", [&] { return At(1).ui_mp == 20; });

  PlayEnemyTurn("{packet_seq_id: 0}");
  EXPECT_EQ(At(6).ui_hp, 7);
}

// A piece whose attack hits nobody sends its hero the orb of a miss, which brings twice the energy of a hit.
TEST_F(ScriptedBattle, AMissBringsItsHeroTwiceTheEnergyOfAHit) {
  At(1).ui_mp = 0;
  Clear({12});
  Answer("{op: 2, objs_update: [{id: 1, mp: 100}], op_swap: {harms: []}}");
  WaitForEffect(404011);
  EXPECT_EQ(Playing(404001), 0);
  WaitUntil("the energy", [&] { return At(1).ui_mp == 40; });
  RunFor(0.5);
  EXPECT_EQ(At(1).ui_mp, 40);
}

// A buffer stolen by a hero leaves the enemy after its delay; one stolen by an enemy leaves the hero's card 300 ms
// after it is asked for, and its delay after that; a flight without its buffer draws nothing.
TEST_F(ScriptedBattle, StolenBuffersFlyAfterTheirDelays) {
  const Weak<SceneObject> fliers = panel->FindChild("add_mp_node");
  const auto flying = [&] {
    return std::ranges::count_if(fliers->Children(),
                                 [](const Weak<SceneObject>& child) { return child->name == "buffer_node(Clone)"; });
  };
  const Ref<Fighter> hero = battle->GetFighter(1), enemy = battle->GetFighter(6);
  SceneTask::Run(panel->_PlayStealBufferUI23D(hero, enemy, 502, 200));
  SceneTask::Run(panel->_PlayStealBuffer3D2UI(enemy, hero, 502, 200));
  SceneTask::Run(panel->_PlayStealBuffer3D2UI(enemy, hero, 0, 0));
  SceneTask::Run(panel->_PlayStealBuffer3D2UI(enemy, nullptr, 502, 0));
  RunFor(0.15);
  EXPECT_EQ(flying(), 0);
  RunFor(0.15);
  EXPECT_EQ(flying(), 1);
  RunFor(0.25);
  EXPECT_EQ(flying(), 2);
  WaitUntil("the landings", [&] { return flying() == 0; }, 5);
}

// A part of a larger monster that is hit shows the harm on the body it belongs to.
TEST_F(ScriptedBattle, APartsHarmShowsOnItsBody) {
  At(6).noumenon_obj_id = 7;
  const int64_t part = At(6).ui_hp, body = At(7).ui_hp;
  BeginEnemyTurn(R"({enemy_use_skill: [{fight_sequence_id: 5, op_skill: {fighter_aoi_id: 7, skill_id: 1001,
    between: [{target_id: 6, hp_change: -40}]}}]})");
  WaitUntil("the hit", [&] { return At(7).ui_hp != body; });
  EXPECT_EQ(At(7).ui_hp, body - 40);
  EXPECT_EQ(At(6).ui_hp, part);
  WaitForTurn();
}

// A unit without a skill's use moves nobody, and an original target without the fighter that stepped in names no
// substitute: neither keeps the turn's hits from landing where the record puts them.
TEST_F(ScriptedBattle, AUnitWithoutItsUseMovesNobodyAndAnOriginalTargetAloneIsNoSubstitute) {
  const int64_t hp = At(2).ui_hp;
  BeginEnemyTurn(R"({enemy_use_skill: [{fight_sequence_id: 4}, {fight_sequence_id: 5, op_skill: {fighter_aoi_id: 6,
    skill_id: 1001, between: [{target_id: 2, hp_change: -30}]}}]})");
  WaitUntil("the hit", [&] { return At(2).ui_hp != hp; });
  EXPECT_EQ(At(2).ui_hp, hp - 30);
  WaitForTurn();
  const int64_t hit = At(2).ui_hp;
  BeginEnemyTurn(R"({enemy_use_skill: [{fight_sequence_id: 6, op_skill: {fighter_aoi_id: 6, skill_id: 1001,
    original_target: 3, between: [{target_id: 2, hp_change: -20}]}}]})");
  WaitUntil("the second hit", [&] { return At(2).ui_hp != hit; });
  EXPECT_EQ(At(2).ui_hp, hit - 20);
  WaitForTurn();
}

// A part of a larger monster shows its body's head bar: a bar handed to it goes back to the pool.
TEST_F(ScriptedBattle, AHeadBarHandedToAPartGoesBackToThePool) {
  const auto free_bars = [] {
    Array<Ref<EnemyHeadInfoNode>> taken;
    while (const Ref<EnemyHeadInfoNode> bar = PluginMM::fight->GetEnemyHeadNode()) taken.push_back(bar);
    for (const auto& bar : taken) PluginMM::fight->ReleaseEnemyHeadNode(bar);
    return taken.size();
  };
  const size_t before = free_bars();
  ASSERT_GT(before, 0);
  At(6).noumenon_obj_id = 7;
  At(6).EnemyAppear()->InitHeadInfoNode(PluginMM::fight->GetEnemyHeadNode());
  EXPECT_EQ(free_bars(), before);
}

/// The floating texts as their kind and number, or their kind alone for a word.
Array<std::string> FloatingKinds() {
  Array<std::string> shown;
  for (const auto& text : FightText::all_list) {
    const Weak<SceneObject> node = text->sceneObject()->Find("Text");
    const Weak<ArtText> number = node ? node->GetComponent<ArtText>() : nullptr;
    shown.push_back(number ? Format("{0} {1}", text->anim_type, number->text()) : text->anim_type);
  }
  return shown;
}

// A buffer's harm without a piece shows as critical, with its word once a frame on each fighter and each number below
// the last, on the other side; a counter-blow shows its word once and its number plain; a heal shows green.
TEST_F(ScriptedBattle, EachKindOfHarmShowsItsNumberAndItsWordOnce) {
  const int64_t hp = At(2).ui_hp;
  BeginEnemyTurn(R"({enemy_use_skill: [{fight_sequence_id: 5, op_skill: {fighter_aoi_id: 6, skill_id: 1001, between: [
    {target_id: 2, hp_change: -10, harm_type: 2}, {target_id: 2, hp_change: -20, retinue_hp_change: -1, harm_type: 2},
    {target_id: 3, hp_change: -5, harm_type: 4}, {target_id: 3, hp_change: -6, harm_type: 4},
    {target_id: 7, hp_change: 50}]}}]})");
  WaitUntil("the hits", [&] { return At(2).ui_hp != hp; });
  EXPECT_THAT(FloatingKinds(), UnorderedElementsAre("critical -10", "critical -21", "critical_img", "default -5",
                                                    "default -6", "guard_img", "jiaxue 50"));
  EXPECT_EQ(At(2).ui_hp, hp - 30);
  Array<Vector2> places;
  for (const auto& text : FightText::all_list) {
    if (text->anim_type == "critical") places.push_back(text->pos);
  }
  ASSERT_EQ(places.size(), 2);
  EXPECT_FLOAT_EQ(std::abs(places[0].y - places[1].y), BattleTuning::fight_text_y_param);
  EXPECT_GE(std::abs(places[0].x - places[1].x),
            2 * (BattleTuning::fight_text_x_param - BattleTuning::fight_text_random_param));
  WaitForTurn();
}

// A counter-blow lands 400 ms after the hits of its skill, and shows 350 ms later as every counter-blow does; a
// pursuit's hits come one by one, 150 ms apart.
TEST_F(ScriptedBattle, ACounterBlowLandsLateAndAPursuitsHitsComeOneByOne) {
  const auto hit_times = [&](std::string_view effects, const Array<int32_t>& ids) {
    Array<int64_t> hp;
    for (const int32_t id : ids) hp.push_back(At(id).ui_hp);
    BeginEnemyTurn(Format(R"({{enemy_use_skill: [{{fight_sequence_id: 5, op_skill: {{fighter_aoi_id: 6,
      skill_id: 1001, between: [{0}]}}}}]}})",
                          effects));
    Array<float> times(ids.size(), 0.0F);
    WaitUntil("every hit", [&] {
      for (size_t i = 0; i < ids.size(); ++i) {
        if (times[i] == 0 && At(ids[i]).ui_hp != hp[i]) times[i] = HostClock::Time();
      }
      return !times.Contains(0.0F);
    });
    WaitForTurn();
    return times;
  };
  const Array<float> countered =
      hit_times("{target_id: 2, hp_change: -10}, {target_id: 6, hp_change: -7, skill_effect_type: 4}", {2, 6});
  EXPECT_NEAR(countered[1] - countered[0], 0.4F + 0.35F, 0.05F);  // Its own hit, and then the number's delay.

  DB::SkillDetailMap[1001]->sort_id = 30;
  const Array<float> pursued = hit_times(
      "{target_id: 2, hp_change: -1}, {target_id: 3, hp_change: -1}, {target_id: 4, hp_change: -1}", {2, 3, 4});
  EXPECT_NEAR(pursued[1] - pursued[0], 0.15F, 0.05F);
  EXPECT_NEAR(pursued[2] - pursued[1], 0.15F, 0.05F);
}

// A tap on a hero casts only at full energy, and is refused with one tip by the first rule that holds: confusion
// before silence, and both before sleep. A refused tap starts nothing.
TEST_F(ScriptedBattle, ATapCastsOnlyAtFullEnergyAndIsRefusedByTheFirstRuleThatHolds) {
  constexpr int32_t kSilence = 1, kConfusion = 2, kSleep = 3;
  for (const auto& [id, sort] : {std::pair(kSilence, BufferDefs::BUFFER_SORT_ID_FOR_NOT_USE_SKILL),
                                 std::pair(kConfusion, BufferDefs::BUFFER_SROT_ID_FOR_HUNLUAN),
                                 std::pair(kSleep, BufferDefs::BUFFER_SORT_ID_FOR_YUNXUAN)}) {
    DB::BufferBaseMap.Set(id, From<entity::BufferBase>(Format("{{id: {0}, buffer_sort_id: {1}}}", id, sort)));
  }
  const Ref<Fighter> hero = battle->GetFighter(1);
  hero->mp = hero->max_mp - 1;
  const std::string untouched = BaseMM::notice->LastTip();
  battle->OnHeroPlaySkill(hero);
  EXPECT_EQ(BaseMM::notice->LastTip(), untouched);
  EXPECT_FALSE(battle->IsHeroTaskPlaying());

  hero->mp = hero->max_mp;
  struct Case {
    Array<int32_t> buffers;
    const char* tip;
  };
  for (const Case& c : {Case{{kSilence}, "fight_cannotskill"}, Case{{kSilence, kConfusion}, "fight_tumult"},
                        Case{{kSleep, kSilence}, "fight_cannotskill"}, Case{{kSleep}, "fight_sleep"}}) {
    for (const int32_t id : c.buffers) hero->AddBuffer(New<FighterBuffer>(100 + id, id, 2, 6));
    battle->OnHeroPlaySkill(hero);
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString(c.tip)) << c.tip;
    EXPECT_FALSE(battle->IsHeroTaskPlaying()) << c.tip;
    for (const int32_t id : c.buffers) hero->RemoveBuffer(100 + id);
  }
}

// A serial skill holds the board from the tap until its play has ended, and only then; its answer's error is told.
TEST_F(ScriptedBattle, ASerialSkillHoldsTheBoardFromTheTapUntilItsPlayHasEnded) {
  const Ref<Fighter> hero = battle->GetFighter(1);
  hero->mp = hero->max_mp;
  DB::SkillDetailMap[hero->skill_id]->client_is_serial = 1;
  battle->OnHeroPlaySkill(hero);
  EXPECT_TRUE(battle->IsInSerialSkill());
  RunFor(1);
  EXPECT_TRUE(battle->IsInSerialSkill());
  Answer("{op: 1, error: {err_id: 1054}}");
  WaitUntil("the skill's end", [&] { return !battle->IsHeroTaskPlaying(); });
  EXPECT_FALSE(battle->IsInSerialSkill());
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("fight_skill_no_target"));
}

// A hero's skill whose answer comes late plays on without it: a hit before the answer is told in the log and shows
// nothing, and the answer's numbers are taken once it comes.
TEST_F(ScriptedBattle, AHerosSkillWhoseAnswerIsLateLosesItsEarlyHitsAndTakesTheAnswersNumbers) {
  const Ref<Fighter> hero = battle->GetFighter(1);
  hero->mp = hero->max_mp;
  const int64_t hp = At(6).ui_hp;
  {
    const ExpectedErrors errors;
    battle->OnHeroPlaySkill(hero);
    RunFor(5);
    EXPECT_TRUE(errors.Has("没有受击点数据 1"));
  }
  EXPECT_TRUE(battle->IsHeroTaskPlaying());
  EXPECT_EQ(At(6).ui_hp, hp);
  Answer(Format(R"({{op: 1, objs_update: [{{id: 6, hp: {0}}}], op_skill: {{fighter_aoi_id: 1, skill_id: {1},
    between: [{{target_id: 6, hp_change: -9}}]}}}})",
                hp - 9, hero->skill_id));
  WaitUntil("the skill's end", [&] { return !battle->IsHeroTaskPlaying(); });
  EXPECT_EQ(At(6).hp, hp - 9);
}

TEST_F(ScriptedBattle, ARefusedClosingRefillIsReported) {
  battle->OnSupplyItems(New<ElimationEntity>());
  Answer("{op: 3, error: {err_id: 1052}}");
  WaitForPanel<CommonMessagePanel>();
}

// Leaving ends the battle as given up by leaving, and the end sent again after a new login is the same end. A revive
// asked for while a hero stands is refused in the log and sends nothing.
TEST_F(ScriptedBattle, LeavingSendsItsEndAndTheEndSentAgainAfterALoginIsTheSame) {
  const ScopedValue<int32_t> sort(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_TOLLGATE);
  sandbox.game.RecordRequests();
  const int64_t seed = FightUtils::TrimatchRandom;
  {
    const ExpectedErrors errors;
    battle->ReliveSelfTeam(0, 0, seed + 1, seed + 2);
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("尚有玩家没有死亡，或者已经全部复活!")));
  }
  EXPECT_EQ(FightUtils::TrimatchRandom, seed);

  const int32_t sequence_id = battle->PackSeqID();
  // The sandbox acknowledges each end as in a battle that the client computes, which this one no longer is.
  const ExpectedErrors acknowledged;
  battle->FightFail_leave();
  EXPECT_TRUE(battle->IsEnd);
  EXPECT_FALSE(panel->CanDrag());
  battle->CheckFightEnd_Reonline();
  WaitUntil("both ends", [&] { return sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().size() == 2; });
  WaitUntil("both acknowledged", [&] { return acknowledged.Count() == 2; });
  for (const auto& end : sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>()) {
    EXPECT_EQ(end->packet_seq_id, sequence_id + 1);
    EXPECT_FALSE(end->is_win);
    EXPECT_TRUE(end->is_quit.value_or(false));
    EXPECT_EQ(end->fail_code.value_or(0), 4);
  }
  EXPECT_TRUE(sandbox.game.Requests<PackFight::C2M_FIGHT_REVIVE>().empty());
}

// The stage where the player only has to hold out is won when its time runs out: as won, but still ended early.
TEST_F(ScriptedBattle, RunningOutOfTimeInTheStageToHoldOutInWinsIt) {
  const ScopedValue<int32_t> sort(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_TOLLGATE);
  sandbox.game.RecordRequests();
  PluginMM::tollgate->model->tollgate_id = 101050;
  const ExpectedErrors acknowledged;  // As above.
  battle->FightEnd(false, EndCause::kTimeOut);
  EXPECT_TRUE(battle->IsWin);
  EXPECT_EQ(battle->LoseType, EndCause::kTimeOut);
  WaitUntil("the end", [&] { return !sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().empty(); }, 30);
  const auto end = sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>()[0];
  EXPECT_TRUE(end->is_win);
  EXPECT_TRUE(end->is_quit.value_or(false));
  EXPECT_FALSE(end->fail_code.has_value());
  WaitUntil("the acknowledgement", [&] { return acknowledged.Count() == 1; });
}

// A guild boss's battle shows no result, and sends its end once the win's story is over.
TEST_F(ScriptedBattle, AGuildBossesBattleShowsNoResultAndSendsItsEndAtOnce) {
  const ScopedValue<int32_t> sort(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_GANG_BOSS);
  sandbox.game.RecordRequests();
  const ExpectedErrors acknowledged;  // As above.
  battle->FightEnd(true, EndCause::kDecided);
  RunFor(0.2);
  const auto result = UIManager::FindPanel<FightResultPanel>();
  EXPECT_TRUE(!result || !result->IsShow());
  WaitUntil("the end", [&] { return !sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().empty(); }, 0.5);
  const auto end = sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>()[0];
  EXPECT_TRUE(end->is_win);
  EXPECT_FALSE(end->is_quit.value_or(true));
  WaitUntil("the acknowledgement", [&] { return acknowledged.Count() == 1; });
}

// A lost stage keeps its result up, sends its end a while after it (sooner once defeats come with advice), and the
// first-skill lesson is to be given again.
TEST_F(ScriptedBattle, ALostStageKeepsItsResultUpAndSendsItsEndAfterAWhile) {
  const ScopedValue<int32_t> sort(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_TOLLGATE);
  App::save_config->TeachedNormalSkill = true;
  sandbox.game.RecordRequests();
  const ExpectedErrors acknowledged;  // As above.
  battle->FightEnd(false, EndCause::kDecided);
  EXPECT_FALSE(App::save_config->TeachedNormalSkill);
  const float ended = HostClock::Time();
  const Ref<FightResultPanel> result = WaitForPanel<FightResultPanel>();
  WaitUntil("the end", [&] { return !sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().empty(); });
  // The sandbox's thread reads the end some frames after the client sent it when the machine is busy: the end is
  // not sent sooner than its while, and late only by that reading, short of the other while.
  const float expected = PluginMM::funopen->IsFuncOpen(37) ? 1.05F : 1.25F;
  EXPECT_GE(HostClock::Time() - ended, expected - 0.05F);
  EXPECT_LT(HostClock::Time() - ended, expected + 0.15F);
  EXPECT_TRUE(result->IsShow());
  const auto end = sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>()[0];
  EXPECT_FALSE(end->is_win);
  EXPECT_FALSE(end->is_quit.value_or(true));
  EXPECT_FALSE(end->fail_code.has_value());
  WaitUntil("the acknowledgement", [&] { return acknowledged.Count() >= 1; });
}

// A reply's error is told by its kind: no target as that tip, a server's error by its text, and bad data stops the
// battle in a box, once however often it comes.
TEST_F(ScriptedBattle, AReplysErrorIsToldByItsKindAndBadDataStopsTheBattleInOneBox) {
  battle->OnFightError(From<PackFight::FightError>("{err_id: 1054}"));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("fight_skill_no_target"));
  battle->OnFightError(From<PackFight::FightError>(R"({err_id: 1051, err_params: ["7"]})"));
  EXPECT_EQ(BaseMM::notice->LastTip(), NoticeControl::GetServerString(1051, Array<std::string>{"7"}));

  battle->OnFightError(From<PackFight::FightError>("{err_id: 1052}"));
  const Ref<CommonMessagePanel> box = WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(box->intro, "Data error!");
  EXPECT_FALSE(panel->CanDrag());
  battle->OnFightError(From<PackFight::FightError>("{err_id: 1052}"));
  RunFor(0.5);
  const std::string shown = UIManager::Dump();
  const std::string_view name = "name:CommonMessagePanel,";
  int boxes = 0;
  for (size_t at = shown.find(name); at != std::string::npos; at = shown.find(name, at + 1)) ++boxes;
  EXPECT_EQ(boxes, 1);
}

// A reshuffle is asked for under the next sequence id and closes the board until its answer, which lays the board out
// as it says; a refused one leaves the board as it was.
TEST_F(ScriptedBattle, AReshuffleLaysOutTheAnsweredBoardAndARefusedOneLeavesItAlone) {
  const auto colors = [&] {
    Array<int> shown;
    for (const auto& piece : panel->Board()->model->Cells()) shown.push_back(ToInt(piece->Type));
    return shown;
  };
  // No match stands, and one move makes one: the 5 of the third row's fourth cell goes one row up.
  Array<int> reshuffled;
  std::string items, refused;
  for (int cell = 0; cell < Pluzzles::PluzzlesDef::CellCount; ++cell) {
    reshuffled.push_back(cell == 19 ? 5 : (cell / 8 * 2 + cell % 8) % 5 + 1);
    const std::string_view comma = cell == 0 ? "" : ", ";
    items += Format("{0}{{color: {1}}}", comma, reshuffled.back());
    refused += Format("{0}{{color: {1}}}", comma, reshuffled.back() % 5 + 1);
  }
  ASSERT_NE(colors(), reshuffled);

  const int32_t asked = battle->PackSeqID() + 1;
  battle->OnReinitGrid();
  EXPECT_EQ(battle->PackSeqID(), asked);
  EXPECT_TRUE(panel->IsReInitGrid);
  Answer("{op: 4, op_xipai: {xipai_items: [" + items + "]}}");
  WaitForTurn();
  WaitUntil("the board open again", [&] { return !panel->IsReInitGrid; });
  EXPECT_EQ(colors(), reshuffled);

  battle->OnReinitGrid();
  Answer("{op: 4, error: {err_id: 1052}, op_xipai: {xipai_items: [" + refused + "]}}");
  WaitForPanel<CommonMessagePanel>();
  RunFor(1);
  EXPECT_EQ(colors(), reshuffled);
}

// A refused move shows its refusal and plays none of its harms. A skill's answer that no skill waits for and an
// operation the battle has no use for are told in the log; a move's answer that no move waits for is dropped.
TEST_F(ScriptedBattle, ARefusedMoveHitsNobodyAndAnswersNobodyAskedForAreTold) {
  const int64_t hp = At(6).hp;
  Clear({12, 22, 18});
  RunFor(0.5);
  Answer(R"({op: 2, error: {err_id: 1052}, objs_update: [{id: 6, hp: 7}], op_swap: {harms: [
    {zhu_position: 12, harms: [{target_id: 6, hp_change: -100}]}]}})");
  WaitForPanel<CommonMessagePanel>();
  RunFor(2);
  EXPECT_EQ(At(6).ui_hp, hp);
  EXPECT_EQ(At(6).hp, hp);

  const ExpectedErrors errors;
  Answer("{op: 1}");
  Answer("{op: 7}");
  PluginMM::fight->model->EventFightUnit.Invoke(From<PackFight::FightUnit>("{op: 2}"), battle->PackSeqID() + 50);
  RunFor(0.1);
  EXPECT_THAT(errors.Lines(),
              ElementsAre(testing::HasSubstr("返回的战斗编号错误"), testing::HasSubstr("未处理行为 7")));
}

TEST_F(ScriptedBattle, LootIsCreditedOnceHoweverManyPiecesHitTheDead) {
  for (const int32_t id : {1, 2, 3}) DB::EquipBaseDic.Set(id, From<entity::EquipBase>("{quality: 2, pic_id: 20001}"));
  At(6).DropItems = OrderedMap<int32_t, int32_t>{{1, 4}};
  At(7).DropItems = OrderedMap<int32_t, int32_t>{{2, 1}, {99, 1}, {3, 2}};
  At(7).is_monster_boss = true;
  battle->SetDefaultTarget(6);
  Clear({12, 22, 16}, Pluzzles::ItemType::Type_PaoPao_1);
  Answer(R"({op: 2, objs_update: [{id: 6, hp: 0}, {id: 7, hp: 0}], op_swap: {harms: [
    {zhu_position: 12, harms: [{target_id: 6, hp_change: -99999}]},
    {zhu_position: 22, harms: [{target_id: 6, hp_change: -99999}]},
    {zhu_position: 16, harms: [{target_id: 7, hp_change: -99999}]}]}})");
  WaitForEffect(405031);
  EXPECT_EQ(Playing(405006), 2);
  EXPECT_FALSE(battle->GetEnemyWave()->default_enemy);
  RunFor(0.6);
  Screenshot("actions_loot");
  RunFor(4);
  Array<std::pair<int32_t, int32_t>> loot;
  for (const auto& item : battle->GetDropInfo()) loot.emplace_back(item->equip_id, item->num);
  EXPECT_THAT(loot, UnorderedElementsAre(std::pair(1, 4), std::pair(2, 1), std::pair(3, 2)));
  EXPECT_EQ(Playing(405031) + Playing(405006), 0);
}

TEST_F(ScriptedBattle, EnemiesWalkAndAttackAndASubstituteTakesTheHit) {
  const Vector3 start = At(7).postion;
  const int32_t left_round = At(7).left_round;
  const int64_t hp = At(2).hp;
  BeginEnemyTurn(Format(R"({{enemy_use_skill: [
    {{fight_sequence_id: 5, objs_update: [{{id: 2, hp: {1}}}], op_skill: {{fighter_aoi_id: 6, skill_id: 1001, c_turn: 4,
      original_target: 1, real_target: 2, between: [{{target_id: 2, hp_change: -30}}]}}}},
    {{op_skill: {{fighter_aoi_id: 7, skill_id: 0, c_turn: {0}}}}}]}})",
                        left_round - 1, hp - 30));
  WaitForEffect(412138);
  EXPECT_EQ(At(2).ui_hp, hp - 30);
  Screenshot("actions_enemy_attack");
  WaitForTurn();
  RunFor(1);
  EXPECT_LT(glm::distance(At(7).postion, start - battle->Ground().ground_forward), 0.001F);
  EXPECT_EQ(At(6).row, Fighter::RowOfRound(4));
  EXPECT_LT(glm::distance(At(6).postion, battle->GetGroundPostion(At(6))), 0.001F);
}

// A move gives its enemy the new count and nothing else of the unit: the cannon counts three less its status and never
// walks. A unit that carries the enemies' scroll gauge only fills the gauge, whatever skill it names.
TEST_F(ScriptedBattle, AMoveTakesOnlyItsCountTheCannonStaysAndAGaugesUnitOnlyFillsTheGauge) {
  At(7).res_id = MonsterRes::kCannon;
  const Vector3 cannon = At(7).postion;
  const int32_t left_round = At(6).left_round;
  const Array<int64_t> hp{At(2).hp, At(6).hp, At(7).hp};
  const Weak<Image> gauge = mygui_ext::FindChild<Image>(panel->FindChild("war_machine_progress"), "slider");
  PlayEnemyTurn(Format(R"({{enemy_use_skill: [
    {{objs_update: [{{id: 7, hp: 1}}], op_skill: {{fighter_aoi_id: 7, skill_id: 0, c_turn: 5, appear_status: 2}}}},
    {{objs_update: [{{id: 6, hp: 1}}], op_skill: {{fighter_aoi_id: 6, skill_id: 0, c_turn: {0}}}}},
    {{enemy_juanzhous: [{{equip_id: 1, max_mp: 4, mp: 1}}], objs_update: [{{id: 2, hp: 1}}],
      op_skill: {{fighter_aoi_id: 6, skill_id: 1001, between: [{{target_id: 2, hp_change: -30}}]}}}}]}})",
                       left_round - 1));
  RunFor(1);
  EXPECT_EQ(At(7).left_round, 1);
  EXPECT_EQ(At(7).postion, cannon);
  EXPECT_EQ(At(6).left_round, left_round - 1);
  EXPECT_LT(glm::distance(At(6).postion, battle->GetGroundPostion(At(6))), 0.001F);
  EXPECT_EQ((Array<int64_t>{At(2).hp, At(6).hp, At(7).hp}), hp);
  EXPECT_EQ(At(2).ui_hp, hp[0]);
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.25F);

  // Status 0 leaves the cannon three rounds.
  PlayEnemyTurn("{enemy_use_skill: [{op_skill: {fighter_aoi_id: 7, skill_id: 0, c_turn: 1}}]}");
  EXPECT_EQ(At(7).left_round, 3);
}

// The lava monster, ready to break out, stays where it is and prepares; otherwise it walks as any other.
TEST_F(ScriptedBattle, TheLavaMonsterReadyToBreakOutStaysAndOtherwiseWalks) {
  At(6).res_id = MonsterRes::kLava;
  const Vector3 start = At(6).postion;
  const int32_t left_round = At(6).left_round;
  {
    const ExpectedErrors errors;  // The sample's figure has none of the lava monster's animations.
    PlayEnemyTurn(
        Format("{{enemy_use_skill: [{{op_skill: {{fighter_aoi_id: 6, skill_id: 0, c_turn: {0}, appear_status: 1}}}}]}}",
               left_round - 1));
    EXPECT_TRUE(errors.Has("has no animation \"idle3\""));
  }
  EXPECT_EQ(At(6).left_round, left_round - 1);
  EXPECT_EQ(At(6).postion, start);
  PlayEnemyTurn(
      Format("{{enemy_use_skill: [{{op_skill: {{fighter_aoi_id: 6, skill_id: 0, c_turn: {0}}}}}]}}", left_round - 1));
  RunFor(1);
  EXPECT_LT(glm::distance(At(6).postion, battle->GetGroundPostion(At(6))), 0.001F);
  EXPECT_GT(glm::distance(At(6).postion, start), 0.1F);
}

// The stone giant's living hands walk with it, and a hand's own move only takes its count.
TEST_F(ScriptedBattle, TheGiantsHandsWalkWithItAndAHandsOwnMoveOnlyCounts) {
  At(6).res_id = MonsterRes::kShiPoBody;
  At(7).res_id = MonsterRes::kShiPoLeftHand;
  At(6).AddShipoHand(battle->GetFighter(7));
  const Vector3 hand = At(7).postion;
  const int32_t hand_round = At(7).left_round;
  PlayEnemyTurn(
      Format("{{enemy_use_skill: [{{op_skill: {{fighter_aoi_id: 7, skill_id: 0, c_turn: {0}}}}}]}}", hand_round - 1));
  EXPECT_EQ(At(7).left_round, hand_round - 1);
  EXPECT_EQ(At(7).postion, hand);

  PlayEnemyTurn(Format("{{enemy_use_skill: [{{op_skill: {{fighter_aoi_id: 6, skill_id: 0, c_turn: {0}}}}}]}}",
                       At(6).left_round - 1));
  RunFor(1);
  EXPECT_LT(glm::distance(At(6).postion, battle->GetGroundPostion(At(6))), 0.001F);
  EXPECT_LT(glm::distance(At(7).postion, battle->GetGroundPostion(At(7))), 0.001F);
  EXPECT_GT(glm::distance(At(7).postion, hand), 0.1F);
}

// A unit with a scroll plays as the enemies' war machine firing it, whatever skill it names: the machine's flash
// first, and the hits no sooner than 300 ms on.
TEST_F(ScriptedBattle, AUnitWithAScrollFiresTheWarMachineFirst) {
  DB::EquipBaseDic.Set(9, From<entity::EquipBase>(R"({quality: 2, function_value2: {effect: "scroll_flame"}})"));
  panel->FindChild("war_machine_progress")->SetActive(true);  // As with a war machine in the set-up.
  const int64_t hp = At(2).ui_hp;
  BeginEnemyTurn(R"({enemy_use_skill: [{fight_sequence_id: 5, op_skill: {fighter_aoi_id: 6, skill_id: 2001,
    equip_id: 9, between: [{target_id: 2, hp_change: -3}]}}]})");
  WaitForEffect(404382);
  const float fired = HostClock::Time();
  WaitUntil("the hit", [&] { return At(2).ui_hp != hp; });
  EXPECT_GE(HostClock::Time() - fired, 0.3F);
  WaitForTurn();
}

// After its normal attack an enemy jumps back to the row of its new count, unless that count, less its attack line,
// leaves it where it attacked from. A cannon that is not back at rest after its shot is told in the log and set back.
TEST_F(ScriptedBattle, AfterAnAttackAnEnemyCloseToItsLineStaysAndACannonIsSetBack) {
  At(7).res_id = MonsterRes::kCannon;
  At(6).attack_line = 2;
  const Vector3 start = At(6).postion;
  const ExpectedErrors errors;
  PlayEnemyTurn(R"({enemy_use_skill: [
    {fight_sequence_id: 5, op_skill: {fighter_aoi_id: 6, skill_id: 1001, c_turn: 3,
      between: [{target_id: 2, hp_change: -1}]}},
    {fight_sequence_id: 6, objs_update: [{id: 7, appear_status: 1}], op_skill: {fighter_aoi_id: 7, skill_id: 1001,
      c_turn: 4, between: [{target_id: 3, hp_change: -1}]}}]})");
  RunFor(1);
  EXPECT_EQ(At(6).left_round, 3);
  EXPECT_LT(glm::distance(At(6).postion, start), 0.001F);
  EXPECT_EQ(At(7).appear_status, 0);
  EXPECT_EQ(At(7).left_round, 1);
  // The sample has no presentation of the cannon's.
  EXPECT_THAT(errors.Lines(), UnorderedElementsAre(testing::HasSubstr("skill_config is null, name 11334_normal"),
                                                   testing::HasSubstr("小炮攻击结束，appear_status没有归0")));
}

// An enemy's skill lifts its attacker and its targets above the shade while it plays, and lets them down after it.
// Sped up, a skill is not heard, and a normal attack still is.
TEST_F(ScriptedBattle, AnEnemysSkillLiftsItsPartsAboveTheShadeAndSpedUpOnlyAttacksAreHeard) {
  Tap("toggle_speed_up");
  ASSERT_NE(panel->SpeedingStatue(), SpeedState::no);
  const Weak<SceneObject> shade = panel->GetSkillFadeInObject();
  const Weak<SceneObject> cards = panel->FindChild("heros");
  const int standing = cards->ChildCount();
  BeginEnemyTurn(R"({enemy_use_skill: [
    {fight_sequence_id: 5, op_skill: {fighter_aoi_id: 7, skill_id: 2001, between: [{target_id: 4, hp_change: -1}]}},
    {fight_sequence_id: 6, op_skill: {fighter_aoi_id: 6, skill_id: 1001, c_turn: 4,
      between: [{target_id: 3, hp_change: -1}]}}]})");
  WaitUntil("the attacker lifted", [&] { return At(7).EnemyAppear()->IsHightLight; });
  EXPECT_EQ(cards->ChildCount(), standing - 1);
  RunFor(0.3);
  EXPECT_TRUE(shade->IsActiveSelf());

  Array<std::string> heard;
  WaitUntil("the player's turn", [&] {
    for (const std::string& event : SoundEngine::PlayingEvents()) {
      if (!heard.Contains(event)) heard.push_back(event);
    }
    return panel->CanDrag();
  });
  EXPECT_FALSE(heard.Contains("skill_cast"));
  EXPECT_FALSE(heard.empty());
  EXPECT_FALSE(At(7).EnemyAppear()->IsHightLight);
  EXPECT_EQ(cards->ChildCount(), standing);
  EXPECT_FALSE(shade->IsActiveSelf());
}

// A hero's skill films its cut-in, and its release then raises a pillar under each enemy it strikes; an enemy's skill
// charges at its own feet and sends a bolt to each hero it strikes, none to one who only shares the harm.
TEST_F(ScriptedBattle, ASkillsParticlesGoWhereTheirKindsSay) {
  constexpr int32_t kPillar = 420010, kCharge = 420030, kBolt = 420040;
  const auto playing = [](int32_t kind) {
    int count = 0;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      count += effect->res_id / 10 == kind / 10 && !effect->IsExpire();
    }
    return count;
  };
  const Ref<Fighter> hero = battle->GetFighter(1);
  hero->mp = hero->max_mp;
  battle->OnHeroPlaySkill(hero);
  Answer(Format(R"({{op: 1, op_skill: {{fighter_aoi_id: 1, skill_id: {0},
    between: [{{target_id: 6, hp_change: -1}}, {{target_id: 7, hp_change: -1}}]}}}})",
                hero->skill_id));
  WaitUntil("the cut-in", [] { return FightCutInEffect::CutinNow.has_value(); });
  EXPECT_EQ(playing(kPillar), 0);
  WaitUntil("the pillars", [&] { return playing(kPillar) > 0; }, 10);
  EXPECT_EQ(playing(kPillar), 2);
  WaitUntil("the skill's end", [&] { return !battle->IsHeroTaskPlaying(); });
  WaitForTurn();

  BeginEnemyTurn(R"({enemy_use_skill: [{fight_sequence_id: 5, op_skill: {fighter_aoi_id: 7, skill_id: 2001,
    between: [{target_id: 2, hp_change: -1}, {target_id: 4, hp_change: -1}, {target_id: 3, hp_change: -1, is_fentan: 1}]}}]})");
  WaitUntil("the charge", [&] { return playing(kCharge) > 0; }, 10);
  EXPECT_EQ(playing(kCharge), 1);
  WaitUntil("the bolts", [&] { return playing(kBolt) > 0; }, 10);
  EXPECT_EQ(playing(kBolt), 2);
  WaitForTurn();
}

// An enemy's skill brings the camera close to its attacker, and takes it back before its own end.
TEST_F(ScriptedBattle, AnEnemysSkillBringsTheCameraCloseToItsAttackerAndBack) {
  const Vector3 home = CameraControl::Main->transform()->Position();
  BeginEnemyTurn(R"({enemy_use_skill: [{fight_sequence_id: 5, op_skill: {fighter_aoi_id: 7, skill_id: 2001,
    between: [{target_id: 2, hp_change: -1}]}}]})");
  Weak<CameraFocusTarget> focus;
  WaitUntil("the close-up", [&] {
    focus = CameraControl::Main->GetComponent<CameraFocusTarget>();
    return focus && !focus->Reseted();
  });
  EXPECT_EQ(focus->target, At(7).EnemyAppear()->GetAppearObject()->transform());
  RunFor(0.5);
  EXPECT_GT(glm::distance(CameraControl::Main->transform()->Position(), home), 1);
  // The skill's own command takes it back while the skill still plays.
  WaitUntil("the camera back", [&] { return focus->Reseted(); });
  EXPECT_TRUE(At(7).EnemyAppear()->IsHightLight);
  EXPECT_LT(glm::distance(CameraControl::Main->transform()->Position(), home), 0.001F);
  WaitForTurn();
}

// A skill that pursues on a death marks the hero whom its middle hit kills, and with no pursuit in its answer plays
// the rest of its timeline at once: its attacker comes down right after the hit, not 0.75 s later.
TEST_F(ScriptedBattle, APursuitOnDeathMarksTheFallenHeroAndWithoutAPursuitEndsAtOnce) {
  constexpr int32_t kFallenMark = 412120;
  DB::SkillDetailMap[2001]->sort_id = 22;
  BeginEnemyTurn(Format(R"({{enemy_use_skill: [{{fight_sequence_id: 5, objs_update: [{{id: 2, hp: 0}}],
    op_skill: {{fighter_aoi_id: 7, skill_id: 2001, between: [{{target_id: 2, hp_change: {0}}}]}}}}]}})",
                        -At(2).ui_hp));
  WaitUntil("the attacker lifted", [&] { return At(7).EnemyAppear()->IsHightLight; });
  WaitForEffect(kFallenMark);
  EXPECT_TRUE(At(2).IsUIDead());
  RunFor(0.2);
  EXPECT_FALSE(At(7).EnemyAppear()->IsHightLight);
  WaitForTurn();
}

// A piece change without bubble life and ice leaves neither behind, and a substitute is marked only in the phases
// where it takes a hit.
TEST_F(ScriptedBattle, AnEnemysSkillChangesPiecesAndMarksItsSubstituteWhereItIsHit) {
  const auto board = panel->Board();
  board->model->ChangeItem(ZhuPosition(12).row(), ZhuPosition(12).column(), Pluzzles::ItemType::Type1, 3, 2);
  const auto turn =
      From<PackFight::M2C_FIGHT_OP_FIN>(R"({enemy_use_skill: [{fight_sequence_id: 5, op_skill: {fighter_aoi_id: 6,
    skill_id: 1001, c_turn: 4, original_target: 1, real_target: 2, before: [{target_id: 3, hp_change: -1}],
    between: [{target_id: 2, hp_change: -30, extra_effect: {effect_type: 1, effect_params: [12, 3]}},
              {target_id: 2, extra_effect: {effect_type: 1, effect_params: [22, 4, 2, 1]}}]}}]})");
  const int round = battle->Round;
  panel->StopAction();
  WaitUntil("the next round", [&] { return battle->Round > round; });
  PluginMM::fight->model->EventServerAction.Invoke(turn);
  WaitForTurn();

  struct Look {
    Pluzzles::ItemType type;
    int life, ice;
    bool operator==(const Look&) const = default;
  };
  const auto look = [&](int32_t cell) {
    const auto piece = board->PieceAt(ZhuPosition(cell));
    return Look{piece->Type, piece->Life, piece->ice_layer};
  };
  EXPECT_EQ(look(12), (Look{Pluzzles::ItemType::Type3, 0, 0}));
  EXPECT_EQ(look(22), (Look{Pluzzles::ItemType::Type4, 2, 1}));

  const auto& skill = *turn->enemy_use_skill[0]->op_skill;
  ASSERT_EQ(skill.before.size(), 1);
  EXPECT_EQ(skill.before[0]->is_fentan.value_or(0), 0);
  ASSERT_EQ(skill.between.size(), 3);
  EXPECT_EQ(skill.between[0]->is_fentan.value_or(0), 2);
  EXPECT_EQ(skill.between[1]->is_fentan.value_or(0), 0);
  EXPECT_EQ(skill.between[2]->target_id, 1);
}

// A skill's reshuffle whose reply lays out no board is told and leaves the board alone; the special effects of the
// kinds 2 and 5 play nothing.
TEST_F(ScriptedBattle, AReshuffleWithoutItsBoardIsToldAndChangesNothing) {
  const auto colors = [&] {
    Array<int> shown;
    for (const auto& piece : panel->Board()->model->Cells()) shown.push_back(ToInt(piece->Type));
    return shown;
  };
  const Array<int> before = colors();
  const int64_t hp = At(2).hp;
  const ExpectedErrors errors;
  PlayEnemyTurn(Format(R"({{enemy_use_skill: [{{fight_sequence_id: 5, objs_update: [{{id: 2, hp: {0}}}],
    op_skill: {{fighter_aoi_id: 6, skill_id: 1001, c_turn: 4, between: [{{target_id: 2, hp_change: -1,
      extra_effect: {{effect_type: 6}}}}, {{target_id: 2, extra_effect: {{effect_type: 2, effect_params: [12, 3]}}}},
      {{target_id: 2, extra_effect: {{effect_type: 5, effect_params: [12, 3]}}}}]}}}}]}})",
                       hp - 1));
  EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("洗牌技能没有返回牌面数据")));
  EXPECT_EQ(colors(), before);
  EXPECT_EQ(At(2).ui_hp, hp - 1);
}

// The enemies' skills play before their normal attacks, and extra actions after both, whatever the list's order.
TEST_F(ScriptedBattle, AnEnemysSkillPlaysBeforeItsAttacksAndAnExtraActionAfterThem) {
  const Array<int32_t> heroes{3, 4, 5};
  Array<int64_t> hp;
  for (const int32_t id : heroes) hp.push_back(At(id).hp);
  BeginEnemyTurn(Format(R"({{enemy_use_skill: [
    {{fight_sequence_id: 7, objs_update: [{{id: 5, hp: {2}}}], op_skill: {{fighter_aoi_id: 6, skill_id: 1001,
      is_extra: true, between: [{{target_id: 5, hp_change: -5}}]}}}},
    {{fight_sequence_id: 5, objs_update: [{{id: 3, hp: {0}}}], op_skill: {{fighter_aoi_id: 6, skill_id: 1001, c_turn: 4,
      between: [{{target_id: 3, hp_change: -10}}]}}}},
    {{fight_sequence_id: 6, objs_update: [{{id: 4, hp: {1}}}], op_skill: {{fighter_aoi_id: 7, skill_id: 2001, c_turn: 4,
      between: [{{target_id: 4, hp_change: -20}}]}}}}]}})",
                        hp[0] - 10, hp[1] - 20, hp[2] - 5));
  Array<int32_t> hit;
  WaitUntil("every hit", [&] {
    for (size_t i = 0; i < heroes.size(); ++i) {
      if (!hit.Contains(heroes[i]) && At(heroes[i]).hp != hp[i]) hit.push_back(heroes[i]);
    }
    return hit.size() == heroes.size();
  });
  EXPECT_THAT(hit, ElementsAre(4, 3, 5));
  WaitForTurn();
}

// The fighters of a row stand at five depths by their ids, 0.3 apart about its middle, toward the back for higher
// remainders; another player's heroes stand in line. The test scene played by hand fights as against a player, though
// its set-up does not say so.
TEST_F(ScriptedBattle, AnEnemyStandsAtTheDepthOfItsIdButAPlayersHeroesInLine) {
  ASSERT_EQ(BattleScene::Sort(), SceneDefs::SCENE_SORT_ID_PVP_TEST);
  EXPECT_TRUE(battle->IsPVP);
  battle->IsPVP = false;
  const FieldPosition cell(61);
  const Vector3 middle = battle->GetGroundPostion(cell);
  const Vector3 back = Normalized(battle->Ground().ground_forward);
  const struct {
    int32_t id;
    float depth;
  } kDepths[] = {{7, 0}, {12, 0}, {10, -0.6F}, {9, 0.6F}, {8, 0.3F}};
  for (const auto& [id, depth] : kDepths) {
    EXPECT_LT(glm::distance(battle->GetGroundPostion(cell, 1, 0, id), middle + back * depth), 1e-4F) << id;
  }
  battle->IsPVP = true;
  EXPECT_LT(glm::distance(battle->GetGroundPostion(cell, 1, 0, 10), middle), 1e-4F);
}

// The fighters' camera darkens all but the lit while an enemy's view is lit, and again shows everything when none is.
TEST_F(ScriptedBattle, TheHighlightCameraFollowsAnEnemyThatIsLit) {
  const auto mask = [] { return PluginMM::camera->ObjCamera()->culling_mask; };
  ASSERT_EQ(mask(), ObjLayerMask::Camera_Obj_Normal);
  At(7).EnemyAppear()->IsHightLight = true;
  RunFor(0.1);
  EXPECT_EQ(mask(), ObjLayerMask::Camera_Obj_FadeBlack);
  At(7).EnemyAppear()->IsHightLight = false;
  RunFor(0.1);
  EXPECT_EQ(mask(), ObjLayerMask::Camera_Obj_Normal);
}

// Enemies that die in their own turn bring the next wave on without a turn of the player's between, and the next
// wave's opening is asked for under the next sequence id.
TEST_F(ScriptedBattle, AWaveThatDiesInItsOwnTurnBringsTheNextOnWithoutAPlayersTurn) {
  const Ref<EnemyWave> first = battle->GetEnemyWave();
  const int round = battle->Round;
  BeginEnemyTurn("{my_after: {objs_update: [{id: 6, hp: 0}, {id: 7, hp: 0}]}}");
  const int32_t sequence_id = battle->PackSeqID();
  bool had_a_turn = false;
  WaitUntil("the next wave's opening", [&] {
    had_a_turn |= panel->CanDrag();
    return battle->Round == round + 2;
  });
  EXPECT_FALSE(had_a_turn);
  EXPECT_NE(battle->GetEnemyWave(), first);
  EXPECT_EQ(battle->PackSeqID(), sequence_id + 1);
  PluginMM::fight->model->EventServerAction.Invoke(From<PackFight::M2C_FIGHT_OP_FIN>("{packet_seq_id: 0}"));
  WaitForTurn();
}

// A turn's record starts by clearing the mark of an expired bubble, and the enemies' after-effects set the bubbles'
// lives, the last one marking its bubble to burst with the next move.
TEST_F(ScriptedBattle, TheEnemiesAfterEffectsSetTheBubblesLivesAndATurnStartsWithNoneExpired) {
  const bool taught = PluginMM::fight->TeachedPaoPaoItem();
  PluginMM::fight->SetTeachedPaoPaoItem(true);  // No lesson holds the turn.
  const ZhuPosition cell(21);
  panel->Board()->model->ChangeItem(cell.row(), cell.column(), static_cast<Pluzzles::ItemType>(13), 2, 0);
  battle->HasNoLifeItem = true;
  PlayEnemyTurn("{packet_seq_id: 0}");
  EXPECT_FALSE(battle->HasNoLifeItem);

  PlayEnemyTurn("{enemy_after: {op: 8, op_after: {zhu_updates: [{zhu_position: 21, color: 13, bubble_life: 1}]}}}");
  EXPECT_EQ(panel->Board()->PieceAt(cell)->Life, 1);
  EXPECT_TRUE(battle->HasNoLifeItem);
  PluginMM::fight->SetTeachedPaoPaoItem(taught);
}

// Against a player, the enemies' turn brings the clock back to the chosen speed; against monsters it leaves the clock
// as it finds it.
TEST_F(ScriptedBattle, AnEnemyTurnAgainstAPlayerRunsAtTheChosenSpeed) {
  Tap("toggle_speed_up");
  ASSERT_FLOAT_EQ(HostClock::TimeScale(), 1.5F);
  ASSERT_TRUE(battle->IsPVP);
  HostClock::SetTimeScale(1);
  PlayEnemyTurn("{packet_seq_id: 0}");
  EXPECT_FLOAT_EQ(HostClock::TimeScale(), 1.5F);

  battle->IsPVP = false;
  HostClock::SetTimeScale(1);
  PlayEnemyTurn("{packet_seq_id: 0}");
  EXPECT_FLOAT_EQ(HostClock::TimeScale(), 1);
  battle->IsPVP = true;
}

// The enemies' normal attacks overlap, each starting 400 ms after the one before it.
TEST_F(ScriptedBattle, TheEnemiesNormalAttacksStartFourHundredMillisecondsApart) {
  const Array<int32_t> heroes{3, 4, 5};
  Array<int64_t> hp;
  for (const int32_t id : heroes) hp.push_back(At(id).hp);
  BeginEnemyTurn(Format(R"({{enemy_use_skill: [
    {{fight_sequence_id: 5, objs_update: [{{id: 3, hp: {0}}}], op_skill: {{fighter_aoi_id: 6, skill_id: 1001, c_turn: 4,
      between: [{{target_id: 3, hp_change: -10}}]}}}},
    {{fight_sequence_id: 6, objs_update: [{{id: 4, hp: {1}}}], op_skill: {{fighter_aoi_id: 7, skill_id: 1001, c_turn: 4,
      between: [{{target_id: 4, hp_change: -10}}]}}}},
    {{fight_sequence_id: 7, objs_update: [{{id: 5, hp: {2}}}], op_skill: {{fighter_aoi_id: 6, skill_id: 1001, c_turn: 4,
      between: [{{target_id: 5, hp_change: -10}}]}}}}]}})",
                        hp[0] - 10, hp[1] - 10, hp[2] - 10));
  std::map<int32_t, float> hit_at;
  WaitUntil("every hit", [&] {
    for (size_t i = 0; i < heroes.size(); ++i) {
      if (!hit_at.contains(heroes[i]) && At(heroes[i]).hp != hp[i]) hit_at[heroes[i]] = HostClock::Time();
    }
    return hit_at.size() == heroes.size();
  });
  EXPECT_NEAR(hit_at[4] - hit_at[3], 0.4, 0.07);
  EXPECT_NEAR(hit_at[5] - hit_at[4], 0.4, 0.07);
  WaitForTurn();
}

// A hero's slot has its place in the field on the player's side, the slots 1.37 apart and centred by the team's size.
TEST_F(ScriptedBattle, AHerosSlotHasItsPlaceInTheFieldCentredByTheTeamsSize) {
  const GroundInfo& ground = battle->Ground();
  const Vector3 back = Normalized(ground.ground_forward);
  const Vector3 along = Normalized(ground.ground_row);
  const auto count = static_cast<float>(battle->SelfFighters().size());
  for (int slot = 1; slot <= 5; ++slot) {
    const float across = -(((count - 1) * 1.37F - 5.48F) * 0.5F - 1.75F - static_cast<float>(slot - 1) * 1.37F);
    const Vector3 expected = ground.ground_start_pos - back * 10.5F + along * across;
    EXPECT_LT(glm::distance(battle->GetUITarget3DPostion(slot), expected), 1e-4F) << slot;
  }
}

// The skills that the engine makes the player's heroes use close the enemies' turn, each starting 300 ms after the one
// before it, and every display follows them.
TEST_F(ScriptedBattle, TheHeroesOwnSkillsCloseTheTurnThreeHundredMillisecondsApart) {
  const Array<int32_t> enemies{6, 7};
  Array<int64_t> hp;
  for (const int32_t id : enemies) hp.push_back(At(id).hp);
  BeginEnemyTurn(Format(R"({{my_use_skill: [
    {{fight_sequence_id: 8, objs_update: [{{id: 6, hp: {0}}}], op_skill: {{fighter_aoi_id: 1, skill_id: 1001,
      between: [{{target_id: 6, hp_change: -10}}]}}}},
    {{fight_sequence_id: 9, objs_update: [{{id: 7, hp: {1}}}], op_skill: {{fighter_aoi_id: 2, skill_id: 1001,
      between: [{{target_id: 7, hp_change: -10}}]}}}}]}})",
                        hp[0] - 10, hp[1] - 10));
  std::map<int32_t, float> cast_at;
  WaitUntil("both casts", [&] {
    for (size_t i = 0; i < enemies.size(); ++i) {
      if (!cast_at.contains(enemies[i]) && At(enemies[i]).hp != hp[i]) cast_at[enemies[i]] = HostClock::Time();
    }
    return cast_at.size() == enemies.size();
  });
  EXPECT_NEAR(cast_at[7] - cast_at[6], 0.3, 0.03);
  WaitForTurn();
  EXPECT_EQ(At(6).ui_hp, hp[0] - 10);
  EXPECT_EQ(At(7).ui_hp, hp[1] - 10);
}

// The moves start together and run on beside the rest of the turn; an extra action waits until every move has ended.
TEST_F(ScriptedBattle, AnExtraActionWaitsUntilEveryMoveHasEnded) {
  const Vector3 arrival = At(7).postion - battle->Ground().ground_forward;
  const int64_t hp = At(5).hp;
  BeginEnemyTurn(Format(R"({{enemy_use_skill: [
    {{fight_sequence_id: 7, objs_update: [{{id: 5, hp: {1}}}], op_skill: {{fighter_aoi_id: 6, skill_id: 1001,
      is_extra: true, between: [{{target_id: 5, hp_change: -5}}]}}}},
    {{op_skill: {{fighter_aoi_id: 7, skill_id: 0, c_turn: {0}}}}}]}})",
                        At(7).left_round - 1, hp - 5));
  WaitUntil("the extra action", [&] { return At(5).hp != hp; });
  EXPECT_LT(glm::distance(At(7).postion, arrival), 0.001F) << "the move had ended";
  WaitForTurn();
}

TEST_F(ScriptedBattle, BuffersTickAndFlyAndEnd) {
  DB::BufferBaseMap.Set(413, From<entity::BufferBase>("{id: 413}"));
  At(6).max_mp = At(6).mp = 50;
  BeginEnemyTurn(R"({my_after: {op_after: {
    buffer: {insert_buffers: [{id: 100, buff_id: 502, host_aoi_id: 7, life: 3, caster_aoi_id: 1},
                              {id: 101, buff_id: 413, host_aoi_id: -1, life: 2}]},
    buffer_effects: [{target_id: 7, hp_change: -90, harm_type: 2, id: 100}, {target_id: 7, hp_change: -1, harm_type: 2},
                     {target_id: 2, hp_change: -50, retinue_hp_change: 50, mp_change: 5}],
    play_effects: [{sort_id: 8, target_id: 3, source_id: 6, effect_params: [10]},
                   {sort_id: 8, target_id: 7, source_id: 6}, {sort_id: 17, target_id: 7, source_id: 4},
                   {sort_id: 1, target_id: 7, source_id: 1, effect_params: [501, 503]}]}}})");
  WaitForEffect(412136);
  EXPECT_THAT(Floating(), UnorderedElementsAre("-90", "-1", "word"));
  EXPECT_EQ(Playing(411105), 2);
  EXPECT_EQ(Playing(411078), 1);
  EXPECT_EQ(Playing(412128), 0);
  RunFor(0.25);
  Screenshot("actions_buffers");
  WaitUntil("the flight's end", [] { return Playing(412136) == 0; });
  WaitForTurn();

  Clear({12});
  Answer(R"({op: 2, op_swap: {harms: [
    {zhu_position: 12, target_row: 0, harms: [{target_id: 6, extra_effect: {effect_type: 5}}]}]}})");
  PlayEnemyTurn(R"({my_before: {op_before: {buffer: {update_buffers: [
    {id: 100, host_aoi_id: 7, life: 2}, {id: 100, host_aoi_id: 7}, {id: 101, host_aoi_id: 0, life: 1},
    {id: 101, host_aoi_id: 0}]}}}})");
  EXPECT_EQ(At(7).GetBuffer(100)->left_round, 2);
  EXPECT_EQ(battle->GetGlobalBuffer(101)->left_round, 1);
  EXPECT_TRUE(At(7).IsStopAnim);

  // Whatever the order of the fields, removals come last.
  PlayEnemyTurn(R"({my_before: {op_before: {buffer: {remove_buffers: [
    {id: 100, host_aoi_id: 7}, {id: 101, host_aoi_id: 0}, {id: 102, host_aoi_id: 7}],
    insert_buffers: [{id: 102, buff_id: 502, host_aoi_id: 7, life: 3, caster_aoi_id: 1}]}}}})");
  EXPECT_FALSE(At(7).GetBuffer(100));
  EXPECT_FALSE(At(7).GetBuffer(102));
  EXPECT_FALSE(battle->GetGlobalBuffer(101));
  EXPECT_FALSE(At(7).IsStopAnim);
}

// A change of energy gain shows only beyond its two thresholds, a loss over time takes the look of its caster, and a
// hit on a fighter that is no longer there lets the later ones play. A critical word shows over its target; kinds
// without a look, and a target that is not there, show nothing.
TEST_F(ScriptedBattle, BufferLooksFollowTheEnergyGainAndTheCaster) {
  for (const auto& [id, params] : {std::pair(900, "{value: -1}"), std::pair(901, "{value: 0.5}"),
                                   std::pair(902, "{value: 0.6}"), std::pair(903, "{}")}) {
    DB::BufferBaseMap.Set(id,
                          From<entity::BufferBase>(Format("{{id: {0}, buffer_sort_id: {1}, buffer_params: {2}}}", id,
                                                          BufferDefs::BUFFER_SORT_ID_FOR_REDUCE_RESTORE_MP, params)));
  }
  At(4).res_id = 11401;
  At(6).res_id = 11303;
  BeginEnemyTurn(R"({my_before: {op_before: {buffer: {insert_buffers: [
    {id: 200, buff_id: 900, host_aoi_id: 6, life: 2, caster_aoi_id: 1},
    {id: 201, buff_id: 901, host_aoi_id: 1, life: 2, caster_aoi_id: 6},
    {id: 202, buff_id: 902, host_aoi_id: 2, life: 2, caster_aoi_id: 6},
    {id: 203, buff_id: 903, host_aoi_id: 3, life: 2, caster_aoi_id: 6},
    {id: 204, buff_id: 502, host_aoi_id: 7, life: 2, caster_aoi_id: 4},
    {id: 205, buff_id: 502, host_aoi_id: 5, life: 2, caster_aoi_id: 6}]},
    buffer_effects: [{target_id: 40, extra_effect: {effect_type: 3}},
                     {target_id: 40, extra_effect: {effect_type: 4, effect_params: [2]}},
                     {target_id: 7, hp_change: -10, id: 204}, {target_id: 5, hp_change: -10, id: 205}],
    play_effects: [{sort_id: 20, target_id: 6}, {sort_id: 2, target_id: 6}, {sort_id: 25, target_id: 6},
                   {sort_id: 20, target_id: 40}]}}})");
  WaitForEffect(411157);
  EXPECT_THAT(Floating(), UnorderedElementsAre("-10", "-10", "word"));
  EXPECT_EQ(Playing(411113), 1);  // stopped on enemy 6
  EXPECT_EQ(Playing(412113), 0);
  EXPECT_EQ(Playing(411157), 1);  // boosted on hero 2 alone
  EXPECT_EQ(Playing(412157), 0);
  EXPECT_EQ(Playing(409006), 1);  // the caster 11401 on an enemy
  EXPECT_EQ(Playing(409152), 1);  // the caster 11303 on a hero
  EXPECT_EQ(Playing(409150) + Playing(409151) + Playing(411105) + Playing(412105), 0);
  WaitForTurn();
}

// A drop takes effect by its kind, the seal only when an enemy reached it and the pieces and the equipment only when
// pieces did; a buffer drop without its list of effects changes nothing, and a drop without the server's data is told.
// A drop without its look takes the stand-in, and its counter counts the hits down from the count it was placed with.
TEST_F(ScriptedBattle, ADropsTriggerTakesEffectOnlyWhereItsKindSaysSo) {
  for (int32_t sort = 1; sort <= 6; ++sort) {
    DB::BattleDropBaseMap.Add(700 + sort, From<entity::BattleDropBase>(
                                              Format("{{id: {0}, sort_id: {1}, res_id: 405041}}", 700 + sort, sort)));
  }
  DB::EquipBaseDic.Set(1, From<entity::EquipBase>("{quality: 2, pic_id: 20001}"));
  const auto drop_of = [&](int32_t sort) {
    return New<DropBufferItem>(
        *From<PackFight::BattleDropItem>(Format("{{aoi_id: {0}, drop_id: {0}, position: 74, hp: 1}}", 700 + sort)),
        Vector3(), battle);
  };
  // Each case's buffers have ids of their own: 300 + n on the board, 310 + n on enemy 7.
  const std::string seal = ", buffer: {{insert_buffers: [{{id: 30{0}, buff_id: 413, host_aoi_id: 0, life: 2}}]}}";
  const std::string curse =
      ", buffer: {{insert_buffers: [{{id: 31{0}, buff_id: 502, host_aoi_id: 7, life: 2, caster_aoi_id: 1}}]}}";
  struct Case {
    int32_t sort;
    std::string trigger;
    bool applied;
  };
  const Array<Case> cases{
      {1, "{{trigger_sort_id: 1" + seal + "}}", false},
      {1, "{{trigger_sort_id: 2" + seal + "}}", true},
      {4, "{{trigger_sort_id: 2}}", false},
      {5, "{{trigger_sort_id: 2, equip_id: 1, equip_num: 1}}", false},
      {6, "{{trigger_sort_id: 1" + curse + "}}", false},
      {6, "{{trigger_sort_id: 1, drop_effects: []" + curse + "}}", true},
  };
  for (int n = 0; n < cases.size(); ++n) {
    const Ref<DropBufferItem> drop = drop_of(cases[n].sort);
    battle->OnFightBufferTrigger(*drop, From<PackFight::BattleDropTrigger>(Format(cases[n].trigger, n)));
    const bool applied = battle->GetGlobalBuffer(300 + n) || At(7).GetBuffer(310 + n);
    EXPECT_EQ(applied, cases[n].applied) << cases[n].sort << " " << cases[n].trigger;
    drop->Clear();
  }

  {
    const ExpectedErrors errors;
    DB::BattleDropBaseMap.Add(707, From<entity::BattleDropBase>("{id: 707, sort_id: 2}"));
    const auto plain = New<DropBufferItem>(
        *From<PackFight::BattleDropItem>("{aoi_id: 707, drop_id: 707, position: 74, hp: 1}"), Vector3(), battle);
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("战场buffer没有填写资源id, BattleDropBase id 707")));
    EXPECT_EQ(Playing(401014), 1);
    plain->Clear();
  }

  {
    // Three hits: the counter shows 3, then 2, then nothing, and the third hit sets the buffer drop off with the data
    // that came before; a later server count changes nothing shown.
    const auto counted = New<DropBufferItem>(
        *From<PackFight::BattleDropItem>("{aoi_id: 708, drop_id: 706, position: 74, hp: 3}"), Vector3(), battle);
    counted->InitHpEffect();
    EXPECT_EQ(Playing(401044), 1);
    counted->SetTriggerDataByServer(From<PackFight::BattleDropTrigger>(
        "{trigger_sort_id: 1, drop_effects: [], buffer: {insert_buffers: [{id: 320, buff_id: 502, host_aoi_id: 7, "
        "life: 2, caster_aoi_id: 1}]}}"));
    counted->SetTriggerUpdateByServer(*From<PackFight::BattleDropUpdated>("{aoi_id: 708, hp: 1}"));
    Array<std::pair<int, int>> counters;
    for (int hit = 0; hit < 3; ++hit) {
      counters.emplace_back(Playing(401044), Playing(401034));
      EXPECT_FALSE(At(7).GetBuffer(320)) << hit;
      counted->TriggerByGridItem();
    }
    counters.emplace_back(Playing(401044), Playing(401034));
    EXPECT_THAT(counters, ElementsAre(std::pair(1, 0), std::pair(0, 1), std::pair(0, 0), std::pair(0, 0)));
    EXPECT_TRUE(counted->triggerd);
    EXPECT_TRUE(At(7).GetBuffer(320));
    counted->TriggerByGridItem();
    counted->Clear();
  }

  const Ref<DropBufferItem> drop = drop_of(3);
  battle->OnFightBufferTrigger(*drop, From<PackFight::BattleDropTrigger>(R"({trigger_sort_id: 1, drop_effects: [
    {target_id: 7, hp_change: -20}, {target_id: 6, mp_change: -10}, {target_id: 1, mp_change: 10}, {target_id: 2}]})"));
  EXPECT_EQ(Playing(411105), 1);  // the loss on enemy 7
  EXPECT_EQ(Playing(411113), 1);  // the energy lost by enemy 6
  EXPECT_EQ(Playing(411078), 1);  // the energy won by hero 1
  EXPECT_EQ(Playing(411076) + Playing(410108) + Playing(412113) + Playing(410092), 0);
  {
    const ExpectedErrors errors;
    battle->OnFightBufferTrigger(*drop, nullptr);
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("缺少服务器端数据, aoi_id 703")));
  }
  drop->Clear();
  RunFor(3);
  EXPECT_THAT(battle->GetDropInfo(), IsEmpty());
}

// A tap marks a living enemy that stands on the board, and a second opens its tips; a hero, the dead and an enemy off
// the board are not marked. The lesson falls back on the first living enemy, and the head bars put the dead last.
TEST_F(ScriptedBattle, ATapMarksAnEnemyOnTheBoardAndASecondOpensItsTips) {
  battle->SetDefaultTarget(0);
  for (const int32_t id : {1, 7}) {
    At(7).column_offset = 5;
    battle->SetDefaultTarget(id);
    EXPECT_EQ(battle->GetDefaultEnemy(), 0) << id;
  }
  At(7).column_offset = 0;
  battle->SetDefaultTarget(7);
  battle->SetDefaultTarget(6);
  EXPECT_EQ(battle->GetDefaultEnemy(), 6);
  EXPECT_FALSE(UIManager::FindPanel<FighterTipsPanel>());
  battle->SetDefaultTarget(6);
  WaitForPanel<FighterTipsPanel>();
  EXPECT_EQ(battle->GetDefaultEnemy(), 6);

  At(6).hp = 0;
  battle->SetDefaultTarget(6);
  EXPECT_EQ(battle->GetEnemyWave()->default_enemy->id, 6);
  EXPECT_EQ(battle->GetDefaultEnemy(), 0);
  {
    const ExpectedErrors errors;
    battle->SetDefaultTarget_FightStudy(6);
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("set enemey is 7")));
  }
  EXPECT_EQ(battle->GetDefaultEnemy(), 7);

  // Enemy 6 dead and the farther along x, so that only the rule for the dead puts it last.
  At(6).postion.x = At(7).postion.x + 1;
  battle->SortEnemyHeadPanel();
  Array<int32_t> order;
  for (const auto& fighter : battle->GetEnemyWave()->fighter_list) order.push_back(fighter->id);
  EXPECT_THAT(order, ElementsAre(7, 6));
  At(6).hp = 1;
  battle->SortEnemyHeadPanel();
  order.clear();
  for (const auto& fighter : battle->GetEnemyWave()->fighter_list) order.push_back(fighter->id);
  EXPECT_THAT(order, ElementsAre(6, 7));
}

TEST_F(ScriptedBattle, RetinuesComeShootAndGo) {
  DB::RetinueBaseMap.Set(1, From<entity::RetinueBase>("{id: 1, pic_id: 1}"));
  PlayEnemyTurn(R"({my_before: {op_before: {retinue: {insert_retinues: [
    {id: 100, retinue_id: 1, host_aoi_id: 1, life: 3, hp: 40, max_hp: 40},
    {id: 101, retinue_id: 1, host_aoi_id: 7, life: 3, hp: 40, max_hp: 40},
    {id: 102, retinue_id: 1, host_aoi_id: 30}]}}}})");
  BeginEnemyTurn(R"({my_after: {op_after: {retinue_effects: [
    {fighter_aoi_id: 1, retinue_aoi_id: 100, between: [{target_id: 6, hp_change: -11}]},
    {fighter_aoi_id: 7, retinue_aoi_id: 101, between: [{target_id: 7, hp_change: 12}]},
    {fighter_aoi_id: 7, between: [{target_id: 1, hp_change: -13}]}],
    retinue: {update_retinues: [{id: 100, host_aoi_id: 1, life: 2, hp: 9}]}}},
    my_before: {op_before: {retinue: {remove_retinues: [{id: 101, host_aoi_id: 7}]}}}})");
  WaitForEffect(403224);
  EXPECT_THAT(Floating(), IsEmpty());
  RunFor(0.45);
  Screenshot("actions_retinues");
  EXPECT_THAT(Floating(), UnorderedElementsAre("-11", "12"));
  EXPECT_EQ(Playing(403224), 1);
  WaitForTurn();
  EXPECT_EQ(At(1).retinue_dict[100]->hp, 9);
  EXPECT_TRUE(At(7).retinue_dict.empty());
}

// A hero's retinue shoots up at an enemy and an enemy's retinue down at a hero: the two shots point opposite ways.
TEST_F(ScriptedBattle, RetinuesOfTheTwoSidesShootTowardEachOther) {
  DB::RetinueBaseMap.Set(1, From<entity::RetinueBase>("{id: 1, pic_id: 1}"));
  PlayEnemyTurn(R"({my_before: {op_before: {retinue: {insert_retinues: [
    {id: 100, retinue_id: 1, host_aoi_id: 1, life: 3, hp: 40, max_hp: 40},
    {id: 101, retinue_id: 1, host_aoi_id: 7, life: 3, hp: 40, max_hp: 40}]}}}})");
  BeginEnemyTurn(R"({my_after: {op_after: {retinue_effects: [
    {fighter_aoi_id: 1, retinue_aoi_id: 100, between: [{target_id: 6, hp_change: -11}]},
    {fighter_aoi_id: 7, retinue_aoi_id: 101, between: [{target_id: 2, hp_change: -12}]}]}}})");
  WaitUntil("both shots", [] { return Playing(403224) == 2; }, 10);
  Array<Vector3> ways;
  for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
    if (effect->res_id == 403224 && !effect->IsExpire()) ways.push_back(effect->transform()->Rotation() * kUp);
  }
  ASSERT_EQ(ways.size(), 2);
  EXPECT_LT(glm::dot(ways[0], ways[1]), 0);
  WaitForTurn();
}

TEST_F(ScriptedBattle, ADropGoesOffOnceWhenItsLastHitAndItsTriggerHaveBothCome) {
  constexpr int32_t kCounterOfTwo = 401034;
  At(1).hp = At(2).hp = 100;
  {
    const ExpectedErrors errors;
    PlayEnemyTurn(R"({my_before: {drop: {insert_drop: [
      {aoi_id: 100, drop_id: 601, position: 74, hp: 2}, {aoi_id: 101, drop_id: 601, position: 78, hp: 1},
      {aoi_id: 100, drop_id: 601, position: 75, hp: 5}]}}})");
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("同样aoi-id的战场buffer已经存在 100")));
  }
  Screenshot("actions_drops");
  EXPECT_EQ(Playing(kCounterOfTwo), 1);
  EXPECT_EQ(Playing(412003), 0);

  Clear({14});
  Answer(R"({op: 2, op_swap: {harms: []}, drop: {triggers: [
    {aoi_id: 100, trigger_sort_id: 1, drop_effects: [{target_id: 1, hp_change: 30}]}]}})");
  RunFor(2);
  EXPECT_EQ(Playing(kCounterOfTwo), 0);
  EXPECT_EQ(At(1).ui_hp, 100);

  Clear({14, 24, 18});
  RunFor(2);
  EXPECT_EQ(At(1).ui_hp, 130);
  EXPECT_EQ(At(2).ui_hp, 100);
  const ExpectedErrors errors;
  Answer(R"({op: 2, op_swap: {harms: []}, drop: {triggers: [
    {aoi_id: 55}, {aoi_id: 101, trigger_sort_id: 1, drop_effects: [{target_id: 2, hp_change: -40}]}]}})");
  EXPECT_EQ(At(2).ui_hp, 60);
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(ScriptedBattle, AnEnemyThatReachesASealLocksTheBoard) {
  DB::BattleDropBaseMap.Add(1, From<entity::BattleDropBase>("{id: 1, sort_id: 1, res_id: 405041}"));
  DB::BufferBaseMap.Set(1, From<entity::BufferBase>(
                               Format("{{id: 1, buffer_sort_id: {0}}}", BufferDefs::BUFFER_SORT_ID_FOR_SHIHUA_LEFT)));
  PlayEnemyTurn("{my_before: {drop: {insert_drop: [{aoi_id: 100, drop_id: 1, position: 62, hp: 1}]}}}");
  {
    const ExpectedErrors errors;
    PlayEnemyTurn(R"({enemy_use_skill: [{op_skill: {fighter_aoi_id: 6, skill_id: 0, c_turn: 1}, drop: {triggers: [
      {aoi_id: 55, trigger_sort_id: 2},
      {aoi_id: 100, trigger_sort_id: 2, buffer: {insert_buffers: [{id: 101, buff_id: 1, host_aoi_id: 0, life: 2}]}}]}}]})");
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("触发不存在的战场buffer 55")));
  }
  EXPECT_EQ(Playing(405041), 0);
  EXPECT_TRUE(panel->Board()->HasLock());
  // The edge shows the rounds that the seal has left after this one.
  const Weak<SceneObject> edge = panel->FindChild("block_left");
  EXPECT_TRUE(edge->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(edge->Find("Text")), "1");
  // An update shows the seal's own count.
  PlayEnemyTurn("{my_before: {op_before: {buffer: {update_buffers: [{id: 101, host_aoi_id: 0, life: 5}]}}}}");
  EXPECT_EQ(mygui_ext::GetText(edge->Find("Text")), "5");
  EXPECT_TRUE(panel->Board()->HasLock());

  PlayEnemyTurn("{my_before: {op_before: {buffer: {remove_buffers: [{id: 101, host_aoi_id: 0}]}}}}");
  EXPECT_FALSE(panel->Board()->HasLock());
  EXPECT_FALSE(edge->IsActiveSelf());

  // One removed again, which the battle no longer holds, shows nothing and stops nothing.
  PlayEnemyTurn(R"({my_before: {op_before: {buffer: {remove_buffers: [{id: 101, host_aoi_id: 0}],
    insert_buffers: [{id: 102, buff_id: 502, host_aoi_id: 1, life: 2, caster_aoi_id: 6}]}}}})");
  EXPECT_TRUE(At(1).GetBuffer(102));
  EXPECT_FALSE(edge->IsActiveSelf());
}

TEST_F(ScriptedBattle, TheWeakPointMovesAndOtherPlayersHarmAddsUp) {
  const int64_t hp = At(7).hp;
  PlayEnemyTurn("{my_after: {weak_obj_id: 6, weak_cnt: 2}}");
  EXPECT_EQ(At(6).weak_cnt, 2);
  BeginEnemyTurn(R"({my_before: {weak_obj_id: 7, weak_offset: 1, weak_cnt: 3, other_harms: [
    {monsters: [{id: 7, hp_change: 100}]}, {monsters: [{id: 7, hp_change: 50}, {id: 40, hp_change: 1}]}]}})");
  WaitForEffect(410150);
  EXPECT_EQ(At(7).ui_hp, hp - 150);
  EXPECT_FALSE(At(6).weak_offset);
  EXPECT_EQ(At(7).weak_cnt, 3);
  RunFor(3);
  EXPECT_EQ(Playing(405045), 1);
  Screenshot("actions_weak_point");
}

// A weak point lies half a column right of its column, counted from the middle of the body; it goes from fighter to
// fighter, and a hero's id only takes it away.
TEST_F(ScriptedBattle, AWeakPointLiesByItsColumnAndAHerosIdOnlyTakesItAway) {
  At(6).body_size = 3;
  At(7).body_size = 1;
  const Vector3 column = battle->Ground().ground_row;
  PlayEnemyTurn("{my_after: {weak_obj_id: 6, weak_cnt: 2}}");
  ASSERT_TRUE(At(6).weak_offset);
  EXPECT_LT(glm::distance(*At(6).weak_offset, column * -0.5F), 0.001F);
  EXPECT_EQ(At(6).weak_cnt, 2);
  PlayEnemyTurn("{my_after: {weak_obj_id: 7, weak_cnt: 1}}");
  EXPECT_FALSE(At(6).weak_offset);
  ASSERT_TRUE(At(7).weak_offset);
  EXPECT_LT(glm::distance(*At(7).weak_offset, column * 0.5F), 0.001F);
  PlayEnemyTurn("{my_after: {weak_obj_id: 3, weak_offset: 1, weak_cnt: 2}}");
  EXPECT_FALSE(At(7).weak_offset);
  EXPECT_FALSE(At(3).weak_offset);
}

// The snowman changes its phase once, on the first update that says so.
TEST_F(ScriptedBattle, TheSnowmanChangesItsPhaseOnce) {
  At(7).res_id = MonsterRes::kSnowman;
  At(6).res_id = MonsterRes::kSnowman;
  At(7).third_skill_cnt = 2;
  PlayEnemyTurn("{my_before: {objs_update: [{id: 7, appear: 1}, {id: 6, appear: 0}, {id: 40, appear: 1}]}}");
  EXPECT_EQ(At(7).appear_phrase, 1);
  EXPECT_EQ(At(7).third_skill_cnt, 0);
  EXPECT_EQ(At(6).appear_phrase, 0);
  At(7).third_skill_cnt = 2;
  PlayEnemyTurn("{my_before: {objs_update: [{id: 7, appear: 1}]}}");
  EXPECT_EQ(At(7).third_skill_cnt, 2);
}

// Other players' harm is told by its last kill, with the title of the monster killed, or else by its total; a total
// of nought is not told at all.
TEST_F(ScriptedBattle, OtherPlayersHarmIsToldByItsLastKillOrItsTotalAndNoughtNotAtAll) {
  const Weak<SceneObject> tip = panel->FindChild("damage_tips_info");
  const int64_t hp = At(7).ui_hp;
  PlayEnemyTurn(
      "{my_before: {other_harms: [{monsters: [{id: 7, hp_change: 5}]}, {monsters: [{id: 7, hp_change: -5}]}]}}");
  EXPECT_FALSE(tip->IsActiveSelf());
  EXPECT_EQ(At(7).ui_hp, hp);

  PlayEnemyTurn("{my_before: {other_harms: [{monsters: [{id: 7, hp_change: 30}]}]}}");
  EXPECT_EQ(mygui_ext::GetText(tip->Find("Text")), "Other players dealt 30 damage.");
  RunFor(3);
  EXPECT_FALSE(tip->IsActiveSelf());

  BeginEnemyTurn(Format(R"({{my_before: {{other_harms: [{{killer: "Ann", monsters: [{{id: 7, hp_change: 1}}]}},
    {{killer: "Bob", monster_id: {0}}}, {{killer: "", monsters: [{{id: 6, hp_change: 2}}]}}]}}}})",
                        At(7).base_id));
  WaitForEffect(410150);
  EXPECT_EQ(mygui_ext::GetText(tip->Find("Text")),
            Format("Bob has defeated {0}!", DB::MonsterBaseMap[At(7).base_id]->title));
  WaitForTurn();
}

// Other players' hits are shown on the last living enemy in the board's columns.
TEST_F(ScriptedBattle, OtherPlayersHitsShowOnTheLastLivingEnemy) {
  const auto struck = [&] {
    WaitUntil("the last one gone", [] { return Playing(410150) == 0; });
    BeginEnemyTurn("{my_before: {other_harms: [{monsters: [{id: 40, hp_change: 3}]}]}}");
    WaitForEffect(410150);
    Vector3 at;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      if (effect->res_id == 410150 && !effect->IsExpire()) at = effect->sceneObject()->transform()->Position();
    }
    WaitForTurn();
    return at;
  };
  const Array<Ref<Fighter>> enemies = battle->GetEnemyList();
  ASSERT_EQ(enemies.size(), 2);
  EXPECT_LT(glm::distance(struck(), enemies[1]->postion), 0.001F);
  enemies[1]->hp = 0;
  EXPECT_LT(glm::distance(struck(), enemies[0]->postion), 0.001F);
}

TEST_F(ScriptedBattle, TheColumnMarkerSlidesAndFadesAndComesBackWhenAFadeIsCutOff) {
  // Before it is first shown there is no marker to move or fade; a column the grid lacks lies at the origin.
  battle->MoveColumnEffect(4);
  battle->StopColumnEffect();
  RunFor(0.2);
  EXPECT_FALSE(Scene::FindObject("effect_405026"));
  EXPECT_EQ(battle->GetColumnEffectPostion(9), Vector3());

  battle->StartColumnEffect(1);
  const Weak<SceneObject> marker = Scene::FindObject("effect_405026");
  battle->MoveColumnEffect(4);
  RunFor(0.7);
  EXPECT_LT(glm::distance(marker->transform()->Position(), battle->GetGroundPostion(FieldPosition(8, 4))), 0.001F);

  battle->StartColumnEffect(2);
  RunFor(2);
  EXPECT_TRUE(marker->Child(0)->IsActiveSelf());
  Screenshot("actions_marker");
  battle->StopColumnEffect();
  RunFor(1.1);
  EXPECT_FALSE(marker->Child(0)->IsActiveSelf());
}

// The ground's grid follows the setting of its kind of fight, and never shows in a world boss's fight or on the art
// of the scenes that have no ground for it.
TEST_F(ScriptedBattle, TheGridFollowsItsSettingAndStaysOffWhereTheSceneHasNoGroundForIt) {
  const auto lines = [&] {
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      // The other player's grid in a fight against one.
      if (effect->res_id == (battle->IsPVP ? 405038 : ParticalDef::ID_GRID)) return effect->FindChildByName("parent");
    }
    return Weak<Transform>();
  };
  entity::SceneBase& scene = *PluginMM::scene->model->SceneBase;
  const struct {
    int32_t res_id, scene_sort_id;
  } kept{scene.res_id, scene.scene_sort_id};
  struct Case {
    bool plain, moving_setting, moving;
    int32_t res_id, sort;
    bool shown;
  };
  for (const Case& test : {
           Case{true, false, false, kept.res_id, kept.scene_sort_id, true},
           Case{true, true, false, 80001, kept.scene_sort_id, false},
           Case{true, true, false, 89999, kept.scene_sort_id, false},
           Case{true, false, false, 90000, kept.scene_sort_id, true},
           Case{true, true, false, kept.res_id, SceneDefs::SCENE_SORT_ID_WORLD_BOSS, false},
           Case{false, true, false, kept.res_id, kept.scene_sort_id, false},
           Case{false, true, true, kept.res_id, kept.scene_sort_id, true},
           Case{true, false, true, kept.res_id, kept.scene_sort_id, false},
       }) {
    App::save_config->ShowGridEffect = test.plain;
    App::save_config->ShowGridEffectInMoveColumn = test.moving_setting;
    battle->IsMoveColumnFight = test.moving;
    scene.res_id = test.res_id;
    scene.scene_sort_id = test.sort;
    battle->UpdateGridEffect();
    ASSERT_TRUE(lines());
    EXPECT_EQ(lines()->sceneObject()->IsActiveSelf(), test.shown) << test.res_id << " " << test.sort;
  }
  scene.res_id = kept.res_id;
  scene.scene_sort_id = kept.scene_sort_id;
  battle->IsMoveColumnFight = false;
}

// The lessons' shade: a fade shorter than a tenth of a second is whole in its first step, a fade out leaves the shade
// off also when it is cut short, and closing a guide that was never opened still takes the shade away.
TEST_F(ScriptedBattle, TheLessonsShadeFadesAndGoesWithItsGuide) {
  const Weak<SceneObject> shade = panel->GetFightStudyFadeInObject();
  const auto alpha = [&] { return shade->GetComponent<Image>()->color().a; };
  const auto fade = New<Task>(true);
  fade->Start(battle->PlayStudyFadeIn(true, 0, 0.5F, 0.05F));
  EXPECT_TRUE(shade->IsActiveSelf());
  EXPECT_FLOAT_EQ(alpha(), 0.5F);

  fade->Start(battle->PlayStudyFadeIn(false, 0.5F, 0, 0.2F));
  RunFor(0.1);
  EXPECT_FALSE(fade->IsDone());
  EXPECT_GT(alpha(), 0);
  fade->Stop();
  EXPECT_FALSE(shade->IsActiveSelf());

  fade->Start(battle->PlayStudyFadeIn(true, 0, 0.5F, 0.2F));
  RunFor(0.3);
  EXPECT_TRUE(fade->IsDone());
  EXPECT_TRUE(shade->IsActiveSelf());
  EXPECT_FLOAT_EQ(alpha(), 0.5F);

  battle->ShowGuide(1, true);  // No guide yet: nothing to show.
  battle->CloseGuidePanel(true);
  EXPECT_FALSE(shade->IsActiveSelf());
  EXPECT_EQ(alpha(), 0);
}

// An enemy that slides to the second column left of the board keeps its model, one column further it loses it after
// the slide; one that slides off the board on the right keeps it. The scenery moves along by the columns' width.
TEST_F(ScriptedBattle, AnEnemyFarOnTheLeftLosesItsModelAndOneOffTheBoardKeepsIt) {
  const auto shift = [&](int columns, int32_t id, int offset) {
    PlayEnemyTurn(
        Format("{{enemy_after: {{op_after: {{after_update: []}}, conveyer_move: {0}, objs_update: "
               "[{{id: {1}, column_offset: {2}}}]}}}}",
               columns, id, offset));
  };
  const auto left = At(6).EnemyAppear();
  const auto right = At(7).EnemyAppear();
  // The scenery is told once a shift how far it goes and for how long.
  Array<std::pair<float, float>> told;
  const Action<float, float> scenery{
      Unowned([&](float distance, float seconds) { told.emplace_back(distance, seconds); })};
  CarRootBehavior::EventColumnMove.Add(scenery);
  shift(-4, 6, -4);
  CarRootBehavior::EventColumnMove.Remove(scenery);
  EXPECT_THAT(told, ElementsAre(std::pair(-4.5F, 2.0F)));
  EXPECT_EQ(At(6).current_column(), Fighter::LEFT_SHOWN_COLUMN);
  EXPECT_TRUE(left->IsDone);
  shift(-1, 6, -5);
  EXPECT_FALSE(left->IsDone);

  shift(3, 7, 3);
  EXPECT_FALSE(At(7).ColumnInFight());
  EXPECT_TRUE(right->IsDone);
}

// The battle item lesson, in a battle without the item it teaches, ends at once and leaves the board, the shade and the
// guide as they were.
TEST_F(ScriptedBattle, TheBattleItemLessonWithoutItsItemChangesNothing) {
  const bool locked = panel->StopAction_FightGuide;
  const auto lesson = New<Task>(true);
  lesson->Start(battle->FightStudy_UseEquip());
  EXPECT_TRUE(lesson->IsDone());
  EXPECT_FALSE(battle->IsFightStudy);
  EXPECT_EQ(panel->StopAction_FightGuide, locked);
  EXPECT_FALSE(panel->GetFightStudyFadeInObject()->IsActiveSelf());
  EXPECT_FALSE(UIManager::FindPanel<FightGuidePanel>());
}

TEST_F(ScriptedBattle, AShiftSlidesTheEnemiesAndDropsATargetThatLeftTheBoard) {
  const Vector3 start = At(7).postion;
  battle->SetDefaultTarget(6);
  const std::string shift =
      "conveyer_move: -5, objs_update: [{id: 1}, {id: 6, column_offset: -5}, {id: 7, column_offset: -5}]";
  PlayEnemyTurn("{enemy_after: {" + shift + "}}");
  EXPECT_EQ(At(7).postion, start);

  PlayEnemyTurn("{enemy_after: {op_after: {after_update: []}, " + shift + "}}");
  EXPECT_LT(glm::distance(At(7).postion, start - battle->Ground().ground_row * 5.0F), 0.001F);
  EXPECT_TRUE(battle->HasMonterInColumns(0));
  EXPECT_FALSE(battle->HasMonterInColumns(5));
  EXPECT_EQ(battle->GetDefaultEnemy(), 0);
}

}  // namespace
}  // namespace dravik::fight
