/*
 * Takes each animation through a small state machine: SetTiming arms it, OnLateUpdate moves it
 * from waiting to playing to finished, and StartPlay sets off its effect, sound, clip and fade.
 * Loaded animations gather in one shared list, which GetLastAnim hands over whole; PlayShow and
 * PlayHide then work on such a list. Chained animations read the state of their prev_anim, so the
 * order of the State values matters.
 */
#include "ui/framework/anim/ui_anim.h"

#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_group.h"
#include "ui/framework/anim/utween.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {
namespace {

constexpr int kMaxCollected = 512;
constexpr float kFadeSeconds = 0.2F;

Array<Weak<UIAnim>> g_last_list;

void SetTimings(const UIAnim::AnimList& anims, UIAnim::Timing now) {
  for (const Weak<UIAnim> anim : anims) {
    if (anim) anim->SetTiming(now);
  }
}

}  // namespace

REGISTER_UI_COMPONENT(48, UIAnim);

UIAnim::AnimList UIAnim::GetLastAnim() {
  g_last_list.RemoveIf([](const Weak<UIAnim>& anim) { return !anim; });
  // The exchange leaves an empty list behind, so the next call returns only what was added after
  // this one.
  return g_last_list.empty() ? AnimList() : AnimList(std::exchange(g_last_list, {}));
}

void UIAnim::AddToList(Weak<UIAnim> anim) {
  if (g_last_list.size() < kMaxCollected) g_last_list.push_back(std::move(anim));
}

void UIAnim::PlayShow(const AnimList& anims) { SetTimings(anims, Timing::Show); }

Routine UIAnim::PlayHide(AnimList anims) {
  // The list is a parameter by value, so the coroutine keeps it over its yields.
  SetTimings(anims, Timing::Hide);
  while (anims && anims->Any([](const Weak<UIAnim>& anim) { return anim && anim->IsUnderWay(); })) co_yield 0;
}

bool UIAnim::IsUnderWay() const {
  // Nothing moves an inactive one on, nor one that waits for such a one: its panel would never close.
  if (!IsActiveAndEnabled() || _state == State::None || _state == State::Finished) return false;
  if (_state != State::WaitPrev || !prev_anim) return true;
  // In a chain A, B, C with A playing and B still in WaitPrev, C does not count, but B does, so
  // PlayHide goes on; C counts once B has reached WaitStart.
  return prev_anim->_state >= State::WaitStart && prev_anim->IsActiveAndEnabled();
}

void UIAnim::SetTiming(Timing now) {
  // An animation of the other timing is disarmed but still prepared below, which stops its clip.
  if (now != timing) _state = State::None;
  else if (prev_anim) _state = State::WaitPrev;
  else BeginDelay();
  if (play_clip) PrepareClip(now);
  if (change_alpha) PrepareFade(now);
  _fade = nullptr;
  if (now == Timing::Show) ClearSoundEffects();
}

void UIAnim::BeginDelay() {
  _state = State::WaitStart;
  _time_start = AppTime::time + time_wait;
}

void UIAnim::PrepareClip(Timing now) {
  _anim = GetComponent<ClipPlayer>();
  if (!_anim) return Log::LogError("play_clip 需要组件 Animation, path:{0}", OwningObject().Path());
  _anim->Stop();
  _anim->play_automatically = false;
  // Holds the node in the clip's first pose during the delay; the other timing's clip must not
  // pose it.
  if (now == timing) play_clip->Sample(sceneObject(), 0);
}

void UIAnim::PrepareFade(Timing now) {
  _cg = GetComponent<CanvasGroup>();
  if (!_cg) return Log::LogError("change_alpha 需要组件 CanvasGroup, path:{0}", OwningObject().Path());
  // A hide fade gets its group back to 1 on show, since an earlier hide left it at 0. On hide
  // nothing is set: the fade starts from the present alpha.
  if (now == Timing::Show) _cg->alpha = timing == Timing::Show ? 0 : 1;
}

void UIAnim::ClearSoundEffects() {
  if (!play_effect.empty()) SetEffectHandler(GetComponent<UIState>(), "");
  if (!play_sound_id.empty()) PlaySoundHandler(GetComponent<UIState>(), "");
}

void UIAnim::OnLateUpdate() {
  if (_state == State::WaitPrev) {
    // It waits for the start of the previous one, not its end, so the two can overlap. A previous
    // one that is gone holds nothing up.
    if (!prev_anim || prev_anim->_state >= State::Playing) BeginDelay();
  } else if (_state == State::WaitStart) {
    if (AppTime::time >= _time_start) StartPlay();
  } else if (_state == State::Playing) {
    // The fade is advanced by hand here. Without one, the state becomes Finished in the next late
    // update, however long the clip runs.
    if (!_fade || !_fade.Advance()) _state = State::Finished;
  }
}

void UIAnim::StartPlay() {
  _state = State::Playing;
  if (!play_effect.empty()) SetEffectHandler(GetComponent<UIState>(), play_effect);
  if (!play_sound_id.empty()) PlaySoundHandler(GetComponent<UIState>(), play_sound_id);
  if (_anim && play_clip) {
    if (!_anim->GetClip(play_clip->name)) _anim->AddClip(play_clip);
    _anim->Play(play_clip->name);
  }
  if (_cg) _fade = UTween::ChangeAlpha(_cg, timing == Timing::Show ? 1 : 0, kFadeSeconds, false);
}

void UIAnim::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  WriteField(writer, timing);
  saver.WriteComponent(prev_anim);
  WriteField(writer, time_wait);
  saver.WriteTemplate(play_effect);
  saver.WriteClip(play_clip);
  WriteField(writer, change_alpha);
  saver.WriteName(play_sound_id.empty() ? Optional<std::string>() : play_sound_id);
}

// Must read in the order in which Save writes. An absent sound id comes back as an empty string.
void UIAnim::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  ReadFields(reader, timing);
  prev_anim = loader.ReadComponentAs<UIAnim>();
  ReadFields(reader, time_wait);
  play_effect = loader.ReadTemplate();
  play_clip = loader.ReadClip();
  ReadFields(reader, change_alpha);
  play_sound_id = loader.ReadName().value_or_default();
}

void UIAnim::Clear() {
  if (_anim) {
    _anim->Stop();
    _anim->default_clip = nullptr;
    if (play_clip) _anim->RemoveClip(play_clip->name);
  }
  // Has to run before the ids are cleared, because it ends only an effect or sound whose id is
  // set.
  ClearSoundEffects();
  prev_anim = nullptr;
  time_wait = 0;
  play_effect.clear();
  play_clip = nullptr;
  change_alpha = false;
  play_sound_id.clear();
  _state = State::None;
  _anim = nullptr;
  _cg = nullptr;
  _fade = nullptr;
}

}  // namespace dravik
