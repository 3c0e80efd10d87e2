#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Tells the player that the connection is gone; a tap anywhere answers it.
class NetworkStatusPanel : public MyPanel2 {
 public:
  /// The one disconnect panel, whose tap restarts the client. It keeps its text for as long as it is shown.
  static void ShowDisconnect(bool show, bool is_kick_by_other);
  /// A panel of its own.
  static void ShowMaintain(std::string text, Action<> callback);
  /// Of the disconnect panel, for diagnostics.
  static std::string_view GetPanelState();

  explicit NetworkStatusPanel(BackgroundMode background = BackgroundMode::None)
      : MyPanel2({.tree = "network_status_panel",
                  .depth = PanelDepth::Disconnect,
                  .mode = ShowMode::Modal,
                  .background = background}) {}

  bool OnPressBack() override { return false; }

 private:
  void OnShow() override { SetText("content/text", _text); }
  void OnClick(const std::string& id) override;

  std::string _text;
  Action<> _click_callback;
};

}  // namespace dravik
