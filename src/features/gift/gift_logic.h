#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
namespace entity {
struct GiftBase;
}

/// The shop window's gift tab, on its subtree "content/menu_gift": the packs of `GiftModel::GetShowGift`.
class GiftLogic : public UILogic {
 public:
  GiftLogic();

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void Buy();
  void updateItem(Weak<SceneObject> item, Ref<entity::GiftBase> gift);

  Weak<List> m_itemlistGo;
};

}  // namespace dravik
