#pragma once

#include "platform/host/clock.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Shown while the server owes an answer.
class ConnectingTipsPanel : public MyPanel2 {
 public:
  /// May be called in every frame.
  static void ShowConnectingPanel(bool show) {
    const auto panel = FindOne<ConnectingTipsPanel>();
    if (show && !(panel && panel->IsShow())) ShowOne<ConnectingTipsPanel>();
    else if (!show && panel) panel->Hide();
  }

  ConnectingTipsPanel()
      : MyPanel2({.tree = "connecting_tips_panel",
                  .depth = PanelDepth::Alert,
                  .mode = ShowMode::Effect,
                  .uncheck_show_hide_time = true}) {}
};

namespace network {

/// A hint that the connection is slow. It goes by itself.
class DelayPanel : public MyPanel2 {
 public:
  DelayPanel() : MyPanel2({.tree = "net_delay_panel", .depth = PanelDepth::Alert, .mode = ShowMode::Effect}) {}

 private:
  static constexpr float kShownSeconds = 5;

  void OnShow() override { _time_hide = HostClock::Time() + kShownSeconds; }
  void OnUpdate() override {
    if (HostClock::Time() >= _time_hide && !IsHiding()) PlayHide();
  }

  float _time_hide = 0;
};

}  // namespace network
}  // namespace dravik
