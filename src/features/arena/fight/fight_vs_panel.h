#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
class SceneObject;
class ZhenRongDetail;
struct ZhenRongHeroInfo;

/// A test battle of an edited line-up, defending, against one of the player's normal line-ups, which a tab or a swipe
/// of the strip chooses; the arena's attack line-up is offered first.
class FightVsPanel : public MyPanel2 {
 public:
  FightVsPanel(Ref<ZhenRongDetail> defence_detail, int32_t wanfa_id);
  static Ref<FightVsPanel> ShowVsPanel(const Ref<ZhenRongDetail>& defence_detail, int32_t wanfa_id);

  const int32_t wanfa_id;
  const Ref<ZhenRongDetail> defence_detail;
  /// The chosen attacker.
  const Ref<ZhenRongDetail>& cur_zhenrong() const { return _cur_zhenrong; }

  /// A redraw without the opening animation.
  void UpdateVsZhenrong() { UpdateArenaVs(false); }

 private:
  void OnRefresh() override;
  void OnChange(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  void OnEndDrag(const std::string& id) override;

  void UpdateArenaVs(bool need_anim);
  void UpdateZhenrong(Weak<SceneObject> item, Ref<ZhenRongDetail> data);
  void UpdateHeroList(Weak<SceneObject> item, Ref<ZhenRongHeroInfo> data);
  void UpdateZhenrongChange();
  void UpdatePower();
  void MoveStrip(int index, bool animate);
  void Fight();

  Ref<ZhenRongDetail> _cur_zhenrong;
  Array<Ref<ZhenRongDetail>> _teams;
  Ref<MoneyBarLogic> _money_bar;
  Node<SceneObject> _top{this, "state_vs/self/topinfo"};
  Node<List> _strip{this, "state_vs/self/teamcontent/teamlist"};
  Node<List> _tabs{this, "state_vs/self/zhenrong_info/zhenrong_selecttab"};
};

}  // namespace dravik
