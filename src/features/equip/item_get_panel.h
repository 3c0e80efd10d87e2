#pragma once

#include "data/entity/equip.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Where an item can be had: the sources of the table that name it, each leading to its feature, or into the sweep of
/// a campaign stage.
class ItemGetPanel : public MyPanel2 {
 public:
  static constexpr int32_t FROM_OTHER = 0;
  static constexpr int32_t FROM_DAXUE = 1;
  static constexpr int32_t FROM_COLLEGE = 2;

  ItemGetPanel();
  void OpenWith(int32_t need_item, int32_t from, Ref<Object> param) {
    NeedItemid = need_item;
    source_panel_type = from;
    source_panel_param = std::move(param);
  }

  /// Adds the table's sources of the item, each once.
  static void GetWay(Array<Ref<entity::ItemGetBase>>& getlist, int32_t needitemid);
  /// Open features first, then the higher `order_by`.
  static bool sortpath(const Ref<entity::ItemGetBase>& itema, const Ref<entity::ItemGetBase>& itemb);
  static void AddOneFunction(Array<Ref<entity::ItemGetBase>>& getlist, int32_t functionid, std::string pic);
  static void DoGoGetItem(const Ref<entity::ItemGetBase>& data);

  int32_t need_item() const { return NeedItemid; }
  /// Read by the home town, which reopens the window that asked when the player comes back.
  int32_t source_type() const { return source_panel_type; }
  const Ref<Object>& source_param() const { return source_panel_param; }

 private:
  int32_t NeedItemid = 0;
  int32_t source_panel_type = FROM_OTHER;
  Ref<Object> source_panel_param;

  void OnRefresh() override;
  void GoToSource();
  void AutoFightSource();
  void updateItem(Weak<SceneObject> row, Ref<entity::ItemGetBase> info);

  Array<Ref<entity::ItemGetBase>> m_getList;
  Node<List> _ways{this, "scroll/list"};
};

}  // namespace dravik
