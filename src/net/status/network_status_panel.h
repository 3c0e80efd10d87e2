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

  /// The disconnect panel dims the game; a maintenance notice, over the loader, does not.
  explicit NetworkStatusPanel(BackgroundMode background = BackgroundMode::SolidColor, std::string text = {},
                              Action<> callback = {})
      : MyPanel2({.tree = "network_status_panel",
                  .depth = PanelDepth::Disconnect,
                  .mode = ShowMode::Modal,
                  .background = background}),
        _text(std::move(text)),
        _click_callback(std::move(callback)) {}
  void OpenWith(std::string text, Action<> callback) {
    _text = std::move(text);
    _click_callback = std::move(callback);
  }

  bool OnPressBack() override { return false; }

 private:
  void OnShow() override { SetText("content/text", _text); }
  void OnClick(const std::string& id) override;

  std::string _text;
  Action<> _click_callback;
};

}  // namespace dravik
