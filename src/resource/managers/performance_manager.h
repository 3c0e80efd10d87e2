#pragma once

#include <thread>

#include "core/module/control_base.h"

namespace dravik {

class ObjPerformanceConfig;

/// Fits the game to the machine (`BaseMM::performance`): the quality level, the frame rate, and a rest for the world's
/// camera while a full-screen panel covers it.
class PerformanceManager : public ControlBase {
 public:
  static constexpr int kLowQuality = 0;
  static constexpr int kMediumQuality = 1;
  static constexpr int kHighQuality = 2;

  void Init() override;
  void InitQualityLevel() { _quality_level = GetDefaultQualityLevel(); }
  int QualityLevel() const { return _quality_level; }
  static int GetDefaultQualityLevel();
  /// For a device that is not a weak one. Sizes are megabytes.
  static int QualityLevelFor(int system_memory, int graphics_memory);
  void UpdateObjPerform(const Weak<ObjPerformanceConfig>& config);

  /// Each feature with a panel that fills the screen says how to tell that it is visible, in its `OnAppInit`:
  ///
  ///     PerformanceManager::AddFullScreenPanel({this, &ShopControl::IsShopPanelVisabel});
  static void AddFullScreenPanel(Callback<bool()> is_visible);
  void SetInGuiMode(bool gui_mode);

  /// Gives the memory that nothing uses back to the system, and what the next frames read once of the program and its
  /// libraries when they have settled.
  void UnloadAndGC();
  void OnLowMemory();
  static std::string GetSystemInfo();
  static std::string GetSystemInfo_ForReport();

  /// While it is set, frames run faster so that loading does.
  bool IsLoadingScene = false;

 private:
  void OnLateUpdate() override;
  void OnDestroy() override { JoinSettling(); }
  void OnQuit() override { JoinSettling(); }
  /// A thread that ended is the process's until it is joined: the last one is, when the manager goes or the game quits.
  void JoinSettling();
  bool WantsGuiMode();

  /// Since when a full-screen panel has been visible.
  Optional<float> _last_gui_mode_start_time;
  /// When the frames after the last `UnloadAndGC` have settled.
  Optional<float> _settles_at;
  /// Gives back what those frames read once.
  std::jthread _settling;
  int _quality_level = kMediumQuality;
};

}  // namespace dravik
