/*
 * Fills the panel's information boxes: wave, rounds, total harm, environment, achievement and the
 * enemy's war machine. Plain values are written straight into named child nodes. The war machine
 * keeps state: InitEnemyJuanzhou stores its id and sets the gauge, and UpdateEnemyJuanzhou later
 * moves the gauge through a task that also switches the ready effect. That effect and the
 * environment's are held in members, and ClearInfoData releases both after stopping the clocks and
 * the gauge's task.
 */
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/hud/fight_sprite.h"
#include "battle/screen/bars/highlight.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/image/image.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using namespace SceneDefs;

constexpr int kTopRightRowFeature = 29;
/// With no more rounds than this to come, the number turns red.
constexpr int kFewRounds = 5;
/// An environment's picture above this is that of a piece.
constexpr int32_t kPiecePictures = 100;
constexpr int32_t kPieceEnvEffect = 404339;
constexpr int32_t kMachineReadyEffect = 404381;
constexpr int32_t kMachineFireEffect = 404382;
constexpr float kMachineFillTime = 0.5F;

// 30 of 120 gives 0.25. A machine whose max_mp is 0 counts as empty, which also avoids dividing by
// zero.
float Charge(const PackFight::EnemyJuanzhou& machine) {
  return machine.max_mp == 0 ? 0 : static_cast<float>(machine.mp) / static_cast<float>(machine.max_mp);
}

}  // namespace

void FightPanel::InitInfoSceneObject() { _enemy_juanzhou_obj = FindChild("war_machine_progress"); }

void FightPanel::ResetInfo() {
  StopEndTime();
  const int32_t sort = fight::BattleScene::Sort();
  SetActive("monster_info", sort == SCENE_SORT_ID_TOLLGATE || sort == SCENE_SORT_ID_TOLLGATE_ACTIVE ||
                                sort == SCENE_SORT_ID_REPLAY || sort == SCENE_SORT_ID_PVP_TEST);
  SetActive("icon_arrtri_tips2", PluginMM::funopen->IsFuncOpen(kTopRightRowFeature));
}

void FightPanel::ClearInfoData() {
  StopEndTime();
  // Stopped before the effects are released, since a task still running could start the ready
  // effect again.
  StopTask("update_e_juanzhou");
  _env_partical.Release();
  _juanzhou_effect.Release();
}

void FightPanel::SetWave(int now, int max) {
  switch (fight::BattleScene::Sort()) {
    case SCENE_SORT_ID_PVP_TEST: return SetText("monster_info/number", Lang::GetString("fight_pvp_test"));
    case SCENE_SORT_ID_REPLAY: return SetText("monster_info/number", Lang::GetString("fight_pvp_replay"));
    default: return SetText("monster_info/number", Lang::GetString("fight_wave_info", now, max));
  }
}

void FightPanel::SetLeftTurnInfo(int current, int max, bool show_tips) {
  // Of 20 rounds, round 14 leaves 6 and stays plain, while round 15 leaves 5 and turns red.
  const std::string number = Format(max - current > kFewRounds ? "{0}" : "<color=red1>{0}</color>", current);
  const std::string text = Lang::GetString("fight_turn_info", number, max);
  SetText("turn_info/number", text);
  if (show_tips) ShowTurnTips(text);
}

// Shares the skill name's banner and its task, so a round tip replaces a name that is still
// showing, and the reverse.
void FightPanel::ShowTurnTips(std::string text) { ShowSkillName(std::move(text)); }

Weak<SceneObject> FightPanel::DisactiveTurnText() {
  SetActive("turn_info", false);
  return FindChild("turn_info");
}

Weak<SceneObject> FightPanel::HightTurnInfo() {
  return Highlight::CopyTo(FindChild("turn_info"), _hero_highlight_parent, "turn_info_teach");
}

void FightPanel::SetTotalHarm(int32_t harm) {
  const Weak<SceneObject> number = FindChild("total_harm/number");
  // An unchanged total returns here, as it would otherwise set off the clip again for the same
  // number.
  if (mygui_ext::GetText(number) == ToText(harm)) return;
  mygui_ext::SetText(number, harm);
  number->GetComponent<ClipPlayer>()->Play("info_scale_anim");
}

void FightPanel::InitEnv(int32_t env_id) {
  const Weak<SceneObject> box = FindChild("scene_env");
  // An id below 1 means no environment: the box is hidden and the table is not asked.
  box->SetActive(env_id >= 1);
  mygui_ext::SetActive(box, "env_tips_bg", false);
  if (env_id < 1) return;
  const Ref<entity::SceneEnvBase> env = DB::SceneEnvBaseMap[env_id];
  const Weak<SceneObject> button = mygui_ext::FindChild(box, "env_btn");
  // A pic_id of 103 gives the sprite normal3 with the looping effect; 100 still gives env_100,
  // without it.
  if (env->pic_id > kPiecePictures) {
    _env_partical.Play(kPieceEnvEffect, button);
    mygui_ext::SetSprite(button, FightSprite("normal{0}", env->pic_id - kPiecePictures));
  } else {
    mygui_ext::SetSprite(button, FightSprite("env_{0}", env->pic_id));
  }
  mygui_ext::SetText(box, "env_tips_bg/title", env->title);
  mygui_ext::SetText(box, "env_tips_bg/env_tips", env->desc);
}

void FightPanel::ShowEnvTips() {
  // A hide still running would switch the tips off again once its clip ended.
  StopTask("env_tips_hide");
  SetActive("env_tips_bg", true);
  PlayAnim("env_tips_bg", "env_tips_show");
}

// Returns whether the tips were open, not whether a hide was started. While a clip is playing it
// starts none, so repeated calls do not restart the closing.
bool FightPanel::CheckCloseEnvObj() {
  const Weak<SceneObject> tips = FindChild("env_tips_bg");
  if (!tips->IsActiveSelf()) return false;
  if (!tips->GetComponent<ClipPlayer>()->IsPlaying()) StartTask("env_tips_hide", HideAfterClip(tips, "env_tips_hide"));
  return true;
}

void FightPanel::UpdateAchieveInfo() {
  // Having no current mode counts as achievement 0, which hides the button.
  const Weak<ISceneBehavior> mode = PluginMM::scene->CurrentBehavior();
  const int32_t id = mode ? mode->GetAchieveID() : 0;
  SetActive("chengjiu_info", false);
  SetActive("btn_chengjiu", id >= 1);
  if (id < 1) return;
  // The table's look-up logs a missing row; the button stays, without its achievement's words.
  const Ref<entity::TollgateAchieve> achieve = DB::TollgateAchieveMap[id];
  SetText("chengjiu_info/chengjiu_desc", achieve ? achieve->title : "");
}

void FightPanel::ToggleAchieveInfo() { SetActive("chengjiu_info", !FindChild("chengjiu_info")->IsActiveSelf()); }

void FightPanel::UpdateIsPVP() {
  SetActive("btn_view_drop", false);
  rect_ext::SetGrayAll(FindChild("item_group"), _is_pvp, true, false);
}

void FightPanel::InitEnemyJuanzhou(const Repeated<PackFight::EnemyJuanzhou>& juanzhous) {
  _enemy_juanzhou_obj->SetActive(!juanzhous.empty());
  // Set to 0 for an empty list too, so that ShowMachineTip does not answer for an earlier machine.
  // Only the first entry of the list is used.
  _enemy_juanzhou_id = juanzhous.empty() ? 0 : *juanzhous[0]->equip_id;
  if (juanzhous.empty()) return;
  mygui_ext::FindChild<Image>(_enemy_juanzhou_obj, "slider")->set_fillAmount(Charge(*juanzhous[0]));
  mygui_ext::SetRawImage(_enemy_juanzhou_obj, "icon", Format("warmachine_{0}", _enemy_juanzhou_id));
}

void FightPanel::UpdateEnemyJuanzhou(const Repeated<PackFight::EnemyJuanzhou>& juanzhous) {
  if (!juanzhous.empty()) StartTask("update_e_juanzhou", _UpdateEJuanzhou(Charge(*juanzhous[0])));
}

Routine FightPanel::_UpdateEJuanzhou(float target) {
  const Weak<Image> gauge = mygui_ext::FindChild<Image>(_enemy_juanzhou_obj, "slider");
  // Read from the gauge itself, so an update that cuts off an earlier one goes on from the fill
  // reached so far.
  const float start = gauge->fillAmount();
  // It fills gradually and empties at once.
  for (TweenUtils::Progress progress(target > start ? kMachineFillTime : 0, false, nullptr);; co_yield 0) {
    gauge->set_fillAmount(progress.Step(start, target));
    // Tested after the step and before the yield, so the gauge is set at least once even when the
    // time is 0.
    if (progress.Done()) break;
  }
  // The effect follows the gauge: a full one shows it once the filling is over, and anything less
  // takes it away.
  if (target >= 1) {
    _juanzhou_effect.Play(kMachineReadyEffect, _enemy_juanzhou_obj);
  } else {
    _juanzhou_effect.Release();
  }
}

void FightPanel::PlayMachineEffect() {
  BaseMM::partical->PlayOnceEffect(kMachineFireEffect, _enemy_juanzhou_obj->transform(), {}, 3);
}

void FightPanel::ShowMachineTip() {
  if (_enemy_juanzhou_id <= 0) return;
  const Ref<entity::EquipBase> machine = DB::EquipBaseDic[_enemy_juanzhou_id];
  CommonTipPanel::ShowTip(machine->title, "", machine->intro);
}

}  // namespace dravik
