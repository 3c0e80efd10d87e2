/*
 * Plays the result of a star upgrade from two records of the hero, old_info and now_info. OnShow
 * looks up the talent row of each and starts _ShowEffect, a routine that draws the old state, lets
 * the stars light in a chain, then switches to the new card and rolls the numbers. updateview
 * draws either state at once and also serves as the final state when the routine is left. _effect
 * holds the running card effect until OnHide releases it.
 */
#include "features/hero/card/hero_up_star_panel.h"

#include "battle/fighter/fight_utils.h"
#include "core/module/base_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/hero/card/hero_growth_card.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "tools/gm_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effect_utils.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/ui_res_pack.h"

namespace dravik {

namespace {

// Shorter than the 800 that _ShowEffect waits at its end, so the rolls finish before the final
// redraw.
constexpr float kUpStarRollSeconds = 0.5F;
/// The stars light one after the other, each by its show animation, within the first part of the show.
constexpr int32_t kStarsShowMs = 5000;
constexpr std::string_view kHeldStarClip = "star_show2";
constexpr std::string_view kNewStarClip = "star_show3";
// Delay of the glow on the newest star; the glows of the stars before it start without a delay.
constexpr float kNewStarGlowSeconds = 0.7F;

// Picks the talent row by star level and colour together. Without a match the result is null,
// which updateview and _ShowEffect take as no talent lines.
Ref<entity::HeroTalentBase> TalentOf(const Ref<HeroInfo>& hero) {
  const int32_t star = hero->ch_info->star_level;
  const int32_t color = hero->base_info()->color_sort_id;
  return DB::HeroTalentBaseList.Find([&](const auto& row) { return row->star_level == star && row->color == color; });
}

/// The talent's buffer, null for one that the buffer table lacks (its look-up logged it): its line is left out.
Ref<entity::BufferBase> BufferOf(const Value& id) { return DB::BufferBaseMap[id.To<int32_t>()]; }

}  // namespace

// Autoplay is off because _ShowEffect has to link the star animations in ChainStars before it
// plays the show itself.
HeroUpStarPanel::HeroUpStarPanel(Ref<HeroInfo> now_info, Ref<HeroInfo> old_info)
    : MyPanel2(
          Dialog("hero_card_upstar_effect", {.background_color = Color{0, 0, 0, 0.9F}, .ui_anim_autoplay = false})),
      old_info(std::move(old_info)),
      now_info(std::move(now_info)) {}

void HeroUpStarPanel::OnCollectDepends(UIResPack& pack) {
  const Ref<entity::HeroBase> base = old_info->base_info();
  pack.AddItem(AtlasNameUtils::GetHeadCardImage(base->res_id));
  // A hero without a background of its own takes the card's colour.
  if (base->bg_pic_id > 0) pack.AddItem(AtlasNameUtils::GetHeroCardBg(base));
}

// The result draws nothing from a model: a showing starts the effect, which draws the stars before and after.
void HeroUpStarPanel::OnShow() {
  m_oldtalent = TalentOf(old_info);
  m_nowtalent = TalentOf(now_info);
  StartTask("showeffect", _ShowEffect());
}

// The effect is started through HeroUtils and may outlive the card drawing, so the panel gives it
// back when it hides.
void HeroUpStarPanel::OnHide() { BaseMM::partical->ReleaseAndForget(_effect); }

void HeroUpStarPanel::OnUpdate() {
  // The developer's replay.
  if (GMControl::IsAllowed() && Input::WasPressed(Key{'d'})) StartTask("showeffect", _ShowEffect());
}

// Draws a whole state: card, attributes, power and talent lines. With effect set, the card is
// redrawn only if no earlier effect is still alive, so a second one is not started on top of it;
// the values and talents are written in either case.
void HeroUpStarPanel::updateview(const Ref<HeroInfo>& info, const Ref<entity::HeroTalentBase>& talentinfo,
                                 bool effect) {
  if (!effect || !_effect) {
    const Weak<ParticalInstance> started = HeroUtils::updateHeroCardBase(FindChild("herocard"), info, effect);
    if (effect) _effect = started;
  }
  const Ref<entity::Effects> attrs = HeroGrowthCard::AttrsOf(info);
  SetText("attribox/act_info/value", attrs->attack);
  SetText("attribox/def_info/value", attrs->defence);
  SetText("attribox/hp_info/value", attrs->max_hp);
  SetText("power_info/value", info->ch_info->fight_capacity);
  HeroUtils::updateAttribQuality(FindChild("attribox"), info->base_info());
  const Weak<SceneObject>& talents = _talents.get();
  // Every line is hidden first, so lines of a previous talent with more buffers do not remain, and
  // a null talent shows none.
  mygui_ext::SetChildsActive(talents, false);
  if (!talentinfo) return;
  int index = 0;
  for (const Value& id : talentinfo->buffer_ids) {
    // The index advances for each id, even one whose buffer is missing. With three ids and the
    // second missing, talent1 and talent3 are shown and talent2 stays hidden. Ids beyond the last
    // line node are dropped.
    const auto line = mygui_ext::FindChild(talents, Format("talent{0}", ++index), false, false);
    if (!line) break;
    const Ref<entity::BufferBase> buffer = BufferOf(id);
    if (!buffer) continue;
    line->SetActive(true);
    mygui_ext::SetText(line, fight::FightUtils::GetBufferTips(buffer, 1));
  }
}

// Links the animations by prev_anim only; nothing plays until _ShowEffect calls PlayShow. With a
// count of 3, star1 and star2 get the held clip, star3 the new one, star2 waits for star1, star3
// for star2, and the flare for star3.
void HeroUpStarPanel::ChainStars(const Weak<SceneObject>& stars, int32_t count) {
  Weak<UIAnim> previous;
  for (int star = 1; star <= count; ++star) {
    const Weak<SceneObject> node = mygui_ext::FindChild(stars, Format("star{0}", star), false, false);
    if (!node) break;
    const Weak<UIAnim> anim = node->GetComponent<UIAnim>();
    const Weak<ClipPlayer> clips = node->GetComponent<ClipPlayer>();
    // A star that cannot animate ends the chain here and stays hidden, and the flare then follows
    // the last star that was linked.
    if (!anim || !clips) {
      Log::LogError("HeroUpStarPanel: star{0} has no show animation", star);
      break;
    }
    node->SetActive(true);
    const bool last = star == count;
    // Null for the first star, which therefore waits for no other.
    anim->prev_anim = previous;
    anim->play_clip = clips->GetClip(last ? kNewStarClip : kHeldStarClip);
    if (const auto empty = mygui_ext::FindChild(node, "empty", false, false)) {
      if (const Weak<UIAnim> glow = empty->GetComponent<UIAnim>()) {
        // The glow hangs on its own star and not on the chain, so its length does not hold up the
        // next star.
        glow->prev_anim = anim;
        glow->time_wait = last ? kNewStarGlowSeconds : 0;
      }
    }
    previous = anim;
  }
  if (const auto effect = FindChild("effect", false, false)) {
    if (const Weak<UIAnim> flare = effect->GetComponent<UIAnim>()) flare->prev_anim = previous;
  }
}

Routine HeroUpStarPanel::_ShowEffect() {
  // Set before the first wait, so that leaving the routine during the show still ends on the new
  // values and the new talent.
  Task::SetLeave({this, [this] { updateview(now_info, m_nowtalent, false); }});
  updateview(old_info, m_oldtalent, false);
  const Weak<SceneObject>& stars = _stars.get();
  mygui_ext::SetChildsActive(stars, false);
  ChainStars(stars, now_info->ch_info->star_level);
  // Must come after ChainStars, which assigns the clips and the order that this playback uses.
  if (_ui_anim) UIAnim::PlayShow(_ui_anim);
  co_yield kStarsShowMs;
  mygui_ext::SetChildsActive(stars, false);
  // The new card comes with the old talent on purpose: the lines still show the old texts, from
  // which ChangeTextNum below can roll to the new ones.
  updateview(now_info, m_oldtalent, true);
  BaseMM::sound->PlayUISound("status_up");
  const Ref<entity::Effects> before = HeroGrowthCard::AttrsOf(old_info);
  const Ref<entity::Effects> after = HeroGrowthCard::AttrsOf(now_info);
  // Each node swells by its own clip as its value rolls.
  const auto roll = [&](std::string_view task, std::string_view node, std::string_view path, int64_t from, int64_t to) {
    PlayAnim(node);
    StartTask(task, EffectUtils::ChangeNum(FindChild(path), kUpStarRollSeconds, static_cast<int32_t>(from),
                                           static_cast<int32_t>(to), "{0}"));
  };
  roll("numchange1", "attribox/act_info", "attribox/act_info/value", before->attack, after->attack);
  roll("numchange2", "attribox/def_info", "attribox/def_info/value", before->defence, after->defence);
  roll("numchange3", "attribox/hp_info", "attribox/hp_info/value", before->max_hp, after->max_hp);
  if (m_nowtalent) {
    int index = 0;
    for (const Value& id : m_nowtalent->buffer_ids) {
      ++index;
      const std::string path = Format("attribox/talent_list/talent{0}", index);
      const auto line = FindChild(path, false, false);
      if (!line) break;
      const Ref<entity::BufferBase> buffer = BufferOf(id);
      if (!buffer) continue;
      // A line that the old talent did not use is still hidden at this point, so it is switched on
      // before its animation.
      line->SetActive(true);
      PlayAnim(path);
      // The offset keeps the task names apart from the three attribute rolls: talent1 runs as
      // numchange4, talent2 as numchange5.
      StartTask(Format("numchange{0}", index + 3),
                EffectUtils::ChangeTextNum(line, kUpStarRollSeconds, fight::FightUtils::GetBufferTips(buffer, 1)));
    }
  }
  roll("numchangepower", "power_info/value", "power_info/value", old_info->ch_info->fight_capacity,
       now_info->ch_info->fight_capacity);
  // Keeps the routine alive while the rolls run; the leave callback then writes the final texts.
  co_yield 800;
}

// Tips describe the hero with its new star, even while the old card is still on show.
void HeroUpStarPanel::OnClick(const std::string& id) {
  HeroUtils::ShowCommonTip(FindChild(id, false, false), id, now_info);
}

}  // namespace dravik
