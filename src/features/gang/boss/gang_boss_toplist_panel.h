#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class List;
namespace PackGangBoss {
struct B2C_GANG_BOSS_TOPLIST;
struct gangBossToplistItem;
}  // namespace PackGangBoss

/// The old boss's whole ranking; without one, the state's first rows. It keeps the list it opened with.
class GangBossToplistPanel : public MyPanel2 {
 public:
  explicit GangBossToplistPanel(Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST> topinfo);
  static Ref<GangBossToplistPanel> ShowPanel(Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST> topinfo) {
    return ShowNew<GangBossToplistPanel>(std::move(topinfo));
  }

  const Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST> topinfo;

 private:
  void OnRefresh() override;
  void UpdateTopList(Weak<SceneObject> item, Ref<PackGangBoss::gangBossToplistItem> data);

  Ref<GangModel> _model;
  Node<List> _rows{this, "scroll_gang_list/content"};
};

}  // namespace dravik
