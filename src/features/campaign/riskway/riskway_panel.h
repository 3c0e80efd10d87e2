#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipPlayer;
class ClipSlider;
class List;
class ParticalInstance;
class RawImage;
class ScrollRect;
class Text;
namespace entity {
struct RiskWay;
}

/// The milestones' window: the track of milestones with their heroes and rewards, and the timed reward.
class RiskwayPanel : public MyPanel2 {
 public:
  RiskwayPanel();

  /// The first entry of a reward table, as (item id, count); (0, 0) for an empty one.
  static std::pair<int32_t, int32_t> ParseHashTableAsEquipInfo(const ValueTable& table);

  /// The milestone in focus: the first reached reward after the fetched ones, else the last reached one after them,
  /// else the first after them; 0 when none follows them.
  int32_t next_fetch_id() const { return _next_fetch_id; }
  bool can_fetch_time_reward() const { return _can_fetch_time_reward; }

 private:
  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  void OnScrollStop(const std::string& id) override;

  void UpdateRiskway();
  void OnHeroUpdate(int32_t, const Ref<class HeroInfo>&, const Ref<class HeroInfo>&) { UpdateRiskway(); }
  void OnInitRiskItem(Weak<SceneObject> item, Ref<entity::RiskWay> row);
  void UpdateHero(int32_t effect);
  Routine Selection(int32_t way_id);
  void UpdateTimeReward();
  Routine _CountTimeReward(int32_t cd_expire);
  void ClickRiskItem(const entity::RiskWay& row);
  void ClickTimeReward();
  void ClickNpc();
  void ScrollTo(int32_t way_id);
  void ShowTips(int32_t heroid);
  bool IsReached(const entity::RiskWay& row) const;

  Node<SceneObject> _time_reward_item{this, "btn_time_reward"};
  bool _can_fetch_time_reward = false;
  Weak<ParticalInstance> _time_reward_effect;
  Weak<ParticalInstance> _risk_reward_effect;
  Node<List> _item_list{this, "stage_list"};
  Node<ClipSlider> _slide{this, "bottom/slider"};
  Node<ScrollRect> _scroll_rect{this, "bottom/scroll_rect_bar"};
  Node<RawImage> _hero_img{this, "npc/img"};
  Weak<ParticalInstance> _hero_effect;
  Node<Text> _desc{this, "desc_text/Text"};
  int32_t _fetched_risk_id = 0;
  int32_t _next_fetch_id = 0;
  int32_t _hero_id = 0;
  int32_t _passed_tollgate_id = 0;
  bool _inited_item = false;
  Node<ClipPlayer> _img_anim{this, "npc/img"};
  Node<SceneObject> _time_text{this, "times"};
  int32_t _time_equip_id = 0;
};

}  // namespace dravik
