#include "battle/board/pluzzles_match_info.h"
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/bars/highlight.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle.h"

namespace dravik {
namespace {

constexpr int kDoubleSpeedFeature = 118;

}  // namespace

void FightPanel::InitAutoPlaySceneObject() {
  _toggle_auto = FindChild<Toggle>("toggle_auto");
  _speedup_toggle = FindChild<Toggle>("toggle_speed_up");
  StopAutoPlay();
}

void FightPanel::ResetAutoPlay() {
  StopAutoPlay();
  const bool can_speed_up = PluginMM::funopen->IsFuncOpen(kDoubleSpeedFeature);
  if (!can_speed_up) _speed_status = SpeedState::no;
  _speedup_toggle->sceneObject()->SetActive(can_speed_up);
  _speedup_toggle->set_isOn(_speed_status != SpeedState::no);
  UpdateSpeedStatus();
}

void FightPanel::StartAutoFight() {
  _toggle_auto->set_isOn(true);
  _is_auto_playing = true;
}

void FightPanel::StopAutoPlay() {
  _toggle_auto->set_isOn(false);
  _is_auto_playing = false;
}

void FightPanel::UpdateSpeedStatus() {
  mygui_ext::SetActive(_speedup_toggle, "x2", _speed_status == SpeedState::x2);
  mygui_ext::SetActive(_speedup_toggle, "x3", _speed_status == SpeedState::x3);
  PluginMM::fight->SetSpeedFight(_speed_status);
}

Weak<SceneObject> FightPanel::DuplicationToggleAuto() {
  return Highlight::CopyTo(_toggle_auto->sceneObject(), _hero_highlight_parent, "toggle_auto_teach");
}

Weak<SceneObject> FightPanel::DuplicationToggleSpeed() {
  return Highlight::CopyTo(_speedup_toggle->sceneObject(), _hero_highlight_parent, "toggle_speed_up_teach");
}

void FightPanel::Debug_ChangeHero() {
  if (!App::config->use_local_lua) return BaseMM::notice->ShowTip("只可在lua环境下使用");
  SceneTask::Run(_battle->Test_ChangeHeros(true, true));
}

void FightPanel::AutoFightByFightTest() {
  for (const Ref<fight::Fighter> hero : _battle->SelfFighters()) {
    if (hero->IsDead() || !hero->IsFullMP()) continue;
    _battle->OnHeroPlaySkill(hero);
    if (_battle->AllEnemyDead()) return;
  }
  FindMove();
  if (_potential_list.empty()) return EventReInitGrid.Invoke();
  if (!TakeFoundMove()) return;

  Step step = New<fight::ElimationEntity>();
  if (!MakeTestMove(step)) return;
  int combo = 0;
  while (!_round_match_info.empty()) step = ResolveTestStep(step, combo);
  ++_battle->test_combo_info[combo];
  EventSupplyItems.Invoke(step);
  _collapse_item_list.clear();
  _reborn_item_list.clear();
}

bool FightPanel::MakeTestMove(const Step& step) {
  step->first = _moving_item->Postion();
  if (!_target_item) {
    if (!Pluzzles::IsBonus(_moving_item->Type) && !_moving_item->IsPaoPaoItem()) {
      Log.LogError("不是炸弹，不能点击");
      return false;
    }
    AddRoundMatchInfo(_moving_item, Pluzzles::OpType::Click);
    ValidateMatchInfo(step);
    return true;
  }

  _board->model->Swap(_moving_item, _target_item);
  for (const Piece& piece : {_moving_item, _target_item}) {
    BoardView::RectOf(piece)->SetAnchoredPosition(BoardView::GetItemPostion(piece->Row, piece->Column));
    AddRoundMatchInfo(piece, Pluzzles::OpType::Move);
  }
  ValidateMatchInfo(step);
  if (_round_match_info.empty()) {
    Log.LogError("交换棋子出错");
    return false;
  }
  step->first = _moving_item->Postion();
  step->second = _target_item->Postion();
  return true;
}

FightPanel::Step FightPanel::ResolveTestStep(const Step& step, int& combo) {
  Pluzzles::ItemList cleared;
  for (const Ref<Pluzzles::PluzzlesMatchInfo> match : _round_match_info) {
    for (const Piece piece : match->MatchedList) {
      if (cleared.Contains(piece)) continue;
      cleared.push_back(piece);
      step->AddAttackItem(*piece);
    }
  }
  for (const Piece piece : cleared) _board->model->RemoveItem(piece);
  CreateRoundBonusItem(step);
  step->combo = combo += step->clean_combos.size();
  _battle->OnEnemyNormalAttack_FightTest(step);

  const Step next = New<fight::ElimationEntity>();
  _collapse_item_list.clear();
  _reborn_item_list.clear();
  _board->model->Collapse(_collapse_item_list);
  next->Supplys = GenerateNewItems(_reborn_item_list);
  _round_match_info.clear();
  for (const Moves* moves : {&_collapse_item_list, &_reborn_item_list}) {
    BoardView::MoveAndAnimateForTest(*moves);
    GetTotalMatchList(*moves);
  }
  ValidateMatchInfo(next);
  return next;
}

}  // namespace dravik
