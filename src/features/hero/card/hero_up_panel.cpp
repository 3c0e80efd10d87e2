/*
 * Pages through a list of heroes, with one HeroUpLogic card bound to each list item. ShowPanel
 * fills the public fields before Show, because the refresh runs updateview, which turns
 * select_chheroid into select_index, rebuilds the items and scrolls to the chosen one. From then
 * on scrolling and the arrow buttons move the selection. _views maps each card node to its logic,
 * so a logic has to be retired before its entry is replaced or cleared.
 */
#include "features/hero/card/hero_up_panel.h"

#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_up_logic.h"
#include "platform/scene/scene_object.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

HeroUpPanel::HeroUpPanel()
    : MyPanel2(Dialog("hero_card_up", {.background_color = Color{0, 0, 0, 0.9F}})),
      _moneybar(AddChild<MoneyBarLogic>("money_bar")) {
  _moneybar->set_mask(static_cast<int32_t>(MoneyMask::Gold) | static_cast<int32_t>(MoneyMask::Silver));
  ClickOn("btn_left", &HeroUpPanel::StepLeft);
  ClickOn("btn_right", &HeroUpPanel::StepRight);
}

Ref<HeroUpPanel> HeroUpPanel::ShowPanel(Options options) {
  const auto panel = New<HeroUpPanel>();
  panel->Herolist = std::move(options.heroes);
  panel->select_chheroid = options.centred;
  panel->Buildinfo = std::move(options.building);
  panel->show_tupo = options.show_tupo;
  panel->Show();
  return panel;
}

void HeroUpPanel::updateview() {
  if (!m_herolistGo) return;
  if (select_chheroid > 0) {
    // The instance id wins over the index, so the same hero stays centred when the list is
    // reordered. An id that is no longer in the list falls back to index 0 and is forgotten.
    select_index = Herolist.FindIndex([&](const Ref<HeroInfo>& hero) { return hero->ch_heroid() == select_chheroid; });
    if (select_index < 0) {
      select_chheroid = 0;
      select_index = 0;
    }
  }
  // Also covers an index left over from a longer list; with an empty list it stays 0, and the
  // HasIndex test below skips the scroll.
  if (!Herolist.HasIndex(select_index)) select_index = 0;
  HeroInfoPanel::updateScrollBtn(sceneObject(), Herolist, select_index);
  // The old logics are retired before UpdateItems fills the nodes again through updateHeroitem.
  for (const auto& [node, view] : _views) view->Retire();
  _views.clear();
  m_herolistGo->UpdateItems(Herolist, {this, &HeroUpPanel::updateHeroitem});
  m_scrollview->horizontal = Herolist.size() > 1;
  if (Herolist.HasIndex(select_index)) {
    StartTask("movetoselect", HeroInfoPanel::moveToSelected(m_herolistGo, Herolist[select_index]));
  }
}

void HeroUpPanel::updateHeroitem(Weak<SceneObject> item, Ref<HeroInfo> hero) {
  item->name = Format("heroitem{0}", hero->ch_heroid());
  mygui_ext::SetData(item, hero);
  const Weak<SceneObject> card = mygui_ext::FindChild(item, "heroitem");
  const auto view = New<HeroUpLogic>();
  view->parent = this;
  view->m_heroinfo = hero;
  view->show_tupo = show_tupo;
  view->Buildinfo = Buildinfo;
  view->OnClose = {this, [this] { PlayHide(); }};
  // If the list hands out a card node that is already bound, the earlier logic is retired first,
  // so two logics never share a node.
  if (const auto old = _views.find(card.get()); old != _views.end()) old->second->Retire();
  _views[card.get()] = view;
  view->Bind(card);
}

Weak<SceneObject> HeroUpPanel::GetCurItem() const { return HeroInfoPanel::centredItem(m_scrollview); }

Ref<HeroUpLogic> HeroUpPanel::GetCurLogic() const {
  const Weak<SceneObject> item = GetCurItem();
  const Weak<SceneObject> card = item ? mygui_ext::FindChild(item, "heroitem", false, false) : nullptr;
  const auto view = card ? _views.find(card.get()) : _views.end();
  return view != _views.end() ? view->second : nullptr;
}

void HeroUpPanel::OnScrollStop(const std::string& /*id*/) {
  if (Herolist.size() <= 1) return;
  // A negative result, meaning no current item, becomes 0 so that the list access below stays in
  // range.
  select_index = std::max(0, HeroInfoPanel::updateCurindex(m_scrollview, Herolist));
  select_chheroid = Herolist[select_index]->ch_heroid();
  HeroInfoPanel::updateScrollBtn(sceneObject(), Herolist, select_index);
}

void HeroUpPanel::StepLeft() { Step(-1); }

void HeroUpPanel::StepRight() { Step(1); }

void HeroUpPanel::Step(int32_t step) {
  // Stops a running movetoselect, which would otherwise pull the scroll back while the page turns.
  // select_chheroid is not touched here; OnScrollStop sets it.
  StopTasks();
  select_index = HeroInfoPanel::pageBy(sceneObject(), m_scrollview, m_herolistGo, Herolist, step);
}

bool HeroUpPanel::OnPressBack() {
  PlayHide();
  CommonTipPanel2::HideTip();
  return true;
}

}  // namespace dravik
