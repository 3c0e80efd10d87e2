/*
 * Filters, sorts and lays out hero cards for list windows, and builds the menus that choose a sort
 * order or a camp. The arrays hold references, so every step works on the same hero objects. For a
 * padded grid, `InitGridHero` must run on the flat list before `GetHeroRows` cuts it into lines.
 * `GuidselectHeroGo` then goes back from a hero id to the card shown for it, through those same
 * row objects.
 */
#include "features/hero/utils/hero_lists.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "features/hero/roster/hero_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/menu/common_menus.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/collections/list_utils.h"

namespace dravik::HeroUtils {

using SortUtils::Compare;

void GetValidHerolist(const Array<Ref<HeroInfo>>& allherolist, Array<Ref<HeroInfo>>& outherolist, int32_t selecttype,
                      const std::function<bool(const Ref<HeroInfo>&)>& ignore) {
  // The output is emptied before the input is read, so the two arrays must not be the same object.
  outherolist.clear();
  for (const auto& hero : allherolist) {
    // An empty `ignore` is tested first, since calling an empty `std::function` throws.
    if (ignore && ignore(hero)) continue;
    // A hero whose row the table lacks (its look-up logs it) has no colour to be chosen by.
    if (selecttype >= 1) {
      const Ref<entity::HeroBase> base = hero->base_info();
      if (!base || base->color_sort_id != selecttype) continue;
    }
    outherolist.push_back(hero);
  }
}

Array<Ref<HeroInfo>> GetMyHeroList() {
  Array<Ref<HeroInfo>> heroes;
  // The roster also holds heroes not owned, which have a star level below 1; 0 as the type leaves
  // colour out of the choice.
  GetValidHerolist(PluginMM::hero->model->heroList, heroes, 0,
                   [](const Ref<HeroInfo>& hero) { return hero->ch_info->star_level < 1; });
  return heroes;
}

int sortHero(const Ref<HeroInfo>& a, const Ref<HeroInfo>& b, int rankset) {
  const bool owned_a = a->ch_info->star_level > 0;
  const bool owned_b = b->ch_info->star_level > 0;
  // Ownership outranks the chosen order: an unowned hero of power 900 still comes after an owned
  // one of power 100.
  if (owned_a != owned_b) return owned_a ? -1 : 1;
  // A hero whose row the table lacks (its look-up logs it) sorts as of quality and colour 0.
  const Ref<entity::HeroBase> base_a = a->base_info();
  const Ref<entity::HeroBase> base_b = b->base_info();
  const int32_t quality_a = base_a ? base_a->quality : 0;
  const int32_t quality_b = base_b ? base_b->quality : 0;
  // Higher first: the second against the first.
  const int power = Compare(b->ch_info->fight_capacity, a->ch_info->fight_capacity);
  const int quality = Compare(quality_b, quality_a);
  int order = 0;
  switch (rankset) {
    case 1: order = power != 0 ? power : quality; break;
    case 2: order = quality != 0 ? quality : power; break;
    case 3: {
      // Colour runs upwards, `a` against `b`, while power and quality run downwards. With rank 3,
      // colours 1 and 2 put `a` first whatever the powers are.
      const int colour = Compare(base_a ? base_a->color_sort_id : 0, base_b ? base_b->color_sort_id : 0);
      order = colour != 0 ? colour : (power != 0 ? power : quality);
      break;
    }
    default: break;
  }
  // The row id settles ties and is the whole order for a `rankset` outside 1 to 3, so only heroes
  // of the same id compare equal.
  return order != 0 ? order : Compare(a->heroid(), b->heroid());
}

void ShowRankSelectMenu(const Weak<SceneObject>& go, Action<int> callback) {
  SimpleMenuItems items;
  // These numbers are the `rankset` cases of `sortHero`; a new order needs its case there and its
  // "heros_menu" text.
  for (int rankset = 1; rankset <= 3; ++rankset) {
    items.push_back(New<SimpleMenuItem>(Lang::GetString(Format("heros_menu{0}", rankset)), rankset));
  }
  CommonMenuPanel::Show(std::move(items),
                        [callback](const Ref<SimpleMenuItem>& item) { callback(item->data.To<int>()); }, go);
}

SimpleMenuItems CampFilterItems() {
  // The first entry is made without a value, which sets it apart from the camps.
  SimpleMenuItems items{New<SimpleMenuItem>(Lang::GetString("zhenying_tip1"))};
  for (const auto& camp : DB::ZhenyingBaseList) {
    const auto& item = items.emplace_back(New<SimpleMenuItem>(camp->title, Value(camp)));
    item->icon = AtlasNameUtils::GetHeroZhenying(camp->id);
  }
  return items;
}

Array<Ref<HeroInfoRow>> GetHeroRows(const Array<Ref<HeroInfo>>& showheros, int col, int /*row*/) {
  Array<Ref<HeroInfoRow>> rows;
  // A `col` of 0 or less gives no rows; without that test `start` would never advance. Seven
  // heroes in threes start at 0, 3 and 6, and the last row holds one.
  for (int start = 0; col > 0 && start < showheros.size(); start += col) {
    const auto& line = rows.emplace_back(New<HeroInfoRow>());
    line->rowindex = rows.size();
    for (int i = start; i < std::min(start + col, showheros.size()); ++i) line->herolist.push_back(showheros[i]);
  }
  return rows;
}

int GetNeedAddNum(int total, int col, int row) {
  if (row < 1 || col < 1) return 0;
  // Below the minimum grid, the gap to it is filled: 5 heroes with `col` 4 and `row` 3 need 7.
  // Beyond it only the last line is completed: 14 heroes need 4 * 4 - 14 = 2.
  if (total < col * row) return col * row - total;
  if (total % col == 0) return 0;
  return col * (total / col + 1) - total;
}

void InitGridHero(Array<Ref<HeroInfo>>& showheros, int col, int row) {
  const int add = GetNeedAddNum(showheros.size(), col, row);
  for (int i = 0; i < add; ++i) {
    const auto& empty = showheros.emplace_back(New<HeroInfo>());
    empty->get = false;
    // Counts the empty cards from 0; it is not the place in the grid.
    empty->index = i;
  }
}

Weak<SceneObject> GuidselectHeroGo(const Weak<List>& rowlistgo, const Array<Ref<HeroInfoRow>>& rowlistdata,
                                   int32_t chheroid) {
  const Ref<List> list = rowlistgo.Lock();
  if (!list) return {};
  for (const auto& row : rowlistdata) {
    for (const auto& hero : row->herolist) {
      // Empty cards are passed over by `get` before their id is asked for.
      if (!hero->get || hero->ch_heroid() != chheroid) continue;
      // The list finds its item by the row object itself, so `rowlistdata` must hold the very rows
      // the list was given, not equal copies.
      const Weak<SceneObject> item = list->FindItemByData(row);
      if (!item.Lock()) return {};
      return mygui_ext::FindChild(item, Format("heroitem{0}", chheroid), false, false);
    }
  }
  return {};
}

}  // namespace dravik::HeroUtils
