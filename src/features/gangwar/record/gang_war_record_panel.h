#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangWarModel;
class List;
class ToggleGroup;
namespace PackGangWar {
struct GangWarFightInfo;
struct memberScore;
}  // namespace PackGangWar

/// The war's two lists, asked anew at each opening: the fight log, a row a fight with a line for each guild wiped out
/// and a replay, and the members' ranking by score.
class GangWarRecordPanel : public MyPanel2 {
 public:
  explicit GangWarRecordPanel(std::string tag);
  static Ref<GangWarRecordPanel> ShowPanel(std::string tag) { return ShowNew<GangWarRecordPanel>(std::move(tag)); }

  /// The tab switched on at the first showing.
  const std::string init_tag;
  /// The tab drawn last: 1 the fight log, 2 the ranking.
  int32_t sel_tag = 1;

 private:
  void OnInit() override;
  void OnShow() override;
  void WatchReplay();
  void OnChange(const std::string& id) override;
  void OnRefresh() override { UpdateUI(); }

  void UpdateUI();
  void UpdateRecord();
  void UpdateToplist();
  void UpdateRecordItem(Weak<SceneObject> item, Ref<PackGangWar::GangWarFightInfo> row);
  void UpdateMember(Weak<SceneObject> item, Ref<PackGangWar::memberScore> member);

  const Ref<GangWarModel> _model;
  Node<ToggleGroup> _tabs{this, "tap_group"};
  Node<SceneObject> _record{this, "viewstack/record"};
  Node<SceneObject> _toplist{this, "viewstack/toplist"};
  Node<List> _record_list{this, "viewstack/record/content"};
  Node<List> _toplist_list{this, "viewstack/toplist/content"};
};

}  // namespace dravik
