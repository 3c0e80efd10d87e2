#pragma once

#include "platform/animation/animation_clip.h"
#include "ui/widgets/core/fast_comp.h"

namespace dravik {

class CanvasGroup;
class ClipPlayer;

NAMED_ENUM(UIAnimTiming, Show = 0, Hide = 1);

/// What a node does when its panel is shown or hidden: a clip, a fade, an effect and a sound, after a delay.
class UIAnim final : public Component, public IFastComp {
 public:
  using Timing = UIAnimTiming;
  using AnimList = SharedArray<Weak<UIAnim>>;
  enum class State { None, WaitPrev, WaitStart, Playing, Finished };

  RECORD(UIAnim, Component);
  MEMBER(UIAnimTiming, timing);
  /// The delay begins only once that one has started.
  MEMBER(Weak<UIAnim>, prev_anim);
  /// Scaled seconds.
  MEMBER(float, time_wait);
  MEMBER(std::string, play_effect);
  /// Needs a `ClipPlayer` on the node.
  MEMBER(Ref<AnimationClip>, play_clip);
  /// Needs a `CanvasGroup` on the node.
  MEMBER(bool, change_alpha);
  /// Sound ids joined by "|".
  MEMBER(std::string, play_sound_id);

  // The application sets both. An empty id ends what was started on the node.
  static inline Action<Weak<UIState>, std::string> SetEffectHandler;
  static inline Action<Weak<UIState>, std::string> PlaySoundHandler;

  /// Takes the animations that were loaded since the last call; absent when there are none.
  static AnimList GetLastAnim();
  static void AddToList(Weak<UIAnim> anim);
  static void PlayShow(const AnimList& anims);
  /// Ends when all have finished.
  static Routine PlayHide(AnimList anims);

  /// Arms the animation if this is its timing, and puts the node into its first pose.
  void SetTiming(Timing now);
  void StartPlay();
  void ClearSoundEffects();
  State state() const { return _state; }
  float time_start() const { return _time_start; }
  /// Still to start or playing, its clip aside: one that waits on an inactive one never starts.
  bool IsUnderWay() const;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void PostLoad() override { AddToList(this); }
  void Clear() override;

 private:
  void OnLateUpdate() override;
  void BeginDelay();
  void PrepareClip(Timing now);
  void PrepareFade(Timing now);

  State _state = State::None;
  float _time_start = 0;
  Weak<ClipPlayer> _anim;
  Weak<CanvasGroup> _cg;
  Routine _fade;
};

}  // namespace dravik
