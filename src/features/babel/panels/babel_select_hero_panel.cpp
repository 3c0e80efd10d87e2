/*
 * Lets the player pick heroes for a restore offer and sends the picks with the tower's level and
 * the offer's index. updateview is the centre: it filters the heroes, pads them with empty cells,
 * sorts them and cuts them into rows, and a tab change, a hero update or a change in the grid's
 * size leads back to it. The choice lives in the listed heroes' own data, is cleared whenever a
 * card is drawn, and is read back by Confirm. A negative target number means that the offer takes
 * the whole list and the player chooses nothing.
 */
#include "features/babel/panels/babel_select_hero_panel.h"

#include <algorithm>
#include <cmath>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/defs/mode_defs.h"
#include "data/entity/mode.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/babel/babel_utils.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_lists.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/text/string_utils.h"

namespace dravik {
namespace {

constexpr std::string_view kTabPrefix = "tap_";
// Names the cells that hold a hero, and OnHold knows them by it. The empty cells are named
// "empty_heroitem", which does not start with this, so holding one does nothing.
constexpr std::string_view kHeroPrefix = "heroitem";
constexpr std::string_view kCollegeEffect = "college_addexpeffect";
/// A row of cards and the gap under it, as the layout has them.
constexpr float kRowPitch = 260;

/// Whether a listed hero is chosen, kept in its `data` while the panel shows.
struct BabelChosen : Object {
  explicit BabelChosen(bool chosen) : chosen(chosen) {}
  bool chosen;
};

// A hero without a mark counts as not chosen.
bool IsChosen(const HeroInfo& info) {
  const auto mark = As<BabelChosen>(info.data);
  return mark && mark->chosen;
}

void SetChosen(HeroInfo& info, bool chosen) { info.data = New<BabelChosen>(chosen); }

// Weak, so it does not keep a closed panel alive; HidePanel tests it before use.
Weak<BabelSelectHeroPanel> g_open;

BabelModel& SelectTower() { return *PluginMM::babel->model; }

}  // namespace

BabelSelectHeroPanel::BabelSelectHeroPanel(Ref<PackBabel::Restore> restoreinfo)
    : MyPanel2(Dialog("babel_select_panel")), restoreinfo(std::move(restoreinfo)) {
  ClickOn("btn_sure", &BabelSelectHeroPanel::Confirm);
  ClickOnData(&BabelSelectHeroPanel::ChooseOrGiveUp);
  RefreshOn(PluginMM::hero->model->OnHeroUpdate);
}

Ref<BabelSelectHeroPanel> BabelSelectHeroPanel::ShowPanel(const Ref<PackBabel::Restore>& restoreinfo) {
  // Must come before g_open is overwritten, since it finds the earlier panel through it.
  HidePanel();
  const Ref<BabelSelectHeroPanel> panel = ShowNew<BabelSelectHeroPanel>(restoreinfo);
  g_open = panel;
  return panel;
}

void BabelSelectHeroPanel::HidePanel() {
  if (g_open && g_open->IsShow()) g_open->Hide();
}

// A showing starts at the grid's top, as a tab does.
void BabelSelectHeroPanel::OnShow() { ScrollToTop(); }

void BabelSelectHeroPanel::ScrollToTop() {
  if (const Weak<ScrollRect> content = FindChild<ScrollRect>("herocontent", false, false)) {
    content->set_normalizedPosition({0, 1});
  }
}

// True drops the hero from the list. With a maximum of 1000, a hero at 0 is listed for a revival
// alone, one at 400 for healing alone, and one at 1000 for neither. Heroes without info or below
// one star are dropped first, which also guards the reads of ch_info further down.
bool BabelSelectHeroPanel::Ignore(const Ref<HeroInfo>& hero) const {
  if (!hero->ch_info || hero->ch_info->star_level < 1) return true;
  const int64_t hp = SelectTower().GetHeroHp(hero);
  if (*restoreinfo->type == BabelDefs::RESTORE_TYPE_RELIVE) return hp > 0;
  return hp <= 0 || hp >= hero->ch_info->attrs->max_hp;
}

float BabelSelectHeroPanel::AddedHp(const HeroInfo& info) const {
  // The offer's value is a share of kFullHp: a quarter of it adds 500 to a hero whose maximum is
  // 2000. The division is done in floating point to keep the fraction, and the sum is not capped
  // at the maximum here.
  return static_cast<float>(*restoreinfo->value) / BabelModel::kFullHp *
         static_cast<float>(info.ch_info->attrs->max_hp);
}

void BabelSelectHeroPanel::updateview() {
  const auto& babel = SelectTower().babel_data;
  m_curbabelInfo = babel ? DB::BabelBaseMap.Find(babel->level) : nullptr;
  SetText("buff_info/value", BabelUtils::GetEffectString(*restoreinfo));
  // Emptied first because the list is a member that the filter fills anew, and the last drawing
  // left its heroes and empty cells in it.
  m_heroDatalist.clear();
  HeroUtils::GetValidHerolist(PluginMM::hero->model->heroList, m_heroDatalist, m_selecttype,
                              [this](const Ref<HeroInfo>& hero) { return Ignore(hero); });
  // Empty cells down to the grid's foot, however tall the screen.
  m_rows = RowsThatFill();
  HeroUtils::InitGridHero(m_heroDatalist, default_col, m_rows);
  // Owned heroes come first, the strongest leading, and the empty cells follow by index. For
  // capacities 900 and 500 the difference is -400, which puts 900 in front. ch_info is read only
  // when both are owned. The sort has to precede GetHeroRows, which takes the heroes from this
  // list.
  m_heroDatalist.Sort([](const Ref<HeroInfo>& a, const Ref<HeroInfo>& b) {
    if (a->get != b->get) return a->get ? -1 : 1;
    if (a->get) return b->ch_info->fight_capacity - a->ch_info->fight_capacity;
    return a->index - b->index;
  });
  m_herorows = HeroUtils::GetHeroRows(m_heroDatalist, default_col, m_rows);
  m_herolist->UpdateItems(m_herorows, {this, &BabelSelectHeroPanel::UpdateRow});
}

void BabelSelectHeroPanel::UpdateRow(Weak<SceneObject> row, Ref<HeroInfoRow> data) {
  mygui_ext::FindChild<List>(row, "list")->UpdateItems(data->herolist, {this, &BabelSelectHeroPanel::UpdateHero});
}

void BabelSelectHeroPanel::UpdateHero(Weak<SceneObject> item, Ref<HeroInfo> info) {
  // A drawing starts the hero as unchosen, so a redraw of the grid drops the player's picks.
  SetChosen(*info, false);
  HeroUtils::DrawLightCard(item, info);
  // Puts back what an earlier drawing may have left on the cell (the grey, the health bar, the
  // marks) before the branches below set what this hero needs.
  rect_ext::SetGrayAll(item, false, true, false);
  const Weak<SceneObject> hp = mygui_ext::FindChild(item, "hp_info");
  hp->SetActive(false);
  mygui_ext::SetActive(item, "icon_new", false);
  mygui_ext::SetActive(item, "select", false);
  if (!info->get) {
    item->name = "empty_heroitem";
    // Clears the data, so that an empty cell does not carry the hero it may have held before.
    mygui_ext::SetData(item, Value());
    return;
  }
  item->name = Format("{0}{1}", kHeroPrefix, info->ch_heroid());
  mygui_ext::SetData(item, info);
  hp->SetActive(true);
  const int64_t current = SelectTower().GetHeroHp(info);
  if (*restoreinfo->target_num < 0) {
    // The offer takes every listed hero, chosen and fixed.
    SetChosen(*info, true);
    mygui_ext::SetActive(item, "select", true);
    BabelUtils::UpdateHpInfoGO(hp, info, current, AddedHp(*info));
  } else {
    // A fallen hero stays grey until chosen; ChooseOrGiveUp keeps the same rule when the choice
    // changes.
    if (current == 0) rect_ext::SetGrayAll(item, true, true, false);
    BabelUtils::UpdateHpInfoGO(hp, info, current, 0);
  }
}

int BabelSelectHeroPanel::ChosenCount() const {
  // Counted from the marks each time instead of being kept in a counter, so it stays right when a
  // drawing clears them.
  return static_cast<int>(std::ranges::count_if(m_heroDatalist, [](const auto& hero) { return IsChosen(*hero); }));
}

int BabelSelectHeroPanel::OwnedCount() const {
  // The list also holds the empty cells that pad the grid, so its length would be too high.
  return static_cast<int>(std::ranges::count_if(m_heroDatalist, [](const auto& hero) { return hero->get; }));
}

void BabelSelectHeroPanel::ChooseOrGiveUp(const Ref<HeroInfo>& info) {
  // The tapped card is changed on its own below; going through updateview would clear the choices
  // already made.
  const Weak<SceneObject> item = _cur_sender->sceneObject();
  // A fixed offer changes nothing; giving up is always allowed; choosing is, below the offer's number.
  if (*restoreinfo->target_num < 0) return;
  const bool choose = !IsChosen(*info);
  // The count does not yet include this hero: for an offer of two, the second tap finds one chosen
  // and passes, the third finds two and gets the tip.
  if (choose && ChosenCount() >= *restoreinfo->target_num) {
    return BaseMM::notice->ShowTip(Lang::GetString("babel_tip10"));
  }
  SetChosen(*info, choose);
  mygui_ext::SetActive(item, "select", choose);
  rect_ext::SetGrayAll(item, !choose && SelectTower().GetHeroHp(info) == 0, true, false);
  StartTask(kCollegeEffect,
            BabelUtils::_addExpEffect(mygui_ext::FindChild(item, "hp_info"), info, AddedHp(*info), choose));
}

void BabelSelectHeroPanel::OnChange(const std::string& id) {
  const std::string tab = OnChange_TurnedOnTab(id);
  if (!tab.starts_with(kTabPrefix)) return;
  // The effect works on the health bar of a card that the redraw below may give to another hero,
  // so it is stopped first.
  StopTask(kCollegeEffect);
  m_selecttype = StringUtils::SplitInt(tab, kTabPrefix);
  ScrollToTop();
  updateview();
}

void BabelSelectHeroPanel::Confirm() {
  const auto& babel = SelectTower().babel_data;
  const int32_t level = babel ? *babel->level : 0;
  const int32_t wanted = *restoreinfo->target_num;
  // Covers both zero and the negative number of a fixed offer; the request then names no heroes.
  if (wanted < 1) return SelectTower().SendEnterReward(level, {}, *restoreinfo->index);
  // The tip appears only while enough heroes are listed to meet the offer. For an offer of three,
  // two chosen out of five are held back, but with just two listed the request goes out.
  if (ChosenCount() < wanted && OwnedCount() >= wanted) {
    return BaseMM::notice->ShowTip(Lang::GetString("babel_tip12"));
  }
  Array<int32_t> chosen;
  // The ids go out in the list's order, strongest first, not in the order of the taps.
  for (const auto& hero : m_heroDatalist) {
    if (IsChosen(*hero)) chosen.push_back(hero->ch_heroid());
  }
  SelectTower().SendEnterReward(level, std::move(chosen), *restoreinfo->index);
}

void BabelSelectHeroPanel::OnHold(const std::string& id, bool is_start) {
  // Acts as the hold starts and ignores its end, so one hold opens the hero's panel once.
  if (!is_start || !id.starts_with(kHeroPrefix)) return;
  if (const auto info = SenderData<HeroInfo>()) PluginMM::hero->ShowInfoPanel(info);
}

int BabelSelectHeroPanel::RowsThatFill() const {
  const float height = m_grid->rectTransform()->Size().y;
  // Rounded up so that a row cut by the foot is still filled: a height of 1400 gives 5.4 and so 6
  // rows, while 900 gives 4, which is raised to 5.
  return std::max(default_row, static_cast<int>(std::ceil(height / kRowPitch)));
}

void BabelSelectHeroPanel::OnUpdate() {
  // Compared at each update, but a redraw follows only when a count has changed. updateview stores
  // the new row count in m_rows, so the next check finds them equal. The column count is static
  // and carries over to the next panel.
  const int col = HeroPanel::GetShowCol(m_herolist.get(), default_col);
  // The grid's height settles with the first layouts, and changes with the screen.
  if (col == default_col && RowsThatFill() == m_rows) return;
  default_col = col;
  updateview();
}

void BabelSelectHeroPanel::OnGridLayout(const std::string& /*id*/, int horz_count) {
  // The redraw may lay out the grid again, and this test ends that round once the count is the
  // same.
  if (horz_count == default_col) return;
  default_col = horz_count;
  updateview();
}

}  // namespace dravik
