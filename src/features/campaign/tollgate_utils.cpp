#include "features/campaign/tollgate_utils.h"

#include "features/bag/item_utils.h"

namespace dravik::TollgateUtils {

namespace {

Ref<ItemBoxInfo> BoxOf(const Ref<entity::EquipItem>& data) {
  const Ref<entity::EquipBase> base = data->baseinfo();
  if (!base) return nullptr;
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = base;
  box->num = data->stack_num;
  return box;
}

}  // namespace

void UpdateEquipItemV2(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data) {
  const Ref<ItemBoxInfo> box = BoxOf(data);
  if (!box) return;
  ItemUtils::UpdateItemBoxBaseNoBorder(go, box);
  mygui_ext::SetData(go, data);
}

void UpdateEquipItemV2WithBorder(const Weak<SceneObject>& go, const Ref<entity::EquipItem>& data) {
  const Ref<ItemBoxInfo> box = BoxOf(data);
  if (!box) return;
  ItemUtils::UpdateItemBoxBase(go, box);
  mygui_ext::SetData(go, data);
}

}  // namespace dravik::TollgateUtils
