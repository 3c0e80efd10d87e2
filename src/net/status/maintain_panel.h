#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik::network {

/// Counts the seconds until the server closes for maintenance.
class MaintainPanel : public MyPanel2 {
 public:
  MaintainPanel() : MyPanel2({.tree = "maintain_panel", .depth = PanelDepth::Alert, .mode = ShowMode::Effect}) {}

 private:
  void OnShow() override { OnUpdate(); }
  void OnUpdate() override;
};

}  // namespace dravik::network
