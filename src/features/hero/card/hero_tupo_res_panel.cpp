/*
 * Plays the result of a hero's breakthrough. OnShow draws the hero as it was, with the spent
 * materials, the reward and both columns of figures, then starts _ShowEffect. That routine plays
 * the sounds, lights the new badge and rolls the numbers up, and its leave handler draws the hero
 * as it now is. The skill totals and the badge box must be set before the routine reads them, so
 * OnShow does that first. updateview serves both states and swaps the card's effect each time.
 */
#include "features/hero/card/hero_tupo_res_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "features/bag/item_utils.h"
#include "features/hero/card/hero_growth_card.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/task/task_guide_control.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/scene_object.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effect_utils.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {

namespace {

// Effect played once on the badge of the step just reached.
constexpr int32_t kBadgeBurst = 404449;
// Length of each number roll, for the skill points and for the power.
constexpr float kTupoRollSeconds = 0.5F;
// The boxes are named itembox1 to itembox3; materials beyond the third are not shown.
constexpr int32_t kMaterialBoxes = 3;
/// The hero of the developer's previews.
constexpr int32_t kPreviewHero = 11401;

// Colours a figure only when it grew: 120 after 100 is coloured, while 100 after 100, or a drop,
// stays plain.
std::string Rise(int64_t now, int64_t before) {
  return now > before ? Format("<color=#7DDD40>{0}</color>#587", now) : Format("{0}", now);
}

}  // namespace

// Autoplay is off because _ShowEffect starts the animation itself, together with its first sound.
HeroTupoResPanel::HeroTupoResPanel()
    : MyPanel2(Dialog("hero_card_tupo_effect", {.background_color = Color{0, 0, 0, 0}, .ui_anim_autoplay = false})) {}

Ref<HeroTupoResPanel> HeroTupoResPanel::ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& old_info) {
  return ShowOne<HeroTupoResPanel>(info, old_info);
}

// Builds the same hero twice at one level, as two separate records, because each needs its own
// last_tupo_level. Note the order in ShowPanel: the hero after comes first.
void HeroTupoResPanel::Preview(int32_t level, int32_t before_tupo, int32_t after_tupo) {
  const auto& heroes = *PluginMM::hero->model;
  const Ref<entity::HeroBase> row = DB::HeroBaseMap[kPreviewHero];
  const Ref<HeroInfo> before = heroes.CreateHeroInfoByHeroBase(row, level, 4, 1);
  const Ref<HeroInfo> after = heroes.CreateHeroInfoByHeroBase(row, level, 4, 1);
  before->get = after->get = true;
  before->ch_info->last_tupo_level = before_tupo;
  after->ch_info->last_tupo_level = after_tupo;
  ShowPanel(after, before);
}

void HeroTupoResPanel::TestShow() { Preview(20, 10, 20); }
void HeroTupoResPanel::Test2Show() { Preview(60, 40, 50); }

// The result draws nothing from a model: a showing draws the hero before from what its opening gave, and starts the
// effect that turns it into the hero after.
void HeroTupoResPanel::OnShow() {
  // Without the hero before, neither the spent materials nor the caps before are known, and are left out.
  if (!old_info) Log::LogError("The breakthrough of hero {0} came without the hero before it", now_info->ch_heroid());
  m_oldtupoinfo = old_info ? HeroUtils::GetCurTupoInfo(old_info) : nullptr;
  m_nowtupoinfo = HeroUtils::GetCurTupoInfo(now_info);
  // The instance is used again, so boxes filled by an earlier showing are cleared before this
  // one's are turned on.
  for (int box = 1; box <= kMaterialBoxes; ++box) SetActive(Format("itembox{0}", box), false);
  if (m_oldtupoinfo) {
    const auto items = ItemUtils::GetItemList(m_oldtupoinfo->need_equips);
    for (int index = 0; index < std::min(items.size(), kMaterialBoxes); ++index) {
      const Weak<SceneObject> box = FindChild(Format("itembox{0}", index + 1));
      box->SetActive(true);
      HeroGrowthCard::updateitemGO(box, items[index]);
      // Blanked after updateitemGO, so that nothing that call may have written there stays.
      mygui_ext::SetText(box, "bottombox/bottom1/num", "");
    }
  }
  // The total already includes what the breakthrough gave; the part gained is taken off below for
  // the opening figure.
  m_totalSkillnum = HeroUtils::updateSkillBar(sceneObject(), now_info);
  SetActive("effect/skill_point", false);
  SetActive("effect/skill_point_change", false);
  m_addskillnum = 0;
  const auto rewards = m_oldtupoinfo ? ItemUtils::GetItemList(m_oldtupoinfo->tupo_rewards) : nullptr;
  // A reward that the item table lacks (its look-up logged it) has no icon to show, and shows neither box.
  const Ref<ItemBoxInfo> reward = rewards.empty() ? nullptr : rewards[0];
  if (reward && reward->baseinfo) {
    // A reward that is this hero's own skill item goes in one box and counts towards the roll; any
    // other item goes in the second box and leaves m_addskillnum at 0.
    const bool points = reward->baseinfo->id == now_info->base_info()->skill_up_eid;
    const std::string box = points ? "effect/skill_point" : "effect/skill_point_change";
    SetActive(box, true);
    SetRawImage(box + "/icon", AtlasNameUtils::GetItemIcon(reward->baseinfo));
    SetText(box + "/levelinfo", Format("+{0}", reward->num));
    if (points) m_addskillnum = reward->num;
  }
  // Starts at the total before the reward: with 50 now and 20 gained it shows 30, and the effect
  // rolls it to 50.
  SetText("money_bar/Text", m_totalSkillnum - m_addskillnum);
  // Comes before the effect starts, since it also sets m_tupolevelgo, on which the routine lights
  // the new badge.
  updateview(Before());
  StartTask("showeffect", _ShowEffect());
  udpateAttrib();
  // The talk tip draws in front of the card by its depth, in the sorting order of every window, so that a window shown
  // over this one, a tip or the tutorial's, is drawn above it.
  _talk_tip->GetOrAddComponent<Canvas>();
  MoveCanvasFront("talktip", 0);
}

void HeroTupoResPanel::OnHide() { BaseMM::partical->ReleaseAndForget(_effect); }

void HeroTupoResPanel::updateview(const Ref<HeroInfo>& info) {
  // The old effect goes first; the assignment below would otherwise drop the only reference to it.
  if (_effect) BaseMM::partical->ReleaseInstance(_effect);
  _effect = HeroUtils::updateHeroCardBase(FindChild("herocard"), info, false);
  SetText("power_info/value", info->ch_info->fight_capacity);
  m_tupolevelgo = HeroUtils::updateTupoLevelBox(FindChild("tupo_result/tupolevelbox"), info);
}

void HeroTupoResPanel::udpateAttrib() {
  // One quality serves the level display of both columns.
  const int32_t quality = Before()->base_info()->quality;
  const auto display = [quality](int32_t level) { return HeroUtils::GetUpDisplayLevel(level, quality); };
  const Weak<SceneObject> result = FindChild("tupo_result");
  if (m_oldtupoinfo) {
    mygui_ext::SetText(result, "lv_info/info1/value",
                       Format("{0}/{1}", display(Before()->hero_level()), display(m_oldtupoinfo->tupo_level)));
  }
  // The column after starts again at 1 under the new cap, whatever the hero's own level.
  if (m_nowtupoinfo)
    mygui_ext::SetText(result, "lv_info/info2/value", Format("1/{0}", display(m_nowtupoinfo->tupo_level)));
  const Ref<entity::Effects> before = HeroGrowthCard::AttrsOf(Before());
  const Ref<entity::Effects> after = HeroGrowthCard::AttrsOf(now_info);
  mygui_ext::SetText(result, "act_info/value", before->attack);
  mygui_ext::SetText(result, "def_info/value", before->defence);
  mygui_ext::SetText(result, "hp_info/value", before->max_hp);
  // The rows after do not follow the order above: item1 is attack, item2 health and item3 defence.
  mygui_ext::SetText(result, "item1/value2", Rise(after->attack, before->attack));
  mygui_ext::SetText(result, "item2/value2", Rise(after->max_hp, before->max_hp));
  mygui_ext::SetText(result, "item3/value2", Rise(after->defence, before->defence));
}

Routine HeroTupoResPanel::_ShowEffect() {
  // Holds the whole end state in one place: the result area, the hero after, the word to the guide
  // and the full skill total. Registered before the first wait, so it is in place from the start.
  Task::SetLeave({this, [this] {
    SetActive("tupo_result", true);
    updateview(now_info);
    PluginMM::task_guide->BreakthroughShown();
    SetText("money_bar/Text", m_totalSkillnum);
  }});
  SetActive("talktip", false);
  SetActive("tupo_result", false);
  BaseMM::sound->PlayUISound("lvlup_light");
  if (_ui_anim) UIAnim::PlayShow(_ui_anim);
  co_yield 400;
  co_yield 1000;
  BaseMM::sound->PlayUISound("lvlup_word");
  BaseMM::sound->PlayUISound("music_1004");
  co_yield 750;
  // The step names the nodes: step 3 lights effect3 and item3 in the badge box. Without a level
  // row it is 0.
  const int32_t step = now_info->level_upinfo() ? now_info->level_upinfo()->tupo_id : 0;
  // A badge without such a node simply has no burst.
  if (const auto burst = mygui_ext::FindChild(m_tupolevelgo, Format("effect{0}", step), false, false)) {
    burst->SetActive(true);
    BaseMM::partical->PlayOnceEffect(kBadgeBurst, burst->transform(), {}, 1);
  }
  // The box is still the one drawn for the hero before, so the new mark has to be switched on by
  // hand here.
  mygui_ext::SetActive(m_tupolevelgo, Format("item{0}", step), true, false);
  co_yield 500;
  // No roll without a gain. The power roll below has no such test, and with the hero before
  // missing it runs between equal figures.
  if (m_totalSkillnum >= 0 && m_addskillnum > 0) {
    StartTask("skillpointchange", EffectUtils::ChangeNum(FindChild("money_bar/Text"), kTupoRollSeconds,
                                                         static_cast<int32_t>(m_totalSkillnum - m_addskillnum),
                                                         static_cast<int32_t>(m_totalSkillnum), "{0}"));
    co_yield 500;
  }
  PlayAnim("power_info/value");
  StartTask("numchange5",
            EffectUtils::ChangeNum(FindChild("power_info/value"), kTupoRollSeconds, Before()->ch_info->fight_capacity,
                                   now_info->ch_info->fight_capacity, "{0}"));
  // Leaves the finished figures standing for a while before the leave handler redraws the card.
  co_yield 800;
  co_yield 2000;
}

void HeroTupoResPanel::OnClick(const std::string& id) {
  // Any other tap closes the panel, even while the sequence is still running.
  if (id != "skill_point_item") Hide();
}

}  // namespace dravik
