#pragma once

#include "features/gift/offers/offer_panels.h"

namespace dravik {

class List;
struct ItemBoxInfo;
namespace entity {
struct DiyGiftDetail;
}

/// The gift whose three items the player picks from the offered ones.
class DiyGiftPanel : public MyPanel2 {
 public:
  explicit DiyGiftPanel(Ref<entity::DiyGiftDetail> detail);
  static Ref<MyPanel2> ShowPanel(const Ref<entity::DiyGiftDetail>& detail);
  /// The picks in the order made, at most three, kept across windows until the next offer arrives.
  static inline Array<Ref<ItemBoxInfo>> selectitems;
  /// "12,501,1,502,2,503,5": the gift, then each pick's item and count.
  static std::string OrderTag(int gift_id, const Array<Ref<ItemBoxInfo>>& picks);

  const Ref<entity::DiyGiftDetail> giftinfo;

 private:
  void OnShow() override;
  /// The picks above and the offered items below.
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void Buy();
  void OpenChoices();
  void OnHold(const std::string& id, bool is_start) override;
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;
  void updateTop();
  void updateBottom();
  void delOneItem(const Ref<ItemBoxInfo>& info);
  std::string FirstTip() const;

  Node<SceneObject> m_topGo{this, "top_info"};
  Node<SceneObject> m_bottomGo{this, "bottom_info"};
  Node<List> selectitem_listGo{this, "selectitem_list"};
  Node<SceneObject> _clock{this, "timeout/Text"};
};

}  // namespace dravik
