/*
 * Shows the chances of a hero or equipment pool, grouped by quality. On a refresh each panel sums
 * the rate rows of its pool into groups and a total, then draws one list item per group with a
 * percentage text. The pool id has to be set through OpenWith before the refresh, since everything
 * is looked up by it. Hero pools from a certain id on ignore the summed weights and show fixed
 * figures, while equipment groups are further split into legendary and other pieces.
 */
#include "features/summon/screens/summon_ratio_panels.h"

#include "data/db/tables/heroes/summon.h"
#include "data/entity/store/summon.h"
#include "features/hero/utils/equip_feeding.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

// The first pool id whose percentages are fixed figures rather than computed shares.
constexpr int32_t kFixedFrom = 3;

/// Shows the pool's extra tips and the month hero's line.
void ShowRatioTips(const Weak<SceneObject>& root, const std::string& extra, bool month_hero) {
  // Both states are set on every call, so tips of a pool shown earlier do not stay when the next
  // pool has none.
  const bool has_extra = !extra.empty();
  for (const char* id : {"extra_label", "extra_ratio", "line"}) mygui_ext::SetActive(root, id, has_extra);
  if (has_extra) mygui_ext::SetText(root, "extra_ratio", extra);
  mygui_ext::SetActive(root, "mhero_ratio", month_hero);
  if (month_hero) mygui_ext::SetText(root, "mhero_ratio", Lang::GetString("summon_mhero_tips"));
}

}  // namespace

// A weight of 25 in a total of 400 gives 2500 / 400 = 6.25, shown without decimals as 6. The
// product is formed in int32_t, so a weight has to stay at or below 21,474,836.
std::string SummonShareText(int32_t ratio, int32_t total) {
  // A pool whose rows weigh nothing shows 0, not a division by zero.
  const float share = total > 0 ? static_cast<float>(ratio * 100) / static_cast<float>(total) : 0.0F;
  return Format("{0:N0}", share);
}

HeroSummonRatioPanel::HeroSummonRatioPanel()
    : MyPanel2(Dialog("hero_summon_ratio_panel", {.closes_on = {CompId::OUTSIDE}, .closes_on_press_below = true})) {}

// The map's key order gives the ascending qualities. Rows of quality 4 weighing 10, quality 3
// weighing 60 and quality 4 weighing 30 become the groups 3 with 60 and 4 with 40, and `total` is
// 100. A pool without rows gives an empty array and 0.
Array<Ref<HeroSummonRatioPanel::QualityRatio>> HeroSummonRatioPanel::Groups(int32_t pool_id, int32_t& total) {
  total = 0;
  std::map<int32_t, Ref<QualityRatio>> groups;
  for (const auto& row : DB::HeroPoolRatioList) {
    if (row->group_id != pool_id) continue;
    // The look-up inserts a null entry for a new quality, which the next line fills; the reference
    // lets that assignment land in the map.
    Ref<QualityRatio>& group = groups[row->quality];
    if (!group) group = Make<QualityRatio>([&](auto& g) { g.quality = row->quality; });
    group->ratio += row->ratio;
    total += row->ratio;
  }
  Array<Ref<QualityRatio>> sorted;
  for (const auto& [quality, group] : groups) sorted.push_back(group);
  return sorted;
}

std::string HeroSummonRatioPanel::ShareText(int32_t pool_id, const QualityRatio& group, int32_t total) {
  if (pool_id < kFixedFrom) return SummonShareText(group.ratio, total);
  const Ref<entity::HeroPool> pool = DB::HeroPoolMap.Find(pool_id);
  const bool activity = pool && pool->client_is_activity_ratio == 1;
  // Quality 4 shows 30, quality 5 shows 3, or 2 when the pool's row carries the activity flag, and
  // the remaining qualities show 67. A pool without a row counts as having no activity.
  return ToText(group.quality == 4 ? 30 : group.quality == 5 ? (activity ? 2 : 3) : 67);
}

void HeroSummonRatioPanel::OnRefresh() {
  const Ref<entity::HeroPool> row = DB::HeroPoolMap.Find(PoolID);
  // A missing row is treated like colour 0, which hides the colour line.
  const int32_t color = row ? row->hero_color_id : 0;
  mygui_ext::SetActive(sceneObject(), "color_info", color != 0);
  if (color != 0) mygui_ext::SetText(sceneObject(), "color_info", Lang::GetString(Format("summon_color_{0}", color)));
  const Array<Ref<QualityRatio>> groups = Groups(PoolID, _total);
  // The item callback captures copies of the id and the total, so it draws with the values of this
  // refresh even if the members change later.
  const int32_t pool_id = PoolID;
  const int32_t total = _total;
  _item_list->UpdateItems(groups, {this, [pool_id, total](Weak<SceneObject> item, Ref<QualityRatio> group) {
    mygui_ext::SetSprite(item, "quality", AtlasNameUtils::GetHeroQualityPic_BIG(group->quality, false));
    mygui_ext::SetText(item, "info", Lang::GetString("summon_lab_yxgl", ShareText(pool_id, *group, total)));
  }});
  ShowRatioTips(sceneObject(), row ? row->extra_ratio_tips : "", row && row->is_has_month_hero == 1);
}

EquipSummonRatioPanel::EquipSummonRatioPanel()
    : MyPanel2(Dialog("equip_summon_ratio_panel", {.closes_on = {CompId::OUTSIDE}, .closes_on_press_below = true})) {}

// Works as the hero panel's grouping does, but a legendary piece is filed under ten times its
// quality: plain quality 5 has key 5 and legendary quality 5 has key 50. This keeps the two apart
// and sorts legendary groups last as long as plain qualities stay below the smallest legendary
// key.
Array<Ref<EquipSummonRatioPanel::QualityRatio>> EquipSummonRatioPanel::Groups(int32_t pool_id, int32_t& total) {
  total = 0;
  std::map<int32_t, Ref<QualityRatio>> groups;
  for (const auto& row : DB::EquipPoolRatioList) {
    if (row->group_id != pool_id) continue;
    // A row that names no piece, with an id of 0 or less, is counted as plain without asking
    // EquipUtils.
    const bool legendary = row->equip_id > 0 && EquipUtils::IsLEquip(row->equip_id);
    Ref<QualityRatio>& group = groups[legendary ? row->quality * 10 : row->quality];
    if (!group) {
      group = Make<QualityRatio>([&](auto& g) {
        // The group keeps the real quality, not the map's key, because the quality picture is
        // chosen from it together with the legendary flag.
        g.quality = row->quality;
        g.is_legendary = legendary;
      });
    }
    group->ratio += row->ratio;
    total += row->ratio;
  }
  Array<Ref<QualityRatio>> sorted;
  for (const auto& [key, group] : groups) sorted.push_back(group);
  return sorted;
}

void EquipSummonRatioPanel::OnRefresh() {
  // Equipment pools have no colour line here, so the node is switched off instead of being left as
  // the tree has it.
  mygui_ext::SetActive(sceneObject(), "color_info", false);
  const Array<Ref<QualityRatio>> groups = Groups(PoolID, _total);
  const int32_t total = _total;
  _item_list->UpdateItems(groups, {this, [total](Weak<SceneObject> item, Ref<QualityRatio> group) {
    mygui_ext::SetSprite(item, "quality", AtlasNameUtils::GetHeroQualityPic_BIG(group->quality, group->is_legendary));
    mygui_ext::SetText(item, "info", Lang::GetString("summon_lab_yxgle", SummonShareText(group->ratio, total)));
  }});
  const Ref<entity::EquipPool> row = DB::EquipPoolMap.Find(PoolID);
  ShowRatioTips(sceneObject(), row ? row->extra_ratio_tips : "", false);
}

}  // namespace dravik
