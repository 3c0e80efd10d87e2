#pragma once

#include <optional>

#include "features/summon/screens/summon_carousel.h"
#include "features/summon/summon_messages.h"
#include "startup/ads/ads_control.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
class ScrollRect;
class SkillTipPanel;
class Text;
struct SummonPayment;

/// The screen of one hero pool: its heroes as a carousel, the one- and ten-draw with their costs, the free draw's
/// countdown, the advert draw, the stamp progress and the first ten-draw's bonus.
class HeroSummonPanel : public MyPanel2 {
 public:
  HeroSummonPanel();

  void OpenWith(int32_t pool_id) { PoolID = pool_id; }
  /// Of the pool that it was opened with.
  int32_t PoolID = 0;
  /// False, for the rest of the run, once the player declined an advert.
  static inline bool WantViewAds = true;

  /// The draws by the cost order, each with its confirmation.
  void SummonOne();
  void SummonTen();
  /// The discount of ten draws against ten single ones, in whole percent, for ten that cost less than ten single
  /// ones, even by less than one percent; none otherwise, or for a single one of no cost.
  static std::optional<int32_t> TenDiscount(int32_t one, int32_t ten);
  /// The progress of the pool's stamp cards: stamps on the first card not full, and that card's slots.
  static std::pair<int32_t, int32_t> StampProgress(int32_t pool_id, int32_t pool_type);

 private:
  /// Once a showing: the pool, none without one, the heroes in this showing's order (a shuffle that no drawing
  /// repeats), the carousel turning from its first card, the guides' look, and the town's music stopped.
  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;
  void OpenStamps();
  void OpenRatios();
  /// A draw on "button_one" or "button_ads" (an advert's draw while one is offered), or on "button_ten".
  void Draw(bool ten);
  void DrawOne() { Draw(false); }
  void DrawTen() { Draw(true); }
  void ShowFrontSkill();
  void ShowFrontHero();
  void OnScrollStop(const std::string& id) override;

  void UpdateButton();
  void UpdateRedDot();
  void UpdateFreeInfo();
  void UpdateEquipItem() { UpdateButton(); }
  void UpdateStamp();
  void UpdateFirstTen();
  void OnAdsWatched(AdsViewType type);
  void OnAdsReward(int32_t pool_id);
  void AskAdvert();
  /// Asks for or sends what the plan says.
  void Pay(const SummonPayment& plan);
  Routine _UpdateFreeTime(int32_t expire_time);
  /// Each element at a random place of the list made so far.
  static Array<Ref<entity::HeroPoolHeros>> RandomSortList(const Array<Ref<entity::HeroPoolHeros>>& list);
  Ref<PackGetHero::HeroPool> Pool() const { return _hero_pool; }
  const Ref<entity::HeroPoolHeros>& FrontHero() const;

  bool _view_ads = false;
  Ref<PackGetHero::HeroPool> _hero_pool;
  Array<Ref<entity::HeroPoolHeros>> _hero_data_list;
  const Ref<SummonCarousel> _carousel = New<SummonCarousel>();
  Node<List> _hero_items_list{this, "hero_list"};
  Node<ScrollRect> _scroll_rect{this, "hero_scroll"};
  Node<SceneObject> _free_info{this, "times"};
  Node<Text> _free_info_text{this, "times/Text"};
  Node<SceneObject> _btn_one{this, "button_one"};
  Node<SceneObject> _btn_ads{this, "button_ads"};
  Node<SceneObject> _btn_ten{this, "button_ten"};
  Node<SceneObject> _equip_price_info{this, "price_info"};
  /// The skill tip opened from the screen: the carousel does not turn while it is shown.
  Weak<SkillTipPanel> _skill_tips_panel;
  Ref<MoneyBarLogic> _moneybar;
  int64_t _equip1_num = 0;
  int64_t _equip2_num = 0;
  int32_t _next_free_time = 0;
  bool _has_free_time = false;
};

}  // namespace dravik
