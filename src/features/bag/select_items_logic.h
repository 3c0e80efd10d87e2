#pragma once

#include "features/bag/package_messages.h"
#include "ui/framework/logic/childitem_logic.h"

namespace dravik {

/// An item of the picker, and whether it is chosen.
struct SelectItemInfo : Object {
  Ref<entity::EquipBase> baseinfo;
  Ref<PackChItemPackage::ItemPackage> baginfo;
  bool check = false;
};

/// A picker of at most four items, drawn in the light list "scroll/list" under its object.
class SelectItemsLogic : public ChilditemLogic {
 public:
  static constexpr int kMostChosen = 4;

  SelectItemsLogic();
  void InitLogic(const Weak<SceneObject>& go) { Bind(go); }
  static void updateview(const Weak<SceneObject>& parentgo, const Array<Ref<SelectItemInfo>>& itemlist);
  static int getSelectItemNum(const Array<Ref<SelectItemInfo>>& itemlist);

  Array<Ref<SelectItemInfo>> itemlist;
  /// After each change of a choice.
  Action<Weak<SceneObject>, Array<Ref<SelectItemInfo>>> onUpdateList;
  Action<> Onclose;

 private:
  void OnShow() override { updateview(sceneObject(), itemlist); }
  /// Hides the picker and tells its owner, on "btn_exit" or "back".
  void Close();
  /// A fifth choice is refused; taking one off is always allowed.
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;
};

}  // namespace dravik
