/*
 * Turns the results of a hero or equipment draw card by card and then opens the result list.
 * `ShowResult` stores the draw and shows the panel; showing it brings up the skip panel and starts
 * one routine, which picks the background by the best quality, flies each card and ends in
 * `PlayResultList`. The skip button reaches `ShowResultListPanel` by its own callback, so the list
 * can open at any point of the routine. Both kinds share the time scale, the `_can_speed_up` flag
 * and the looping effects in `_particals`, all put back when the panel hides.
 */
#include "features/summon/reveal/summon_fanpai_panels.h"

#include "battle/control/fight_control.h"
#include "battle/scenery/fix_image_pos.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_model.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_utils.h"
#include "features/hero/utils/attrib_utils.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_detail_panels.h"
#include "features/summon/reveal/summon_effects.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_group.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/ui_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {

using PackGetEquip::GetOneEquip;
using PackGetHero::GetOneHero;

namespace {

constexpr int32_t kShakeBurst = 404023;
constexpr int32_t kNewMark = 404061;
constexpr int32_t kItemReveal = 404168;
constexpr float kOnceSeconds = 3;
constexpr int kCards = 10;

// Missing and unknown pieces count as quality 0, which falls into the lowest band of every choice
// made by quality below.
int32_t EquipQuality(const Ref<GetOneEquip>& equip) {
  const Ref<entity::EquipBase> item = equip ? DB::EquipBaseDic.Find(equip->equip_id) : nullptr;
  return item ? item->quality : 0;
}

/// A hero card is high from quality 3, unless the draw gave an item in place of the hero.
bool IsHighHero(const Ref<GetOneHero>& hero) { return SummonedHeroQuality(hero) > 2 && hero->is_get_hero != 0; }

// A missing node is skipped, so callers can pass the result of `FindChild` unchecked.
void SetGroupAlpha(const Weak<SceneObject>& node, float alpha) {
  if (!node) return;
  if (const auto group = node->GetComponent<CanvasGroup>()) {
    group->alpha = alpha;
  } else {
    mygui_ext::SetAlpha(node, alpha);
  }
}

void SetScale(const Weak<SceneObject>& node, float scale) {
  if (node) node->transform()->SetLocalScale(Vector3(scale, scale, 1));
}

}  // namespace

// The presentation's common steps.

SummonFanpaiBase::SummonFanpaiBase(std::string tree) : MyPanel2({.tree = std::move(tree), .mode = ShowMode::Effect}) {}

// Three bands: 3 has its own effect, 4 and 5 share one, and every other value takes the last.
// Quality 5 gives 404019, while 0, 2 and 6 give 404017.
int32_t SummonFanpaiBase::GetBgParticalID(int32_t quality) {
  if (quality == 3) return 404018;
  if (quality == 4 || quality == 5) return 404019;
  return 404017;
}

int32_t SummonFanpaiBase::GetTuoweoEffect(int32_t quality) {
  if (quality == 3) return 404051;
  if (quality == 4 || quality == 5) return 404052;
  return 404050;
}

// Returns the card's flight clip and the shake that goes with it; an empty shake tells `FlyCard`
// to leave the shake and its burst out. With the prefix "hero_summon_", a first, high card of
// quality 4 gives "hero_summon_one_hero_plus2" and "hero_summon_one_shake_plus2". A later card
// that is not high gives "hero_summon_one_in2" and no shake.
SummonFanpaiBase::CardClips SummonFanpaiBase::ChooseClips(std::string_view prefix, bool first, bool high,
                                                          int32_t quality) {
  const std::string p(prefix);
  if (first) {
    if (!high) return {p + "one_hero_plus", ""};
    return {p + "one_hero_plus2", p + (quality == 3 ? "one_shake_plus" : "one_shake_plus2")};
  }
  if (!high) return {p + "one_in2", ""};
  return {p + "one_in2", p + (quality == 3 ? "one_shake_in" : "one_shake_in2")};
}

// In seconds, matched to the same three inputs as `ChooseClips`. 0 means that no turn sound is
// scheduled, which is the case for every card that is not high.
float SummonFanpaiBase::TurnSoundDelay(bool first, bool high, int32_t quality) {
  if (!high) return 0;
  if (first) return quality == 3 ? 0.566F : 0.666F;
  return quality == 3 ? 0.933F : 0.966F;
}

void SummonFanpaiBase::OnInit() {
  // Every showing builds the tree anew, so it goes onto the 3D layer each time.
  UIUtils::SetPanelOnUI3DLayer(this, Vector3(0, 0, 6.5F), 0.006F);
}

// The skip panel is asked for before the routine starts, because the routine looks it up at its
// end to fade through it. The list of effects must be empty before `ShowEffect`, since
// `SpreadCards` appends to it.
void SummonFanpaiBase::OnShow() {
  BaseMM::sound->PlayBackground("music_2004");
  ShowSkip();
  _particals.clear();
  _effect_txt->SetActive(false);
  ShowEffect();
}

// Also covers a panel hidden in the middle of its cards: the time scale goes back to 1 and the
// looping effects, which do not end by themselves, are released.
void SummonFanpaiBase::OnHide() {
  ResetSpeed();
  for (const auto& effect : _particals) {
    if (effect) BaseMM::partical->ReleaseInstance(effect);
  }
  _particals.clear();
}

// Taps have no effect until a routine sets `_can_speed_up`, so the opening pause before the cards
// cannot be hurried.
void SummonFanpaiBase::TrySpeedUp() {
  if (_can_speed_up) PluginMM::fight->SetTimeScale(2);
}

// Clears the flag as well as the scale; otherwise the next tap would set the scale to 2 again
// after the cards had ended. The next card sets the flag anew.
void SummonFanpaiBase::ResetSpeed() {
  _can_speed_up = false;
  PluginMM::fight->SetTimeScale(1);
}

// The normal end of a presentation, as opposed to a skip. The equipment skip panel derives from
// the hero one, so one cast serves both kinds.
void SummonFanpaiBase::PlayResultList() {
  const Weak<MyPanel2> skip = SkipPanel();
  const auto skip_panel = As<HeroSummonSkipPanel>(skip.Lock());
  // A skip panel that is gone cannot fade: the list opens at once.
  if (!skip_panel || !skip_panel->Visible()) return ShowResultListPanel();
  skip_panel->ShowFadeBlackEffect({this, &SummonFanpaiBase::ShowResultListPanel}, 0.2F);
}

Weak<ClipPlayer> SummonFanpaiBase::Clip(std::string_view path) const { return FindChild<ClipPlayer>(path); }

// Returns at once when the player is missing or the clip does not start, so a lacking animation
// shortens the presentation and does not stall it. The weak player is checked on every pass, so
// the wait also ends when its node is destroyed. Both parameters are taken by value because the
// coroutine goes on using them after its first suspension.
Routine SummonFanpaiBase::PlayAndWait(Weak<ClipPlayer> player, std::string clip) {
  if (!player || !player->Play(clip)) co_return;
  while (player && player->IsPlaying(clip)) co_yield 0;
}

void SummonFanpaiBase::FlyCard(const CardClips& clips) {
  BaseMM::sound->PlayUISound("summon_cardfly2");
  if (const auto card = Clip("one_hero")) card->Play(clips.anim);
  if (clips.shock.empty()) return;
  if (const auto content = Clip("content")) content->Play(clips.shock);
  // The burst waits for the moment that suits the flight clip. "hero_summon_one_in2" ends with
  // "one_in2" and waits 1066, while "hero_summon_one_hero_plus2" waits 700.
  const bool late = clips.anim.ends_with("one_in2") || clips.anim.ends_with("one_in");
  DelayCall(late ? 1066 : 700, "delay_shock_effect",
            {this, [this] { SummonEffects::Play(kShakeBurst, _one.get(), kOnceSeconds); }});
}

// Takes seconds and converts them to the whole milliseconds of `DelayCall`. The call does not
// block, so callers schedule the sound just before they start the card that it belongs to.
void SummonFanpaiBase::DelayTurnSound(float delay) {
  if (delay <= 0) return;
  DelayCall(static_cast<int>(delay * 1000), "delay_turn_sound",
            Action<>([] { BaseMM::sound->PlayUISound("summon_turn"); }));
}

// Dresses the backs "card_item_1" to "card_item_9" with the picture and looping effect of their
// quality. The index in `qualities` is the number in the node's name, so the entry at 0 is not
// used here and entries from 10 on are ignored. A batch of 4 dresses cards 1 to 3.
void SummonFanpaiBase::SpreadCards(const Array<int32_t>& qualities, bool equip) {
  const Weak<SceneObject> ten = _ten.get();
  for (int i = 1; i < qualities.size() && i < kCards; ++i) {
    const auto back = mygui_ext::FindChild(ten, Format("card_item_{0}/card_back", i));
    if (!back) continue;
    const int32_t quality = qualities[i];
    mygui_ext::SetRawImage(
        back, equip ? AtlasNameUtils::GetCardBackImgEquip(quality) : AtlasNameUtils::GetCardBackImg(quality));
    // Seconds of 0 make the effect loop, so it is kept for `OnHide` to release. It hangs under the
    // card, the parent of the back.
    _particals.push_back(SummonEffects::Play(GetTuoweoEffect(quality), back->transform()->Parent()->sceneObject(), 0));
  }
}

// Heroes.

HeroSummmonFanpaiPanel::HeroSummmonFanpaiPanel() : SummonFanpaiBase("hero_summon_fanpai_panel") {}

// Everything the routine and the result list read is stored before `Show`. The stamp fields are
// cleared because the panel may still hold those of an earlier batch.
void HeroSummmonFanpaiPanel::ShowResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& one_month_hero,
                                        int32_t pool_id) {
  _show_one_hero = true;
  _is_study_result = false;
  _one_hero = hero;
  _one_month_hero = one_month_hero;
  _stamp_id = 0;
  _stamp_index = 0;
  _pool_id = pool_id;
  Show(true);
}

void HeroSummmonFanpaiPanel::ShowResult(const SharedArray<Ref<GetOneHero>>& heros,
                                        const SharedArray<Ref<GetOneHero>>& mheros, bool not_ten, int32_t stamp_id,
                                        int32_t stamp_index, int32_t pool_id) {
  _show_one_hero = false;
  _is_study_result = not_ten;
  // A null batch becomes an empty one, because later steps call `size` and `Sort` on it without a
  // check.
  _heros = heros ? heros : SharedArray<Ref<GetOneHero>>::Make();
  _mheros = mheros;
  _stamp_id = stamp_id;
  _stamp_index = stamp_index;
  _pool_id = pool_id;
  Show(true);
}

Weak<MyPanel2> HeroSummmonFanpaiPanel::SkipPanel() const { return FindOne<HeroSummonSkipPanel>(); }

// Skipping goes straight to `ShowResultListPanel`: the skip panel has already faded to black when
// it runs the callback, and going through `PlayResultList` would start a second fade.
void HeroSummmonFanpaiPanel::ShowSkip() {
  HeroSummonSkipPanel::ShowSkip({this, &HeroSummmonFanpaiPanel::ShowResultListPanel},
                                {this, &HeroSummmonFanpaiPanel::TrySpeedUp});
}

void HeroSummmonFanpaiPanel::OnHide() {
  SummonFanpaiBase::OnHide();
  PluginMM::alchemy->model->CollectedHeroesSeen();
}

// Chooses one of three routines: a single hero, a batch of which only high qualities are turned,
// or a full batch. Speeding up stays off until that routine reaches its cards.
void HeroSummmonFanpaiPanel::ShowEffect() {
  _can_speed_up = false;
  if (_show_one_hero) {
    StartTask("SummonOne", _SummonOne());
  } else if (_is_study_result) {
    StartTask("SummonSeveral", _SummonSeveral());
  } else {
    StartTask("SummonTen", _SummonTen());
  }
}

// Puts the higher quality first; heroes of equal quality have no order between them here.
bool HeroSummmonFanpaiPanel::SortByQuality(const Ref<GetOneHero>& a, const Ref<GetOneHero>& b) {
  return SummonedHeroQuality(a) > SummonedHeroQuality(b);
}

void HeroSummmonFanpaiPanel::PlayBg(int32_t quality) const {
  if (PluginMM::hero_summon->_summon_bg_panel) PluginMM::hero_summon->PlayBgEffect(GetBgParticalID(quality));
}

void HeroSummmonFanpaiPanel::SetCardHeroImg(int32_t hero_id) {
  const Ref<entity::HeroBase>& row = DB::HeroBaseMap[hero_id];
  if (!row) return;
  const std::string picture = AtlasNameUtils::GetHeadCardImage(row->res_id);
  // The card's picture and the large one get the same art, so the cross-fade in `_ShowHeroBig`
  // looks like one picture growing. `FixPos` comes after the picture is set, so that it works on
  // the new one.
  for (const char* name : {"img", "hero_big"}) {
    const auto node = FindChild(name);
    mygui_ext::SetRawImage(node, picture);
    if (const auto fix = node ? node->GetComponent<FixImagePos>() : nullptr) fix->FixPos();
  }
  SetRawImage("one_hero/card_back", AtlasNameUtils::GetCardBackImg(row->quality));
  if (row->bg_pic_id > 0) SetRawImage("hero_bg", Format("hero_bg_{0}", row->bg_pic_id));
  SetRawImage("card_border", AtlasNameUtils::GetHeroCardBorder(row->color_sort_id));
  SetSprite("card_item/namebox/quality", AtlasNameUtils::GetHeroQualityPic_BIG(row->quality, false));
  SetActive("card_item/starbox", false);
  SetText("card_item/name", row->title);
}

// Plays one card from flight to exit and returns when the next may start. After the flight,
// `is_get_hero` decides: 0 shows the item and seeds given in place of the hero, 2 shows the new
// mark, the large picture and the details, and any other value only holds the card for a while.
// `hero_data` is held by value, so it lives through all the waits.
Routine HeroSummmonFanpaiPanel::_ShowHeroEffect(Ref<GetOneHero> hero_data, CardClips clips) {
  _can_speed_up = true;
  const Weak<SceneObject> one = _one.get();
  const Weak<SceneObject> big_root = FindChild("hero_big_root");
  // The same nodes serve every card, and a new hero leaves them changed: background and border at
  // alpha 0, the large root faded out and both scales at 1.4. Without this reset the card after it
  // would be partly invisible and too large.
  SetGroupAlpha(one, 1);
  mygui_ext::SetAlpha(FindChild("hero_big"), 1, true);
  mygui_ext::SetAlpha(FindChild("hero_bg"), 1);
  SetGroupAlpha(FindChild("card_border"), 1);
  SetGroupAlpha(big_root, 1);
  SetActive("img", true);
  SetActive("hero_big", false);
  SetActive("gem", false);
  SetActive("icon_new", false);
  SetScale(big_root, 1);
  SetScale(one, 1);
  if (one) one->rectTransform()->SetAnchoredPosition({0, 0});
  SetCardHeroImg(hero_data->hero_id);
  FlyCard(clips);
  const Weak<ClipPlayer> card = Clip("one_hero");
  while (card && card->IsPlaying()) co_yield 0;

  if (hero_data->is_get_hero == 0) {
    co_yield 300;
    const Weak<SceneObject> gem = FindChild("gem");
    SetActive("gem", true);
    const auto item1 = FindChild("gem/item1");
    const auto item3 = FindChild("gem/item3");
    // Both fields are optional, and an absent one counts as 0. Each row opens only for what was
    // given; with 0 items and 20 seeds only "gem/row3" shows.
    const bool has_item = hero_data->add_equip_id.value_or(0) > 0;
    const bool has_seed = hero_data->add_hero_seed.value_or(0) > 0;
    SetActive("gem/row1", has_item);
    SetActive("gem/row2", false);
    SetActive("gem/row3", has_seed);
    for (const auto& item : {item1, item3, FindChild("gem/item2")}) mygui_ext::SetActive(item, false);
    if (const auto gem_clip = gem ? gem->GetComponent<ClipPlayer>() : nullptr) gem_clip->Play("background_show2");
    if (has_item && item1) {
      item1->SetActive(true);
      SummonEffects::Play(kItemReveal, item1, kOnceSeconds);
      mygui_ext::SetRawImage(mygui_ext::FindChild(item1, "icon"),
                             AtlasNameUtils::GetEquipIcon(hero_data->add_equip_id.value_or(0)));
      mygui_ext::SetText(item1, "name", hero_data->add_equip_num.value_or(0));
      // Waits for the item's clip before the seeds appear, so the two are revealed one after the
      // other.
      co_yield Task::Call(PlayAndWait(item1->GetComponent<ClipPlayer>(), "stamp_show"));
    }
    if (has_seed && item3) {
      item3->SetActive(true);
      SummonEffects::Play(kItemReveal, item3, kOnceSeconds);
      mygui_ext::SetText(item3, "name", hero_data->add_hero_seed.value_or(0));
      co_yield Task::Call(PlayAndWait(item3->GetComponent<ClipPlayer>(), "stamp_show"));
    }
    co_yield 500;
    co_yield Task::Call(PlayAndWait(card, "hero_summon_one_out"));
  } else if (hero_data->is_get_hero == 2) {
    SetActive("gem", false);
    SetActive("icon_new", true);
    BaseMM::sound->PlayUISound("summon_new");
    SummonEffects::Play(kNewMark, FindChild("icon_new"), kOnceSeconds);
    co_yield 1000;
    // The large picture and the details run side by side, and both are awaited below. `detail` is
    // a strong reference, so it can still be asked after the panel closes.
    const Ref<Task> big = Task::RunSubTask(_ShowHeroBig());
    const Ref<HeroSummonDetailInfoPanel> detail = HeroSummonDetailInfoPanel::ShowHero(hero_data);
    while (big->IsRunning()) co_yield 0;
    // Details closed before their stars end count as done.
    while (!detail->EffectFinish() && detail->IsShow()) co_yield 0;
    // The stars may be hurried, but the hold on the finished picture starts with the scale back at
    // 1, and taps are ignored until the next card.
    ResetSpeed();
    co_yield 1500;
    const Ref<Task> hide = Task::RunSubTask(detail->PlayHideEffect(0.2F));
    const Ref<Task> fade = Task::RunSubTask(TweenUtils::ChangeAlpha(big_root, 1, 0, 0.2F, false, nullptr));
    while (hide->IsRunning() || fade->IsRunning()) co_yield 0;
  } else {
    SetActive("gem", false);
    co_yield 1000;
    co_yield Task::Call(PlayAndWait(card, "hero_summon_one_out"));
  }
}

// Cross-fades from the card to the large picture over 0.3 seconds while both roots grow to 1.4.
// After 0.15 seconds `t` is 0.5: the border and the background are at half alpha, the large
// picture too, and the scale is 1.2.
Routine HeroSummmonFanpaiPanel::_ShowHeroBig() {
  SetActive("hero_big", true);
  SetActive("icon_new", false);
  const Weak<SceneObject> one = _one.get();
  const Weak<SceneObject> root = FindChild("hero_big_root");
  const Weak<SceneObject> bg = FindChild("hero_bg");
  const Weak<SceneObject> border = FindChild("card_border");
  const Weak<SceneObject> big = FindChild("hero_big");
  const float start = TweenUtils::GetTimeNow(false);
  for (float t = 0; t < 1;) {
    // Progress comes from the clock and not from the number of frames, so the length does not
    // depend on the frame rate. The clamp makes the last pass land exactly on 1, which leaves the
    // final alpha and scale exact; that pass does not wait.
    t = std::clamp((TweenUtils::GetTimeNow(false) - start) / 0.3F, 0.0F, 1.0F);
    mygui_ext::SetAlpha(bg, 1 - t);
    SetGroupAlpha(border, 1 - t);
    mygui_ext::SetAlpha(big, t, true);
    SetScale(one, 1 + 0.4F * t);
    SetScale(root, 1 + 0.4F * t);
    if (t < 1) co_yield 0;
  }
  // The card's picture goes only now, when the large one is fully opaque; hiding it earlier would
  // leave a gap in the cross-fade.
  SetActive("img", false);
}

// Hides the card while the text plays and shows it again before returning, because the month's
// card flies in on the same node.
Routine HeroSummmonFanpaiPanel::_MonthAnnouncement() {
  SetActive("one_hero", false);
  _effect_txt->SetActive(true);
  co_yield Task::Call(PlayAndWait(Clip("effect_txt"), "effect_txt"));
  co_yield 500;
  _effect_txt->SetActive(false);
  SetActive("one_hero", true);
}

Routine HeroSummmonFanpaiPanel::_SummonOne() {
  SetActive("ten_hero", false);
  SetActive("one_hero", false);
  const int32_t quality = SummonedHeroQuality(_one_hero);
  // The background answers to the better of the two heroes: qualities 3 and 5 play the effect of 5
  // from the start.
  PlayBg(std::max(quality, SummonedHeroQuality(_one_month_hero)));
  co_yield 1000;
  SetActive("one_hero", true);
  const bool high = IsHighHero(_one_hero);
  // Chosen outside the check below, since the month's hero may borrow this shake even when the
  // first hero has no card.
  const CardClips first = ChooseClips("hero_summon_", true, high, quality);
  // A result that the tables do not know cannot be drawn as a card: it is logged, and the rest are drawn.
  if (_one_hero && DB::HeroBaseMap[_one_hero->hero_id]) co_yield Task::Call(_ShowHeroEffect(_one_hero, first));
  if (!_one_month_hero) {
    PlayResultList();
    co_return;
  }
  co_yield Task::Call(_MonthAnnouncement());
  // A month's hero that is not high keeps the first card's shake.
  CardClips month =
      ChooseClips("hero_summon_", true, IsHighHero(_one_month_hero), SummonedHeroQuality(_one_month_hero));
  // With a high first hero of quality 4, a month's hero that is not high flies with
  // "hero_summon_one_hero_plus" and shakes with "hero_summon_one_shake_plus2".
  if (!IsHighHero(_one_month_hero)) month.shock = first.shock;
  if (DB::HeroBaseMap[_one_month_hero->hero_id]) co_yield Task::Call(_ShowHeroEffect(_one_month_hero, month));
  PlayResultList();
}

// Spreads the backs, turns the batch's heroes in the order drawn, then announces and turns the
// month's heroes. `qualities` has an entry for each hero, also for those the tables do not know,
// so its index stays in step with `_heros` when a card is passed over.
Routine HeroSummmonFanpaiPanel::_SummonTen() {
  SetActive("one_hero", false);
  SetActive("ten_hero", false);
  Array<int32_t> qualities;
  int32_t best = 0;
  for (const auto& hero : _heros) {
    qualities.push_back(SummonedHeroQuality(hero));
    best = std::max(best, qualities.back());
  }
  // The backs are dressed while "ten_hero" is still hidden, so they have their pictures when the
  // spread clip starts.
  SpreadCards(qualities, false);
  for (const auto& hero : _mheros) best = std::max(best, SummonedHeroQuality(hero));
  PlayBg(best);
  co_yield 1000;
  _can_speed_up = true;
  SetActive("ten_hero", true);
  BaseMM::sound->PlayUISound("summon_cardfly");
  co_yield Task::Call(PlayAndWait(Clip("ten_hero"), "hero_summon_ten_hero_0923"));
  SetActive("ten_hero", false);
  SetActive("one_hero", true);
  for (int i = 0; i < _heros.size(); ++i) {
    const Ref<GetOneHero> hero = _heros[i];
    // A result that the tables do not know cannot be drawn as a card: it is logged, and the rest are drawn.
    if (!DB::HeroBaseMap[hero->hero_id]) continue;
    const bool high = IsHighHero(hero);
    DelayTurnSound(TurnSoundDelay(i == 0, high, qualities[i]));
    co_yield Task::Call(_ShowHeroEffect(hero, ChooseClips("hero_summon_", i == 0, high, qualities[i])));
  }
  if (_mheros && !_mheros->empty()) {
    co_yield Task::Call(_MonthAnnouncement());
    for (const auto& hero : _mheros) {
      if (!DB::HeroBaseMap[hero->hero_id]) continue;
      const bool high = IsHighHero(hero);
      // Month's heroes are passed as not first, so each takes the "one_in2" flight and the longer
      // sound delays: 0.933 for quality 3 and 0.966 for any other high one.
      DelayTurnSound(TurnSoundDelay(false, high, SummonedHeroQuality(hero)));
      co_yield Task::Call(_ShowHeroEffect(hero, ChooseClips("hero_summon_", false, high, SummonedHeroQuality(hero))));
    }
  }
  PlayResultList();
}

// `PlayResultList` fades only through a visible skip panel. `_SummonSeveral` may get there without
// having turned a card, while that panel is still on its way, and would then open the list without
// the fade.
Routine HeroSummmonFanpaiPanel::_WaitForSkipPanel() {
  // One that cannot be built lets the result list open at once.
  const Ref<HeroSummonSkipPanel> skip = FindOne<HeroSummonSkipPanel>();
  while (skip && skip->IsComing()) co_yield 0;
}

// Turns only heroes of quality 4 and up; the result list still gets the whole batch. Qualities 2,
// 4, 3 and 5 turn two cards over the background of 5. When none qualifies, the background and the
// pauses are left out and the list follows directly.
Routine HeroSummmonFanpaiPanel::_SummonSeveral() {
  SetActive("one_hero", false);
  SetActive("ten_hero", false);
  Array<Ref<GetOneHero>> shown;
  int32_t best = 0;
  for (const auto& hero : _heros) {
    // A result that the tables do not know cannot be drawn as a card: it is logged, and the rest are drawn.
    if (!DB::HeroBaseMap[hero->hero_id]) continue;
    const int32_t quality = SummonedHeroQuality(hero);
    if (quality >= 4) shown.push_back(hero);
    best = std::max(best, quality);
  }
  if (!shown.empty()) {
    PlayBg(best);
    co_yield 1000;
    _can_speed_up = true;
    SetActive("one_hero", true);
    for (const auto& hero : shown) {
      const bool high = IsHighHero(hero);
      DelayTurnSound(TurnSoundDelay(false, high, SummonedHeroQuality(hero)));
      co_yield Task::Call(_ShowHeroEffect(hero, ChooseClips("hero_summon_", false, high, SummonedHeroQuality(hero))));
    }
  }
  co_yield Task::Call(_WaitForSkipPanel());
  PlayResultList();
}

// Reached from the fade at the end of the cards and from the skip button. A skip can come while a
// new hero's details are open or the scale is 2, so both are undone here before the list opens.
void HeroSummmonFanpaiPanel::ShowResultListPanel() {
  PlayHide();
  HeroSummonDetailInfoPanel::CloseDetailPanel();
  ResetSpeed();
  if (_show_one_hero) {
    // The mark is set on the shared result before the list receives it, so a skipped presentation
    // marks it too.
    if (_one_month_hero) _one_month_hero->is_month_hero = 1;
    HeroSummonResultListPanel::OnSummonOneHero(_one_hero, _one_month_hero, _pool_id);
    return;
  }
  // Sorts the batch best first, and only now, after its cards were turned in the order received. A
  // full batch keeps the order of the draw.
  if (_is_study_result) _heros->Sort(&HeroSummmonFanpaiPanel::SortByQuality);
  for (const auto& hero : _mheros) hero->is_month_hero = 1;
  HeroSummonResultListPanel::OnSummonTenHero(_heros, _mheros, _is_study_result, _stamp_id, _stamp_index, _pool_id);
}

// Equipment.

EquipSummmonFanpaiPanel::EquipSummmonFanpaiPanel() : SummonFanpaiBase("equip_summon_fanpai_panel") {}

void EquipSummmonFanpaiPanel::ShowResult(const Ref<GetOneEquip>& one_equip, int32_t pool_id) {
  _show_one_equip = true;
  _one_equip = one_equip;
  _pool_id = pool_id;
  _stamp_id = 0;
  _stamp_index = 0;
  Show(true);
}

void EquipSummmonFanpaiPanel::ShowResult(const SharedArray<Ref<GetOneEquip>>& equips, int32_t pool_id, int32_t stamp_id,
                                         int32_t stamp_index) {
  _show_one_equip = false;
  // As for heroes, a null batch becomes an empty one, whose size the routine can read.
  _equips = equips ? equips : SharedArray<Ref<GetOneEquip>>::Make();
  _pool_id = pool_id;
  _stamp_id = stamp_id;
  _stamp_index = stamp_index;
  Show(true);
}

Weak<MyPanel2> EquipSummmonFanpaiPanel::SkipPanel() const { return FindOne<EquipSummonSkipPanel>(); }

void EquipSummmonFanpaiPanel::ShowSkip() {
  EquipSummonSkipPanel::ShowSkip({this, &EquipSummmonFanpaiPanel::ShowResultListPanel},
                                 {this, &EquipSummmonFanpaiPanel::TrySpeedUp});
}

void EquipSummmonFanpaiPanel::ShowEffect() {
  _can_speed_up = false;
  // The counts belong to one draw; what an earlier one left would spoil the test for a new piece.
  _result_equip_num.clear();
  StartTask(_show_one_equip ? "SummonOne" : "SummonTen", _show_one_equip ? _SummonOne() : _SummonTen());
}

void EquipSummmonFanpaiPanel::PlayBg(int32_t quality) const {
  if (PluginMM::equip_summon->_summon_bg_panel) PluginMM::equip_summon->PlayBgEffect(GetBgParticalID(quality));
}

void EquipSummmonFanpaiPanel::SetEquipCardInfo(int32_t equip_id) {
  const Ref<entity::EquipBase>& row = DB::EquipBaseDic[equip_id];
  if (!row) return;
  SetRawImage("card_item/icon", AtlasNameUtils::GetEquipIcon(equip_id));
  SetActive("card_item/icon_pz", row->is_legendary == 1);
  SetSprite("card_item/namebox/quality", AtlasNameUtils::GetHeroQualityPic_BIG(row->quality, false));
  SetText("card_item/name", row->title);
  SetRawImage("one_hero/card_back", AtlasNameUtils::GetCardBackImgEquip(row->quality));
  // Quality below 4 uses "img_equip_card2", 4 uses "img_equip_card1" and anything higher
  // "img_equip_card3".
  SetRawImage("card_item/bg", Format("img_equip_card{0}", row->quality < 4 ? 2 : row->quality == 4 ? 1 : 3));
  std::string effects;
  // A piece without upgrade info leaves `effects` empty, and setting that still clears the text of
  // the card before it.
  if (const auto upgrade = EquipUtils::GetEquipUpgradeInfo(1, equip_id)) {
    effects =
        AttribUtils::FormatEffectStr_Color(upgrade->effect_values, upgrade->effect_values, ":", "green1", true, true) +
        "\n" + AttribUtils::GetBufferStr(upgrade->buffer_ids, "\n");
  }
  SetText("card_item/Tect1", effects);
}

// Plays one piece from flight to exit on the node that all cards share, so alpha, scale, position
// and the new mark are reset first. `_result_equip_num` must already hold the count for this id.
Routine EquipSummmonFanpaiPanel::_ShowEquipEffect(Ref<GetOneEquip> equip, CardClips clips) {
  _can_speed_up = true;
  const Weak<SceneObject> one = _one.get();
  SetGroupAlpha(one, 1);
  SetActive("card_item/icon", true);
  SetActive("icon_new", false);
  SetScale(one, 1);
  if (one) one->rectTransform()->SetAnchoredPosition({0, 0});
  SetEquipCardInfo(equip->equip_id);
  FlyCard(clips);
  const Weak<ClipPlayer> card = Clip("one_hero");
  while (card && card->IsPlaying()) co_yield 0;
  // New when the bag holds no more of it than this batch brought: only the first card of an id can be. A later card
  // of the id finds its count spent (0), and is not new even where the bag holds none of it, the pieces having gone
  // elsewhere.
  int32_t& batch = _result_equip_num[equip->equip_id];
  // Relies on the bag already holding the draw. If the batch brought 2 of an id and the bag holds
  // 2, the first card is new; if it holds 5, the player had 3 before and it is not.
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(equip->equip_id);
  const bool is_new = batch > 0 && held == batch;
  batch = 0;
  if (is_new) {
    SetActive("icon_new", true);
    BaseMM::sound->PlayUISound("summon_new");
    SummonEffects::Play(kNewMark, FindChild("icon_new"), kOnceSeconds);
  }
  ResetSpeed();
  co_yield 1500;
  co_yield Task::Call(PlayAndWait(card, "equip_summon_one_out"));
}

Routine EquipSummmonFanpaiPanel::_SummonOne() {
  SetActive("ten_hero", false);
  SetActive("one_hero", false);
  const int32_t quality = EquipQuality(_one_equip);
  PlayBg(quality);
  co_yield 1000;
  SetActive("one_hero", true);
  // A piece that the tables do not know is logged, and not turned.
  if (_one_equip && DB::EquipBaseDic[_one_equip->equip_id]) {
    // A single draw brings one piece, so it is new exactly when the bag holds 1.
    _result_equip_num[_one_equip->equip_id] = 1;
    co_yield Task::Call(_ShowEquipEffect(_one_equip, ChooseClips("equip_summon_", true, quality >= 3, quality)));
  }
  PlayResultList();
}

Routine EquipSummmonFanpaiPanel::_SummonTen() {
  SetActive("one_hero", false);
  SetActive("ten_hero", false);
  Array<int32_t> qualities;
  int32_t best = 0;
  for (const auto& equip : _equips) {
    qualities.push_back(EquipQuality(equip));
    best = std::max(best, qualities.back());
    // The whole batch is counted before any card turns, because the first card of an id compares
    // the full count with the bag.
    ++_result_equip_num[equip->equip_id];
  }
  SpreadCards(qualities, true);
  PlayBg(best);
  co_yield 1000;
  _can_speed_up = true;
  SetActive("ten_hero", true);
  BaseMM::sound->PlayUISound("summon_cardfly");
  co_yield Task::Call(PlayAndWait(Clip("ten_hero"), "equip_summon_ten_hero_0923"));
  SetActive("ten_hero", false);
  SetActive("one_hero", true);
  for (int i = 0; i < _equips.size(); ++i) {
    const Ref<GetOneEquip> equip = _equips[i];
    if (!DB::EquipBaseDic[equip->equip_id]) continue;
    // Equipment is high by quality alone, from 3 up; heroes also need to have been given as
    // heroes.
    const bool high = qualities[i] >= 3;
    DelayTurnSound(TurnSoundDelay(i == 0, high, qualities[i]));
    co_yield Task::Call(_ShowEquipEffect(equip, ChooseClips("equip_summon_", i == 0, high, qualities[i])));
  }
  PlayResultList();
}

// Serves both the fade and the skip button, like its hero counterpart. Equipment has no detail
// panel to close, and its batch goes to the list in the order drawn.
void EquipSummmonFanpaiPanel::ShowResultListPanel() {
  PlayHide();
  ResetSpeed();
  if (_show_one_equip) {
    EquipSummonResultListPanel::OnSummonOneHero(_one_equip, _pool_id);
  } else {
    EquipSummonResultListPanel::OnSummonTenHero(_equips, _pool_id, _stamp_id, _stamp_index);
  }
}

}  // namespace dravik
