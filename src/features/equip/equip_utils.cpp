/*
 * Finds upgrade rows by piece and level, holding the ones found in a map shared by callers, and
 * writes a piece's attribute and buff lines into a list widget. The list filler takes its row
 * through the same look-up, so drawing a piece also fills the map.
 */
#include "features/equip/equip_utils.h"

#include "battle/fighter/fight_utils.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/skill.h"
#include "features/hero/utils/attrib_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik::EquipUtils {

namespace {

// Keyed by piece id, then level, the reverse of the look-up's parameter order.
std::map<std::pair<int32_t, int32_t>, Ref<entity::EquipUpgrade>> upCacheDic;

}  // namespace

Ref<entity::EquipUpgrade> GetEquipUpgradeInfo(int32_t level, int32_t equip_id) {
  const auto key = std::pair{equip_id, level};
  if (const auto found = upCacheDic.find(key); found != upCacheDic.end()) return found->second;
  const Ref<entity::EquipUpgrade> row = DB::EquipUpgradeList.Find(
      [&](const Ref<entity::EquipUpgrade>& r) { return r->equip_id == equip_id && r->level == level; });
  if (row) upCacheDic[key] = row;
  else if (level >= 1) Log::LogError("装备升级表找不到对应信息:等级:{0} 装备id:{1}", level, equip_id);
  return row;
}

int updateEquipExtAttrib(const Weak<SceneObject>& listgo, const Ref<entity::ChEquip>& chinfo) {
  const Weak<List> list = listgo->GetComponent<List>();
  list->RemoveAllItems();
  int rows = 0;
  const auto add = [&](const std::string& text) {
    const Weak<SceneObject> item = list->AddItem();
    // The count rises before it is used, so names start at "valueitem1". With two rows `rows` ends
    // at 2 and the function returns 3, the next free number.
    item->name = Format("valueitem{0}", ++rows);
    mygui_ext::SetActive(item, "quality", false);
    mygui_ext::SetText(item, "value", text);
  };
  const Ref<entity::EquipUpgrade> row = GetEquipUpgradeInfo(chinfo->level, chinfo->equip_id);
  // The list is already cleared here, so a piece without a row shows none and gives 1.
  if (!row) return rows + 1;
  for (const std::string& line : AttribUtils::FormatEffectStr(row->effect_values, " ", true)) add(line);
  // A buff whose row the table lacks (its look-up logs it) has no row here; the others keep theirs.
  for (const Value& buffer : row->buffer_ids) {
    if (const Ref<entity::BufferBase> buff = DB::BufferBaseMap[buffer.To<int32_t>()])
      add(fight::FightUtils::GetBufferTips(buff, 1));
  }
  return rows + 1;
}

}  // namespace dravik::EquipUtils
