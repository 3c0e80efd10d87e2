#pragma once

#include "features/bag/package_model.h"

namespace dravik {

/// The bag and its windows.
class PackageControl : public Control {
 public:
  // TODO(bag): open the item's tip.
  void ShowTip(int32_t itemid) {}
  void ShowTip(const Ref<PackChItemPackage::ItemPackage>& entry) {}
  void ShowPackagePanel() {}
  bool IsPackagePanelVisable() const { return false; }

  // TODO(bag): the flows and panels.
  const Ref<PackageModel> model = NewModel<PackageModel>(this);
};

}  // namespace dravik
