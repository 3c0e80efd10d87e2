#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Buys half the town's capacity of silver or iron for gold.
class ShopBuyCoinPanel : public MyPanel2 {
 public:
  static constexpr int COIN_TYPE = 1;
  static constexpr int IRON_TYPE = 2;

  explicit ShopBuyCoinPanel(int32_t type = COIN_TYPE);

  /// Closes an open one and opens that of the shop type (1 silver, 2 iron).
  static Ref<ShopBuyCoinPanel> ShowPanel(int32_t shoptype);
  /// Closes the open one, if any.
  static void hidepanel();

  int32_t shoptype = COIN_TYPE;
  int32_t m_getnum = 0;  ///< The resource bought.
  std::string m_getstr;
  int32_t m_usemoeny = 0;  ///< The gold paid.
  std::string m_usestring;

 private:
  void OnRefresh() override;
  void Buy();

  Node<SceneObject> _title{this, "title"};
};

}  // namespace dravik
