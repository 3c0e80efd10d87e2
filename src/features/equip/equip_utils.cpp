#include "features/equip/equip_utils.h"

#include "data/db/tables/equip.h"
#include "resource/lang/lang.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::EquipUtils {

namespace {

std::map<std::pair<int32_t, int32_t>, Ref<entity::EquipUpgrade>> upCacheDic;

std::string Line(std::string_view attribute, const Value& amount) {
  const std::string name = Lang::GetString(Format("attr_{0}", attribute));
  const double value = amount.To<double>();
  if (attribute.ends_with("_perc")) return Format("{0} +{1}%", name, static_cast<int64_t>(std::round(value * 100)));
  return Format("{0} +{1}", name, static_cast<int64_t>(value));
}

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

void updateEquipExtAttrib(const Weak<SceneObject>& go, const Ref<entity::ChEquip>& piece) {
  Array<std::string> lines;
  if (const Ref<entity::EquipUpgrade> row = GetEquipUpgradeInfo(piece->level, piece->equip_id);
      row && row->effect_values) {
    for (const auto& [attribute, amount] : *row->effect_values) lines.push_back(Line(attribute, amount));
  }
  for (const auto& set : piece->addi_attrib) {
    if (set->attack) lines.push_back(Line("attack", set->attack));
    if (set->defence) lines.push_back(Line("defence", set->defence));
    if (set->max_hp) lines.push_back(Line("max_hp", set->max_hp));
    if (set->attack_perc) lines.push_back(Line("attack_perc", set->attack_perc));
    if (set->defence_perc) lines.push_back(Line("defence_perc", set->defence_perc));
    if (set->max_hp_perc) lines.push_back(Line("max_hp_perc", set->max_hp_perc));
  }
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  mygui_ext::SetActive(go, "value", true);
  mygui_ext::SetText(go, "value", text);
}

}  // namespace dravik::EquipUtils
