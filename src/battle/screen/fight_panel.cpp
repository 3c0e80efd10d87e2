/*
 * Takes the battle screen into and out of battles. The bars are set up once in OnInit, while
 * SetInFight resets or clears the state around each battle. InitBattle then fills in the battle's
 * own data, and needs SetInFight(true) first because it uses the board made there.
 */
#include "battle/screen/fight_panel.h"

#include "battle/board/pluzzles_match_info.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/screen/board/board_view.h"
#include "data/defs/common_defs.h"
#include "ui/common/ui_utils.h"
#include "ui/widgets/controls/toggle.h"

namespace dravik {
namespace {

constexpr int kDepth = 3000;
/// What must not be covered by the board's effects is drawn in this order, after everything else that the battle's
/// camera draws. A window shown over the battle, such as the question asked on leaving it or the revive's, is drawn by
/// the interface's camera, after the battle's, and covers the combo, the drops and the notices whatever their order.
constexpr int kFrontCanvasOrder = 2;

}  // namespace

FightPanel::FightPanel(std::string res_name)
    : MyPanel2({.tree = std::move(res_name), .depth = kDepth, .hide_when_leave_scene = false}) {
  RouteButtons();
}

FightPanel::~FightPanel() = default;

std::string FightPanel::GetAtlas() {
  // Style 0 has a name of its own; style 2, for instance, gives "b2_fight".
  return fight::Battle::PANEL_STYLE == 0 ? "a_fight" : Format("b{0}_fight", fight::Battle::PANEL_STYLE);
}

void FightPanel::OnInit() {
  SetActive("test", false);
  SetActive("combo_node", false);
  UIUtils::SetPanelOnUIFightLayer(this);
  InitHeroSceneObject();
  InitAddMpEffectSceneObject();
  InitOverlaySceneObject();
  InitEquipSceneObject();
  InitInfoSceneObject();
  InitGlobalBufferSceneObject();
  InitAutoPlaySceneObject();
}

void FightPanel::SetInFight(bool in_fight) {
  // Runs before the panel is switched, so on entry the last battle's state is gone before the
  // panel becomes active.
  in_fight ? InitData() : ClearData();
  sceneObject()->SetActive(in_fight);
}

void FightPanel::InitData() {
  // The old board is cleared while it can still be reached; before the first battle there is none.
  if (_board) _board->Clear();
  _board = New<BoardView>(FindChild("grid"), PanelCanvas(), GetAtlas());
  _main_task->Stop();
  _phrase = TrimatchPhrase::invaid;
  _moving_item = _target_item = nullptr;
  _potential_list.clear();
  _round_match_info.clear();
  _collapse_item_list.clear();
  _reborn_item_list.clear();
  _is_action = _release_lock_this_round = false;
  _grid_item_trigger_data = nullptr;
  // Absent means that any piece may move, whereas an empty list would still be a restriction.
  _can_move_grid_list.reset();
  ClearHighLightItem();
  ClearEquipTargets();
  _waiting_choose_equip_id = 0;
  IsReInitGrid = StopAction_FightGuide = WaitingGuideClick = WaitingStudyUseEquip = false;
  CheckTeachedNormalSkill = true;
  FightUseTime = 0;

  SetActive("combo_node", false);
  ResetOverlays();
  ResetGlobalBuffers();
  ResetInfo();
  ClearWaitSkillHeros();
  ResetAutoPlay();
  // Comes after ResetAutoPlay, which would switch off the auto-play that this call may start.
  OnShowPanel();
}

void FightPanel::OnShowPanel() {
  _board->grid->SetActive(false);  // Until the pieces fly in.
  MoveCanvasFront("canvas2", kFrontCanvasOrder);
  UpdateShowYuansuInfo();
  SetDropEquipNum(0);
  // Other scenes are done here. The hero test goes on at triple speed with auto-play, whatever
  // speed the last battle left.
  if (fight::BattleScene::Sort() != SceneDefs::SCENE_SORT_ID_HERO_TEST_FOR_SERVER) return;
  _speed_status = SpeedState::x3;
  _speedup_toggle->set_isOn(true);
  UpdateSpeedStatus();
  StartAutoFight();
}

void FightPanel::ClearData() {
  StopEndTime();
  CloseAttrib(true);
  ClearHighLightItem();
  ClearUseEquipData();
  ClearHeroData();
  _main_task->Stop();
  ClearInfoData();
  // The board is emptied but kept until InitData replaces it. It is null if no battle has been
  // entered.
  if (_board) _board->Clear();
}

void FightPanel::InitBattle(Weak<fight::Battle> battle, const Repeated<PackFight::PluzzlesItem>& items,
                            const Array<Ref<fight::Fighter>>& heros, const Repeated<PackFight::equip_info>& equip_items,
                            int32_t env_id, const Repeated<int32_t>& color_weight,
                            const Repeated<PackFight::EnemyJuanzhou>& enemy_juanzhou) {
  // Checked before anything is stored, so refused weights leave the previous battle pointer and
  // the board as they were. An empty list passes.
  if (!color_weight.empty() && color_weight.size() != Pluzzles::kColorCount) return fight::BattleScene::Leave();
  _color_weight = fight::ColorWeights(color_weight);
  _battle = std::move(battle);
  _is_pvp = _battle->IsPVP;
  // The pieces must be in place before the start effect, which brings them in on the grid that
  // OnShowPanel hid.
  _board->SetItems(items);
  PlayGridStartEffect(false, false);

  InitHerosData(heros);
  InitEquipItems(equip_items);
  InitResultParam();
  InitEnv(env_id);
  UpdateIsPVP();
  UpdateAchieveInfo();
  InitEnemyJuanzhou(enemy_juanzhou);
  // A replay takes its moves from the recording, so it offers no auto-play. The toggle is set both
  // ways because the same panel serves the next battle.
  _toggle_auto->sceneObject()->SetActive(!_battle->IsReplay);
}

}  // namespace dravik
