#pragma once

#include "data/entity/item.h"
#include "ui/framework/helpers/mygui_ext.h"

/// Fills the cells of the campaign's windows.
namespace dravik::TollgateUtils {

/// The item's borderless box with its count; the cell keeps the item as its data, for a tap to find. An item that
/// the tables lack leaves the cell as it was.
void UpdateEquipItemV2(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data);
/// The same with the bordered box.
void UpdateEquipItemV2WithBorder(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data);

}  // namespace dravik::TollgateUtils
