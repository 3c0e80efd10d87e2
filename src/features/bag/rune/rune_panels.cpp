/*
 * Draws the four rune windows: the line bonuses, a rune's tip, the big tip of a rune to win, and
 * the reveal of a new one. All of them read the `get` mark on the shared table rows, so they show
 * what RuneModel last marked. The reveal has two stages: OnRefresh sets up the picture and starts
 * showeffect, which plays clips, sounds and effects in timed steps and then hides the window.
 * OnHide releases the effects, also when the window closes early.
 */
#include "features/bag/rune/rune_panels.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_control.h"
#include "features/bag/rune/rune_utils.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kPanelMainRunes = 1;
constexpr int kLines = 5;
constexpr int32_t kEffectNormal = 404081;
constexpr int32_t kEffectBig = 404082;
constexpr int32_t kEffectSlot = 404083;

/// The slot "runeitem{n}" of the n-th main rune, 1 first; null where the tree has none.
Weak<SceneObject> Slot(const Weak<SceneObject>& list, int index) {
  return mygui_ext::FindChild(list, Format("runeitem{0}", index + 1), false, false);
}

void PlayNamed(const Weak<SceneObject>& node, std::string_view clip) {
  // A missing node or one without a player plays nothing, so callers need not check.
  if (const Weak<ClipPlayer> player = node ? node->GetComponent<ClipPlayer>() : nullptr) player->Play(clip);
}

bool IsMainRune(const entity::RuneBase& rune) { return rune.sort_id == kPanelMainRunes; }

}  // namespace

RuneAddPanel::RuneAddPanel() : MyPanel2(Dialog("rune_add", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOnData<entity::RuneBase>(&RuneUtils::ShowTipOf);
}

void RuneAddPanel::OnRefresh() {
  Array<Ref<RuneAddItem>> lines;
  // All the lines are made before the runes are placed, so a line without runes is still listed.
  for (int pos = 1; pos <= kLines; ++pos) {
    lines.push_back(New<RuneAddItem>());
    lines.back()->pos = pos;
  }
  for (const Ref<entity::RuneBase>& rune : RuneModel::GetRuneList(kPanelMainRunes)) {
    // Keeps both indexes below in range; a row outside five lines of three places is left out. A
    // rune with pos_id 2 and order_by 3 lands in lines[1], itemlist[2].
    if (rune->pos_id < 1 || rune->pos_id > kLines || rune->order_by < 1 || rune->order_by > 3) continue;
    RuneAddItem& line = *lines[rune->pos_id - 1];
    // Each rune overwrites the text, so the last row of a line in table order supplies it. The
    // runes of one line should therefore share the same effect_desc.
    line.addText = rune->effect_desc;
    line.itemlist[rune->order_by - 1] = rune;
  }
  m_list->UpdateItems(lines, {this, &RuneAddPanel::UpdateItem});
}

void RuneAddPanel::UpdateItem(Weak<SceneObject> item, Ref<RuneAddItem> line) {
  item->name = Format("runetype{0}", line->pos);
  mygui_ext::SetText(item, "title", Lang::GetString(Format("heros_type{0}", line->pos)));
  mygui_ext::SetSprite(item, "icon", Format("common/icon_element{0}", line->pos));
  int32_t sum = 0;
  for (int n = 1; n <= 3; ++n) {
    const Weak<SceneObject> view = mygui_ext::FindChild(item, Format("item{0}/runeitem", n));
    const Ref<entity::RuneBase>& rune = line->itemlist[n - 1];
    // A place that the table leaves empty shows nothing.
    mygui_ext::SetActive(mygui_ext::FindChild(item, Format("item{0}", n)), rune != nullptr);
    if (!rune) continue;
    RuneUtils::UpdateRuneItem(view, rune);
    // Grey is set both ways, so an item used again for an owned rune gets its colour back.
    rect_ext::SetGrayAll(view, !rune->get, true, false);
    // Only owned runes add to the sum: owned runes of 5 and 10 beside a missing one of 20 give 15,
    // which fills the line's text.
    if (rune->get) sum += RuneUtils::LinePercent(*rune);
  }
  mygui_ext::SetText(item, "addtext", Format(line->addText, sum));
}

RuneTipsPanel::RuneTipsPanel() : MyPanel2(Dialog("runetips", {.closes_on = {CompId::OUTSIDE}})) {}

void RuneTipsPanel::OnRefresh() {
  // OpenWith must have set a rune before the window draws, since `info` is dereferenced here.
  const bool main = IsMainRune(*info);
  _rune->SetActive(!main);
  _big_rune->SetActive(main);
  // The tree holds one picture for main runes and one for the others; the name is written under
  // whichever is shown.
  const Weak<SceneObject> item = main ? _big_rune : _rune;
  RuneUtils::UpdateRuneItem(item, info);
  SetText("attrib", info->desc);
  SetText("getway", info->get_way);
  mygui_ext::SetText(item, "name", info->title);
  // An owned rune returns here, so the secrecy below does not touch it, even when is_hide is 1.
  if (info->get) {
    SetText("time", Lang::GetString("rune_tip6", TimeFormatter::Format_DateTime_ServerSec(info->gettime)));
    return;
  }
  SetText("time", Lang::GetString("rune_tip3"));
  if (info->is_hide == 1) {
    // Overwrites the name and effect written above, so this has to stay after them.
    mygui_ext::SetText(item, "name", Lang::GetString("rune_tip4"));
    SetText("attrib", Lang::GetString("rune_tip2"));
  }
}

RuneShowTipPanel::RuneShowTipPanel(int32_t ShowRuneId, int32_t orderby, bool passFlag)
    : MyPanel2(Dialog("rune_show_panel", {.closes_on = {CompId::OUTSIDE}})),
      ShowRuneId(ShowRuneId),
      orderby(orderby),
      passFlag(passFlag) {}

void RuneShowTipPanel::OnRefresh() {
  // Null for an unknown id: the title and text are then empty, and no slot below matches.
  const Ref<entity::RuneBase> rune = RuneModel::GetRuneInfo(ShowRuneId);
  SetActive("title", !passFlag);
  SetActive("title2", !passFlag);
  if (passFlag) {
    SetText("desc/content", Lang::GetString("rune_tip10"));
  } else {
    SetText("title/Text", Lang::GetString("rune_tip9", orderby));
    SetText("title2/Text", Lang::GetString("rune_tip7", rune ? rune->title : ""));
    SetText("desc/content", rune ? rune->desc : "");
  }
  m_big_runelist = RuneModel::GetRuneList(kPanelMainRunes);
  for (int i = 0; i < m_big_runelist.size(); ++i) {
    const Weak<SceneObject> slot = Slot(_runes, i);
    if (!slot) continue;
    const Ref<entity::RuneBase>& main = m_big_runelist[i];
    // Comparing references is enough, because the list and the lookup share the rows of one table.
    // The clip plays only on the rune still to be won.
    if (main == rune && !main->get) {
      const Weak<SceneObject> gray = mygui_ext::FindChild(slot, "gray");
      if (const Weak<ClipPlayer> player = gray ? gray->GetComponent<ClipPlayer>() : nullptr) player->Play();
    }
    mygui_ext::SetActive(slot, "icon", main->get);
  }
}

RuneGetPanel::RuneGetPanel()
    : MyPanel2({.tree = "rune_get_panel",
                .depth = PanelDepth::Scenario,
                .mode = ShowMode::Modal,
                .closes_on = {CompId::OUTSIDE},
                .uncheck_show_hide_time = true}) {}

// No event redraws it: the reveal follows the drawing of the showing.
void RuneGetPanel::OnRefresh() {
  _normal->SetActive(false);
  _big->SetActive(false);
  const Weak<SceneObject> item = _rune;
  RuneUtils::UpdateRuneItem(item, info);
  mygui_ext::SetText(item, "desc", info->desc);
  m_big_runelist = RuneModel::GetRuneList(kPanelMainRunes);
  // Gives -1 for a rune that is not a main one. The test below then excludes no slot, and every
  // owned main rune shows its icon.
  runeindex = m_big_runelist.IndexOf(info);
  for (int i = 0; i < m_big_runelist.size(); ++i) {
    const Weak<SceneObject> slot = Slot(_big_runes, i);
    // The reveal shows the new rune's own icon.
    if (slot) mygui_ext::SetActive(slot, "icon", i != runeindex && m_big_runelist[i]->get);
  }
  // Started last, because showeffect reads the `runeindex` found above.
  StartTask("showeffect", showeffect());
}

// Defined here, where ParticalInstance is a complete type; the header only declares it.
RuneGetPanel::~RuneGetPanel() = default;

void RuneGetPanel::OnHide() {
  // The exchange empties the list before the release loop, so hiding again releases nothing twice.
  for (const auto& effect : std::exchange(_effects, {})) BaseMM::partical->ReleaseInstance(effect);
}

void RuneGetPanel::Play(int32_t effect, const Weak<SceneObject>& on) {
  // Each effect is remembered for OnHide, since looped effects do not end by themselves. Without a
  // node nothing is played or remembered.
  if (on) _effects.push_back(BaseMM::partical->PlayLoopEffect(effect, on->transform()));
}

// Each co_yield waits for the given time before the next step. The waits add up to 7360 for a main
// rune (100 + 1660 + 100 + 2300 + 2000 + 1200) and to 3300 for another (100 + 2000 + 1200).
Routine RuneGetPanel::showeffect() {
  // A hidden window stops the reveal; its end hides the window.
  const Weak<SceneObject> normal = _normal;
  const Weak<SceneObject> big = _big;
  const Weak<SceneObject> root = sceneObject();
  BaseMM::sound->PlayUISound("getrune");
  if (IsMainRune(*info)) {
    const Weak<SceneObject> slot = Slot(_big_runes, runeindex);
    PlayNamed(root, "rune_get_normal");
    co_yield 100;
    Play(kEffectNormal, normal);
    co_yield 1660;
    // The first picture goes away before the big clip starts, which shows the rune among the main
    // ones.
    mygui_ext::SetActive(normal, false);
    PlayNamed(root, "rune_get_big");
    BaseMM::sound->PlayUISound("greatrune");
    co_yield 100;
    Play(kEffectBig, big);
    co_yield 2300;
    // Lights the icon that OnRefresh held back. Without a slot this step is skipped, but the wait
    // after it still runs.
    if (slot) {
      Play(kEffectSlot, slot);
      mygui_ext::SetActive(slot, "icon", true);
    }
    co_yield 2000;
  } else {
    PlayNamed(root, "rune_get_normal");
    BaseMM::sound->PlayUISound("getrune");
    co_yield 100;
    Play(kEffectNormal, normal);
    co_yield 2000;
  }
  // Both branches end here. The wait gives the closing clip its time before PlayHide hides the
  // window.
  PlayNamed(root, "rune_get_hide");
  co_yield 1200;
  PlayHide();
}

}  // namespace dravik
