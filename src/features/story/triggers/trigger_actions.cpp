// The story's actions on the screen: fades, the dialog, sound, effects and cameras.
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "features/story/film_camera_node.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_runner.h"
#include "platform/animation/clip_player.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/fade/screen_fades.h"

namespace dravik::scenario {
namespace {

/// The old film's overlay at full strength: 105 of 255.
constexpr float kOldFilmAlpha = 105 / 255.0F;
/// A film camera's fade to black and back, each way.
constexpr float kFilmFade = 0.5F;
// The same half second as `kFilmFade`, in the milliseconds a routine yields: 0.5 * 1000. Change
// both together, or the story goes on before the fade ends or lingers after it.
constexpr int kFilmFadeMs = 500;
/// How long a world effect plays, in seconds.
constexpr float kWorldEffectSeconds = 10;

// Cuts off the fraction: 1.5 s gives 1500, and anything under a millisecond gives 0.
int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

/// A wait of no time ends at once.
Routine WaitSeconds(float seconds) {
  if (const int ms = Milliseconds(seconds); ms > 0) co_yield ms;
}

Routine FadeTopBlack(float begin, float end) {
  // The panel fades by itself and does not hold the caller; the yield after it does.
  BlackScreenPanel::ShowTopPanel(begin, end, kFilmFade);
  co_yield kFilmFadeMs;
}

}  // namespace

Routine TriggerRunner::BlackScreen(Ref<TriggerBase> act) {
  // When everything is skipped the fade still happens, only in no time, so the screen ends black
  // or clear just as the story would have left it.
  const float duration = SkipAllOn() ? 0 : act->GetFloat("duration", 0);
  const bool top = act->HasArg("top");
  const auto fade = [&](float begin, float end) {
    return top ? BlackScreenPanel::ShowTopPanel(begin, end, duration)
               : BlackScreenPanel::ShowPanel(begin, end, duration);
  };
  if (act->HasArg("show")) {
    // The duration is counted only after the panel has finished coming, so loading it does not eat
    // into the fade. Hiding needs no such step and counts at once.
    const Ref<BlackScreenPanel> panel = fade(0, 1);
    while (panel->IsComing()) co_yield 0;
    co_yield Task::Call(WaitSeconds(duration));
  } else if (act->HasArg("hide")) {
    fade(1, 0);
    co_yield Task::Call(WaitSeconds(duration));
  }
}

Routine TriggerRunner::WhiteScreen(Ref<TriggerBase> act) {
  // Unlike `BlackScreen`, this does not shorten the fade when everything is skipped.
  const float duration = act->GetFloat("duration", 0);
  const bool top = act->HasArg("top");
  const auto fade = [&](float begin, float end) {
    top ? WhiteScreenPanel::ShowTopPanel(begin, end, duration) : WhiteScreenPanel::ShowPanel(begin, end, duration);
  };
  if (act->HasArg("show")) {
    fade(0, 1);
  } else if (act->HasArg("hide")) {
    fade(1, 0);
  } else {
    // With neither "show" nor "hide" there is no fade, so the duration is not waited for either.
    co_return;
  }
  co_yield Task::Call(WaitSeconds(duration));
}

Routine TriggerRunner::Blackout(Ref<TriggerBase> act) {
  const float duration = SkipAllOn() ? 0 : act->GetFloat("duration", 0);
  const Ref<ScenarioDialogPanel> panel = Narration();
  if (!act->HasArg("show") && !act->HasArg("hide")) co_return;
  // `ShowBlackOut` is not a routine and returns at once; the wait after it holds the story for as
  // long as the fade lasts.
  panel->ShowBlackOut(act->HasArg("show"), duration);
  co_yield Task::Call(WaitSeconds(duration));
}

Routine TriggerRunner::OldFilm(Ref<TriggerBase> act) {
  const float duration = act->GetFloat("duration", 0);
  const Ref<ScenarioDialogPanel> panel = Narration();
  if (act->HasArg("show")) {
    // The overlay rises from 0 to about 0.41, and hiding starts from that same value, so there is
    // no jump in strength between the two.
    co_yield Task::Call(panel->OldFilm(0, kOldFilmAlpha, duration, true));
  } else if (act->HasArg("hide")) {
    co_yield Task::Call(panel->OldFilm(kOldFilmAlpha, 0, duration, false));
  }
}

// A row without "scale" sets 1, which is how a script returns to normal speed.
void TriggerRunner::SetTime(const Ref<TriggerBase>& act) { PluginMM::fight->SetTimeScale(act->GetFloat("scale", 1)); }

Routine TriggerRunner::SetNpcRes(Ref<TriggerBase> act) {
  const auto npc = [&](std::string_view name) { return act->GetArg(name); };
  // An absent argument leaves its slot empty. The two waits that follow have an order: first the
  // panel has to be built, then its characters have to be in place. The second also ends when the
  // panel is no longer visible, since characters on a hidden panel might never report ready.
  const Ref<ScenarioDialogPanel> panel = StartDialog(npc("npc1"), npc("npc2"), npc("npc3"), false);
  while (panel->IsComing()) co_yield 0;
  while (panel->Visible() && !panel->IsNpcOK()) co_yield 0;
}

Routine TriggerRunner::NpcTalk(Ref<TriggerBase> act) {
  // A row without "npc_id" speaks as the player, who is id 0, and one without "pic" uses the first
  // picture. The runner passes itself along, so the panel can refer to it while the line is being
  // told.
  co_yield Task::Call(CurrentDialog()->NpcTalk(act->GetInt("npc_id", 0), act->GetText(), act->GetFloat("duration", 0),
                                               act->GetInt("pic", 1), this));
}

Routine TriggerRunner::FocusNpc(Ref<TriggerBase> act) {
  co_yield Task::Call(CurrentDialog()->FocusNpc(act->GetInt("npc_id", 0)));
}

Routine TriggerRunner::ShockNpc(Ref<TriggerBase> act) {
  co_yield Task::Call(CurrentDialog()->ShockNpc(act->GetInt("npc_id", 0)));
}

Routine TriggerRunner::ShowText(Ref<TriggerBase> act) {
  co_yield Task::Call(Narration()->ShowText(act->GetText(), act->GetFloat("duration", 0), this));
}

Routine TriggerRunner::ShowUI(Ref<TriggerBase> act) {
  // Seen from the dialog the words work the other way round: "hide" calls for the narration, and
  // "show" stops the dialog. With both arguments present, "hide" wins.
  if (act->HasArg("hide")) {
    Narration();
  } else if (act->HasArg("show")) {
    StopDialog();
  }
  co_yield 0;
}

Routine TriggerRunner::ShowImage(Ref<TriggerBase> act) {
  co_yield Task::Call(
      Narration()->ShowImage(act->GetString("img_id"), act->GetFloat("duration", 0), act->GetFloat("alpha_time", 0)));
}

void TriggerRunner::PlayEffect(const Ref<TriggerBase>& act) {
  const Vector2 position(act->GetFloat("x", 0), act->GetFloat("y", 0));
  Narration()->PlayUIEffect(act->GetInt("res_id", 0), position);
}

void TriggerRunner::StopEffect(const Ref<TriggerBase>& act) {
  // Uses the current dialog and does not call `Narration`: without a panel there is no effect on
  // it to stop, and the row passes quietly.
  if (const Ref<ScenarioDialogPanel> panel = CurrentDialog()) panel->StopUIEffect(act->GetInt("res_id", 0));
}

void TriggerRunner::PlayWorldEffect(const Ref<TriggerBase>& act) {
  const Vector3 position(act->GetFloat("x", 0), act->GetFloat("y", 0), act->GetFloat("z", 0));
  BaseMM::partical->PlayOnceEffect(act->GetInt("res_id", 0), position, kWorldEffectSeconds);
}

void TriggerRunner::SoundPlay(const Ref<TriggerBase>& act) {
  const std::string sound_id = act->GetString("sound_id");
  // A row without an id is logged with its arguments, so that it can be found in the script, and
  // the story goes on.
  if (sound_id.empty()) return ScenarioControl::Log.LogError("sound_id ID, {0}", act->DumpArgs(true));
  BaseMM::sound->PlayUISound(sound_id);
}

void TriggerRunner::BGMPlay(const Ref<TriggerBase>& act) {
  const std::string sound_id = act->GetString("sound_id");
  if (sound_id.empty()) return ScenarioControl::Log.LogError("错误的背景音乐ID, {0}", act->DumpArgs(true));
  PluginMM::scene->PlayBackground(sound_id);
}

void TriggerRunner::BGMStop(const Ref<TriggerBase>& /*act*/) { BaseMM::sound->StopBackGround(); }

// Any number but 0 allows skipping; a row that leaves "skip" out forbids it.
void TriggerRunner::SetCanSkip(const Ref<TriggerBase>& act) { SetCanSkip(act->GetInt("skip", 0) != 0); }

Routine TriggerRunner::CameraAnim(Ref<TriggerBase> act) {
  // The animation belongs to the battle, so outside a fight the row logs an error and ends without
  // waiting.
  if (!PluginMM::fight->IsFighting) {
    ScenarioControl::Log.LogError("目前只有战斗场景支持动态相机动画");
    co_return;
  }
  co_yield Task::Call(fight::Battle::_CameraShock(act->GetString("anim")));
}

// The order hides the cut: the screen goes black, the view passes to the film camera and the
// enemies' head displays vanish, and only then does the picture return. Here "fade" has to be
// asked for with 1, while `FilmCameraEnd` fades unless told otherwise.
Routine TriggerRunner::FilmCamera(Ref<TriggerBase> act) {
  const bool fade = act->GetInt("fade", 0) == 1;
  if (fade) co_yield Task::Call(FadeTopBlack(0, 1));
  PluginMM::camera->GiveViewToFilm(true);
  PluginMM::fight->SetEnemyHeadVisable(false);
  Weak<ClipPlayer> anim;
  if (const Weak<FilmCameraNode> node = FilmCameraNode::instance) {
    anim = node->PlayCamera(act->GetString("name"), act->GetString("anim"));
  } else {
    // Without the node `anim` stays null. The routine still goes on to lift the black, which would
    // otherwise cover the screen, and its last wait ends at once.
    ScenarioControl::Log.LogError("找不到FilmCameraNode 脚本");
  }
  // The clip is already playing while the black lifts, so the last wait covers only the rest: for
  // a 2 s clip, about 1.5 s after the fade.
  if (fade) co_yield Task::Call(FadeTopBlack(1, 0));
  while (anim && anim->IsPlaying()) co_yield 0;
}

Routine TriggerRunner::FilmCameraEnd(Ref<TriggerBase> act) {
  const bool fade = act->GetInt("fade", 1) == 1;
  if (fade) co_yield Task::Call(FadeTopBlack(0, 1));
  // Done under the black, so the jump back to the usual camera is not seen.
  StopFilmCamera();
  if (fade) co_yield Task::Call(FadeTopBlack(1, 0));
}

// Returns the view and the head displays even when the node is gone. It has no waits, so it can be
// called where a routine cannot run.
void TriggerRunner::StopFilmCamera() {
  if (const Weak<FilmCameraNode> node = FilmCameraNode::instance) node->StopAnim();
  PluginMM::camera->GiveViewToFilm(false);
  PluginMM::fight->SetEnemyHeadVisable(true);
}

void TriggerRunner::CloseRoom_Skip() { PluginMM::fight->SetEnemyHeadVisable(true); }

}  // namespace dravik::scenario
