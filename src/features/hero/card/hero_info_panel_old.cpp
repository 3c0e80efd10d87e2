/*
 * Shows a sideways-scrolling list of hero cards, each with a skill panel that folds and opens by
 * tap or drag. Herolist and select_index drive it: updateview redraws every card through
 * updateHeroitem and updateSkillInfo, then scrolls to the selected one. Scrolling and paging write
 * the index back, and the buttons act on the hero it points to. The skill panel is instead found
 * from the card that is centred in the scroll view. Card effects gather in _effects and are given
 * back before each redraw and on hiding.
 */
#include "features/hero/card/hero_info_panel_old.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/app_time.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/chat/chat_control.h"
#include "features/college/college_control.h"
#include "features/hero/card/hero_growth_card.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/hero/utils/skill_utils.h"
#include "features/task/task_guide_control.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "resource/managers/effects/partical_manager.h"
#include "tools/gm_control.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/events/event_data.h"
#include "ui/widgets/events/ui_event_listener.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

namespace {

// Passed as the count to skillupdateResp when OnUpdate previews the burst from the keyboard.
constexpr int32_t kOldPreviewParticles = 20;
// Size that updateSkillInfo gives the skill panel on each redraw. The height lies just under minh,
// so FoldSkill counts a freshly drawn panel as folded.
constexpr float kSkillPanelWidth = 1000;
constexpr float kSkillPanelHeight = 284;
/// Seconds of real time that the skill panel takes to open or close.
constexpr float kMoveSeconds = 0.2F;

// A node that is gone has height 0, so callers can measure without a check of their own.
float HeightOf(const Weak<SceneObject>& go) { return go ? go->rectTransform()->Size().y : 0; }

// Sets axis 1, the height, and leaves the width alone. A node that is gone is skipped, which
// matters to _MoveSkill, whose panel may vanish between two steps.
void SetHeight(const Weak<SceneObject>& go, float height) {
  if (go) go->rectTransform()->SetSize(1, height);
}

}  // namespace

HeroInfoPanel_old::HeroInfoPanel_old()
    : MyPanel2(Dialog("hero_card_info", {.background_color = Color{0, 0, 0, 0.9F}})) {
  PluginMM::hero->model->OnHeroUpdate.AddLisenter(this, &HeroInfoPanel_old::netresp);
  RefreshOn(PluginMM::hero->model->OnSkillUpSuccess, &HeroInfoPanel_old::skillupdateResp);
  ClickOn("btn_left", &HeroInfoPanel_old::PageLeft);
  ClickOn("btn_right", &HeroInfoPanel_old::PageRight);
  ClickOn("btn_upgrade", &HeroInfoPanel_old::Train);
  ClickOn("btn_story_check", &HeroInfoPanel_old::OpenStory);
  ClickOn("btn_share", &HeroInfoPanel_old::Share);
  ClickOn("attribox", &HeroInfoPanel_old::FoldSkill);
  ClickOn("skillbox", &HeroInfoPanel_old::UpSkill);
}

void HeroInfoPanel_old::OnInit() {
  m_scrollview = FindChild<ScrollRect>("herocontent");
  m_herolistGo = FindChild<List>("herolist");
  // This panel has no growth modes and no bottom row of its own.
  SetActive("money_bar", false);
  SetActive("bottom_buttons", false);
}

// Which hero changed does not matter, as the whole list is redrawn. A hidden panel is left alone,
// so no new card effects are taken after OnHide has released the old ones.
void HeroInfoPanel_old::netresp(int32_t /*type*/, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> /*nowinfo*/) {
  if (IsShow()) updateview();
}

// The references are weak, so an effect that has already gone is skipped. The list is emptied
// afterwards so that the next call does not release the same effects again.
void HeroInfoPanel_old::ReleaseEffects() {
  for (const auto& effect : _effects) {
    if (effect) BaseMM::partical->ReleaseInstance(effect);
  }
  _effects.clear();
}

void HeroInfoPanel_old::updateview() {
  if (!m_herolistGo) return;
  // A stale index falls back to the first card: index 4 in a list of three becomes 0. In an empty
  // list 0 is still out of range, hence the second test before the scroll below.
  if (!Herolist.HasIndex(select_index)) select_index = 0;
  HeroInfoPanel::updateScrollBtn(sceneObject(), Herolist, select_index);
  // Must come before UpdateItems, whose callback adds the new cards' effects to the same list;
  // released afterwards, the new ones would go too.
  ReleaseEffects();
  m_herolistGo->UpdateItems(Herolist, {this, &HeroInfoPanel_old::updateHeroitem});
  // A single card has nowhere to scroll to.
  m_scrollview->horizontal = Herolist.size() > 1;
  if (Herolist.HasIndex(select_index)) {
    StartTask("movetoselect", HeroInfoPanel::moveToSelected(m_herolistGo, Herolist[select_index]));
  }
}

void HeroInfoPanel_old::updateHeroitem(Weak<SceneObject> item, Ref<HeroInfo> hero) {
  item->name = Format("heroitem{0}", hero->ch_heroid());
  mygui_ext::SetData(item, hero);
  const Weak<SceneObject> card = mygui_ext::FindChild(item, "heroitem");
  // Kept so that ReleaseEffects can give it back at the next redraw or on hiding.
  if (const auto effect = HeroUtils::updateHeroCardBase(card, hero, true)) _effects.push_back(effect);
  // The information box alone: this card has no growth modes.
  mygui_ext::SetActive(card, "attri_up", false);
  const Weak<SceneObject> box = mygui_ext::FindChild(card, "attribox");
  box->SetActive(true);
  // The box's drags and taps move its skill panel: it takes them as its own, its background's tap too.
  box->GetOrAddComponent<DragEventHandler>();
  box->GetOrAddComponent<Button>()->set_transition(Transition::None);
  if (const Weak<SceneObject> bg = box->Find("bg")) {
    if (const Weak<Button> tap = bg->GetComponent<Button>()) tap->set_enabled(false);
  }
  mygui_ext::SetActive(box, "btn_group", false);
  mygui_ext::SetActive(box, "btn_upgrade", true);
  // The level shows on the card itself.
  mygui_ext::SetActive(box, "lv_box", false);
  mygui_ext::SetActive(box, "tupolevelbox", false);
  // A hero whose row the tables lack (its look-up logged it) has no name, colour, skill or story: the card draws what
  // its record holds.
  const Ref<entity::HeroBase> base = hero->base_info();
  if (base) mygui_ext::SetSprite(box, "titlebox/element", Format("common/icon_element{0}", base->color_sort_id));
  mygui_ext::SetText(box, "titlebox/name", base ? base->title : std::string());
  const Ref<entity::Effects> attrs = HeroGrowthCard::AttrsOf(hero);
  mygui_ext::SetText(box, "act_info/value", attrs->attack);
  mygui_ext::SetText(box, "def_info/value", attrs->defence);
  mygui_ext::SetText(box, "hp_info/value", attrs->max_hp);
  HeroUtils::updateAttribQuality(box, hero->base_info());
  mygui_ext::SetActive(card, "lv_info", true);
  mygui_ext::SetText(card, "lv_info/value", hero->hero_level());
  mygui_ext::SetText(card, "power_info/value", hero->ch_info->fight_capacity);
  // The count from the skill bar also decides the upgrade arrows: at 0, updateSkillInfo marks no
  // sub-skill as upgradable.
  const int64_t have = HeroUtils::updateSkillBar(card, hero);
  updateSkillInfo(mygui_ext::FindChild(box, "skillpanel"), hero, have);
  const Weak<SceneObject> share = mygui_ext::FindChild(card, "btn_share");
  // Two conditions: the opener asked for sharing through ShowShare, and the hero's own get flag is
  // set.
  share->SetActive(ShowShare && hero->get);
  mygui_ext::SetData(share, hero);
  const Weak<SceneObject> talk = mygui_ext::FindChild(card, "talktip");
  talk->SetActive(!hero->hero_talk_tips.empty());
  mygui_ext::SetText(talk, "Text", hero->hero_talk_tips);
  // A story of nothing but blanks counts as none.
  mygui_ext::SetActive(card, "btn_story_check", base && !Trim(base->story).empty());
}

// Fills one row per sub-skill, then sets the panel's height: folded as a rule, open to its whole
// content when a sub-skill after the first can be upgraded.
void HeroInfoPanel_old::updateSkillInfo(const Weak<SceneObject>& skillpanel, const Ref<HeroInfo>& hero, int64_t have) {
  const Ref<entity::SkillDetail> skill = hero->skilinfo();
  mygui_ext::SetActive(skillpanel, "skill_item", false);
  const Weak<SceneObject> content = mygui_ext::FindChild(skillpanel, "content_old");
  content->SetActive(true);
  // A hero without its skill's row (the look-up logged it) lists no sub-skill.
  const int32_t sub_skills = skill ? skill->sub_skill_num : 0;
  const Array<int32_t> levels = hero->ch_info->skill_levels.Copy();
  const Ref<entity::HeroQualityBase> quality = hero->qualityinfo();
  // Without the quality row the cap is 0, so no level lies below it and no arrow shows.
  const int32_t cap = quality ? quality->max_skill_level : 0;
  // Sub-skills count from 1 and the array from 0; one beyond the array has level 0. With levels
  // {3, 1}, index 2 gives 1 and index 3 gives 0.
  const auto level_of = [levels](int32_t index) { return levels.HasIndex(index - 1) ? levels[index - 1] : 0; };
  const auto upgradable = [=](int32_t index) { return have > 0 && level_of(index) < cap && hero->canUpSkillLevel(); };
  Array<int32_t> indices;  // From 1.
  for (int32_t index = 1; index <= sub_skills; ++index) indices.push_back(index);
  // The callback reads skill without a check. That holds because a missing skill makes sub_skills
  // 0, so the list is empty and the callback is not run.
  mygui_ext::FindChild<List>(content, "list")->UpdateItems(indices, [=](Weak<SceneObject> item, int32_t index) {
    item->name = Format("skillitem{0}", index);
    mygui_ext::SetData(item, hero);
    const int32_t level = level_of(index);
    const Weak<SceneObject> skillbox = mygui_ext::FindChild(item, "skillbox");
    PrefabUtils::UpdateNewSkillbox(skillbox, skill, index, level);
    // UpSkill reads this back through SenderData, so a tap upgrades the hero whose box was hit,
    // whichever card is selected.
    mygui_ext::SetData(skillbox, hero);
    const auto row = PluginMM::hero->model->GetSkillUpgradeInfo(skill->id, level, index);
    const bool leads = row && row->is_zhenying_skill == 1;
    // Only the row's place among its siblings changes; its index, and so its level and texts, stay
    // as they were.
    if (leads) item->transform()->SetSiblingIndex(0);
    mygui_ext::SetActive(item, "bg_leader_skill", leads);
    mygui_ext::SetText(item, "info", row ? SkillUtils::GetSkillDesc(row) : "");
    // The first row bears the title of the skill as a whole, later rows that of their own upgrade
    // row, or none where that row is missing.
    mygui_ext::SetTextAndActive(item, "title", index == 1 ? skill->title : (row ? row->title : ""));
    mygui_ext::SetActive(item, "speed", index == 1);
    if (index == 1) mygui_ext::SetText(item, "speed/Text", LangUtils::GetHeroSpeed(hero->base_info()));
    mygui_ext::SetActive(skillbox, "pic_up", upgradable(index), false);
  });
  const bool later_upgradable = indices.Any([&](int32_t index) { return index > 1 && upgradable(index); });
  mygui_ext::SetActive(skillpanel, "pic_extend_tips", sub_skills > 1);
  skillpanel->rectTransform()->SetSize({kSkillPanelWidth, kSkillPanelHeight});
  if (later_upgradable) {
    // The list lays its new rows out only at the frame's end: the content's height is laid out first.
    StateOf(content.get())->RebuildSelfLayout(true);
    // A running fold would go on writing its own heights over the one set here.
    StopTask("moveskill");
    SetHeight(skillpanel, HeightOf(content));
  }
}

// Goes by the scroll position, not by select_index, so during a scroll it may belong to another
// hero than CurHero. Null when no card is centred.
Weak<SceneObject> HeroInfoPanel_old::CurSkillPanel() const {
  const Weak<SceneObject> item = HeroInfoPanel::centredItem(m_scrollview);
  return item ? mygui_ext::FindChild(item, "attribox/skillpanel", false, false) : nullptr;
}

// Null for an empty list or an index out of range; the button handlers use it as their test that
// there is a hero to act on.
Ref<HeroInfo> HeroInfoPanel_old::CurHero() const {
  return Herolist.HasIndex(select_index) ? Herolist[select_index] : nullptr;
}

// Starts from the height of the moment, so a tap during a move turns the panel round from where it
// is, without a jump.
void HeroInfoPanel_old::MoveSkill(float target) {
  const Weak<SceneObject> panel = CurSkillPanel();
  if (panel) StartTask("moveskill", _MoveSkill(panel, HeightOf(panel), target));
}

Routine HeroInfoPanel_old::_MoveSkill(Weak<SceneObject> panel, float from, float to) {
  // Sets the exact target when the routine is left, so the panel does not rest at a height in
  // between.
  Task::SetLeave({this, [panel, to] { SetHeight(panel, to); }});
  for (const float start = AppTime::realtimeSinceStartup;; co_yield 0) {
    // Capped at 1 so that a long frame cannot overshoot. From 288 to 688, after 0.05 of the 0.2
    // seconds the rate is 0.25 and the height 388.
    const float rate = std::min(1.0F, (AppTime::realtimeSinceStartup - start) / kMoveSeconds);
    SetHeight(panel, from + (to - from) * rate);
    if (rate >= 1) co_return;
  }
}

void HeroInfoPanel_old::OnBeginDrag(const std::string& id) {
  // Otherwise the running move and the finger would both write the height.
  if (id == "attribox") StopTask("moveskill");
}

void HeroInfoPanel_old::OnDrag(const std::string& id) {
  const Weak<SceneObject> panel = CurSkillPanel();
  if (id != "attribox" || !panel || !_cur_event_data || !_cur_event_data->pointerEventData) return;
  const float content = HeightOf(mygui_ext::FindChild(panel, "content_old"));
  const float height = HeightOf(panel);
  // Tested before the step is added, so one step may pass a bound. With content 600 and height
  // 590, a delta of 30 gives 620, and OnEndDrag then settles the panel at 600.
  if (content < height || height < minh) return;
  SetHeight(panel, height + _cur_event_data->pointerEventData->delta.y);
}

void HeroInfoPanel_old::OnEndDrag(const std::string& id) {
  const Weak<SceneObject> panel = CurSkillPanel();
  if (id != "attribox" || !panel) return;
  const float content = HeightOf(mygui_ext::FindChild(panel, "content_old"));
  // Settles on the nearer end. With content 600 the midpoint is (600 + 288) / 2 = 444: released at
  // 450 the panel opens, at 444 or less it folds.
  MoveSkill((content + minh) / 2 < HeightOf(panel) ? content : minh);
}

void HeroInfoPanel_old::OnScrollStop(const std::string& /*id*/) {
  if (Herolist.size() <= 1) return;
  // A negative result, no card found, becomes the first card. The index and the arrows are set
  // before the guide is told, so its listeners see the new selection.
  select_index = std::max(0, HeroInfoPanel::updateCurindex(m_scrollview, Herolist));
  HeroInfoPanel::updateScrollBtn(sceneObject(), Herolist, select_index);
  PluginMM::task_guide->RecvLateUpdate.Invoke();
}

void HeroInfoPanel_old::Page(int32_t step) {
  select_index = HeroInfoPanel::pageBy(sceneObject(), m_scrollview, m_herolistGo, Herolist, step);
}

void HeroInfoPanel_old::Train() {
  if (const Ref<HeroInfo> hero = CurHero()) PluginMM::college->TrainHero(hero);
}

void HeroInfoPanel_old::OpenStory() {
  if (const Ref<HeroInfo> hero = CurHero()) PluginMM::hero->ShowStoryInfoPanel(hero);
}

void HeroInfoPanel_old::Share() {
  if (!CurHero()) return;
  // Read again from the scroll position, because a list still in motion has not yet reached
  // OnScrollStop and the index may be old.
  select_index = std::max(0, HeroInfoPanel::updateCurindex(m_scrollview, Herolist));
  // The callback keeps this hero itself, not the index, so paging while the channel is being
  // chosen does not change what is sent.
  const Ref<HeroInfo> shared = Herolist[select_index];
  PluginMM::chat->ShowSharePanel(FindChild("btn_share"), {this, [shared](int32_t channel) {
    PluginMM::chat->SendHeroShare(channel, shared->ch_heroid(), shared->heroid());
  }});
}

void HeroInfoPanel_old::FoldSkill() {
  if (!CurHero()) return;
  const Weak<SceneObject> panel = CurSkillPanel();
  // At or below minh the panel counts as folded and opens to its content's height; at any greater
  // height, half open included, it folds.
  MoveSkill(HeightOf(panel) <= minh ? HeightOf(mygui_ext::FindChild(panel, "content_old")) : minh);
}

/// A card's skill box names its own hero; the other taps are the tips named for what they explain.
void HeroInfoPanel_old::OnClick(const std::string& id) {
  const Ref<HeroInfo> hero = CurHero();
  if (!hero) return;
  HeroUtils::ShowCommonTip(FindChild(id, false, false), id, hero);
}

void HeroInfoPanel_old::UpSkill() {
  const Ref<HeroInfo> owner = SenderData<HeroInfo>();
  // CurHero only makes sure that the list has a valid selection; the hero to upgrade is the tapped
  // box's owner.
  if (CurHero() && owner && owner->canUpSkillLevel()) PluginMM::hero->ShowSkillUpPanel(owner);
}

bool HeroInfoPanel_old::OnPressBack() {
  PlayHide();
  // The tip is a panel of its own and would otherwise stay behind after this one hides.
  CommonTipPanel2::HideTip();
  return true;
}

void HeroInfoPanel_old::OnUpdate() {
  // Developer shortcut: plays the burst on the current hero without an upgrade.
  if (GMControl::IsAllowed() && Input::WasPressed(Key{'d'})) skillupdateResp(kOldPreviewParticles);
}

void HeroInfoPanel_old::skillupdateResp(int32_t usenum) {
  if (IsShow()) HeroInfoPanel::PlaySkillUpBurst(*this, CurHero(), usenum);
}

}  // namespace dravik
