#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Announces a newly opened feature, and closes on its confirmation.
class OpenFuncPanel : public MyPanel2 {
 public:
  OpenFuncPanel();

  void SetInfo(int id) { _id = id; }

 private:
  void OnShow() override;
  void OnInitComp(const std::string& id) override;
  void Confirm();
  void UpdateUI();
  Routine ScaleShow();
  Routine ScaleHide();

  int _id = 0;
  Node<SceneObject> _go_function_icon{this, "function_icon"};
};

}  // namespace dravik
