#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Three pages on handling the camera, each taken away by a click after half a second; its end, however it comes,
/// marks guide 2 done on the server.
class CameraGuidePanel : public MyPanel2 {
 public:
  CameraGuidePanel();

  /// Before a page takes a click, in milliseconds.
  static constexpr int kPageWait = 500;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnClick(const std::string& id) override;
  Routine StartTaskInfo();
  Routine WaitForClick();

  Node<SceneObject> _tect1{this, "tec1"};
  Node<SceneObject> _tect2{this, "tec2"};
  Node<SceneObject> _tect3{this, "tec3"};
  Optional<std::string> _click_id;
};

}  // namespace dravik
