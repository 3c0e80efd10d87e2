/*
 * Shows the board of lent heroes and opens a hero's card when its row is tapped. The model's
 * toplist event refreshes the list; UpdateItem attaches each entry to its row, and that data comes
 * back to ShowLentHero on a tap.
 */
#include "features/island/island_expore_toplist_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_messages.h"
#include "features/role/other/other_player_control.h"
#include "features/role/other/other_player_model.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackIslandExplore;

namespace {

const Ref<IslandExploreModel>& ToplistIsland() { return PluginMM::island->model; }

}  // namespace

IslandExporeToplistPanel::IslandExporeToplistPanel()
    : MyPanel2({.tree = "zhuzhan_toplist_panel", .background = BackgroundMode::SolidColor}) {
  RefreshOn(ToplistIsland()->EventToplistUpdate);
  ClickOnData(&IslandExporeToplistPanel::ShowLentHero);
}

void IslandExporeToplistPanel::OnRefresh() {
  const auto& board = ToplistIsland()->Toplist;
  _no_info->SetActive(board.empty());
  // The rows are removed explicitly, or those of an earlier board would remain under the empty
  // notice.
  if (board.empty()) return _list->RemoveAllItems();
  _list->UpdateItems(board, {this, &IslandExporeToplistPanel::UpdateItem});
}

void IslandExporeToplistPanel::UpdateItem(Weak<SceneObject> item, Ref<HelpToplist> entry) {
  // ClickOnData relies on this: the entry stored here is the one ShowLentHero receives.
  mygui_ext::SetData(item, Value(entry));
  mygui_ext::SetText(item, "rank_number", entry->rank);
  const auto row = DB::HeroBaseMap[entry->hero_id];
  // A hero without a table row still gets its line, with an empty title and picture.
  mygui_ext::SetText(item, "hero_tiltle", row ? row->title : "");
  mygui_ext::SetRawImage(item, "head/icon", row ? AtlasNameUtils::GetHeroHeadPic(row->res_id) : "");
  // The nickname is a player's text, so it is escaped to keep any markup in it from being read as
  // formatting.
  mygui_ext::SetText(item, "player_name", Lang::GetString("explore_whos_hero", RichTextParser::Escape(*entry->nick)));
  mygui_ext::SetText(item, "zhuzhan_info/text", entry->help_nums);
  mygui_ext::SetText(item, "zan_info/text", entry->like_nums);
}

void IslandExporeToplistPanel::ShowLentHero(const Ref<HelpToplist>& entry) {
  Ref<HeroInfo> hero = PluginMM::other->model->GetHeroinfo(entry->ch_hero_id, entry->hero_id, entry->unique_key);
  if (!hero) return;
  // The level is replaced only if the entry has one and the hero has server data to hold it;
  // otherwise the card shows the hero as found.
  if (entry->hero_level > 0 && hero->get && hero->ch_info) {
    // The player's own hero is the roster's object: the card shows a copy at the lent level, and the roster keeps its
    // own.
    if (!hero->is_other) hero = HeroModel::CopyInfo(hero);
    hero->ch_info->level = entry->hero_level;
  }
  PluginMM::hero->ShowInfoPanel(hero);
}

}  // namespace dravik
