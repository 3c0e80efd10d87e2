#pragma once

#include "util/collections/data_statistics.h"
#include "util/gui/gui_scale.h"

namespace dravik {

/// A frame-rate meter, with statistics over the last frames. Times are real milliseconds.
class FpsEx {
 public:
  explicit FpsEx(int num_frame);

  /// Once a frame.
  void Update();

  /// The frames of the last whole second.
  int Fps() const { return _fps; }
  static int GetFps(float frame_time) { return frame_time <= 0 ? 0 : TruncToInt(1000 / frame_time); }
  int AvgTime() const { return TruncToInt(_time_used_stat.AvgValue()); }
  int MinTime() const { return TruncToInt(_time_used_stat.MinValue()); }
  int MaxTime() const { return TruncToInt(_time_used_stat.MaxValue()); }
  int AvgFps() const { return GetFps(_time_used_stat.AvgValue()); }
  int MinFps() const { return GetFps(_time_used_stat.MaxValue()); }
  int MaxFps() const { return GetFps(_time_used_stat.MinValue()); }

  /// The frame rate, and the memory in MiB.
  std::string GetString() const;
  /// In a corner: `pos_id` has 1 for the right side and 2 for the bottom.
  void DrawFps(int pos_id);

 private:
  float _last_update_time;
  DataStatistics _time_used_stat;
  float _fps_start = 0;
  int _fps_count = 0;
  int _fps = 0;
  ShadowLabel _label{30};
  Vector2 _size;
};

/// Gives unused heap memory back to the system from time to time. Objects and assets need no collection: they go
/// with their last reference.
namespace GCUtils {

inline constexpr float TIME_GC = 180;  ///< Scaled seconds.

/// `UnloadAndGC`, when it is due.
void Update(bool unload, bool gc);
void UnloadAndGC(bool unload, bool gc);
/// Brings the next round nearer.
void OnHidePanel();
/// Calls nest: the heap is left alone while any caller has it disabled. Any thread may call.
void ChangeGC(bool disable);
void CallNoGC(const std::function<void()>& func);

}  // namespace GCUtils
}  // namespace dravik
