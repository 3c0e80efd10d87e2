/*
 * Advances running clips in the host's animate stage, poses their objects and sends the events
 * passed on the way. `Begin` puts a player on a shared list; `AdvanceAll` walks that list, and
 * `Advance` moves the time, samples and then sends events, in that order. `_playing` holds the
 * current state, and `_just_started` marks a run that has not advanced since its start or rewind.
 * Handlers may stop, rewind or change the clip in the midst of a step, so both are checked again.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/clip_binding.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"

namespace dravik {
namespace {

/// A frame that spans more rounds of a very short clip sends the events of only this many.
constexpr int kMostRoundsPerFrame = 8;

/// The players that had a clip running when they were last seen.
Array<Ref<ClipPlayer>> g_playing;

bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

}  // namespace

REGISTER_COMPONENT(ClipPlayer);
const bool ClipPlayer::kHooked = Host::AddHook(Host::Stage::kAnimate, &ClipPlayer::AdvanceAll);

// `wrap` reads the member `clip`, since the parameter has been moved from, so `clip` must be
// declared before `wrap`. The clip must not be null.
ClipState::ClipState(std::string_view state_name, Ref<AnimationClip> state_clip)
    : name(state_name), clip(std::move(state_clip)), wrap(clip->wrap) {}

// Turns the clips of the fields into states, and runs again before lookups. A clip is passed over
// if it or its name is already there, so the first of two with the same name wins.
void ClipPlayer::AdoptFieldClips() {
  const auto has_state = [&](const Ref<AnimationClip>& clip) {
    return _states.Any([&](const Ref<ClipState>& state) { return state->clip == clip || state->name == clip->name; });
  };
  const auto adopt = [&](const Ref<AnimationClip>& clip) {
    if (clip && !has_state(clip)) _states.push_back(New<ClipState>(clip->name, clip));
  };
  for (const Ref<AnimationClip>& clip : clips) adopt(clip);
  adopt(default_clip);
}

void ClipPlayer::AddClip(const Ref<AnimationClip>& clip, std::string_view name) {
  const auto state = New<ClipState>(name.empty() ? clip->name : name, clip);
  if (GetClip(state->name) == clip) return;
  RemoveClip(state->name);
  _states.push_back(state);
}

void ClipPlayer::RemoveClip(std::string_view name) {
  const Ref<ClipState> state = State(name);
  if (!state) return;
  Stop(name);
  _states.Remove(state);
  // Without clearing the fields, the next `AdoptFieldClips` would bring the clip back.
  clips.Remove(state->clip);
  if (default_clip == state->clip) default_clip = nullptr;
}

Ref<ClipState> ClipPlayer::State(std::string_view name) {
  AdoptFieldClips();
  return _states.Find([&](const Ref<ClipState>& state) { return state->name == name; });
}

Ref<AnimationClip> ClipPlayer::GetClip(std::string_view name) {
  const Ref<ClipState> state = State(name);
  return state ? state->clip : nullptr;
}

Array<Ref<ClipState>> ClipPlayer::States() {
  AdoptFieldClips();
  return _states;
}

bool ClipPlayer::Play() {
  if (!default_clip) return false;
  AdoptFieldClips();
  // The search is by clip, as it may have been added under another name. If no state holds it, its
  // name belongs to another clip, and that one plays.
  const auto state = _states.Find([&](const Ref<ClipState>& own) { return own->clip == default_clip; });
  return Play(state ? state->name : default_clip->name);
}

// True means that the clip exists: one that is already playing goes on without a restart, and on
// an inactive object nothing starts.
bool ClipPlayer::Play(std::string_view name) {
  const Ref<ClipState> state = State(name);
  // On an inactive object it would never end, and a routine that waits for it neither.
  if (state && state != _playing && OwningObject().IsActiveInHierarchy()) Begin(state);
  return static_cast<bool>(state);
}

void ClipPlayer::Begin(const Ref<ClipState>& state) {
  Stop();
  _playing = state;
  _just_started = true;
  // `Stop` leaves the player listed until `AdvanceAll` sweeps it out, so a stop and a start in
  // between must not add it twice.
  if (!std::exchange(_listed, true)) g_playing.push_back(this);
}

void ClipPlayer::Stop() {
  Rewind();
  _playing = nullptr;
  _binding = nullptr;
}

void ClipPlayer::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

void ClipPlayer::Rewind() {
  if (_playing) _playing->time = 0;
  _just_started = true;
}

void ClipPlayer::Sample() {
  if (!_playing) return;
  if (!_binding || !_binding->IsCurrent()) _binding = New<ClipBinding>(_playing->clip, OwningObject());
  // A track may deactivate this very object, which drops the binding.
  Ref(_binding)->Apply(WrapTime(_playing->time, _playing->Length(), _playing->wrap));
}

void ClipPlayer::OnEnable() {
  if (play_automatically && !_playing) Play();
}

void ClipPlayer::OnDisable() { Stop(); }

void ClipPlayer::CopyStateFrom(const Component& original, const CloneMap& clones) {
  for (const Ref<ClipState>& state : static_cast<const ClipPlayer&>(original)._states) {
    _states.push_back(New<ClipState>(state->name, state->clip));
  }
}

void ClipPlayer::AdvanceAll() {
  for (const Ref<ClipPlayer>& player : g_playing) {
    if (!player->IsActiveAndEnabled() || !player->_playing) continue;
    // A clip that cannot be applied would fail in every frame, and never end.
    if (!Guarded([&] { player->Advance(HostClock::DeltaTime()); })) player->Stop();
  }
  g_playing.RemoveIf([](const Ref<ClipPlayer>& player) {
    player->_listed = player->_playing && !player->IsRetired();
    return !player->_listed;
  });
}

void ClipPlayer::Advance(float seconds) {
  const Ref<ClipState> state = _playing;
  const bool is_first_step = std::exchange(_just_started, false);
  const float from = state->time;
  // The time is not wrapped here: a looping clip runs on past its length, and `SendEvents` derives
  // the round from it.
  const float to = state->time += seconds * state->speed;
  Sample();
  SendEvents(state, from, to, is_first_step);

  // An event may have moved the clip or started another.
  const bool is_past_the_end = state->speed < 0 ? state->time <= 0 : state->time >= state->Length();
  const bool ends = !Repeats(state->wrap) && state->wrap != WrapMode::ClampForever;
  // `Stop` sets the time back without sampling, so the tree keeps its last pose.
  if (_playing == state && is_past_the_end && ends) Stop();
}

void ClipPlayer::SendEvents(const Ref<ClipState>& state, float from, float to, bool include_from) {
  const Array<AnimationClip::Event>& events = state->clip->Events();
  const float length = state->Length();
  if (events.empty()) return;
  const bool repeats = Repeats(state->wrap) && length > 0;
  const int step = to < from ? -1 : 1;
  // One round earlier, since the end of a round and the start of the next are the same moment.
  const int first_round = repeats ? FloorToInt(from / length) - step : 0;

  for (int count = 0; count < (repeats ? kMostRoundsPerFrame : 1); ++count) {
    const int round = first_round + count * step;
    const bool mirrored = state->wrap == WrapMode::PingPong && round % 2 != 0;
    for (int i = 0; i < events.size(); ++i) {
      // Events are taken in the order in which their moments are met: from the back of the list
      // when either mirroring or reverse play applies, but not both.
      const AnimationClip::Event& event = events[mirrored == (step > 0) ? events.size() - 1 - i : i];
      // A turning point belongs to the unmirrored round.
      if (mirrored && (event.time <= 0 || event.time >= length)) continue;
      // With length 2 and an event at 0.5, round 0 gives 0.5 and the mirrored round 1 gives 2 + (2
      // - 0.5) = 3.5.
      const float moment = static_cast<float>(round) * length + (mirrored ? length - event.time : event.time);
      // A moment at `from` was already covered as the previous step's `to`, so it counts only on
      // the first step. It must then lie in the round that holds `from`, which is count 1 when
      // rounds repeat, because the walk starts one round early.
      const bool is_due = moment == from ? include_from && count == (repeats ? 1 : 0)
                                         : moment >= std::min(from, to) && moment <= std::max(from, to);
      if (!is_due) continue;
      // `Advance` cleared `_just_started`, so if it is set again, this very clip was rewound or
      // restarted, and the remaining events belong to a run that is over.
      if (_playing != state || _just_started) return;
      OwningObject().SendMessage(event.method, event.argument);
    }
  }
}

// The name is a string of its own, since a view could dangle once the routine is suspended. The
// routine ends at once if the clip is missing, and a looping clip holds it until something stops
// the clip.
Routine PlayClipToEnd(Weak<ClipPlayer> player, std::string clip) {
  if (!player || !player->Play(clip)) co_return;
  while (player && player->IsPlaying(clip)) co_yield 0;
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CLIP_PLAYER_RECORDS);
