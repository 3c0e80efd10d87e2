#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// One line from the guide. A click closes it, and runs its callback.
class FightTalktipsPanel : public MyPanel2 {
 public:
  FightTalktipsPanel(std::string dialog, Action<> callback);

  static Ref<FightTalktipsPanel> ShowDialogPanel(std::string dialog, Action<> callback);
  /// Starts a second try at a lost stage, with a team that counters its colours.
  static Ref<FightTalktipsPanel> ShowRefight(int32_t tollgate_id, int32_t zhenrong_id, int32_t active_id);
  /// Explains that team.
  static Ref<FightTalktipsPanel> ShowRefightEnter();
  bool OnPressBack() override { return true; }

 private:
  void OnRefresh() override;
  void OnClick(const std::string& id) override;

  std::string _dialog;
  Action<> _callback;
};

}  // namespace dravik
