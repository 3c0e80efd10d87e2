#pragma once

#include "base/base.h"

namespace dravik {
class HeroInfo;
class ParticalInstance;
class SceneObject;
struct IUIRoot;
namespace entity {
struct HeroBase;
struct HeroQualityBase;
struct HeroUpLevelBase;
}  // namespace entity
}  // namespace dravik

/// Fills the shared hero templates: the small card, the breakthrough box, the large card, and the tips of a card.
namespace dravik::HeroUtils {

/// The small card of every hero grid; an empty card shows only "empty".
void updateHeroItem(const Weak<SceneObject>& heroitemgo, const Ref<HeroInfo>& info);
/// The same card in a light list.
void updateHeroItem(IUIRoot& heroitemgo, const Ref<HeroInfo>& info);
/// A grid's card drawn whole by its light element "hero_box_light", which it shows; an ordinary small card
/// "hero_box" beside it, where the layout has one, stays hidden.
void DrawLightCard(const Weak<SceneObject>& card, const Ref<HeroInfo>& info);
/// The line-up mark of a card.
void updateHeroItemRightIcon(const Weak<SceneObject>& heroitemgo, const Ref<HeroInfo>& info);
/// One mark for each breakthrough step reached. Each gives the node of the quality's box.
Weak<SceneObject> updateTupoLevelBox(const Weak<SceneObject>& go, const Ref<HeroInfo>& info);
Weak<SceneObject> updateTupoLevelBox(const Weak<SceneObject>& go, int32_t herolevel, int32_t hero_id);
Weak<SceneObject> updateTupoLevelBox(const Weak<SceneObject>& go, const Ref<entity::HeroUpLevelBase>& levelinfo);
void updateTupoLevelBox(IUIRoot& go, const Ref<HeroInfo>& info);
void updateTupoLevelBox(IUIRoot& go, const Ref<entity::HeroUpLevelBase>& levelinfo);
/// The large card; gives the card's looping effect when one was asked for and started.
Weak<ParticalInstance> updateHeroCardBase(const Weak<SceneObject>& itemgo, const Ref<HeroInfo>& info, bool effect);
void UpdateStarbox(const Weak<SceneObject>& starboxgo, int showstar);
/// The count of the hero's skill item, or 0 where it has none.
int64_t updateSkillBar(const Weak<SceneObject>& parentgo, const Ref<HeroInfo>& heroinfo);
Ref<entity::HeroQualityBase> GetHeroQualityInfo(const Ref<entity::HeroBase>& baseinfo);
/// The talents of a star level and colour, one a line.
std::string GetTalentStr(int32_t star_level, int32_t color);
/// The tip of the tapped part of a card, by its id.
void ShowCommonTip(const Weak<SceneObject>& targetgo, std::string_view id, const Ref<HeroInfo>& info);

}  // namespace dravik::HeroUtils
