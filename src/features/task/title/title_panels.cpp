/*
 * Shows what titles give: a details window with two tabs, and the timed effect played when a title
 * is gained. The details window picks its tabs from the player's place in the title table, and its
 * two child views draw themselves from the same model and table. The effect takes its two title
 * ids at construction and runs as a task started by `OnShow`. Its leave action calls the callback,
 * through which the model applies the new title, and then hides the window.
 */
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/equip.h"
#include "features/task/title/task_control.h"
#include "features/task/title/task_info_utils.h"
#include "features/task/title/task_panels.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/partical_def.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

/// The milliseconds of the title-gained effect's steps.
constexpr int kTitleShownMs = 1000;
constexpr int kTitleMusicMs = 2000;
constexpr int kHideMs = 1000;
constexpr int kRuneShownMs = 3000;

// The field itself may be null as well as empty, and both count as granting none.
bool HasRunes(const entity::PeerageBase& row) { return row.runes && !row.runes.empty(); }

int32_t RuneIdOf(const Value& cell) { return cell.To<int32_t>(); }

// Null for an id that the table lacks, which callers have to check.
Ref<entity::PeerageBase> TitleOf(int32_t id) {
  return DB::PeerageBaseList.Find([&](const auto& row) { return row->id == id; });
}

}  // namespace

// TitleInfoPanel

TitleInfoPanel::TitleInfoPanel() : MyPanel2(Dialog("title_detail_panel", {.closes_on = {CompId::OUTSIDE}})) {
  addlogic = AddChild<TitleAddListLogic>("viewstack/tag_list");
  uplogic = AddChild<TitleUpgradeLogic>("viewstack/tag_upinfo");
}

void TitleInfoPanel::OnInitComp(const std::string& id) {
  // The tabs can be set only once the toggle group is there, so other components are passed over.
  if (id != "menu_list") return;
  const Weak<ToggleGroup> group = _tabs;
  const int32_t cur_peer = PluginMM::task->model->cur_peer;
  // Without a title there are no bonuses to list, so the next title's tab is the only one.
  if (cur_peer == 0) {
    SetActive("menu_list/tag_list", false);
    SetActive("menu_list/tag_upinfo", true);
    group->SelectItemById(Update);
    return;
  }
  const auto& titles = DB::PeerageBaseList;
  const int index = titles.FindIndex([&](const auto& row) { return row->id == cur_peer; });
  // With four titles, index 3 gives 4 < 4, so the next-title tab is hidden and the list is
  // selected. Index 0 hides the list tab, as no title comes before it.
  const bool has_next = index + 1 < titles.size();
  SetActive("menu_list/tag_list", index > 0);
  SetActive("menu_list/tag_upinfo", has_next);
  group->SelectItemById(has_next ? Update : AddList);
}

// TitleAddListLogic

void TitleAddListLogic::OnRefresh() {
  const int32_t cur_peer = PluginMM::task->model->cur_peer;
  const auto& titles = DB::PeerageBaseList;
  // The title ids rise along the chain: the walk ends at the current title. A rank group ends before each title that
  // grants runes.
  Array<Ref<entity::PeerageBase>> ends;
  for (int i = 0; i < titles.size() && titles[i]->id < cur_peer; ++i) {
    // With ids 1 to 5, runes at 3 and current title 5, the walk adds title 2, and title 5 is added
    // after it. The check on `i` keeps a first title with runes from reaching before the table.
    if (HasRunes(*titles[i]) && i > 0) ends.push_back(titles[i - 1]);
  }
  if (const Ref<entity::PeerageBase> current = TitleOf(cur_peer)) ends.push_back(current);
  FindChild<List>("list")->UpdateItems(ends, [](Weak<SceneObject> item, Ref<entity::PeerageBase> row) {
    item->name = Format("title{0}", row->id);
    mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetPeerIcon(row));
    mygui_ext::SetText(item, "Text", row->total_add);
  });
}

// TitleUpgradeLogic

void TitleUpgradeLogic::OnRefresh() {
  Ref<entity::PeerageBase> current;
  Ref<entity::PeerageBase> next;
  TaskInfoUtils::GetCurAndNextTitle(PluginMM::task->model->cur_peer, current, next);
  // All three are hidden first, and each path below turns on just what it needs, so nothing stays
  // from an earlier drawing.
  SetActive("nameinfo/now", false);
  SetActive("nameinfo/jiantou", false);
  SetActive("nameinfo/next", false);
  const Weak<List> runes = FindChild<List>("runelist");
  // Each rune that the next title brings, with the text of what it gives.
  using Gain = std::pair<Ref<entity::RuneBase>, std::string>;
  const auto show = [&](const Array<Gain>& gains) {
    // Runes without a row are dropped here, which lets the item's drawing use `rune` unchecked.
    runes->UpdateItems(gains.Where([](const Gain& gain) { return gain.first != nullptr; }),
                       [](Weak<SceneObject> item, const Gain& gain) {
      const auto& [rune, text] = gain;
      item->name = Format("rune{0}", rune->id);
      mygui_ext::SetRawImage(item, "runeicon/icon", AtlasNameUtils::GetRuneIcon(rune));
      mygui_ext::SetText(item, "runename", rune->title);
      mygui_ext::SetText(item, "Text", text);
    });
  };
  // At the highest title, or with an id that the table lacks, the list is still updated, with no
  // items, so that old runes don't stay.
  if (!next) return show({});
  SetRawImage("peericon", AtlasNameUtils::GetPeerIcon(next));
  SetActive("nameinfo/next", true);
  SetText("nameinfo/next", next->title);
  // A title that grants runes lists them all with their own descriptions, and the current title
  // and the arrow stay hidden. Any other title shows one row: the rune of its `rune_id` with the
  // text of `upgrade_add`.
  if (HasRunes(*next)) {
    Array<Gain> gains;
    for (const Value& cell : next->runes) {
      const Ref<entity::RuneBase> rune = DB::RuneBaseMap[RuneIdOf(cell)];
      gains.push_back({rune, rune ? rune->desc : std::string()});
    }
    return show(gains);
  }
  if (current) {
    SetActive("nameinfo/now", true);
    SetText("nameinfo/now", current->title);
    SetActive("nameinfo/jiantou", true);
  }
  show({{DB::RuneBaseMap[next->rune_id], next->upgrade_add}});
}

// TitleGetPanel

TitleGetPanel::TitleGetPanel(int32_t before_peerid, int32_t after_peerid, std::function<void()> FinishCallback)
    : MyPanel2(Dialog("title_up_panel", {.background_color = Color{0, 0, 0, 0.9F}, .uncheck_show_hide_time = true})),
      before_peerid(before_peerid),
      after_peerid(after_peerid),
      FinishCallback(std::move(FinishCallback)) {}

// The effect belongs to the showing, not to the construction: until the window is shown, neither
// the timing nor the leave action exists.
void TitleGetPanel::OnShow() { StartTask("playeffect", _ShowEffect()); }

Routine TitleGetPanel::_ShowEffect() {
  const Weak<TitleGetPanel> self = this;
  // However the effect ends, the title applies once and the window goes.
  Task::SetLeave([self] {
    if (!self) return;
    // The callback is taken out of the member before it runs, so a second pass through here finds
    // null and can't apply the title twice.
    if (const std::function<void()> callback = std::exchange(self->FinishCallback, nullptr)) callback();
    // The window may already be hidden when the effect is stopped early, so it is asked first.
    if (self->IsShow()) self->PlayHide();
  });
  const Weak<SceneObject> normal = _normal;
  const Weak<SceneObject> rune_get = _rune_get;
  normal->SetActive(false);
  rune_get->SetActive(false);
  // A first title has no predecessor: its icon and the arrow are hidden and its name is left
  // blank.
  const Ref<entity::PeerageBase> before = before_peerid != 0 ? TitleOf(before_peerid) : nullptr;
  const Ref<entity::PeerageBase> after = TitleOf(after_peerid);
  mygui_ext::SetActive(normal, "icon_before", static_cast<bool>(before));
  mygui_ext::SetActive(normal, "nameinfo/jiantou", static_cast<bool>(before));
  mygui_ext::SetText(normal, "nameinfo/now", before ? before->title : "");
  if (before) mygui_ext::SetRawImage(normal, "icon_before", AtlasNameUtils::GetPeerIcon(before));
  if (after) {
    mygui_ext::SetRawImage(normal, "icon_after", AtlasNameUtils::GetPeerIcon(after));
    mygui_ext::SetText(normal, "nameinfo/next", after->title);
    SetText("Text", after->upgrade_add);
  }

  PlayAnim("", "title_up_normal");
  PlayAnim("Image", "title_up_image_normal");
  BaseMM::sound->PlayUISound("rankup");
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_TITLE_UP, normal->transform());
  co_yield kTitleShownMs;
  BaseMM::sound->PlayUISound("music_1004");
  co_yield kTitleMusicMs;
  // Without runes the effect goes straight to the closing animation and takes 1000 + 2000 + 1000 =
  // 4000 ms. Two runes add 1000 ms to hide the titles and 2 × 4000 ms for themselves, 13000 ms in
  // all.
  if (after && HasRunes(*after)) {
    PlayAnim("normal", "title_up_hide");
    co_yield kHideMs;
    PlayAnim("Image", "title_up_image_get");
    for (const Value& cell : after->runes) {
      const Ref<entity::RuneBase> rune = DB::RuneBaseMap[RuneIdOf(cell)];
      // One node serves every rune in turn, so the loop of the one before is cleared before the
      // next starts.
      BaseMM::partical->ClearEffect(rune_get->transform());
      BaseMM::partical->PlayLoopEffect(ParticalDef::ID_TITLE_RUNE_GET, rune_get->transform());
      if (rune) {
        mygui_ext::SetRawImage(rune_get, "runeicon", AtlasNameUtils::GetRuneIcon(rune));
        mygui_ext::SetText(rune_get, "runename", rune->title);
        mygui_ext::SetText(rune_get, "desc", rune->desc);
      }
      PlayAnim("", "title_up_runeget");
      BaseMM::sound->PlayUISound("lvlup_light");
      co_yield kRuneShownMs;
      PlayAnim("rune_get", "title_up_hide");
      co_yield kHideMs;
    }
  }
  PlayAnim("", "title_up_hide");
  // The wait lets the hiding animation play out; the routine's end then runs the leave action.
  co_yield kHideMs;
}

}  // namespace dravik
