#pragma once

#include "data/entity/item.h"
#include "ui/framework/helpers/mygui_ext.h"

/// Fills the cells of the campaign's windows.
namespace dravik::TollgateUtils {

// TODO(campaign): draw the item's box, without a border.
inline void UpdateEquipItemV2(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data) {
  mygui_ext::SetData(go, data);
}

}  // namespace dravik::TollgateUtils
