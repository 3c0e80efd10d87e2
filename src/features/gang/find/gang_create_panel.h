#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
struct LangInfo;

/// Founding a guild: its name, badge and language, for the price of "gang_create". Every opening is a new window,
/// which proposes a badge at random and closes once the server has founded the guild.
class GangCreatePanel : public MyPanel2 {
 public:
  GangCreatePanel();
  static Ref<GangCreatePanel> ShowPanel() { return ShowNew<GangCreatePanel>(); }

  /// The grade asked of applicants, which a new guild starts without.
  int32_t arena_big_level = 0;
  int32_t badge_id = 1;
  /// A new guild takes players at once.
  int32_t is_direct_join = 1;
  Array<Ref<LangInfo>> lang_list;
  int32_t lang_index = 0;

 private:
  /// The language of the game and a badge drawn by lot, chosen once a showing.
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void UpdateUI();
  /// Stops at either end of the languages.
  void StepLanguage(int step);
  void Create();
  void ChooseBadge();
  void HandleGangCreate() { PlayHide(); }

  const Ref<GangModel> _model;
  Node<SceneObject> _left{this, "language_select/btn_left"};
  Node<SceneObject> _right{this, "language_select/btn_right"};
};

}  // namespace dravik
