#pragma once

#include "features/lineup/zhenrong_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

namespace PackChItemPackage {
struct ItemPackage;
}

/// Picks a position's piece: the piece worn first, then those worn by the team's other positions, which a choice
/// swaps, then the strongest. A new one at each opening.
class ZhenrongSelectEquipPanel : public MyPanel2 {
 public:
  using Chosen = Action<const Ref<PackChItemPackage::ItemPackage>&>;

  /// From the bag's stacks, for the slot being filled and its line-up; `callback` receives the chosen stack, or null
  /// when the picker was left without a choice.
  ZhenrongSelectEquipPanel(Array<Ref<PackChItemPackage::ItemPackage>> equiplist, Ref<ZhenrongEquipInfo> curinfo,
                           Ref<ZhenRongDetail> teaminfo, Chosen callback = {});

  /// A stack holding the worn piece first, then those worn in the team, then by the piece's level.
  bool sortitem(const Ref<PackChItemPackage::ItemPackage>& a, const Ref<PackChItemPackage::ItemPackage>& b) const;

 private:
  void OnRefresh() override;
  /// Closed without a choice, it answers null.
  void OnHide() override;
  void Choose();
  void ShowPieceTip();
  void updateitem(Weak<SceneObject> itemgo, Ref<PackChItemPackage::ItemPackage> info);

  Array<Ref<PackChItemPackage::ItemPackage>> equiplist;  ///< Sorted at each showing.
  const Ref<ZhenrongEquipInfo> curinfo;
  const Ref<ZhenRongDetail> teaminfo;
  const Chosen callback;

  /// This showing's choice was given.
  bool _answered = false;
  Node<List> _list{this, "content/list"};
};

}  // namespace dravik
