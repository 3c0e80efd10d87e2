#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class List;
namespace PackGangBossNew {
struct B2C_GANG_BOSS_NEW_TOPLIST;
struct gangBossToplistItem;
}  // namespace PackGangBossNew

/// The new boss's whole damage ranking, as the model kept it when the window opened.
class GangBossNewToplistPanel : public MyPanel2 {
 public:
  GangBossNewToplistPanel();
  static Ref<GangBossNewToplistPanel> ShowPanel() { return ShowNew<GangBossNewToplistPanel>(); }

 private:
  void OnRefresh() override;
  void UpdateTopList(Weak<SceneObject> item, Ref<PackGangBossNew::gangBossToplistItem> data);

  Ref<GangModel> _model;
  Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_TOPLIST> topinfo;
  Node<List> _rows{this, "scroll_gang_list/content"};
};

}  // namespace dravik
