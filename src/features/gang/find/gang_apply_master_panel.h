#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class List;
class ToggleGroup;
namespace PackGang {
struct JoinApply;
}

/// The applications to the player's guild, accepted or refused one by one or all at once, with the guild's join rule
/// and the grade it asks, which the master and deputy set. It draws the cached own guild again after each answer.
class GangApplyMasterPanel : public MyPanel2 {
 public:
  GangApplyMasterPanel();
  static Ref<GangApplyMasterPanel> ShowPanel() { return ShowNew<GangApplyMasterPanel>(); }

  const Ref<GangModel> _model;

 private:
  void OnClick(const std::string& id) override;
  void OnChange(const std::string& id) override;

  void OnRefresh() override;
  void UpdateApplyList(Weak<SceneObject> item, Ref<PackGang::JoinApply> apply);
  /// Followers and above may answer applications; a tip tells the others.
  bool CheckValid() const;
  /// Only the master and deputy change the rule and the grade; a follower is told so.
  bool CanSet() const;
  void StepGrade(int32_t step);
  int32_t Grade() const;

  Node<SceneObject> _rank{this, "rank_select/rank_info"};
  Node<ToggleGroup> _rule{this, "join_select"};
  Node<List> _applies{this, "scroll_gang_list/content"};
};

}  // namespace dravik
