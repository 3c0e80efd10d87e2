#pragma once

#include "features/summon/screens/summon_carousel.h"
#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ParticalInstance;
class ScrollRect;
class SkillTipPanel;
class Text;
struct ItemBoxInfo;

/// The triple offer: its gift pack while it can be bought, then single draws from its pool paid with its ticket.
class HeroSummon3xPanel : public MyPanel2 {
 public:
  /// The gift pack that the offer sells.
  static constexpr int32_t GIFT_BASE_ID = 49;

  HeroSummon3xPanel();

  /// One draw paid with the ticket, or the tip that too few are held.
  void SummonOne();

 private:
  /// Once a showing: the pool that it offers, none without one, the high camera, the carousel turning from its first
  /// card, and the town's music stopped.
  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;
  void ShowHeroInfo();
  void OpenRatios();
  void ShowFrontSkill();
  void OnScrollStop(const std::string& id) override;

  void UpdateGiftCanBuy();
  void OnGiftUpdate();
  void UpdateEquipItem();
  void ClearEffect();
  int64_t GetEquipNum() const;
  Routine _CountTime(int32_t expire);

  Ref<PackGetHero::HeroPool> _hero_pool;
  Array<Ref<entity::HeroPoolHeros>> _hero_data_list;
  const Ref<SummonCarousel> _carousel = New<SummonCarousel>();
  Node<List> _hero_items_list{this, "hero_list"};
  Node<ScrollRect> _scroll_rect{this, "hero_scroll"};
  Node<SceneObject> _expire_time{this, "times"};
  Node<Text> _expire_time_text{this, "times/Text"};
  Node<SceneObject> _btn_buy{this, "btn_buy"};
  Node<SceneObject> _btn_summon{this, "btn_summon"};
  Node<SceneObject> _equip_price_info{this, "price_info"};
  Node<List> _tickets{this, "item_group"};
  /// The skill tip opened from the screen: the carousel does not turn while it is shown.
  Weak<SkillTipPanel> _skill_tips_panel;
  Weak<ParticalInstance> _btn_effect;
  bool _can_buy_gift = false;
  int32_t _equip_id = 0;
};

}  // namespace dravik
