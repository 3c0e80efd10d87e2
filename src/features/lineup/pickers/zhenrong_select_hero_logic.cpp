/*
 * Fills, draws and handles a grid of hero cards. BuildList filters AllHerolist by tab and camp,
 * sorts the result and cuts it into rows; updateHeros then draws those rows into the objects the
 * list already has. A change of tab, camp or column count goes through updateview, which does both
 * steps, while a tap that changes the choice only redraws. The host steers taps, marks and bars
 * through callbacks, each tested before it is called, so a host may leave them unset.
 */
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/hero.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_utils.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_lists.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/task/task_guide_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/menu/common_menus.h"
#include "ui/framework/rect_ext.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/text/string_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace ZhenrongUtils;

// OnClick, ToggleMenu and Done share this key, so a tap accepted by one of them also holds off the
// other two for the gap.
constexpr std::string_view kClickKey = "zhenrongselect_hero";
constexpr int32_t kClickGapMs = 200;
constexpr std::string_view kTabPrefix = "tap_";
// Marks a card that shows no hero. It does not begin with "heroitem", so OnClick and OnHold pass
// such a card by.
constexpr std::string_view kEmptyCard = "empty_heroitem";

// A hero without ch_info counts as power 0 and sorts behind those with a positive one.
int32_t PowerOf(const Ref<HeroInfo>& hero) { return hero->ch_info ? hero->ch_info->fight_capacity : 0; }

}  // namespace

ZhenrongSelectHeroLogic::ZhenrongSelectHeroLogic() : m_menulogic(AddChild<CommonMenuLogic>("filter_menu")) {
  // The menu's list keeps its listeners' owners alive, and this view keeps the menu: hold the view weakly.
  m_menulogic->OnSelectdEvent.Add(Unowned([picker = Weak<ZhenrongSelectHeroLogic>(this)](Ref<SimpleMenuItem> item) {
    if (picker) picker->selectMenu(std::move(item));
  }));
  ClickOn("btn_filter", &ZhenrongSelectHeroLogic::ToggleMenu);
  ClickOn("btn_surechange", &ZhenrongSelectHeroLogic::Done);
}

void ZhenrongSelectHeroLogic::OnInit() {
  m_herolist = FindChild<List>("herolist");
  m_menugo = FindChild("filter_menu", false, false);
  m_menulogic->item_list = HeroUtils::CampFilterItems();
}

void ZhenrongSelectHeroLogic::OnShow() {
  // Every showing starts without a camp and on tab 0. The camp is reset before the menu's first
  // item is selected, because selectMenu compares the item it receives with this field.
  m_select_zhenying = 0;
  m_selecttype = 0;
  if (!m_menulogic->item_list.empty()) m_menulogic->SelectItem(m_menulogic->item_list[0]);
  if (const Weak<Toggle> all = FindChild<Toggle>(Format("{0}0", kTabPrefix), false, false)) all->set_isOn(true);
  updateview();
  if (m_menugo) m_menugo->SetActive(false);
  PluginMM::task_guide->RecvLateUpdate.Invoke();
  SetActive("btn_filter", PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_CAMP));
}

void ZhenrongSelectHeroLogic::updateview() {
  // Callers may change a filter before the view is shown; nothing is built until then, and OnShow
  // calls this again.
  if (!HasShow()) return;
  BuildList();
  updateHeros();
  PluginMM::task_guide->RecvLateUpdate.Invoke();
}

void ZhenrongSelectHeroLogic::BuildList() {
  const Ref<ZhenrongModel>& lineups = PluginMM::zhenrong->model;
  m_showHeroList.clear();
  // Drops the heroes not owned or outside the camp. The team place is asked once a hero here, never in the comparisons
  // below.
  HeroUtils::GetValidHerolist(AllHerolist, m_showHeroList, m_selecttype, [&](const Ref<HeroInfo>& hero) {
    // True drops the hero, false keeps it. The row is tested for null before isZhenying is called
    // on it.
    const Ref<entity::HeroBase> base = hero->base_info();
    if (!hero->ch_info || hero->ch_info->star_level <= 0 || !base || !base->isZhenying(m_select_zhenying)) {
      return true;
    }
    // Stored on the HeroInfo itself, and only for heroes that pass the filter; the others keep the
    // value they had.
    hero->in_zhenrong_pos = lineups->GetHeroInZhenRongPos(hero->ch_heroid());
    return false;
  });
  if (IsHeroLimitSelectFunc) {
    // The rules' answer once a hero, so that the sort compares plain numbers.
    std::vector<std::pair<bool, Ref<HeroInfo>>> keyed;
    keyed.reserve(m_showHeroList.size());
    for (const auto& hero : m_showHeroList) keyed.emplace_back(IsHeroLimitSelectFunc(hero) == ZhenrongHeroOk, hero);
    // Allowed heroes come before barred ones whatever their power: allowed 100, barred 900 and
    // allowed 300 end up as 300, 100, 900.
    std::ranges::sort(keyed, [](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first;
      return PowerOf(a.second) > PowerOf(b.second);
    });
    // keyed was filled one for one from m_showHeroList, so both have the same size and the sorted
    // heroes can be written back by index.
    for (size_t index = 0; index < keyed.size(); ++index) m_showHeroList[index] = keyed[index].second;
  } else {
    m_showHeroList.Sort([](const Ref<HeroInfo>& a, const Ref<HeroInfo>& b) { return PowerOf(a) > PowerOf(b); });
  }
  // The rows are cut from the sorted list, so the order must be final by now. A change of
  // default_col needs BuildList again, not just a redraw.
  m_herorows = HeroUtils::GetHeroRows(m_showHeroList, default_col, 0);
}

// A redraw refills the rows and cards already built and builds only those missing, so that its cost follows the
// heroes shown rather than the objects made and freed.
void ZhenrongSelectHeroLogic::updateHeros() {
  if (!m_herolist) return;
  DrawRowsInPlace(*m_herolist.get(), m_herorows, {this, &ZhenrongSelectHeroLogic::updateRow});
  // The cards of a row hidden beyond the shown ones keep no hero's name, for a tap or a guide to find.
  for (int index = m_herorows.size(); index < m_herolist->ItemCount(); ++index) {
    if (const Weak<List> cards = mygui_ext::FindChild<List>(m_herolist->GetItem(index), "list", false, false)) {
      HideCardsFrom(*cards.get(), 0);
    }
  }
}

void ZhenrongSelectHeroLogic::HideCardsFrom(List& cards, int first) {
  for (int index = first; index < cards.ItemCount(); ++index) {
    const Weak<SceneObject> card = cards.GetItem(index);
    // Already cleared by an earlier pass, so repeated redraws do not clear it again. updateHero
    // gives the card a hero's name when it is next used.
    if (card->name == kEmptyCard) continue;
    card->name = kEmptyCard;
    card->SetActive(false);
    card->GetOrAddComponent<UIState>()->ClearTmpGo();
  }
}

void ZhenrongSelectHeroLogic::updateRow(Weak<SceneObject> go, Ref<HeroInfoRow> row) {
  mygui_ext::SetData(go, row);
  if (const Weak<List> cards = mygui_ext::FindChild<List>(go, "list", false, false)) {
    DrawRowsInPlace(*cards.get(), row->herolist, {this, &ZhenrongSelectHeroLogic::updateHero});
    // The row may have held more heroes before: with six cards and two heroes now, cards 0 and 1
    // are drawn and 2 to 5 are hidden.
    HideCardsFrom(*cards.get(), row->herolist.size());
  }
}

void ZhenrongSelectHeroLogic::updateHero(Weak<SceneObject> go, Ref<HeroInfo> info) {
  const std::string name = Format("heroitem{0}", info->ch_heroid());
  // A card drawn for another hero loses that hero's marks.
  if (go->name != name) go->GetOrAddComponent<UIState>()->ClearTmpGo();
  go->name = name;
  mygui_ext::SetData(go, info);
  // Cards are reused, so the marks are first put back to their plain state; the rules' answer and
  // the host's hook then add what this hero needs.
  mygui_ext::SetActive(go, "hero_box_light", false, false);
  mygui_ext::SetActive(go, "hp_info", false, false);
  mygui_ext::SetActive(go, "icon_new", info->is_new);
  mygui_ext::SetActive(go, "select", isHeroSelect(info));
  rect_ext::SetGrayAll(go, false, true, false);
  const Weak<SceneObject> limit = mygui_ext::FindChild(go, "limit");
  mygui_ext::SetActive(limit, false);
  // Without a rules hook every hero counts as allowed.
  const int32_t code = IsHeroLimitSelectFunc ? IsHeroLimitSelectFunc(info) : ZhenrongHeroOk;
  const Ref<entity::HeroBase> base = info->base_info();
  if (code != ZhenrongHeroOk && limit) {
    mygui_ext::SetActive(limit, true);
    // All children go off first, so that the icon of a reason drawn earlier on this card cannot
    // stay beside the new one.
    mygui_ext::SetChildsActive(limit, false);
    mygui_ext::SetActive(limit, "pic", true);
    // The whole card is greyed only if it has an hp_info node. The face is greyed for this code
    // further down in either case.
    if (code == ZhenrongHeroHPErr && mygui_ext::FindChild(go, "hp_info")) rect_ext::SetGrayAll(go, true, true, false);
    if ((code == ZhenrongHeroQualityErr || code == ZhenrongHeroQualityLimit) && base) {
      mygui_ext::SetActive(limit, "icon_pz", true);
      mygui_ext::SetSprite(limit, "icon_pz", AtlasNameUtils::GetEquipQualityIcon(base->quality));
    }
    if (code == ZhenrongHeroColorErr && base) {
      mygui_ext::SetActive(limit, "icon_yuansu", true);
      mygui_ext::SetSprite(limit, "icon_yuansu", AtlasNameUtils::GetMonsterIcon(base->color_sort_id));
    }
    if (code == ZhenrongHeroStarErr && base) {
      mygui_ext::SetActive(limit, "icon_star", true);
      mygui_ext::SetSprite(limit, "icon_star", Format("hero_talent/icon_star{0}", base->star_sign_sort));
    }
  }
  const Weak<SceneObject> face = mygui_ext::FindChild(go, "hero_box");
  HeroUtils::updateHeroItem(face, info);
  mygui_ext::SetActive(face, "icon_zhenrong", false);
  const bool leads = base && base->leader_zhenying > 0;
  mygui_ext::SetActive(go, "icon_leader", leads, false);
  rect_ext::SetGrayAll(face, code == ZhenrongHeroHPErr, true, false);
  // The hook runs last so that it can override what was drawn above, as UpdateZhenrongHero does
  // when it shows the hp_info hidden at the start.
  if (OnUpdateHero) OnUpdateHero(go, info);
}

void ZhenrongSelectHeroLogic::UpdateZhenrongHero(const Weak<SceneObject>& heroitemgo, const Ref<HeroInfo>& info,
                                                 int32_t wanfaid) {
  // For any other wanfaid the card keeps its health bar hidden, as updateHero left it.
  if (wanfaid != WanFaDefs::WANFA_SORT_ID_BABEL) return;
  const Weak<SceneObject> hp = mygui_ext::FindChild(heroitemgo, "hp_info");
  if (!hp) return;
  mygui_ext::SetActive(hp, true);
  BabelUtils::UpdateHpInfoGO(hp, info, PluginMM::babel->model->GetHeroHp(info), 0);
}

// Wherever nothing can be measured the current default_col is returned, which OnUpdate takes as no
// change.
int ZhenrongSelectHeroLogic::measureCol() const {
  if (!m_herolist) return default_col;
  // With no hero to offer there is no row to measure yet.
  const Weak<SceneObject> first_row = m_herolist->ItemCount() > 0 ? m_herolist->GetItem(0) : nullptr;
  const Weak<List> row = first_row ? mygui_ext::FindChild<List>(first_row, "list", false, false) : nullptr;
  const Weak<SceneObject> card = row && row->ItemCount() > 0 ? row->GetItem(0) : nullptr;
  if (!card) return default_col;
  const float width = m_herolist->sceneObject()->rectTransform()->Size().x;
  const float card_width = card->rectTransform()->Size().x;
  const float gap = row->layoutGroup() ? row->layoutGroup()->spacing() : 0;
  if (card_width <= 0 || width <= 0) return default_col;
  // n cards need n widths and n - 1 gaps, hence one gap added to the width. With width 1000, cards
  // of 150 and a gap of 10, 1010 / 160 gives 6: six cards take 950, seven would take 1110. At
  // least one card a row is kept, however narrow the list.
  return std::max(1, static_cast<int>((width + gap) / (card_width + gap)));
}

void ZhenrongSelectHeroLogic::OnUpdate() {
  const int col = measureCol();
  // Runs at every update, so the rows are rebuilt only when the measured count differs from the
  // one in use.
  if (col == default_col) return;
  default_col = col;
  updateview();
}

void ZhenrongSelectHeroLogic::OnChange(const std::string& id) {
  const std::string tab = OnChange_TurnedOnTab(id);
  if (!tab.starts_with(kTabPrefix)) return;
  // The number after the prefix is the tab's type, so "tap_2" selects 2; OnShow turns on "tap_0"
  // to match type 0.
  m_selecttype = StringUtils::SplitInt(tab, kTabPrefix);
  if (const Weak<ScrollRect> content = FindChild<ScrollRect>("herocontent", false, false)) {
    content->set_normalizedPosition({0, 1});
  }
  updateview();
  if (m_herolist) m_herolist->MoveToFirst(false);
}

void ZhenrongSelectHeroLogic::selectMenu(Ref<SimpleMenuItem> item) {
  if (!HasShow()) return;
  const auto camp = item->data.As<entity::ZhenyingBase>();
  // An item that carries no camp gives 0, which stands for no camp filter and also picks the plain
  // button image below.
  const int32_t chosen = camp ? camp->id : 0;
  if (chosen != m_select_zhenying) {
    m_select_zhenying = chosen;
    updateview();
  }
  SetSprite("btn_filter/img", chosen != 0 ? "hero_card/btn_filtrate_on" : "hero_card/btn_filtrate");
  if (m_menugo) m_menugo->SetActive(false);
}

// Every tap on the picker is held to one in 200 ms, and closes the filter menu but on "btn_filter", which toggles it.
void ZhenrongSelectHeroLogic::OnClick(const std::string& id) {
  if (!TimeUtils::CheckFreq(kClickKey, kClickGapMs)) return;
  if (m_menugo) m_menugo->SetActive(false);
  if (id.starts_with("heroitem")) {
    const Ref<HeroInfo> hero = SenderData<HeroInfo>();
    if (!hero) return;
    // Cleared even if the host then refuses the tap; the card's icon follows at its next redraw.
    hero->is_new = false;
    // The cards are redrawn but not sorted again, so they keep their places while the player goes
    // on choosing.
    if (hero->ch_heroid() != 0 && OnSelectHero && OnSelectHero(hero)) updateHeros();
  }
}

void ZhenrongSelectHeroLogic::ToggleMenu() {
  if (!TimeUtils::CheckFreq(kClickKey, kClickGapMs)) return;
  if (m_menugo) m_menugo->SetActive(!m_menugo->IsActiveSelf());
}

void ZhenrongSelectHeroLogic::Done() {
  if (!TimeUtils::CheckFreq(kClickKey, kClickGapMs)) return;
  if (m_menugo) m_menugo->SetActive(false);
  // The view hides itself before the host is told. OnClose carries no heroes, since each choice
  // was already handed over through OnSelectHero.
  sceneObject()->SetActive(false);
  if (OnClose) OnClose();
}

void ZhenrongSelectHeroLogic::OnHold(const std::string& id, bool is_start) {
  // Acts on the start of a hold and ignores its end, so the info panel opens once for each hold.
  if (!is_start || !id.starts_with("heroitem")) return;
  const Ref<HeroInfo> hero = SenderData<HeroInfo>();
  if (hero && hero->ch_heroid() != 0) PluginMM::hero->ShowInfoPanel(hero);
}

}  // namespace dravik
