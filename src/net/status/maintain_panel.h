#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik::network {

/// Counts the seconds until the server closes for maintenance, by the device's clock, to the end that the connection
/// reports and may move.
class MaintainPanel : public MyPanel2 {
 public:
  MaintainPanel() : MyPanel2({.tree = "maintain_panel", .depth = PanelDepth::Alert, .mode = ShowMode::Effect}) {}

 private:
  void OnShow() override {
    _shown = -1;
    OnUpdate();
  }
  void OnUpdate() override;

  /// The seconds on show, so that the text is written only when they change.
  int64_t _shown = -1;
};

}  // namespace dravik::network
