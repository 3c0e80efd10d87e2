/*
 * Turns the player's heroes into a grid of cards, drawn through two nested lists: UpdateRow fills
 * a row and UpdateCard each card in it. Functions given at construction settle the order, the
 * warnings, who is left out and what a tap does, and each is tested before it is called. Entries
 * without ch_info are blank cards, and that test separates them from real heroes throughout.
 * updateview rebuilds the data and the rows together, and runs again when the tab or the number of
 * columns changes.
 */
#include "features/hero/roster/hero_select_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/utils/college_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/hero/utils/hero_lists.h"
#include "features/role/character_control.h"
#include "features/task/task_guide_control.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/text/string_utils.h"

namespace dravik {

namespace {

constexpr std::string_view kSelectTabPrefix = "tap_";
// UpdateCard names the cards with this prefix, and OnClick and OnHold look for it. A blank is
// named "empty_heroitem", which does not start with it, so taps and holds on blanks are passed
// over.
constexpr std::string_view kSelectCardPrefix = "heroitem";

}  // namespace

HeroSelectPanel::HeroSelectPanel(SortFunc sort, WarnFunc warntexxt, IgnoreFunc ignore, SelectFunc select)
    : MyPanel2(Dialog("hero_select_panel")),
      sortHeroFun(std::move(sort)),
      GetWarnFunc(std::move(warntexxt)),
      IgnoreHero(std::move(ignore)),
      SelectCallback(std::move(select)) {
  RefreshOn(PluginMM::hero->model->OnHeroUpdate);
  RefreshOn(PluginMM::character->model->EventCharacterUpdate, &HeroSelectPanel::updateGuoShi);
  ClickOn("btn_guoshi_addmax", [] { HeroUtils::FruitMaxExtend(); });
  ClickOn("btn_guoshi_exp", [] { CollegeUtils::ShowFruitGet(); });
}

Ref<HeroSelectPanel> HeroSelectPanel::ShowPanel(SortFunc sort, WarnFunc warntexxt, IgnoreFunc ignore,
                                                SelectFunc select) {
  // The functions are const members, so an open picker cannot be given new ones and is replaced
  // instead.
  UIManager::HidePanel<HeroSelectPanel>();
  return ShowNew<HeroSelectPanel>(std::move(sort), std::move(warntexxt), std::move(ignore), std::move(select));
}

// Without a warning function every real hero passes. OnClick does not ask this: a tap on a hero
// with a warning still reaches the caller.
bool HeroSelectPanel::ISHeroCanSelect(const Ref<HeroInfo>& info) const {
  if (!info->ch_info) return false;
  return !GetWarnFunc || GetWarnFunc(info).empty();
}

void HeroSelectPanel::OnShow() {
  SetActive("btn_filtrate", PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_CAMP));
  if (_rowlist && !_rowlist->isDynamic()) _rowlist->set_isDynamic(true);
}

void HeroSelectPanel::updateview() {
  m_heroDatalist.clear();
  // The test returns true for a hero to be left out.
  HeroUtils::GetValidHerolist(PluginMM::hero->model->heroList, m_heroDatalist, m_selecttype,
                              [this](const Ref<HeroInfo>& hero) {
    // As on the roster, a hero whose row the table lacks (its look-up logs it) is not offered.
    return hero->ch_info->star_level == 0 || !hero->base_info() || (IgnoreHero && IgnoreHero(hero));
  });
  HeroUtils::InitGridHero(m_heroDatalist, default_col, default_row);
  if (sortHeroFun) {
    // The caller's function only ever compares two real heroes. Blanks go behind them, by index:
    // hero A, blank 7, hero B, blank 6 becomes A and B in the caller's order, then 6, then 7.
    // Without a sort function the order stays as it was.
    m_heroDatalist.Sort([this](const Ref<HeroInfo>& a, const Ref<HeroInfo>& b) {
      const bool a_real = a->ch_info != nullptr;
      const bool b_real = b->ch_info != nullptr;
      if (a_real != b_real) return a_real;
      if (!a_real) return a->index < b->index;
      return sortHeroFun(a, b);
    });
  }
  m_herorows = HeroUtils::GetHeroRows(m_heroDatalist, default_col, 0);
  if (_rowlist) _rowlist->UpdateItems(m_herorows, {this, &HeroSelectPanel::UpdateRow});
  // Raised once the rows have been handed to the list, as the guide looks at them through
  // RowListGo and HeroRows.
  PluginMM::task_guide->RecvLateUpdate.Invoke();
  updateGuoShi();
}

void HeroSelectPanel::UpdateRow(Weak<SceneObject> go, Ref<HeroInfoRow> row) {
  mygui_ext::SetData(go, row);
  if (const Weak<List> cards = mygui_ext::FindChild<List>(go, "list", false, false)) {
    cards->UpdateItems(row->herolist, {this, &HeroSelectPanel::UpdateCard});
  }
}

void HeroSelectPanel::UpdateCard(Weak<SceneObject> go, Ref<HeroInfo> info) {
  HeroUtils::DrawLightCard(go, info);
  mygui_ext::SetActive(go, "icon_new", false);
  const Weak<SceneObject> warn = mygui_ext::FindChild(go, "warn");
  if (!info->ch_info) {
    // An item can be redrawn for another entry, so a blank also clears the data and the warning
    // that a hero may have left on it.
    go->name = "empty_heroitem";
    mygui_ext::SetData(go, Value());
    return warn->SetActive(false);
  }
  go->name = Format("{0}{1}", kSelectCardPrefix, info->ch_heroid());
  mygui_ext::SetData(go, info);
  if (!GetWarnFunc) return warn->SetActive(false);
  const std::string text = GetWarnFunc(info);
  mygui_ext::SetText(warn, "Text", text);
  warn->SetActive(!text.empty());
  // The warning that a breakthrough is ready shows without its background.
  if (const auto bg = warn->GetComponent<Image>()) bg->set_enabled(text != Lang::GetString("college_tip3"));
}

void HeroSelectPanel::updateGuoShi() {
  // The character event can arrive while the panel is not shown.
  if (IsShow()) HeroPanel::UpdateFruitBar(FindChild("guoshi_info/btn_guoshi_exp"));
}

void HeroSelectPanel::OnUpdate() {
  // Where nothing can be measured, GetShowCol returns the value passed in, which counts as no
  // change. The new count is stored before updateview, which reads it; being static, it also
  // serves the next picker.
  const int32_t col = HeroPanel::GetShowCol(_rowlist, default_col);
  if (col == default_col) return;
  default_col = col;
  updateview();
}

// Keeps the order on screen but drops the blanks, so the caller can step through the result
// without testing ch_info.
Array<Ref<HeroInfo>> HeroSelectPanel::RealHeroes() const {
  return m_heroDatalist.Where([](const Ref<HeroInfo>& hero) { return hero->ch_info != nullptr; });
}

// By prefix as well as by data: the end of a hold on a card, which opened the hero, picks nothing, and a route by data
// cannot tell the two apart.
void HeroSelectPanel::OnClick(const std::string& id) {
  if (!id.starts_with(kSelectCardPrefix)) return;
  if (const auto button = As<Button>(_cur_sender); button && button->HasHold()) return;
  const Ref<HeroInfo> hero = SenderData<HeroInfo>();
  if (hero && SelectCallback) SelectCallback(RealHeroes(), hero);
}

void HeroSelectPanel::OnHold(const std::string& id, bool is_start) {
  if (!is_start || !id.starts_with(kSelectCardPrefix)) return;
  if (const Ref<HeroInfo> hero = SenderData<HeroInfo>()) PluginMM::hero->ShowInfoPanel(hero);
}

void HeroSelectPanel::OnChange(const std::string& id) {
  const std::string tab = OnChange_TurnedOnTab(id);
  if (!tab.starts_with(kSelectTabPrefix)) return;
  // Back to the top, so that the new tab starts at its first row.
  if (const auto scroll = FindChild<ScrollRect>("herocontent", false, false)) scroll->set_normalizedPosition({0, 1});
  m_selecttype = StringUtils::SplitInt(tab, kSelectTabPrefix);
  updateview();
}

}  // namespace dravik
