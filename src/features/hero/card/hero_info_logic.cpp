/*
 * Draws the large hero card and answers its taps. A redraw starts at updateHeroitem, which fills
 * the parts that both modes share and then picks the information box, the breakthrough area or the
 * level-up area from the panel's mode and the hero's level. The mode is not kept here: it lives in
 * the owning HeroInfoPanel, so a switch writes it there and redraws through that panel. Level-up
 * drawing runs in two stages, updateLevelInfo working out a preview and updateLevelInfo2 showing
 * it, at once or after the bar's animation. Since tasks can call back late, the drawing methods
 * that they reach test Visible() first.
 */
#include "features/hero/card/hero_info_logic.h"

#include "core/module/plugin_mm.h"
#include "data/entity/city.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/chat/chat_control.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_up_logic.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/star_sign/hero_star_sign_tip_panel.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/hero/utils/skill_utils.h"
#include "features/task/task_guide_control.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

constexpr float kBarSeconds = 0.3F;
/// The second redraw of a mode switch, once the card's animation has played.
constexpr int32_t kSwitchMs = 400;

}  // namespace

HeroInfoLogic::HeroInfoLogic() : HeroGrowthCard("attri_up") {
  CardClickOn("btn_change", &HeroInfoLogic::OpenPicker);
  CardClickOn("btn_switch_upgrade", &HeroInfoLogic::SwitchToUpgrade);
  CardClickOn("btn_switch_tupo", &HeroInfoLogic::SwitchToTupo);
  CardClickOn("btn_share", &HeroInfoLogic::Share);
  // The skill can be tapped in either box: "skill_item" and its "skillbox" belong to the
  // information box, "skill_info" is the list in the level-up area.
  for (const char* skill : {"skill_item", "skillbox", "skill_info"}) CardClickOn(skill, &HeroInfoLogic::OpenSkillUp);
  CardClickOn("hero_starsign_icon", &HeroInfoLogic::ShowStarSign);
}

Ref<HeroInfoPanel> HeroInfoLogic::parentInstance() const { return parent ? As<HeroInfoPanel>(parent.Lock()) : nullptr; }

// A card whose parent is missing or is another kind of panel counts as being in information mode,
// so it draws no growth area.
int32_t HeroInfoLogic::panelType() const {
  const Ref<HeroInfoPanel> panel = parentInstance();
  return panel ? panel->panel_type : HeroInfoPanel::Panel_type_Info;
}

// Redraws the whole card from m_heroinfo. Shared parts come first, then one of three areas; the
// early returns make the areas exclude one another.
void HeroInfoLogic::updateHeroitem() {
  // Also drawn at the end of the card's level-up animations, which may outlive the showing.
  if (!Visible()) return;
  const Weak<SceneObject> card = sceneObject();
  // HeroInfoPanel looks the card up by this name when it needs the centred card, so the name has
  // to stay in step with it.
  card->name = "heroitem";
  // The effect of the previous draw goes before _effect takes a new one below; in the other order
  // the fresh effect would be the one held when the release runs.
  ReleaseCardEffect();
  const Ref<entity::HeroBase> base = m_heroinfo->base_info();
  mygui_ext::SetActive(card, "btn_share", m_heroinfo->get && !m_heroinfo->is_other);
  // Share reads the hero back from the button, so this data has to be set again whenever the card
  // draws another hero.
  mygui_ext::SetData(mygui_ext::FindChild(card, "btn_share"), m_heroinfo);
  _effect = HeroUtils::updateHeroCardBase(card, m_heroinfo, true);
  // A hero whose row the tables lack (its look-up logged it) has no story, name or colour: the card draws what its
  // record holds, and has nothing to grow, so that every mode shows its information box.
  const Weak<SceneObject> story = mygui_ext::FindChild(card, "btn_story_check");
  mygui_ext::SetData(story, m_heroinfo);
  story->SetActive(base && !Trim(base->story).empty());
  mygui_ext::SetActive(card, "lv_info", false, false);
  mygui_ext::SetActive(card, "starbox", false, false);
  mygui_ext::SetTextAndActive(card, "title", "");
  // Both boxes get the element and the name, whichever of them the mode shows below.
  for (const Weak<SceneObject>& box : {m_operboxGo, FindNode("attribox")}) {
    if (base) mygui_ext::SetSprite(box, "titlebox/element", Format("common/icon_element{0}", base->color_sort_id));
    mygui_ext::SetText(box, "titlebox/name", base ? base->title : std::string());
  }
  if (base) mygui_ext::SetSprite(m_operboxGo, "bg", Format("hero_card/bg_arrtri{0}", base->color_sort_id));
  const int32_t type = panelType();
  if (const Ref<HeroInfoPanel> panel = parentInstance()) panel->ShowMoneyBar(type != HeroInfoPanel::Panel_type_Info);
  PoseScale(type != HeroInfoPanel::Panel_type_Info);
  UpdateCollegeInfo();
  // Past this branch base is not null, and the level-up drawing relies on that: updateLevelInfo2
  // reads the quality from base_info() without a test.
  if (type == HeroInfoPanel::Panel_type_Info || !base) {
    StopQuickUpTask();
    mygui_ext::SetActive(m_operboxGo, false);
    mygui_ext::SetActive(card, "attribox", true);
    return updateHeroInfo();
  }
  mygui_ext::SetActive(m_operboxGo, true);
  mygui_ext::SetActive(card, "attribox", false);
  const Ref<entity::HeroTuPoBase> row = HeroUtils::GetCurTupoInfo(m_heroinfo);
  // Below the top level, breakthrough mode shows the breakthrough area if a further stage exists,
  // and upgrade mode shows it too once NeedTupo holds. With a max_level of 100, a hero of level 60
  // whose next_tupo_level is 3 gets that area in breakthrough mode, while at level 100 both modes
  // get the level-up area, marked full.
  if (m_heroinfo->hero_level() < m_heroinfo->qualityinfo()->max_level) {
    if (row && type == HeroInfoPanel::Panel_type_tupo && row->next_tupo_level >= 1) return ShowTupoArea();
    m_max_level = false;
    if (HeroUtils::NeedTupo(m_heroinfo)) return ShowTupoArea();
  } else {
    StopQuickUpTask();
    m_max_level = true;
  }
  // The area has to be shown before it is drawn, as updateLevelInfo returns without drawing while
  // its box is inactive. m_max_level must be set by now too, since the drawing reads it.
  ShowUpArea();
  DrawLevelUpArea();
}

void HeroInfoLogic::DrawLevelUpArea() {
  updateLevelInfo(m_upboxGo, m_heroinfo, HeroUtils::GetCurTupoInfo(m_heroinfo), false);
}

// Fills the information box, which also serves a hero without a table row, so base, quality and
// skill are tested for null before their fields are read.
void HeroInfoLogic::updateHeroInfo() {
  const Weak<SceneObject> box = FindNode("attribox");
  const Ref<entity::Effects> attrs = AttrsOf(m_heroinfo);
  mygui_ext::SetText(box, "act_info/value", attrs->attack);
  mygui_ext::SetText(box, "def_info/value", attrs->defence);
  mygui_ext::SetText(box, "hp_info/value", attrs->max_hp);
  HeroUtils::updateAttribQuality(box, m_heroinfo->base_info());

  // A hero without its skill's row (the look-up logged it) shows no skill.
  const Ref<entity::SkillDetail> skill = m_heroinfo->skilinfo();
  const Weak<SceneObject> skill_item = mygui_ext::FindChild(box, "skillpanel/skill_item");
  const Weak<SceneObject> skillbox = mygui_ext::FindChild(skill_item, "skillbox");
  skill_item->SetActive(skill != nullptr);
  if (skill) {
    PrefabUtils::UpdateNewSkillbox(skillbox, skill, 1, m_heroinfo->total_skill_level());
    mygui_ext::SetData(skillbox, m_heroinfo);
    mygui_ext::SetActive(skill_item, "speed", true);
    mygui_ext::SetText(skill_item, "speed/Text", LangUtils::GetHeroSpeed(m_heroinfo->base_info()));
    mygui_ext::SetTextAndActive(skill_item, "content/title", skill->title);
    // The callback for the lines holds this copy and the skill, so it does not reach back into the
    // hero's record when a line is drawn.
    const Array<int32_t> levels = m_heroinfo->ch_info->skill_levels.Copy();
    Array<int32_t> indices;
    for (int32_t index = 1; index <= skill->sub_skill_num; ++index) indices.push_back(index);
    mygui_ext::FindChild<List>(skill_item, "content/info_list")
        ->UpdateItems(indices, {this, [skill, levels](Weak<SceneObject> line, int32_t index) {
      const int32_t level = levels.HasIndex(index - 1) ? levels[index - 1] : 0;
      const auto row = PluginMM::hero->model->GetSkillUpgradeInfo(skill->id, level, index);
      mygui_ext::SetText(line, "Text", Format("{0}(Lv.{1})", row ? SkillUtils::GetSkillDesc(row) : "", level));
    }});
  }
  const bool flag = m_heroinfo->haveSkillUpRedFlag();
  mygui_ext::SetActive(skillbox, "pic_up", flag, false);
  if (flag) {
    UILogic::AddFlag("HeroInfoPanel/btn_skill", -37, -36);
  } else {
    UILogic::RemoveFlag("HeroInfoPanel/btn_skill");
  }
  mygui_ext::SetTextAndActive(FindNode("talktip"), "Text", m_heroinfo->hero_talk_tips);
  mygui_ext::SetActive(FindNode("talktip"), !m_heroinfo->hero_talk_tips.empty());

  // A hero of no row has no level row either: its level shows with an empty bar.
  const Ref<entity::HeroBase> base = m_heroinfo->base_info();
  const Ref<entity::HeroQualityBase> quality = m_heroinfo->qualityinfo();
  const Ref<entity::HeroTuPoBase> row = base ? HeroUtils::GetCurTupoInfo(m_heroinfo) : nullptr;
  const int32_t level = m_heroinfo->hero_level();
  // The bar takes a share of the level, not points: 150 owned of 600 needed gives 0.25. Both sides
  // become float before the division, which would otherwise cut the share down to a whole number,
  // and the floor of 1 keeps a need of 0 from dividing by zero.
  const float exp = quality ? static_cast<float>(m_heroinfo->ch_info->exp_own) /
                                  static_cast<float>(std::max(1, HeroUtils::GetUpNeedExp(level, m_heroinfo)))
                            : 0;
  // Before and after are equal, so the bar shows the present state with no gain. The cap is that
  // of the current breakthrough stage, or the hero's own level when there is no row.
  const LevelExpAddInfo shown{.before_level = level,
                              .before_exp = exp,
                              .new_level = level,
                              .new_exp = exp,
                              .max_level = row ? row->tupo_level : level};
  PrefabUtils::updateLevelupExp(mygui_ext::FindChild(box, "lv_box"), base ? base->quality : 0, shown);
  HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(box, "tupolevelbox"), m_heroinfo);
  // The panel's own story button serves this mode.
  mygui_ext::SetActive(box, "btn_story_check", false);

  // The mode switches need the player's own hero, a level still below the top and the building
  // that the panel handed down in Buildinfo; without that building the card is for viewing.
  const bool growth = m_heroinfo->isMyhero() && quality && level < quality->max_level && Buildinfo;
  const Weak<SceneObject> tupo = mygui_ext::FindChild(box, "btn_group/btn_switch_tupo");
  const Weak<SceneObject> upgrade = mygui_ext::FindChild(box, "btn_group/btn_switch_upgrade");
  tupo->SetActive(growth);
  upgrade->SetActive(growth);
  if (growth) {
    // A greyed button stays in view: breakthrough is grey when no further stage exists, upgrading
    // while a breakthrough has to come first.
    mygui_ext::SetCommButtonGray(tupo, !row || row->next_tupo_level < 0);
    mygui_ext::SetCommButtonGray(upgrade, HeroUtils::NeedTupo(m_heroinfo));
  }
}

// Previews what the chosen fruit would give: the level and bar reached if its experience were
// added now. Nothing is spent here. With ani the bar runs first and the figures follow.
void HeroInfoLogic::updateLevelInfo(const Weak<SceneObject>& upbox, const Ref<HeroInfo>& hero,
                                    const Ref<entity::HeroTuPoBase>& tupoinfo, bool ani) {
  // Drawn too by the level-up effect, which may outlive the showing, and only while the box shows the level area.
  if (!Visible() || !upbox || !upbox->IsActiveInHierarchy() || !tupoinfo) return;
  // A hero without its skill's row (the look-up logged it) lists no skill.
  const Ref<entity::SkillDetail> skill = hero->skilinfo();
  const Array<int32_t> levels = hero->ch_info->skill_levels.Copy();
  Array<int32_t> indices;
  for (int32_t index = 1; skill && index <= skill->sub_skill_num; ++index) indices.push_back(index);
  mygui_ext::SetActive(upbox, "skill_info", true);
  mygui_ext::FindChild<List>(upbox, "skill_info")
      ->UpdateItems(indices, {this, [skill, levels](Weak<SceneObject> item, int32_t index) {
    // The list items take the name that the constructor binds to OpenSkillUp.
    item->name = "skillbox";
    PrefabUtils::UpdateNewSkillbox(item, skill, index, levels.HasIndex(index - 1) ? levels[index - 1] : 0);
  }});
  mygui_ext::SetActive(upbox, "full", m_max_level);
  // Without college data nothing is added, and the preview starts from the experience the hero
  // already owns.
  const int64_t add = m_collegeinfo ? m_collegeinfo->getExp(m_select_fruit_type) : 0;
  int32_t level = hero->hero_level();
  const auto need = [&hero](int32_t at) { return int64_t{HeroUtils::GetUpNeedExp(at, hero)}; };
  // Taken before CalcUpgrade, which moves level on to the level reached; afterwards need(level)
  // would give the need of the new level.
  const float before_exp =
      static_cast<float>(hero->ch_info->exp_own) / static_cast<float>(std::max<int64_t>(1, need(level)));
  const int64_t left = EatitemUtils::CalcUpgrade(level, tupoinfo->tupo_level, hero->ch_info->exp_own, add, need);
  // The left-over experience is measured against the need of the level reached: 30 left of 120
  // fills a quarter. When the stage's cap stops the climb, more can be left than one level needs,
  // and min holds the bar at full.
  LevelExpAddInfo preview{
      .before_level = hero->hero_level(),
      .before_exp = before_exp,
      .new_level = level,
      .new_exp = std::min(1.0F, static_cast<float>(left) / static_cast<float>(std::max<int64_t>(1, need(level)))),
      .max_level = tupoinfo->tupo_level,
      .add_exp = static_cast<int32_t>(add)};
  // At the top level the bar is drawn full, whatever experience the record holds.
  if (m_max_level) {
    preview.new_exp = 1.0F;
    preview.add_exp = 1;
  }
  HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(upbox, "tupolevelbox"), hero);
  // Without the animation the figures are drawn in this call; with it, updateLevelInfo2 is the
  // callback of the bar's task and gets the hero and preview captured here.
  if (!ani) return updateLevelInfo2(hero, preview);
  StartTask("addexpeffect", _addExpEffect(mygui_ext::FindChild(upbox, "lv_box"), hero, preview, kBarSeconds,
                                          {this, [this, hero, preview] { updateLevelInfo2(hero, preview); }}, 0));
}

void HeroInfoLogic::updateLevelInfo2(const Ref<HeroInfo>& hero, const LevelExpAddInfo& preview) {
  // Drawn when the experience bar's animation ends, which may outlive the showing.
  if (!Visible()) return;
  PrefabUtils::updateLevelupExp(mygui_ext::FindChild(m_upboxGo, "lv_box"), hero->base_info()->quality, preview);
  HeroUtils::updateAttribQuality(m_upboxGo, hero->base_info());
  if (m_collegeinfo) {
    mygui_ext::SetText(
        m_upboxGo, "text_upgrade_tips",
        Format(Lang::GetString("heroup_tip6"), m_collegeinfo->college_level, m_collegeinfo->uphero_rate));
  }
  mygui_ext::SetActive(m_upboxGo, "equipbox_list", false, false);
  updateLevelupItemInfo(hero);
  const Ref<entity::HeroTuPoBase> row = HeroUtils::GetCurTupoInfo(hero);
  // The gain is counted in levels: a preview from level 10 to 13 passes 3, along with the
  // attributes of the current stage's row. If no level is gained, the plain attributes are written
  // instead, which also clears a gain shown for an earlier choice.
  if (preview.new_level > hero->hero_level() && row) {
    ShowAttributeGain(m_upboxGo, hero, row->upgrade_attr, preview.new_level - hero->hero_level());
  } else {
    const Ref<entity::Effects> attrs = AttrsOf(hero);
    mygui_ext::SetText(m_upboxGo, "act_info/value", attrs->attack);
    mygui_ext::SetText(m_upboxGo, "def_info/value", attrs->defence);
    mygui_ext::SetText(m_upboxGo, "hp_info/value", attrs->max_hp);
  }
}

// Types 4 and 5 run the level-up effect, which needs the record from before and after the change;
// type 3 goes through the _updateLate task, and other types redraw at once.
void HeroInfoLogic::OnOwnHeroUpdate(int32_t type, const Ref<HeroInfo>& oldinfo, const Ref<HeroInfo>& nowinfo) {
  if (type == 4 || type == 5) {
    StartTask("updateeffect", _ShowLevelUpEffect(type, oldinfo, nowinfo));
  } else if (type == 3) {
    StartTask("_updateLate", _updateLate());
  } else {
    updateHeroitem();
  }
}

// Takes the taps by node name: OnSharedClick gets the first try, and a name it does not claim
// becomes the key of a tip. stoptask comes first, whichever of the two answers.
void HeroInfoLogic::OnClick(const std::string& id) {
  stoptask();
  // The card's other taps are the tips named for what they explain.
  if (!OnSharedClick(id)) ShowCommonTip(id);
}

// A tap does nothing while the skill cannot be raised.
void HeroInfoLogic::OpenSkillUp() {
  if (m_heroinfo->canUpSkillLevel()) PluginMM::hero->ShowSkillUpPanel(m_heroinfo);
}

void HeroInfoLogic::ShowStarSign() { HeroStarSignTipPanel::ShowTip(FindNode("hero_starsign_icon"), m_heroinfo); }

void HeroInfoLogic::OpenPicker() { HeroUpLogic::PickAnotherHero(Buildinfo, panelType()); }

void HeroInfoLogic::SwitchMode(int32_t panel_type) { StartTask("switchpanel", _SwitchPanel(panel_type)); }
void HeroInfoLogic::SwitchToUpgrade() { SwitchMode(HeroInfoPanel::Panel_type_up); }
void HeroInfoLogic::SwitchToTupo() { SwitchMode(HeroInfoPanel::Panel_type_tupo); }

// Applies the mode twice: at once, so that the new area is there while the card scales, and again
// as the task ends, so that the card settles in its final pose. Ending early, as when the card
// hides, still runs the second one.
Routine HeroInfoLogic::_SwitchPanel(int32_t panel_type) {
  const Weak<HeroInfoPanel> panel = parentInstance();
  const Action<> apply{this, [panel, panel_type] {
    // The panel is held weakly because it may be gone by the time the task ends.
    if (!panel) return;
    panel->panel_type = panel_type;
    // The switch also ends as the card hides, which leaves nothing to draw.
    if (panel->IsShow()) panel->updateview();
    if (panel_type == HeroInfoPanel::Panel_type_tupo) PluginMM::task_guide->RecvGuideUpdate.Invoke();
  }};
  // Set before the first redraw, so that a switch cut short after this point still gets its
  // closing one.
  Task::SetLeave(apply);
  apply();
  // A redraw in a growth mode leaves the card posed at the clip's end, so it is put back to the
  // start before the clip plays.
  PoseScale(false);
  PlayScale();
  co_yield kSwitchMs;
}

namespace {
constexpr std::string_view kScaleClip = "card_scale";
}

// Playing the clip makes its state current, Sample applies the pose at the chosen time, and Stop
// keeps the clip from running on from there. A card without a player, or without this clip, is
// left as it is.
void HeroInfoLogic::PoseScale(bool at_end) {
  const Weak<ClipPlayer> player = sceneObject() ? sceneObject()->GetComponent<ClipPlayer>() : nullptr;
  if (!player || !player->Play(kScaleClip)) return;
  const Ref<ClipState> state = player->State(kScaleClip);
  state->time = at_end ? state->Length() : 0;
  player->Sample();
  player->Stop();
}

void HeroInfoLogic::PlayScale() {
  if (const Weak<ClipPlayer> player = sceneObject() ? sceneObject()->GetComponent<ClipPlayer>() : nullptr) {
    player->Play(kScaleClip);
  }
}

// The hero is taken from the button at the tap and held by the callback, so the channel picked
// later gets that hero even if the card has since been redrawn for another.
void HeroInfoLogic::Share() {
  const Weak<SceneObject> clicked = FindNode("btn_share");
  const Ref<HeroInfo> hero = mygui_ext::GetData(clicked).As<HeroInfo>();
  if (!hero) return;
  PluginMM::chat->ShowSharePanel(clicked, {this, [hero](int32_t channel) {
    PluginMM::chat->SendHeroShare(channel, hero->ch_heroid(), hero->heroid());
  }});
}

}  // namespace dravik
