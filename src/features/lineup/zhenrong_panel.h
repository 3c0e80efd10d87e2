#pragma once

#include "features/lineup/zhenrong_logic.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfo;

/// The line-up editor's window, one kept by `ZhenrongControl`. A line-up update from the server while it is open
/// drops the edits.
class ZhenrongPanel : public MyPanel2 {
 public:
  ZhenrongPanel();

  const Ref<ZhenrongLogic> ZhenrongView;
  /// Run when it closes.
  Action<> OncloseCallback;

 private:
  void OnInit() override;
  void OnUpdate() override;
  void OnHide() override;

  void updateteam();
  void PackageUpdate();
  void updateHero(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowinfo);
  /// Asks whether to keep a changed line-up before it closes.
  void Exit();

  Node<SceneObject> _exit{this, "btn_exit"};
};

}  // namespace dravik
