/*
 * Runs what lies over the battle screen: banners, the warning, the mask and the attribute chart.
 * The timed displays started here run under task names, so starting one again replaces the run
 * before it. A routine cut off that way may leave its node half shown, which is why ResetOverlays
 * stops the tasks first and then hides the nodes. The chart is shown by ShowAttribInfo, closed by
 * CloseAttrib, or sent to the corner by PlayAttribFlyEffect.
 */
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_renderer.h"
#include "resource/managers/sound_manager.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr float kBannerFade = 0.5F;
constexpr int kBannerHold = 500;
constexpr float kFaintMask = 0.3F;
constexpr float kFullMask = 0.8F;
constexpr float kChartScale = 3;
constexpr Vector2 kChartPosition{0, 480};
constexpr float kChartFlight = 0.3F;

// The two callers name different tasks and nodes, so both banners can show at once.
Routine ShowBanner(Weak<SceneObject> banner, std::string text) {
  mygui_ext::SetText(banner, "Text", text);
  banner->SetActive(true);
  co_yield Task::Call(TweenUtils::ChangeAlpha(banner, 0, 1, kBannerFade, false, nullptr));
  co_yield kBannerHold;
  co_yield Task::Call(TweenUtils::ChangeAlpha(banner, 1, 0, kBannerFade, false, nullptr));
  banner->SetActive(false);
}

// Showing fades from 0.3 to 0.8 and hiding goes back, so the mask has to be active during both;
// the last line decides whether it stays.
Routine FadeMask(Weak<SceneObject> mask, bool show) {
  mask->SetActive(true);
  co_yield Task::Call(TweenUtils::ChangeAlpha(mask->GetComponent<CanvasRenderer>(), show ? kFaintMask : kFullMask,
                                              show ? kFullMask : kFaintMask,
                                              fight::Battle::change_fobidden_alpha_time / 1000.0F, false, nullptr));
  mask->SetActive(show);
}

// Scale and position are set each time, because the flight to the corner changes both.
void ShowChart(const Weak<SceneObject>& chart) {
  chart->transform()->SetLocalScale(Vector3(kChartScale));
  chart->rectTransform()->SetAnchoredPosition(kChartPosition);
  chart->SetActive(true);
}

}  // namespace

void FightPanel::InitOverlaySceneObject() {
  _fight_study_fadein_object = FindChild("fadein_black");
  _skill_fadein_object = FindChild("fadein_black2");
  ResetOverlays();
}

void FightPanel::ResetOverlays() {
  // Left running, a fade to the shown state would switch not_action back on at its end.
  for (const char* task : {"SkillName", "OtherDamge", "forbidden_alpha"}) StopTask(task);
  for (const char* name : {"skill_tips_info", "damage_tips_info", "not_action", "warnning_effect", "icon_weak",
                           "click_study", "fadein_black", "fadein_black2"}) {
    SetActive(name, false);
  }
  // Matches the hidden mask; if it stayed true, the next ShowForbiddenMask(true) would be ignored.
  _is_masked = false;
}

// The node goes inactive only after the clip, so stopping the task in time keeps it visible.
// ShowEnvTips and UseEquip rely on this.
Routine FightPanel::HideAfterClip(Weak<SceneObject> node, std::string clip) {
  co_yield Task::Call(PlayClipToEnd(node->GetComponent<ClipPlayer>(), clip));
  node->SetActive(false);
}

Routine FightPanel::PlayWarning() {
  const Weak<SceneObject> warning = FindChild("warnning_effect");
  // Registered before anything plays, so the background music returns and the node is hidden even
  // when the routine is stopped half way.
  Task::SetLeave([warning] {
    PluginMM::scene->PlayBackground("music_2003");
    if (warning) warning->SetActive(false);
  });
  BaseMM::sound->PostEvent("music_dim2");
  BaseMM::sound->PostEvent("warning");
  warning->SetActive(true);
  co_yield Task::Call(HideAfterClip(warning, "warnning_anim"));
}

void FightPanel::ShowSkillName(std::string text) {
  StartTask("SkillName", ShowBanner(FindChild("skill_tips_info"), std::move(text)));
}

void FightPanel::ShowBossFightTips(std::string text) {
  StartTask("OtherDamge", ShowBanner(FindChild("damage_tips_info"), std::move(text)));
}

void FightPanel::ShowForbiddenMask(bool show) {
  // Asked for the state it is already going to, it leaves the running fade alone: restarted, the fade would stop
  // half way, the mask shown but faint.
  if (fight::Battle::IsFightTesting || std::exchange(_is_masked, show) == show) return;
  StartTask("forbidden_alpha", FadeMask(FindChild("not_action"), show));
}

void FightPanel::UpdateShowYuansuInfo() {
  SetActive("arrtri_tips",
            PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_KEZHI_GUANXI) && App::save_config->ShowYuansuInfo);
}

void FightPanel::ShowAttribInfo() { StartTask("showattrib", _ShowAttribInfo()); }

Routine FightPanel::_ShowAttribInfo() {
  _showing_attrib = true;
  _show_attrib = false;
  Task::SetLeave({this, [this] {
    _show_attrib = true;
    _showing_attrib = false;
  }});
  co_yield Task::Call(_battle->ShowAttribGuide());
  ShowChart(FindChild("arrtri_study"));
}

void FightPanel::CloseAttrib(bool no_anim) {
  StopTask("showattrib");
  // Cleared after the stop, since the leave action of _ShowAttribInfo sets this flag.
  _show_attrib = false;
  SetActive("arrtri_study", false);
  if (_battle) _battle->CloseGuidePanel(no_anim);
}

Routine FightPanel::PlayAttribFlyEffect() {
  const Weak<SceneObject> chart = FindChild("arrtri_study");
  ShowChart(chart);
  // Nothing in this loop clears the flag; that has to come from outside while the routine yields.
  for (WaitingGuideClick = true; WaitingGuideClick;) co_yield 0;
  const Vector3 corner = FindChild("upleft_info")->transform()->Position();
  // The scaling runs as a sub-task beside the move, and both are given kChartFlight, so that they
  // end together.
  Task::RunSubTask(TweenUtils::PlayScale(chart->transform(), kChartScale, kChartFlight, nullptr));
  co_yield Task::Call(TweenUtils::MovePos(chart->transform(), corner, kChartFlight, false, nullptr));
  chart->SetActive(false);
  SetActive("arrtri_tips", true);
}

void FightPanel::ShowClickFigthStudy(bool show) { SetActive("click_study", show); }

Weak<SceneObject> FightPanel::GetWeakPointObj() const { return FindChild("icon_weak"); }

}  // namespace dravik
