#pragma once

#include "ui/widgets/list/stagger.h"
#include "util/math/rect_offset.h"

namespace dravik {

class ClipPlayer;

/// The fly-in of a list: starts the children's own clips one after the other, on a grid in diagonal waves.
class ListAnim : public UIBehaviour {
 public:
  RECORD(ListAnim, UIBehaviour);
  /// Seconds between two starts.
  MEMBER(float, DelayTime, 0.04F);

  void PlayAnim();
  void StopAinm() { _waiting.clear(); }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override { StopAinm(); }

 private:
  void OnLateUpdate() override { StartDueClips(); }
  void StartDueClips();

  Stagger _stagger;
  /// By child; null once started, and empty once all are.
  Array<Weak<ClipPlayer>> _waiting;
};

/// Slides the rows of a list in or out across its axis, one after the other, and fades them. The first child stays.
class ListSlideAnim : public UIBehaviour {
 public:
  RECORD(ListSlideAnim, UIBehaviour);
  // Not in UI-tree files. The times are seconds, and the distance is a share of a row's size.
  MEMBER(float, line_duration, 0.1F);
  MEMBER(float, line_wait, 0.06F);
  MEMBER(float, distance_rate, 0.2F);

  /// `dir` 1 flies out and -1 in. At `rate` 0 all rows are in place, and at 1 all are out.
  void StartFly(int dir, float rate, float wait_time, bool auto_destroy);
  void StartFlyIn(float wait_time) { StartFly(-1, 1, wait_time, false); }
  void StartFlyOut(bool auto_destroy) { StartFly(1, _fly_rate, 0, auto_destroy); }
  float duration() const { return _duration; }
  void Clear() override { _fly_dir = 0; }

 private:
  void OnLateUpdate() override { UpdateFly(); }
  void UpdateFly();
  void UpdateTimes();
  void ApplyRate();
  /// `order` is 0 for the row that is out first, and 1 for the last. False when the row cannot be moved.
  bool PlaceRow(SceneObject& row, float order);
  bool Require(bool is_there, std::string_view what);

  int _fly_dir = 0;
  float _fly_rate = 0;
  float _wait_time = 0;
  bool _auto_destroy = false;
  int _move_axis = 0;
  RectOffset _off;
  float _duration = 0;
  /// One row's share of the duration.
  float _line_rate = 0;
};

}  // namespace dravik
