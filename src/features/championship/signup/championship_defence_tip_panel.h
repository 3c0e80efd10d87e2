#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ZhenRongDetail;
struct ZhenRongHeroInfo;

/// The confirmation of a changed defence line-up, which sends it and so signs up.
class ChampionshipDefenceTipPanel : public MyPanel2 {
 public:
  explicit ChampionshipDefenceTipPanel(Ref<ZhenRongDetail> data);
  static Ref<ChampionshipDefenceTipPanel> ShowPanel(const Ref<ZhenRongDetail>& data) {
    return ShowNew<ChampionshipDefenceTipPanel>(data);
  }

  /// The line-up being confirmed, as the editor left it.
  const Ref<ZhenRongDetail> zhenrong;

  /// One hero of a championship line-up, its tile carrying the place.
  static void UpdateHeroItems(Weak<SceneObject> item, Ref<ZhenRongHeroInfo> data);

 private:
  void OnRefresh() override;
  void Confirm();

  Node<List> _teamlist{this, "zhenrong_info/teamlist"};
};

}  // namespace dravik
