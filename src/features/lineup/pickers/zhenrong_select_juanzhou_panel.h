#pragma once

#include "features/lineup/zhenrong_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Picks the line-up's scrolls: the bag's scrolls as toggles above, the four slots below. It edits the slots in
/// place; confirming reports a change, and leaving any other way puts the slots back as they were.
class ZhenrongSelectJuanzhouPanel : public MyPanel2 {
 public:
  using Rule = Callback<bool(const Ref<entity::EquipItem>&)>;

  /// For the line-up's scroll slots, with `callback` run when it changed them, from the bag's scrolls, one for each
  /// item with the stacks' counts added, each with the slot that holds it as its data. `LimitFunc` marks an item whose
  /// quality the mode refuses; `SelectFunc` says whether a tapped one may be placed.
  ZhenrongSelectJuanzhouPanel(SharedArray<Ref<ZhenrongJuanzhouInfo>> juanzhoulist, Action<> callback,
                              Array<Ref<entity::EquipItem>> canaddlist, Rule LimitFunc, Rule SelectFunc);

  /// The scrolls offered, in the order shown.
  const Array<Ref<entity::EquipItem>>& offered() const { return canaddlist; }

 private:
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  /// Closed without confirming, it puts the slots back.
  void OnHide() override;
  /// A tapped slot gives its scroll back to the list.
  void TakeOff(const Ref<ZhenrongJuanzhouInfo>& slot);
  void Confirm();
  void OnHold(const std::string& id, bool is_start) override;
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;

  void updateview();
  void updateSelectList();
  void updateitem(Weak<SceneObject> go, Ref<entity::EquipItem> info);
  Ref<ZhenrongJuanzhouInfo> FreeSlot() const;

  const SharedArray<Ref<ZhenrongJuanzhouInfo>> juanzhoulist;
  const Action<> callback;
  Array<Ref<entity::EquipItem>> canaddlist;  ///< Sorted at each showing.
  const Rule LimitFunc;
  const Rule SelectFunc;
  bool m_changeflag = false;
  /// The slots as they were at showing, put back unless this showing was confirmed.
  Array<Ref<ZhenrongJuanzhouInfo>> _shown_slots;
  bool _confirmed = false;
  Node<List> _list{this, "scroll/list"};
};

}  // namespace dravik
