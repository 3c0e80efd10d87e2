/*
 * Draws a hero's star-sign tree and handles taps on its points. Refresh loads the sign's rows and
 * the hero's activated ones, marks each row as active or activatable, and updateTree then draws
 * nodes and connecting lines from those marks. A tap on an inactive point opens the tip that
 * activates it. The hero model's update event comes back through netresp, which plays an effect
 * before the redraw when a point was activated and otherwise redraws at once.
 */
#include "features/hero/star_sign/hero_star_sign_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/defs/hero_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/star_sign/hero_star_sign_point_tip.h"
#include "features/hero/star_sign/hero_star_sign_reset_panel.h"
#include "platform/render/renderers/line_renderer.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/geometry/draw_line_helper.h"
#include "ui/common/lang_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

namespace {

constexpr int32_t kActivateEffect = 404447;
// lineChange also builds the name of the effect's node from this id.
constexpr int32_t kLitLineEffect = 404448;
constexpr int32_t kSigns = 12;

/// The first activation item of the point, null without one.
Ref<ItemBoxInfo> ActivationItem(const entity::HeroStarSignBase& row) {
  // A point may list several items; the panel takes only the first as its activation item.
  const auto items = ItemUtils::GetItemList(row.active_item);
  return items && !items->empty() ? (*items)[0] : nullptr;
}

int32_t IdOf(const Value& value) { return value.To<int32_t>(); }

/// The value drawn on a point: the text without its first character, which may be of several bytes.
std::string DisplayValue(const std::string& text) {
  if (text.empty()) return {};
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the loop moves to the start of the
  // second one: "+5%" gives "5%", and a three-byte first character drops three bytes.
  size_t next = 1;
  while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  return text.substr(next);
}

}  // namespace

HeroStarSignPanel::HeroStarSignPanel(Ref<HeroInfo> info)
    : MyPanel2(Dialog("hero_xingzuo", {.closes_on = {CompId::OUTSIDE}})), heroinfo(std::move(info)) {
  RefreshOn(PluginMM::hero->model->OnHeroUpdate, &HeroStarSignPanel::netresp);
  ClickOn("star_point_item", &HeroStarSignPanel::ToggleItemOverview);
  ClickOn("btn_star_reset", &HeroStarSignPanel::OpenReset);
}

Ref<HeroStarSignPanel> HeroStarSignPanel::ShowPanel(const Ref<HeroInfo>& info) {
  if (const auto open = UIManager::FindPanel<HeroStarSignPanel>()) open->PlayHide();
  return ShowNew<HeroStarSignPanel>(info);
}

void HeroStarSignPanel::netresp(int32_t type, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> /*nowinfo*/) {
  if (type == HeroDefs::HERO_OP_TYPE_ACTIVE_STAR_SIGN) {
    // The redraw waits for the end of the effect task, so the tree keeps its former look while the
    // effect plays.
    StartTask("showeffect", showeffect());
  } else {
    Refresh();
  }
}

void HeroStarSignPanel::OnInit() { m_bartipgo->SetActive(false); }

void HeroStarSignPanel::OnRefresh() { Refresh(); }

bool HeroStarSignPanel::isPointActive(int32_t pointid) const {
  // Looks in the list that Refresh took from the hero, so the answer is as old as the last
  // Refresh.
  return m_activeStarList.Find([&](const auto& row) { return row->point_id == pointid; }) != nullptr;
}

// A point with nothing above it is a root and can be activated. Example: point 5 lies below 2 and
// 3, and only 3 is active, so 3 decides; if 3 also leads to 6 and 6 is active, the branch is taken
// and 5 is refused.
bool HeroStarSignPanel::isPointCanActive(const entity::HeroStarSignBase& curpoint) const {
  if (curpoint.prev_point.empty()) return true;
  // 0 stands for no activated point above, so the loop relies on point ids other than 0.
  int32_t above = 0;
  for (const Value& prev : curpoint.prev_point) {
    if (isPointActive(IdOf(prev))) {
      above = IdOf(prev);
      break;
    }
  }
  if (above == 0) return false;
  const auto prev_row = m_effectlist.Find([&](const auto& row) { return row->point_id == above; });
  if (!prev_row) return true;
  for (const Value& next : prev_row->next_point) {
    // The point itself is left out of the test, so an activated point doesn't block itself.
    if (IdOf(next) != curpoint.point_id && isPointActive(IdOf(next))) return false;
  }
  return true;
}

void HeroStarSignPanel::Refresh() {
  if (!heroinfo) return;
  const Ref<entity::HeroBase> base = heroinfo->base_info();
  const Weak<SceneObject> raw_img = FindChild("raw_img");
  mygui_ext::SetRawImage(raw_img, AtlasNameUtils::GetHeadCardImage(base->res_id));
  // The loop effect of an earlier draw is cleared first, else each Refresh would add another on
  // the same image.
  BaseMM::partical->ClearEffect(raw_img->transform());
  if (base->card_partical > 0) BaseMM::partical->PlayLoopEffect(base->card_partical, raw_img->transform());

  const auto* rows = PluginMM::hero->model->GetHeroStarSignList(base->star_sign_sort, base->quality);
  if (!rows || rows->empty()) return;
  m_effectlist = *rows;
  // The first row stands for the whole tree here: its activation item supplies the icon and the
  // held count. Without one the method ends before anything of the tree is drawn.
  const Ref<ItemBoxInfo> item = ActivationItem(*m_effectlist[0]);
  if (!item) return;
  // An item that the item table lacks (its look-up logged it) has no icon and no count; the rest is drawn.
  if (item->baseinfo) {
    SetRawImage("star_point_item/icon", AtlasNameUtils::GetEquipIcon(item->baseinfo->id));
    SetText("star_point_item/Text",
            LangUtils::GetNumStr(PluginMM::package->model->GetEquipNumberByID(item->baseinfo->id)));
  }

  // Must be set before the marking loop below, because isPointActive and isPointCanActive search
  // this list.
  m_activeStarList = heroinfo->GetStarSignEffect();
  const int32_t sign = base->star_sign_sort;
  SetSprite("star_info/img", Format("hero_talent/img_star{0}", sign));
  SetText("star_info/star_name/Text", LangUtils::GetHeroStarSign(sign));
  const int32_t active = m_activeStarList.size();
  const std::string count = active > 0 ? Format("<color=#FFE723>{0}</color>", active) : ToText(active);
  SetText("star_info/active_tip", Format(Lang::GetString("hero_star_tip3"), count, m_effectlist.size()));
  mygui_ext::SetCommButtonGray(FindChild("star_info/btn_star_reset"), active == 0);

  // All rows are marked before updateTree runs. The marks are written into the row objects
  // themselves, which the nodes then carry as data, so HeroStarSignPointTip reads the same
  // can_active.
  for (const auto& row : m_effectlist) {
    row->is_active = isPointActive(row->point_id);
    row->can_active = isPointCanActive(*row);
  }
  updateTree();
}

// Null when the tree has no node for the id; callers test for that.
Weak<SceneObject> HeroStarSignPanel::PointNode(int32_t point_id) const {
  return mygui_ext::FindChild(m_treelistgo.get(), Format("item{0}", point_id));
}

void HeroStarSignPanel::updateTree() {
  const Weak<List> lines = mygui_ext::FindChild<List>(m_treelistgo.get(), "linelist");
  // Effects are cleared while the line items still exist, since their transforms are needed to
  // find them.
  for (int i = 0; i < lines->ItemCount(); ++i) BaseMM::partical->ClearEffect(lines->GetItem(i)->transform());
  lines->RemoveAllItems();
  Weak<SceneObject> target;
  Weak<SceneObject> last;
  for (const auto& row : m_effectlist) {
    const Weak<SceneObject> node = PointNode(row->point_id);
    if (!node) continue;
    mygui_ext::SetData(node, row);
    // Activated points use the "_on" sprite, activatable ones the plain sprite, and the rest
    // "_gray".
    const std::string ending = row->is_active ? "_on" : (row->can_active ? "" : "_gray");
    mygui_ext::SetSprite(node, "icon", Format("hero_talent/{0}{1}", row->Point_icon, ending));
    // Keeps the first point in row order that can be activated next; the view scrolls to it at the
    // end.
    if (!target && row->can_active && !row->is_active) target = node;
    mygui_ext::SetText(node, "Text", DisplayValue(row->effect_display_value));
    for (const Value& prev : row->prev_point) {
      const std::string name = Format("line-{0}-{1}", IdOf(prev), row->point_id);
      bool drawn = false;
      // The name identifies a connection, such as "line-2-5" from point 2 to point 5, so one
      // listed twice is drawn once. The list was emptied above, so only lines of this pass can
      // match.
      for (int i = 0; i < lines->ItemCount(); ++i) drawn |= lines->GetItem(i)->name == name;
      const Weak<SceneObject> from = PointNode(IdOf(prev));
      if (drawn || !from) continue;
      const Weak<SceneObject> line = lines->AddItem();
      line->name = name;
      // An item that already carries a helper keeps it; adding a second would leave two helpers on
      // one line.
      Weak<DrawLineHelper> helper = line->GetComponent<DrawLineHelper>();
      if (!helper) helper = line->AddComponent<DrawLineHelper>();
      helper->pa = from->rectTransform();
      helper->pb = node->rectTransform();
      helper->OnChange = {this, &HeroStarSignPanel::lineChange};
      BaseMM::partical->ClearEffect(line->transform());
      const Weak<Image> image = line->GetComponent<Image>();
      image->set_enabled(true);
      const bool prev_on = isPointActive(IdOf(prev));
      std::string sprite = "hero_talent/pic_line_0";
      // Both ends active: the loop effect replaces the image. Only the upper end active and this
      // point activatable: pic_line_1. Anything else, such as a branch that is closed, keeps
      // pic_line_0.
      if (prev_on && row->is_active) {
        BaseMM::partical->PlayLoopEffect(kLitLineEffect, line->transform());
        // Called after the effect is started, because lineChange looks for the effect's node below
        // the line and returns if it isn't there.
        lineChange(helper);
        image->set_enabled(false);
        sprite = "hero_talent/pic_line_2";
      } else if (prev_on && row->can_active) {
        sprite = "hero_talent/pic_line_1";
      }
      mygui_ext::SetSprite(line, sprite);
    }
    last = node;
  }
  // With nothing left to activate, the view goes to the last point that has a node.
  if (target) {
    m_scroll->MoveToTarget(target->Parent(), true, true);
  } else if (last) {
    m_scroll->MoveToTarget(last->Parent(), true, false);
  }
}

void HeroStarSignPanel::lineChange(Weak<DrawLineHelper> linego) {
  // A line whose tree has gone with the window's hide has expired.
  if (!linego) return;
  const Weak<SceneObject> effect = linego->sceneObject()->Find(Format("effect_{0}", kLitLineEffect));
  if (!effect || effect->ChildCount() == 0) return;
  const Weak<LineRenderer> renderer = effect->Child(0)->GetComponent<LineRenderer>();
  if (!renderer) return;
  // Stretches the effect over the line in its own coordinates: a width of 120 gives the ends (0,
  // 0, -10) and (120, 0, -10).
  renderer->positions = {Vector3(0, 0, -10), Vector3(linego->oldWidth, 0, -10)};
}

void HeroStarSignPanel::ShowItemOverview() {
  Array<int32_t> signs;
  for (int32_t sign = 1; sign <= kSigns; ++sign) signs.push_back(sign);
  mygui_ext::FindChild<List>(m_bartipgo.get(), "list")->UpdateItems(signs, [](Weak<SceneObject> cell, int32_t sign) {
    // The rows of quality 1 are used for each sign, whatever the quality of the shown hero, and
    // only their first row's item is counted.
    const auto* rows = PluginMM::hero->model->GetHeroStarSignList(sign, 1);
    const Ref<ItemBoxInfo> item = rows && !rows->empty() ? ActivationItem(*(*rows)[0]) : nullptr;
    // As without an item, a sign whose item the item table lacks (its look-up logged it) leaves its cell out.
    if (!item || !item->baseinfo) return;
    mygui_ext::SetRawImage(cell, "icon_camp", AtlasNameUtils::GetEquipIcon(item->baseinfo->id));
    mygui_ext::SetText(cell, "value", LangUtils::GetHeroStarSign(sign));
    mygui_ext::SetText(cell, "title", PluginMM::package->model->GetEquipNumberByID(item->baseinfo->id));
  });
}

void HeroStarSignPanel::ToggleItemOverview() {
  const bool show = !m_bartipgo->IsActiveSelf();
  m_bartipgo->SetActive(show);
  // The counts are filled in on opening, so every opening shows the current bag.
  if (show) ShowItemOverview();
}

void HeroStarSignPanel::OpenReset() {
  m_bartipgo->SetActive(false);
  HeroStarSignResetPanel::showPanel(heroinfo);
}

void HeroStarSignPanel::OnClick(const std::string& id) {
  // Point nodes are named "item" and the point id, so this prefix separates them from other
  // clicks, which close the item overview.
  if (id.starts_with("item")) {
    const Ref<entity::HeroStarSignBase> row = mygui_ext::FindData<entity::HeroStarSignBase>(_cur_sender->sceneObject());
    if (!row) return;
    // Activity is looked up afresh: an inactive point gets the tip with cost and button, an active
    // one only its description.
    if (!isPointActive(row->point_id)) {
      HeroStarSignPointTip::showPanel(row, heroinfo);
    } else {
      CommonTipPanel2::ShowTip("common_tip2c", row->effect_title, row->effect_des, "", nullptr, {},
                               _cur_sender->sceneObject(), "beacdfgi", TextAnchor::UpperLeft);
    }
    return;
  }
  m_bartipgo->SetActive(false);
}

Routine HeroStarSignPanel::showeffect() {
  // The effect also ends as the window hides, which leaves nothing to draw.
  Task::SetLeave({this, [this] {
    if (Visible()) Refresh();
  }});
  // The model supplies the id of the point last activated; if the tree has no node for it, only
  // the wait and the redraw remain.
  if (const Weak<SceneObject> node = PointNode(PluginMM::hero->model->last_active_pointid)) {
    m_scroll->MoveToTarget(node->Parent(), true, true);
    BaseMM::partical->PlayOnceEffect(kActivateEffect, node->transform(), {}, 1);
  }
  co_yield 1000;
}

}  // namespace dravik
