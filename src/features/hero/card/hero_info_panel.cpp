/*
 * Runs the pager of hero cards and the buttons around it. updateview is the root of a redraw: it
 * corrects select_index, retires the old card views, lets the list build its items through
 * updateHeroitem, then centres the selected hero and sets the bottom buttons. Each built card gets
 * a HeroInfoLogic, kept in _views under its node. The cards read panel_type from this panel and
 * write it when they switch mode. The current hero is known in two ways: select_index, which
 * paging and the end of a scroll update, and the item that the scroll has centred, which
 * CurrentHero prefers.
 */
#include "features/hero/card/hero_info_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/star_sign/hero_star_sign_panel.h"
#include "platform/input/input.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/scene_object.h"
#include "resource/loading/download_item.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "tools/gm_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/events/event_data.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

namespace {

constexpr int32_t kSkillUpEffect = 404426;
constexpr float kSkillUpSeconds = 3;
/// The developer's preview of the skill-up effect.
constexpr int32_t kPreviewParticles = 20;
constexpr Color kDim{0, 0, 0, 0.9F};

}  // namespace

HeroInfoPanel::HeroInfoPanel()
    : MyPanel2(Dialog("hero_card_info", {.background_color = kDim})), moneybar(AddChild<MoneyBarLogic>("money_bar")) {
  // The mask joins one bit for each currency, so the bar gets both gold and silver.
  moneybar->set_mask(static_cast<int32_t>(MoneyMask::Gold) | static_cast<int32_t>(MoneyMask::Silver));
  RefreshOn(PluginMM::hero->model->OnSkillUpSuccess, &HeroInfoPanel::skillupdateResp);
  ClickOn("btn_left", &HeroInfoPanel::PageLeft);
  ClickOn("btn_right", &HeroInfoPanel::PageRight);
  ClickOn("btn_talent", &HeroInfoPanel::OpenStarSigns);
  ClickOn("btn_story", &HeroInfoPanel::OpenStory);
  ClickOn("btn_skill", &HeroInfoPanel::OpenSkillUp);
  ClickOn("btn_split", &HeroInfoPanel::SplitHero);
  ClickOn(std::string(CompId::BACKGROUND), &HeroInfoPanel::CloseBesideTheCard);
}

// Builds new card views on each call, so a reference to an earlier one, such as a result of
// GetCurLogic, is stale afterwards.
void HeroInfoPanel::updateview() {
  if (!m_herolistGo) return;
  // A hero missing from the list would index nothing: the first is shown.
  if (!Herolist.HasIndex(select_index)) select_index = 0;
  updateScrollBtn(sceneObject(), Herolist, select_index);
  // Old views are retired and the map emptied before UpdateItems, which fills it again through
  // updateHeroitem; clearing it later would drop the new views.
  for (const auto& [node, view] : _views) view->Retire();
  _views.clear();
  m_herolistGo->UpdateItems(Herolist, {this, &HeroInfoPanel::updateHeroitem});
  // A single hero cannot be dragged, and OnScrollStop ignores such a list as well.
  m_scrollview->horizontal = Herolist.size() > 1;
  if (Herolist.HasIndex(select_index)) {
    StartTask("movetoselect", moveToSelected(m_herolistGo, Herolist[select_index]));
  }
  updateBottomBtn();
}

// The parameters are taken by value because the routine goes on after the caller has returned,
// when references could dangle. The list is weak and tested after the wait, as it may be gone by
// then.
Routine HeroInfoPanel::moveToSelected(Weak<List> list, Ref<HeroInfo> hero) {
  co_yield 0;
  if (list) list->MoveToItem(hero, true, false);
}

// Called by the list for an item it builds. Binds a fresh card view to the item's "heroitem" node.
void HeroInfoPanel::updateHeroitem(Weak<SceneObject> item, Ref<HeroInfo> hero) {
  item->name = Format("hero_item{0}", hero->ch_heroid());
  // updateCurindex reads the hero back from this data to tell which one is centred.
  mygui_ext::SetData(item, hero);
  const Weak<SceneObject> card = mygui_ext::FindChild(item, "heroitem");
  mygui_ext::SetData(card, hero);
  const auto view = New<HeroInfoLogic>();
  view->m_heroinfo = hero;
  view->parent = this;
  view->Buildinfo = Buildinfo;
  view->OnClose = {this, [this] { PlayHide(); }};
  // If the node already has a view, that one is retired first, so that two views do not serve the
  // same card.
  if (const auto old = _views.find(card.get()); old != _views.end()) old->second->Retire();
  _views[card.get()] = view;
  // Bind comes last, so the view already has its hero, its parent for the mode and its building
  // when it meets the node.
  view->Bind(card);
}

// Of three heroes, the first shows the right button, the second both and the last the left one. An
// empty list at index 0 shows neither.
void HeroInfoPanel::updateScrollBtn(const Weak<SceneObject>& parent, const Array<Ref<HeroInfo>>& herolist,
                                    int32_t selectindex) {
  mygui_ext::SetActive(parent, "btn_left", selectindex > 0);
  mygui_ext::SetActive(parent, "btn_right", selectindex + 1 < herolist.size());
}

int32_t HeroInfoPanel::updateCurindex(const Weak<ScrollRect>& scroll, const Array<Ref<HeroInfo>>& herolist) {
  const Weak<RectTransform> item = scroll ? scroll->GetNearestSnapItem() : nullptr;
  const Ref<HeroInfo> hero = item ? mygui_ext::GetData(item->sceneObject()).As<HeroInfo>() : nullptr;
  if (!hero) return -1;
  // Compared by id and not by reference, so a hero whose record object was replaced since the item
  // was built is still found.
  return herolist.FindIndex([&](const Ref<HeroInfo>& other) { return other->ch_heroid() == hero->ch_heroid(); });
}

Weak<SceneObject> HeroInfoPanel::centredItem(const Weak<ScrollRect>& scroll) {
  const Weak<RectTransform> item = scroll ? scroll->GetNearestSnapItem() : nullptr;
  return item ? item->sceneObject() : nullptr;
}

int32_t HeroInfoPanel::pageBy(const Weak<SceneObject>& parent, const Weak<ScrollRect>& scroll, const Weak<List>& list,
                              const Array<Ref<HeroInfo>>& herolist, int32_t step) {
  // The index is held within the list: of five heroes, a step of 1 from index 4 stays at 4. If no
  // hero is centred the start is -1, so a step either way ends at 0. The inner max keeps the upper
  // bound from falling below 0 for an empty list, where clamp would have no valid range; the call
  // then returns 0 and moves nothing.
  const int32_t index = std::clamp(updateCurindex(scroll, herolist) + step, 0, std::max(0, herolist.size() - 1));
  updateScrollBtn(parent, herolist, index);
  if (herolist.HasIndex(index)) list->MoveToItem(herolist[index], true, true);
  return index;
}

Weak<SceneObject> HeroInfoPanel::GetCurItem() const { return centredItem(m_scrollview); }

// Goes from the centred item to its card node to the view stored for that node, and gives null if
// one of these is missing.
Ref<HeroInfoLogic> HeroInfoPanel::GetCurLogic() const {
  const Weak<SceneObject> item = GetCurItem();
  const Weak<SceneObject> card = item ? mygui_ext::FindChild(item, "heroitem", false, false) : nullptr;
  const auto view = card ? _views.find(card.get()) : _views.end();
  return view != _views.end() ? view->second : nullptr;
}

// Falls back to the selected hero when no card is centred, and gives null if select_index is
// outside the list too.
Ref<HeroInfo> HeroInfoPanel::CurrentHero() const {
  const Ref<HeroInfoLogic> card = GetCurLogic();
  return card ? card->m_heroinfo : (Herolist.HasIndex(select_index) ? Herolist[select_index] : nullptr);
}

// Follows select_index, so it has to run after that changes. The four buttons are hidden in the
// growth modes. info also implies a hero, which is why the calls on hero come after it in the
// conditions.
void HeroInfoPanel::updateBottomBtn() {
  const Ref<HeroInfo> hero = Herolist.HasIndex(select_index) ? Herolist[select_index] : nullptr;
  const bool info = panel_type == Panel_type_Info && hero;
  _story->SetActive(info && hero->isMyhero());
  _skill->SetActive(info && hero->isMyhero());
  _talent->SetActive(info && hero->heroStarOpen() && hero->isMyhero());
  _split->SetActive(info && hero->heroSplitOpen());
}

void HeroInfoPanel::ShowMoneyBar(bool show) { SetActive("money_bar", show); }

void HeroInfoPanel::OnScrollStop(const std::string& /*id*/) {
  if (Herolist.size() == 1) return;
  // With no hero centred, -1 becomes 0, so the first one is selected.
  select_index = std::max(0, updateCurindex(m_scrollview, Herolist));
  updateScrollBtn(sceneObject(), Herolist, select_index);
  updateBottomBtn();
}

void HeroInfoPanel::Page(int32_t step) {
  // A pending "movetoselect" task would otherwise pull the list back to the old hero after the
  // page turn.
  StopTasks();
  select_index = pageBy(sceneObject(), m_scrollview, m_herolistGo, Herolist, step);
}

void HeroInfoPanel::OpenStarSigns() {
  if (const Ref<HeroInfo> hero = CurrentHero()) HeroStarSignPanel::ShowPanel(hero);
}

void HeroInfoPanel::OpenStory() {
  if (const Ref<HeroInfo> hero = CurrentHero()) PluginMM::hero->ShowStoryInfoPanel(hero);
}

void HeroInfoPanel::OpenSkillUp() {
  if (const Ref<HeroInfo> hero = CurrentHero(); hero && hero->canUpSkillLevel()) PluginMM::hero->ShowSkillUpPanel(hero);
}

void HeroInfoPanel::SplitHero() {
  if (const Ref<HeroInfo> hero = CurrentHero()) PluginMM::hero->model->ChekHeroCanSplit(hero);
}

void HeroInfoPanel::CloseBesideTheCard() {
  // The dimmed background closes the panel, but not a press inside the centred card.
  const Weak<SceneObject> item = GetCurItem();
  const Weak<SceneObject> card = item ? mygui_ext::FindChild(item, "heroitem", false, false) : nullptr;
  const Ref<PointerEventData> pointer = _cur_event_data ? _cur_event_data->pointerEventData : nullptr;
  // With no centred card or no pointer data there is nothing to test the press against, and the
  // panel closes.
  if (!card || !pointer || !rect_ext::IsInRect(*pointer, *card->rectTransform())) PlayHide();
}

bool HeroInfoPanel::OnPressBack() {
  PlayHide();
  // A tip opened from a card is taken down along with the panel.
  CommonTipPanel2::HideTip();
  return true;
}

void HeroInfoPanel::OnUpdate() {
  // The developer's keys: the skill-up effect, and the star signs of the centred hero.
  if (!GMControl::IsAllowed()) return;
  if (Input::WasPressed(Key{'d'})) skillupdateResp(kPreviewParticles);
  if (Input::WasPressed(Key{'u'})) {
    if (const Ref<HeroInfo> hero = CurrentHero()) HeroStarSignPanel::ShowPanel(hero);
  }
}

void HeroInfoPanel::skillupdateResp(int32_t usenum) {
  // The success event can arrive while the panel is hidden, when no effect should play.
  if (IsShow()) PlaySkillUpBurst(*this, CurrentHero(), usenum);
}

// Static, so another panel can play the effect under its own root. It gives up quietly if the
// effect, its "icon" node or the emitter is not there.
void HeroInfoPanel::PlaySkillUpBurst(MyPanel2& panel, const Ref<HeroInfo>& hero, int32_t usenum) {
  const Weak<ParticalInstance> effect =
      BaseMM::partical->PlayOnceEffect(kSkillUpEffect, panel.sceneObject()->transform(), {}, kSkillUpSeconds);
  const Weak<Transform> icon = effect ? effect->FindChildByName("icon") : nullptr;
  const Weak<ParticleEmitter> emitter = icon ? icon->sceneObject()->GetComponentInChildren<ParticleEmitter>() : nullptr;
  if (!emitter) return;
  // Clones of the effect share their bursts: this play gets a burst of its own, of one particle for each item used.
  Array<Ref<ParticleBurst>> bursts = emitter->bursts;
  // A new object and not an edit of the first entry: the array holds references, so an edit would
  // reach the other clones. A usenum of 5 gives one burst of 5 particles at time 0.
  const auto burst = New<ParticleBurst>(0.0F, usenum);
  if (bursts.empty()) bursts.push_back(burst);
  else bursts[0] = burst;
  emitter->bursts = std::move(bursts);
  // Without a hero, its row or its item the burst still plays, with the texture that the effect
  // came with.
  const Ref<entity::HeroBase> base = hero ? hero->base_info() : nullptr;
  if (!base || !base->skill_up_eid) return;
  // The particles draw the picture of the item spent, their material's texture; it is loaded for the panel, and set at
  // once when it is in already, else as it comes.
  const std::string picture = AtlasNameUtils::GetEquipIcon(base->skill_up_eid);
  if (picture.empty()) return;
  panel.AddTempItem(picture, LoadingSpeed::UI)->SetCallback({&panel, [emitter](Ref<DownloadItem2> item) {
    // The picture may arrive after the effect's few seconds are over, so the weak emitter is
    // tested again. A failed load leaves the texture unchanged.
    if (!emitter || item->HasError()) return;
    const Ref<Texture> texture = item->main_obj<Texture>({}, true);
    if (!texture) return;
    emitter->material()->main_texture = texture;
  }});
}

}  // namespace dravik
