#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class InputField;
class List;
struct LangInfo;
namespace entity {
struct GangBadge;
}

/// The officers' settings: badge, name, language, the arena grade asked and the join rule, all sent in one request;
/// a new badge or name costs gold. The window closes once the server confirms.
class GangSetupPanel : public MyPanel2 {
 public:
  GangSetupPanel();
  static Ref<GangSetupPanel> ShowPanel() { return ShowNew<GangSetupPanel>(); }

  const Ref<GangModel> _model;
  /// The guild's badge at opening.
  int32_t badge_id = 1;
  /// 1 joins at once, 0 by application.
  int32_t is_direct_join = 1;
  /// 0 asks no grade.
  int32_t arena_big_level = 0;
  Array<Ref<LangInfo>> lang_list;
  int32_t lang_index = 0;
  /// The guild's name at opening.
  std::string gang_title;

 private:
  void OnInit() override;
  /// The badges and the name are put in once a showing, so that a redraw keeps the player's pick and typing.
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }

  void UpdateUI();
  /// Each stops at its end of the list or the grades.
  void StepLanguage(int step);
  void RaiseGrade();
  void LowerGrade();
  void SetJoinRule(int32_t direct);
  void UpdateBadge(Weak<SceneObject> item, Ref<entity::GangBadge> row);
  void Save();
  void HandleGangSet();
  std::string LangId() const;

  Node<List> _badges{this, "info1/scroll_rect/rect_list"};
  Node<InputField> _name{this, "info2/name_input"};
};

}  // namespace dravik
