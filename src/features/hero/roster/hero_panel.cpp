/*
 * Shows the roster as a scrolling grid of hero cards, with tabs, a camp filter, a fruit bar and an
 * action box that can stand over a card. `updateHeroList` is the centre: it filters the model's
 * heroes, adds empty places, sorts, cuts the result into rows and has them drawn through
 * `UpdateRow` and `UpdateCard`. Model events, tabs and the menu lead back to it, while
 * `updateview` also refreshes the buttons. `OnUpdate` measures the drawn cards and rebuilds the
 * grid when another number of columns fits. Taps run between `BeginTap` and `EndTap`, which close
 * what is open and notify the guides.
 */
#include "features/hero/roster/hero_panel.h"

#include "core/app/align_base.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/package_control.h"
#include "features/college/college_control.h"
#include "features/hero/book/hero_star_reward_logic.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/college_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/hero/utils/hero_lists.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/task/task_guide_control.h"
#include "resource/files/cache_manager.h"
#include "resource/lang/lang.h"
#include "resource/update/version_loader_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/layout/align.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/list/kept_items.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/text/string_utils.h"

namespace dravik {
namespace {

constexpr std::string_view kTabPrefix = "tap_";
// A real card is named by this prefix and its instance id, such as "heroitem57", and `OnClick`
// recognises it by the prefix. The name of an empty card, "empty_heroitem", does not start with
// it, so a tap there opens nothing.
constexpr std::string_view kCardPrefix = "heroitem";

int32_t PowerOf(const Ref<HeroInfo>& hero) { return hero->ch_info ? hero->ch_info->fight_capacity : 0; }

/// Real heroes first, empty cards by their place; then heroes in a line-up, then leaders outside one, then power.
bool RosterOrder(const Ref<HeroInfo>& a, const Ref<HeroInfo>& b) {
  const bool a_real = a->ch_info != nullptr;
  const bool b_real = b->ch_info != nullptr;
  // A test decides only where the two heroes differ, else the next one is tried; that keeps the
  // order consistent, as sorting requires.
  if (a_real != b_real) return a_real;
  if (!a_real) return a->index < b->index;
  const bool a_team = a->in_zhenrong_pos > 0;
  const bool b_team = b->in_zhenrong_pos > 0;
  if (a_team != b_team) return a_team;
  // Leadership counts only outside the line-ups. A team hero of power 100 stands before a leader
  // outside with 900, who stands before another outsider with 5000; two team heroes compare by
  // power at once.
  if (!a_team) {
    const bool a_leads = a->base_info() && a->base_info()->isLeader();
    const bool b_leads = b->base_info() && b->base_info()->isLeader();
    if (a_leads != b_leads) return a_leads;
  }
  return PowerOf(a) > PowerOf(b);
}

/// The hero's breakthrough step, looked up without complaint where it has none.
bool HasTupoRow(const Ref<HeroInfo>& hero) {
  const Ref<HeroModel>& model = PluginMM::hero->model;
  // The map is read directly below, so its data has to be prepared first. `contains` neither
  // inserts a key nor fails on a missing one.
  model->initTupoData();
  const Ref<entity::HeroUpLevelBase> level_row = hero->level_upinfo();
  return level_row && model->HeroTuPoBaseMap.contains({hero->heroid(), level_row->tupo_id});
}

bool BookCached() {
  // One missing atlas is enough to keep the book button hidden.
  return !VersionLoaderControl::TujianDependList.Any(
      [](const std::string& name) { return !CacheManager::IsCached("atlas/" + name); });
}

}  // namespace

HeroPanel::HeroPanel()
    : MyPanel2(Dialog("hero_panel")),
      _kept_rows(New<KeptItems>()),
      _filter_menu(AddChild<CommonMenuLogic>("filter_menu")) {
  _filter_menu->OnSelectdEvent.Add(this, &HeroPanel::selectMenu);
  // Events lead to the smallest redraw that covers them: a hero update refreshes the whole view, a
  // line-up change the cards, and bag or character changes only the fruit bar.
  RefreshOn(PluginMM::hero->model->OnHeroUpdate, &HeroPanel::OnHeroUpdate);
  RefreshOn(PluginMM::hero->model->OnHeroTujianUpdate);
  RefreshOn(PluginMM::zhenrong->model->OnZhenrongUpdate, &HeroPanel::updateHeroList);
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate, &HeroPanel::updateGuoShi);
  RefreshOn(PluginMM::character->model->EventCharacterUpdate, &HeroPanel::updateGuoShi);
  TapOn("btn_reward", [] { PluginMM::hero->ShowTujianPanel(); });
  TapOn("btn_guoshi_addmax", &HeroUtils::FruitMaxExtend);
  TapOn("btn_guoshi_exp", &CollegeUtils::ShowFruitGet);
  TapOn("btn_edit", {this, &HeroPanel::OpenLineup});
}

void HeroPanel::TapOn(std::string id, Action<> action) {
  // The handler runs long after this call, so it keeps its own copies of the id and the action.
  // The action runs after the open box and menu have been closed, and the guides are told once it
  // is done.
  ClickOn(id, {this, [this, id, action] {
    BeginTap(id);
    action();
    EndTap();
  }});
}

// Works out how many cards fit in a row by measuring one that is already drawn. Until a row with a
// card exists, the caller's count stands.
int32_t HeroPanel::GetShowCol(const Weak<List>& rowlist, int32_t defaultcol) {
  if (!rowlist) return defaultcol;
  const Weak<SceneObject> first_row = rowlist->GetFirstItem();
  const Weak<List> cards = first_row ? mygui_ext::FindChild<List>(first_row, "list", false, false) : nullptr;
  const Weak<SceneObject> card = cards ? cards->GetFirstItem() : nullptr;
  if (!card) return defaultcol;
  float width = rowlist->sceneObject()->rectTransform()->Size().x;
  if (const auto layout = rowlist->layoutGroup()) width -= layout->PaddingAlong(0);
  float spacing = 0;
  if (const auto layout = cards->layoutGroup()) {
    width -= layout->PaddingAlong(0);
    spacing = layout->spacing();
  }
  // Half the spacing is added to each card. A list 1040 wide with paddings of 20 and 20 leaves
  // 1000; cards of 180 with spacing 20 count as 190, and 1000 / 190 is cut down to 5.
  const float itemwidth = card->rectTransform()->Size().x + spacing / 2;
  // A card that has no width yet would make the division below meaningless.
  if (itemwidth < 1) {
    Log::LogError("itemwidth is zero");
    return defaultcol;
  }
  const auto col = static_cast<int32_t>(width / itemwidth);
  // A list narrower than one card would give rows of no cards, so the former count is kept.
  if (col == 0) {
    Log::LogError("col is zero");
    return defaultcol;
  }
  return col;
}

void HeroPanel::UpdateFruitBar(const Weak<SceneObject>& bar) {
  PrefabUtils::UpdateGuoshiExp(bar, PluginMM::package->model->fruit_num,
                               PluginMM::character->model->Character->fruit_capacity);
}

void HeroPanel::packageupdate() {
  if (IsShow()) updateview();
}

void HeroPanel::OnInit() {
  if (_rowlist) _rowlist->KeepFreedItems(_kept_rows);
  // The entries have to be in place before `OnShow` selects the first of them.
  _filter_menu->item_list = HeroUtils::CampFilterItems();
}

void HeroPanel::OnShow() {
  m_herorows.clear();
  if (_rowlist && !_rowlist->isDynamic()) _rowlist->set_isDynamic(true);
  // The camp is cleared before the menu selects its entry, so `selectMenu` finds no change for an
  // entry without a camp and skips a rebuild.
  m_select_zhenying = 0;
  _filter_menu->SelectItem(_filter_menu->item_list[0]);
  HideOperBox();
  m_selecttype = 0;
  SetActive("filter_menu", false);
  _list_image->SetActive(true);
}

void HeroPanel::OnTerm() {
  // Before the tree goes back to its pools, which would take the rows apart.
  if (_rowlist) _rowlist->RemoveAllItems();
}

void HeroPanel::updateview() {
  // Events can arrive while the window is hidden, and are then ignored here.
  if (!IsShow()) return;
  const auto& open = *PluginMM::funopen;
  _filter->SetActive(open.IsFuncOpen(OpenFuncDefs::ID_HERO_CAMP));
  // The book needs its atlases and the first feature, plus at least one of the other two.
  const bool book = BookCached() && open.IsFuncOpen(OpenFuncDefs::ID_HERO_JIXING) &&
                    (open.IsFuncOpen(OpenFuncDefs::ID_HERO_TUJIAN) || open.IsFuncOpen(OpenFuncDefs::ID_REWARD_JIXING));
  _book->SetActive(book);
  if (book && HeroStarRewardLogic::HaveRedFlag()) {
    AddFlag("HeroPanel/btn_reward", -14, -14);
  } else {
    // Also reached when the button is hidden, so that no mark is left behind on it.
    RemoveFlag("HeroPanel/btn_reward");
  }
  mygui_ext::SetCommButtonGray(_lineup.get(), !open.IsFuncOpen(OpenFuncDefs::ID_ZHENRONG));
  updateHeroList();
  updateGuoShi();
}

void HeroPanel::updateHeroList() {
  if (!IsShow()) return;
  // The rebuilt cards may hold other heroes than the one that the box stands over.
  HideOperBox();
  const ZhenrongModel& lineups = *PluginMM::zhenrong->model;
  m_heroDatalist.clear();
  // The callback returns true to leave a hero out. For those kept it also refreshes the line-up
  // place, which both the sort and the red dots on the cards read afterwards, so this step has to
  // come before them.
  HeroUtils::GetValidHerolist(PluginMM::hero->model->heroList, m_heroDatalist, m_selecttype,
                              [&](const Ref<HeroInfo>& hero) {
    const Ref<entity::HeroBase> base = hero->base_info();
    if (!base || !base->isZhenying(m_select_zhenying)) return true;
    hero->in_zhenrong_pos = lineups.GetHeroInZhenRongPos(hero->ch_heroid());
    return false;
  });
  // Empty places join before the sort, which moves them behind the real heroes, and only the
  // sorted list is cut into rows. Any other order would leave gaps among the heroes.
  HeroUtils::InitGridHero(m_heroDatalist, default_col, default_row);
  m_heroDatalist.Sort(RosterOrder);
  m_herorows = HeroUtils::GetHeroRows(m_heroDatalist, default_col, 0);
  if (_rowlist) _rowlist->UpdateItems(m_herorows, {this, &HeroPanel::UpdateRow});
  UpdateFlags();
  PluginMM::task_guide->RecvLateUpdate.Invoke();
}

void HeroPanel::UpdateRow(Weak<SceneObject> go, Ref<HeroInfoRow> row) {
  mygui_ext::SetData(go, row);
  go->name = Format("herorow{0}", row->rowindex);
  if (const Weak<List> cards = mygui_ext::FindChild<List>(go, "list", false, false)) {
    DrawRowsInPlace(*cards.get(), row->herolist, {this, &HeroPanel::UpdateCard});
    // A card hidden beyond a row that has grown narrower keeps no hero's name, for a tap or a mark to find.
    for (int i = row->herolist.size(); i < cards->ItemCount(); ++i) cards->GetItem(i)->name = "empty_heroitem";
  }
}

void HeroPanel::UpdateCard(Weak<SceneObject> go, Ref<HeroInfo> info) {
  const std::string name = info->ch_info ? Format("{0}{1}", kCardPrefix, info->ch_heroid()) : "empty_heroitem";
  // A card drawn for another hero loses that hero's mark.
  if (go->name != name) go->GetOrAddComponent<UIState>()->ClearTmpGo();
  go->name = name;
  if (info->ch_info) {
    mygui_ext::SetData(go, info);
    mygui_ext::SetActive(go, "icon_new", info->is_new);
    const std::string flag = Format("HeroPanel/{0}", go->name);
    // `HeroModel::HaveUpSkillRedFlag`, on the team place that the list's rebuild has just looked up.
    if (info->in_zhenrong_pos >= 1 && info->haveSkillUpRedFlag()) {
      AddFlag(flag, -10, -6);
    } else {
      RemoveFlag(flag);
    }
  } else {
    // A reused object drops the hero it held before, so nothing can read that hero from an empty
    // card.
    mygui_ext::SetData(go, Value());
    mygui_ext::SetActive(go, "icon_new", false);
  }
  HeroUtils::DrawLightCard(go, info);
}

void HeroPanel::updateGuoShi() {
  if (!IsShow()) return;
  UpdateFruitBar(_fruit_bar);
  if (HeroUtils::CanFruitExtend()) {
    AddFlag("HeroPanel/btn_guoshi_addmax", -33, -33);
  } else {
    RemoveFlag("HeroPanel/btn_guoshi_addmax");
  }
}

// The arguments are not used and the view is redrawn from the model, which also suits the null
// heroes sent after a split.
void HeroPanel::OnHeroUpdate(int32_t /*type*/, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> /*nowinfo*/) {
  HideOperBox();
  updateview();
}

void HeroPanel::updateSelectInfo(const Weak<SceneObject>& parentgo, const std::string& /*targetname*/,
                                 const Ref<HeroInfo>& info) {
  const Weak<SceneObject>& box = _oper_box.get();
  // An empty place has no record to fill the box with.
  if (!box || !parentgo || !info->ch_info) return;
  const Ref<entity::HeroBase> base = info->base_info();
  if (!base) return;
  box->SetActive(true);
  mygui_ext::SetData(box, info);
  mygui_ext::SetSprite(box, "bg", AtlasNameUtils::GetHeroColorBg_Big(base->color_sort_id));
  mygui_ext::SetRawImage(mygui_ext::FindChild(box, "icon"), AtlasNameUtils::GetHeroHeadPic(base->res_id));
  mygui_ext::SetSprite(box, "quality", AtlasNameUtils::GetHeroQuality(base->quality));
  mygui_ext::SetSprite(box, "border", AtlasNameUtils::GetHeroBorder(base->color_sort_id));
  HeroUtils::updateHeroItemRightIcon(box, info);
  mygui_ext::SetActive(box, "star_info", false);
  mygui_ext::SetText(box, "level", Lang::GetString("common_lv", info->ch_info->level));
  // The box follows the card on the screen, wherever the card's row has scrolled to, and its holder covers the card's
  // row: the row's size and pivot, and its place on the screen, as the two lie under different parents.
  if (const SceneObject* row = parentgo->ParentObject()) {
    const Weak<SceneObject> holder = box->ParentObject();
    const Weak<AlignTarget> size = holder->GetOrAddComponent<AlignTarget>();
    size->target = row->rectTransform();
    size->AlignPos = false;
    holder->GetOrAddComponent<AlignBase>()->SetAlign(row->transform(), true, false, false);
  }
  box->GetOrAddComponent<AlignBase>()->SetAlign(parentgo->transform(), true, false, false);

  const Weak<SceneObject> buttons = mygui_ext::FindChild(box, "buttonlist");
  for (const char* name : {"btn_info", "btn_upstar", "btn_mix", "btn_up", "btn_tupo"}) {
    mygui_ext::SetData(mygui_ext::FindChild(buttons, name), info);
  }
  // The box is reused from hero to hero, so these buttons start hidden and the branches below show
  // the ones that apply.
  for (const char* name : {"btn_upstar", "btn_mix", "btn_up", "btn_tupo"}) mygui_ext::SetActive(buttons, name, false);
  mygui_ext::SetActive(box, "expbox", false);
  // A hero held only as fragments gets a progress bar in place of the level buttons. With 30 of 50
  // needed pieces just the bar shows; from 50 on the button to combine them appears too.
  if (info->ch_info->star_level == 0) {
    const int32_t need = HeroUtils::GetHechengNeed(info);
    mygui_ext::SetActive(box, "expbox", true);
    PrefabUtils::UpdateExp(mygui_ext::FindChild(box, "expbox/bar"), info->ch_info->piece_own, need);
    mygui_ext::SetSprite(box, "expbox/icon", "common/icon_fragment");
    mygui_ext::SetActive(buttons, "btn_mix", info->ch_info->piece_own >= need);
  } else if (!HeroUtils::IsMaxLevel(info) && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_UP_LEVEL)) {
    const Weak<SceneObject> up = mygui_ext::FindChild(buttons, "btn_up");
    mygui_ext::SetActive(buttons, "btn_up", true);
    if (const auto progress = mygui_ext::FindChild<ClipSlider>(up, "progress", false, false)) progress->SetValue(1.0F);
    // The level button stays visible but turns gray while a breakthrough is due. The breakthrough
    // button depends on something else: whether the present level has a breakthrough row.
    mygui_ext::SetCommButtonGray(up, HeroUtils::NeedTupo(info));
    mygui_ext::SetActive(buttons, "btn_tupo", HasTupoRow(info));
  }
}

void HeroPanel::OnUpdate() {
  // The fitting number is known only once cards have been laid out and can change with the width,
  // so it is measured on each update; a rebuild follows only when it differs.
  const int32_t col = GetShowCol(_rowlist, default_col);
  if (col != default_col) {
    // Stored before the rebuild, which pads and cuts the rows by it.
    default_col = col;
    updateHeroList();
  }
  // The box stands over a card: when the card goes, so does the box.
  const Weak<SceneObject>& box = _oper_box.get();
  if (!box || !box->IsActiveSelf()) return;
  // The target is the card that `updateSelectInfo` aligned the box to. It may be gone or merely
  // inactive, and either hides the box.
  const Weak<AlignBase> align = box->GetComponent<AlignBase>();
  if (!align || !align->target || !align->target->OwningObject().IsActiveInHierarchy()) HideOperBox();
}

void HeroPanel::HideOperBox() { _oper_box->SetActive(false); }

void HeroPanel::BeginTap(const std::string& id) {
  HideOperBox();
  const Weak<SceneObject> menu = FindChild("filter_menu");
  // Read before the menu is touched, so a second tap on the filter button closes it. A tap with
  // another id closes it in any case.
  const bool menu_was_open = menu && menu->IsActiveSelf();
  if (menu) menu->SetActive(id == "btn_filter" && !menu_was_open);
}

void HeroPanel::EndTap() { PluginMM::task_guide->RecvLateUpdate.Invoke(); }

// By prefix as well as by data: a card's tap is told to the guides as every tap of the window is (`BeginTap`), and only
// a card opens its hero.
void HeroPanel::OnClick(const std::string& id) {
  BeginTap(id);
  if (id.starts_with(kCardPrefix)) {
    const Ref<HeroInfo> hero = SenderData<HeroInfo>();
    // Heroes held only as fragments have star level 0, and they open no information window, just
    // as empty places do not.
    if (!hero || !hero->ch_info || hero->ch_info->star_level == 0) return;
    // The window receives the heroes as they are filtered and sorted on the screen, without the
    // empty places, which have no record to show.
    const Array<Ref<HeroInfo>> real =
        m_heroDatalist.Where([](const Ref<HeroInfo>& h) { return h->ch_info != nullptr; });
    PluginMM::hero->ShowInfoPanel(hero, real, PluginMM::college->model->buildinfo(), 0);
  }
  EndTap();
}

void HeroPanel::OpenLineup() {
  // The button is only drawn gray while the feature is closed, so the tap has to be checked here
  // as well.
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG)) return;
  const Ref<ZhenRongDetail> lineup = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, 1);
  // Without a line-up for this mode, team id 0 is passed.
  PluginMM::zhenrong->ShowMain(
      {.SelectTeamId = lineup ? lineup->id : 0, .Wanfaid = 1, .Btn1_text = Lang::GetString("btn_ok")});
}

void HeroPanel::OnChange(const std::string& id) {
  const std::string tab = OnChange_TurnedOnTab(id);
  // Other toggles, and changes that turn no tab on, do not carry the prefix. The number behind it
  // is the list type, so "tap_2" selects 2.
  if (!tab.starts_with(kTabPrefix)) return;
  m_selecttype = StringUtils::SplitInt(tab, kTabPrefix);
  updateHeroList();
  if (const auto scroll = FindChild<ScrollRect>("content/herobox/herocontent", false, false)) {
    // A vertical position of 1 is the top, so a new tab starts at its first row instead of where
    // the last one was scrolled to.
    scroll->set_normalizedPosition({0, 1});
  }
  HideOperBox();
}

void HeroPanel::selectMenu(Ref<SimpleMenuItem> item) {
  if (!IsShow()) return;
  const auto camp = item->data.As<entity::ZhenyingBase>();
  // An entry without a camp counts as 0, which also brings back the plain filter icon below.
  const int32_t chosen = camp ? camp->id : 0;
  // Choosing the current camp again only closes the menu and leaves the cards as they are.
  if (chosen != m_select_zhenying) {
    m_select_zhenying = chosen;
    updateHeroList();
  }
  SetActive("filter_menu", false);
  PluginMM::task_guide->RecvLateUpdate.Invoke();
  SetSprite("btn_filter/img", chosen > 0 ? "hero_card/btn_filtrate_on" : "hero_card/btn_filtrate");
}

}  // namespace dravik
