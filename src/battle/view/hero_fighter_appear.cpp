/*
 * Draws a hero's card: the picture, the bars, the status lists, the looping effects and the reveal
 * that turns an earlier hero into the present one. `InitHeroAppear` binds the nodes and comes
 * first. Fighter events then arrive in `OnNotice`, which redraws the part concerned from the
 * fighter's state. The low-health colour, the full-energy flash and the reveal run as tasks beside
 * that. `Destroy` stops them and clears `_ui_root`, after which notices are ignored.
 */
#include "battle/view/hero_fighter_appear.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fight_utils.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/obj_layer.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/mask/rect_mask_2d.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

using mygui_ext::FindChild, mygui_ext::SetActive, mygui_ext::SetRawImage, mygui_ext::SetSprite, mygui_ext::SetText;

constexpr int32_t kRevealEffect = 404095;
constexpr int32_t kSkillQueueEffect = 404127;
constexpr int32_t kHeroNightEffect = 405042;
constexpr int32_t kHeroDayEffect = 405043;
constexpr int32_t kHeroSleepEffect = 405044;
constexpr int32_t kHeroSeedAttackEffect = 409071;
constexpr int32_t kHeroImmunityEffect = 409105;
constexpr int32_t kHeroReliveEffect = 412131;
constexpr int32_t kHeroTombstoneEffect = 412135;

/// The first battle, whose lesson fills the energy of the hero in the middle itself.
constexpr int32_t kOpeningScene = 301001;
constexpr int32_t kOpeningHeroId = 3;
constexpr int32_t kLeadingHero = 10001;
constexpr int32_t kLeadingHeroine = 10002;

constexpr float kHeadOffset = 110;
// The limit itself counts as low: 30 of 100 is low, 31 is not.
constexpr float kLowHpShare = 0.3F;
constexpr Color kDeadFrameColor = Color32(195, 195, 195).ToColor();
/// The symbol before a fight capacity.
constexpr std::string_view kCapacityIcon = "#591";
constexpr std::array<std::string_view, 3> kStatusNodes{"bar", "buff", "shicong"};

bool InOpeningScene() {
  const Ref<entity::SceneBase> scene = PluginMM::scene->model->SceneBase;
  return scene && scene->id == kOpeningScene;
}

/// Colour 0 is the empty frame.
std::string Frame(int32_t color) { return Format("{1}/bg_head{0}", color, FightPanel::GetAtlas()); }

// The prefix is empty for the present hero and "pre_" for the earlier one, whose holder is itself
// the background. Colour 3 gives `bg_head3` for the border and `bg_head3_b` for the background.
void DrawHero(const Weak<SceneObject>& holder, std::string_view prefix, int32_t res_id, int32_t color) {
  const Weak<SceneObject> head = FindChild(holder, Format("{0}head", prefix));
  head->SetActive(true);
  SetRawImage(head, AtlasNameUtils::GetHeroHeadPic(res_id));
  SetSprite(holder, Format("{0}border", prefix), Frame(color));
  SetSprite(prefix.empty() ? FindChild(holder, "bg") : holder, Frame(color) + "_b");
}

void ShowStatus(const Weak<SceneObject>& card, bool show) {
  for (const std::string_view node : kStatusNodes) SetActive(card, node, show);
}

void SetMasked(const Weak<SceneObject>& now, bool masked) { now->GetComponent<RectMask2D>()->set_enabled(masked); }

Routine CountCapacity(Weak<Text> text, int32_t from, int32_t to) {
  co_yield 330;
  co_yield Task::Call(TweenUtils::ChangeTextNumber(text, from, to, std::string(kCapacityIcon), 0.6F, false, nullptr));
}

}  // namespace

// There are three cases. An empty slot shows frame 0 without a picture or status. A plain hero
// shows under "now". A hero with a `pre_base_id` shows the earlier picture first; "now" is drawn
// as well but stays hidden until `Reveal` turns it on.
void HeroFighterAppear::InitHeroItem(const Weak<SceneObject>& card, const Ref<Fighter>& fighter) {
  const bool filled = fighter && fighter->base_id >= 1;
  const bool awaits_swap = filled && fighter->pre_base_id >= 1;
  const Weak<SceneObject> now = FindChild(card, "now");
  const Weak<SceneObject> before = FindChild(card, "pre_bg");
  SetActive(card, "fc_node", false);
  SetActive(card, "effect_node", false);
  ShowStatus(card, filled);
  SetMasked(now, false);
  now->SetActive(!awaits_swap);
  before->SetActive(awaits_swap);

  if (filled) {
    DrawHero(now, "", fighter->res_id, fighter->color_type);
  } else {
    SetActive(now, "head", false);
    SetSprite(now, "border", Frame(0));
  }
  if (awaits_swap) DrawHero(before, "pre_", fighter->pre_res_id, fighter->pre_color_type);
}

void HeroFighterAppear::InitHeroAppear(const Weak<SceneObject>& ui_root) {
  _ui_root = ui_root;
  _skill_order = FindChild(ui_root, "skill_order");
  _skill_order->SetActive(false);
  _hp = FindChild<ClipSlider>(ui_root, "hp");
  _hp_img = _hp->GetComponent<Image>();
  _hp_text = FindChild<Text>(ui_root, "Text");
  _mp = FindChild<ClipSlider>(ui_root, "mp");
  _mp_color_img = _mp->GetComponent<Image>();
  _buffer_list = FindChild<List>(ui_root, "buff");
  _retinue_list = FindChild<List>(ui_root, "shicong");
  // The card outlives a battle, so items and grey left by its last hero are cleared before the new
  // one is drawn.
  _buffer_list->RemoveAllItems();
  _retinue_list->RemoveAllItems();

  SetDieGray(false);
  UpdateForrbiddenMP();
  UpdateHp();
  // The opening battle starts from an empty bar whatever the fighter holds.
  InOpeningScene() ? _mp->SetValue(0) : UpdateMP();
  IsDone = true;
  InitHeroItem(ui_root, fighter);
  _low_hp_task->Start(UpdateLowHp());
}

// The getters return the point stored here, so this has to run again whenever the card has moved.
void HeroFighterAppear::UpdateUIPostion() {
  if (!_ui_root) return;
  const Vector2 seen = PluginMM::camera->UICamera()->WorldToViewportPoint(_ui_root->transform()->Position());
  // Viewport positions run from 0 to 1: (0.5, 0.25) on a 1920 by 1080 screen gives (960, 270), and
  // the offset makes it (960, 380).
  _center_postion = seen * App::ScreenSize + Vector2(0, kHeadOffset);
}

// Index 0 shows as 2. With -1 the node is hidden but its effect stays held, so the next `Play`
// changes nothing and the effect returns with the node.
void HeroFighterAppear::SetWaitingSkillIndex(int index) {
  if (!_skill_order) return;
  _skill_order->SetActive(index != -1);
  if (index == -1) return;
  _skill_order_effect.Play(kSkillQueueEffect, _skill_order);
  // The skill that is playing is the first.
  SetText(_skill_order, "Text", index + 2);
}

Weak<SceneObject> HeroFighterAppear::SetFullMpEffectOverlayer_FightStudy() {
  _full_mp_effect.SetLayer(ObjLayer::UI_OverLayer);
  return _full_mp_effect.sceneObject();
}

void HeroFighterAppear::PlayBodyEffect(int32_t effect_id) {
  if (_ui_root) PlayEffect(effect_id, _ui_root);
}

void HeroFighterAppear::OnNotice(FighterNotice notice, const Value& param) {
  if (!_ui_root) return;
  switch (notice) {
    case FighterNotice::UpdateHp: return UpdateHp();
    case FighterNotice::UpdateMp: return UpdateMP();
    case FighterNotice::ForrbiddenMP: return UpdateForrbiddenMP();
    case FighterNotice::UpdateBuffer: return UpdateBuffer();
    case FighterNotice::UpdateRetinue: return UpdateRetinue();
    case FighterNotice::UpdateAoDing: return CheakAoDingSeed();
    case FighterNotice::OnAoDingAttack: return PlayBodyEffect(kHeroSeedAttackEffect);
    case FighterNotice::OnRelive:
      // Undoes `PlayDieEffect`: the tombstone and the grey go, and the energy is judged again
      // because death stopped the glow.
      _mubei_effect.Release();
      PlayBodyEffect(kHeroReliveEffect);
      SetDieGray(false);
      return UpdateMP();
    case FighterNotice::LangWaiPo_day:
      // The sleep effect lasts from the day notice to the night one. The round display plays once
      // per notice, and `param` is the round to show.
      _langwaipo_sleep_effect.Play(kHeroSleepEffect, _ui_root);
      return ShowRound(PlayEffect(kHeroDayEffect, _ui_root), param.To<int32_t>(), kDayRounds);
    case FighterNotice::LangWaiPo_night:
      _langwaipo_sleep_effect.Release();
      return ShowRound(PlayEffect(kHeroNightEffect, _ui_root), param.To<int32_t>(), kNightRounds);
    case FighterNotice::BufferMianYi:
      if (!param.To<bool>()) return _mianyi_effect.Release();
      _mianyi_effect.Play(kHeroImmunityEffect, _ui_root);
      return;
    default: return;
  }
}

void HeroFighterAppear::UpdateHp() {
  _hp_text->set_text(fighter->IsUIDead() ? "" : ToText(fighter->ui_hp));
  _hp->SetValue(fighter->UIHpShare());
}

void HeroFighterAppear::UpdateMP() {
  // A hidden card is left alone; `Reveal` calls this again at its end.
  if (!fighter->CardVisable) return;
  _mp->SetValue(fighter->UIMpShare());
  if (Battle::IsFightTesting) return;
  // The shown and the real energy must both be full, so the glow does not start when only one of
  // them is.
  if (!fighter->IsFullUIMp() || !fighter->IsFullMP() || fighter->IsDead()) return StopFullMpEffect();

  if (_full_mp_effect_task->IsDone()) _full_mp_effect_task->Start(PlayFullMpEffect());
  const int32_t glow = ParticalDef::GetFullMPEffect(fighter->color_type);
  // Energy notices can repeat while the bar is full. `Play` is true only when the glow starts, so
  // the sound is heard once per glow.
  if (_full_mp_effect.Play(glow, _ui_root, {}, PluginMM::fight->PanelCanvas()))
    BaseMM::sound->PlayUISound(SoundDef::ID_FULL_MP);
}

void HeroFighterAppear::UpdateForrbiddenMP() {
  _mp_color_img->set_color(fighter->forbidden ? FOBIDDEN_MP_COLOR : NORMAL_MP_COLOR);
}

void HeroFighterAppear::StopFullMpEffect() {
  _full_mp_effect.Release();
  _full_mp_effect_task->Stop();
}

Routine HeroFighterAppear::PlayFullMpEffect() {
  // The loop runs as long as the bar exists, so the task is normally ended from outside. The leave
  // action then puts the plain colour back.
  Task::SetLeave({_mp_color_img, [bar = _mp_color_img] { bar->set_color(NORMAL_MP_COLOR); }});
  while (_mp_color_img) {
    _mp_color_img->set_color(FightControl::MP_FLASH_COLOR);
    co_yield 0;
  }
}

void HeroFighterAppear::ShowLowHp(const Weak<Image>& red, bool low) const {
  if (red) red->sceneObject()->SetActive(low);
  SetSprite(_hp_img, Format(low ? "{0}/img_progress_red" : "{0}/img_progress_green", FightPanel::GetAtlas()));
}

// Checks the shown health in each frame instead of waiting for a notice. The sprite and the red
// node are switched only when the state flips, while the red colour is written in every low frame.
// A hero shown as dead does not count as low.
Routine HeroFighterAppear::UpdateLowHp() {
  const Weak<Image> red = FindChild<Image>(_ui_root, "bg_red");
  bool was_low = false;
  // Draws the state that `was_low` starts with, since the loop draws only changes and the card may
  // still be red from before.
  ShowLowHp(red, false);
  while (red && fighter) {
    const double share = static_cast<double>(fighter->ui_hp) / static_cast<double>(fighter->max_hp);
    const bool low = !fighter->IsUIDead() && share <= static_cast<double>(kLowHpShare);
    if (low != std::exchange(was_low, low)) ShowLowHp(red, low);
    if (low) red->set_color(FightControl::LOW_HP_COLOR);
    co_yield 0;
  }
}

void HeroFighterAppear::SetDieGray(bool die) {
  const Weak<SceneObject> now = FindChild(_ui_root, "now");
  for (const std::string_view node : kStatusNodes) rect_ext::SetGrayAll(FindChild(_ui_root, node), die);
  for (const std::string_view node : {"bg", "head"}) rect_ext::SetGrayAll(FindChild(now, node), die);
  FindChild<Image>(now, "border")->set_color(die ? kDeadFrameColor : Color::White());
}

void HeroFighterAppear::PlayDieEffect() {
  if (!_ui_root) return;
  for (HeldEffect* effect : {&_langwaipo_sleep_effect, &_mianyi_effect, &_zoushu_effect}) effect->Release();
  // Only a hero who can come back gets a tombstone; `OnRelive` takes it away.
  if (fighter->HasReliveBuffer()) _mubei_effect.Play(kHeroTombstoneEffect, _ui_root);
  BaseMM::sound->PlayUISound(SoundDef::ID_HERO_DIE);
  UpdateBuffer();
  SetDieGray(true);
  StopFullMpEffect();
}

// Shows the earlier hero's side with an empty frame and no picture. `Reveal` later brings back
// "now" and the status nodes.
void HeroFighterAppear::SetHeroCardHide() {
  if (!_ui_root) return;
  ShowStatus(_ui_root, false);
  SetActive(_ui_root, "now", false);
  SetActive(_ui_root, "pre_bg", true);
  SetActive(_ui_root, "pre_head", false);
  SetSprite(_ui_root, "pre_border", Frame(0));
}

void HeroFighterAppear::PlayShowCard() {
  if (_ui_root) _show_card_task->Start(Reveal());
}

// Plays the flip to the present hero and waits for the clips, then for the number to finish
// counting, and then a little longer before the status nodes return. Cleaning up is left to
// `EndReveal` as the leave action, so it does not depend on the routine reaching its end.
Routine HeroFighterAppear::Reveal() {
  IsShowCard = true;
  Task::SetLeave({this, &HeroFighterAppear::EndReveal});
  // Done before the flip starts, so the picture does not change in the middle of it.
  MatchPlayerGender();
  const Weak<SceneObject> now = FindChild(_ui_root, "now");
  const Weak<SceneObject> effect_node = FindChild(_ui_root, "effect_node");
  SetMasked(now, true);
  now->SetActive(true);
  effect_node->SetActive(true);
  _reveal_effect.Play(kRevealEffect, effect_node);
  const Weak<ClipPlayer> flip = _ui_root->GetComponent<ClipPlayer>();
  flip->Play("hero_icon_up");

  // Null when the capacity has not risen; then only the flip is waited for.
  const Weak<ClipPlayer> gain = ShowCapacityGain();
  while ((gain && gain->IsPlaying()) || flip->IsPlaying("hero_icon_up")) co_yield 0;
  _reveal_effect.Release();
  while (Task::IsSubTaskRuning()) co_yield 0;
  co_yield 500;
  ShowStatus(_ui_root, true);
  if (fighter->id != kOpeningHeroId || !InOpeningScene()) UpdateMP();
}

// Turns the leading hero into the heroine for a female player. This changes the fighter's own ids
// and skills, not just the picture. A second call does nothing, because `base_id` is then 10002.
void HeroFighterAppear::MatchPlayerGender() {
  if (fighter->base_id != kLeadingHero || !FightUtils::IsPlayerFemale()) return;
  const Ref<entity::HeroBase> heroine = DB::HeroBaseMap[kLeadingHeroine];
  _res_id = fighter->res_id = heroine->res_id;
  fighter->base_id = kLeadingHeroine;
  fighter->skill_id = heroine->high_skill_id;
  fighter->normal_id = heroine->common_skill_id;
  SetRawImage(FindChild(_ui_root, "now/head"), AtlasNameUtils::GetHeroHeadPic(_res_id));
}

// Needs an earlier capacity of at least 1 and a rise. From 1200 to 1500 it shows a gain of 300 and
// counts up from 1200. It has to be called inside a running task, as the count becomes a sub-task
// of it.
Weak<ClipPlayer> HeroFighterAppear::ShowCapacityGain() {
  if (fighter->pre_fc < 1 || fighter->fc <= fighter->pre_fc) return nullptr;
  const Weak<SceneObject> node = FindChild(_ui_root, "fc_node");
  node->SetActive(true);
  SetText(node, "add_fc", fighter->fc - fighter->pre_fc);
  SetText(node, "fc", Format("{0}{1}", kCapacityIcon, fighter->pre_fc));
  Task::RunSubTask(CountCapacity(FindChild<Text>(node, "fc"), fighter->pre_fc, fighter->fc));
  const Weak<ClipPlayer> player = node->GetComponent<ClipPlayer>();
  player->Play("fc_node_anim");
  return player;
}

void HeroFighterAppear::EndReveal() {
  IsShowCard = false;
  _reveal_effect.Release();
  if (!_ui_root) return;
  const Weak<SceneObject> now = FindChild(_ui_root, "now");
  SetMasked(now, false);
  // Takes the border's size, so the result does not depend on how far the flip got.
  now->rectTransform()->SetSize(FindChild(now, "border")->rectTransform()->Size());
  for (const std::string_view node : {"pre_bg", "effect_node", "fc_node"}) SetActive(_ui_root, node, false);
}

void HeroFighterAppear::Destroy() {
  // The tasks stop while `_ui_root` is still set, because `EndReveal` needs it to put the card
  // back in order. `EndReveal` also releases the reveal effect, which is why the list below leaves
  // it out.
  for (const Ref<Task>& task : {_low_hp_task, _new_buffer_task, _full_mp_effect_task, _show_card_task}) task->Stop();
  for (HeldEffect* effect : {&_aoding_seed, &_mubei_effect, &_zoushu_effect, &_skill_order_effect, &_full_mp_effect,
                             &_langwaipo_sleep_effect, &_mianyi_effect}) {
    effect->Release();
  }
  // The card stays, for the next battle's hero.
  _ui_root = nullptr;
  _skill_order = nullptr;
}

}  // namespace dravik::fight
