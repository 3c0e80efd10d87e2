#pragma once

#include "platform/scene/component.h"

namespace dravik {

struct CheckInputInfo;

/// The debug builds' window, drawn in immediate mode over everything from start-up: the login's area and node, the
/// SDK's device values, an area switch, the SDK login's switch, the console, the log's upload and an advert test. It
/// starts shown and minimised.
class GMDebugPanel final : public Component {
 public:
  RECORD(GMDebugPanel, Component);

  /// On an object that outlives the scenes. Once, by the log's start-up.
  static void Create();
  static inline Weak<GMDebugPanel> Instance;

  void Show();
  void Hide();
  bool IsVisible() const { return _visible; }
  /// y from the top of the screen.
  bool HitTest(float x, float y) const;
  static int GetScaleWidth(int w);
  static int GetScaleHight(int h);

 private:
  void OnStart() override;
  void OnDestroy() override;
  void IsCanInput(CheckInputInfo& info);
  void Draw();
  void DrawAccountRows();
  void DrawDeviceRow();
  void SetArea();
  void DumpLog();
  /// The console, once the game's modules are there: the panel is up from the start of the log, before them.
  static void OpenConsole();

  /// Screen pixels, y down, of the last repaint.
  Rect rc_toolbar;
  bool _is_min_size = true;
  bool _visible = false;
  std::string _area_id;
};

}  // namespace dravik
