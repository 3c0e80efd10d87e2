#pragma once

#include "base/base.h"

namespace dravik {
class HeroInfo;
class List;
class SceneObject;
struct SimpleMenuItem;

/// One row of a card grid.
struct HeroInfoRow : Object {
  Array<Ref<HeroInfo>> herolist;
  int32_t rowindex = 0;  ///< From 1.
};
}  // namespace dravik

/// Picking, ordering and gridding the player's heroes.
namespace dravik::HeroUtils {

/// The heroes that `ignore` lets through, of colour `selecttype` when that is 1 or more; shared, not copied.
void GetValidHerolist(const Array<Ref<HeroInfo>>& allherolist, Array<Ref<HeroInfo>>& outherolist, int32_t selecttype,
                      const std::function<bool(const Ref<HeroInfo>&)>& ignore = {});
/// The owned heroes of the roster, in its order.
Array<Ref<HeroInfo>> GetMyHeroList();
/// Negative when `a` comes first: owned heroes first, then by power (1), quality (2) or colour (3), then by row id.
int sortHero(const Ref<HeroInfo>& a, const Ref<HeroInfo>& b, int rankset);
/// The three rank orders beside `go`; the choice's value goes to `callback`.
void ShowRankSelectMenu(const Weak<SceneObject>& go, Action<int> callback);
/// The entries of a filter by camp: "zhenying_tip1" for every camp, then each camp with its icon, the camp's row as
/// the entry's value.
Array<Ref<SimpleMenuItem>> CampFilterItems();
Array<Ref<HeroInfoRow>> GetHeroRows(const Array<Ref<HeroInfo>>& showheros, int col, int row);
/// Fills the grid up with empty cards: `row` rows at least, whole rows beyond.
void InitGridHero(Array<Ref<HeroInfo>>& showheros, int col, int row);
int GetNeedAddNum(int total, int col, int row);
/// The card of that hero in a list of rows on screen, or null.
Weak<SceneObject> GuidselectHeroGo(const Weak<List>& rowlistgo, const Array<Ref<HeroInfoRow>>& rowlistdata,
                                   int32_t chheroid);

}  // namespace dravik::HeroUtils
