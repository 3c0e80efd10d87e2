/*
 * Draws one enemy's bars, countdown, buffers and retinues from values pushed in and from its
 * fighter. `SetFighter` must come before `SetVisible(true)`, because `UpdateUI` reads the fighter
 * at once. Setters store their values even while the node is hidden, and `UpdateUI` draws them
 * when it shows. Full energy starts a looping task that lights the flame and blanks the countdown
 * until the energy falls, the node hides or it is released. `OnRelease` resets the node so that it
 * can serve another enemy.
 */
#include "battle/hud/enemy_head_info_node.h"

#include "battle/control/fight_control.h"
#include "battle/hud/fight_sprite.h"
#include "battle/view/hero_fighter_appear.h"
#include "battle/view/status_icons.h"
#include "data/entity/battle.h"
#include "data/entity/skill.h"
#include "platform/animation/clip_player.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using fight::BufferKind;
using fight::HeroFighterAppear;
using mygui_ext::FindChild, mygui_ext::SetSprite, mygui_ext::SetText;
namespace StatusIcons = fight::StatusIcons;

constexpr int32_t kCurseEffect = 404278;
constexpr int32_t kBossCurseEffect = 404279;

/// The colour that the buffer throws back, or 0.
int ReflectedElement(const entity::BufferBase& base) {
  // The first kind, 1103, gives 1 and the last, 1107, gives 5.
  const int first = ToInt(BufferKind::kFirstRebound);
  const bool reflects = base.buffer_sort_id >= first && base.buffer_sort_id <= ToInt(BufferKind::kLastRebound);
  return reflects ? base.buffer_sort_id - first + 1 : 0;
}

}  // namespace

// For a boss the children swap roles: the front layer is the child `hp2` and the layer behind it
// is `hp`. Other enemies have `hp` alone.
EnemyHeadInfoNode::EnemyHeadInfoNode(const Weak<SceneObject>& root, bool is_boss)
    : go(root),
      IsBossNode(is_boss),
      _hp(FindChild<ClipSlider>(root, is_boss ? "hp2" : "hp")),
      _hp2(is_boss ? FindChild<ClipSlider>(root, "hp") : nullptr),
      _mp(FindChild<ClipSlider>(root, "mp")),
      _mp_color_img(FindChild<Image>(root, "mp")),
      _flame(FindChild(root, "full_mp")),
      _fanse_node(is_boss ? nullptr : FindChild(root, "fanshe")),
      _buffer_list(FindChild<List>(root, "buff")),
      _retinue_list(FindChild<List>(root, "shicong")) {
  _buffer_list->RemoveAllItems();
  _retinue_list->RemoveAllItems();
  go->SetActive(false);
}

void EnemyHeadInfoNode::OnRelease() {
  // Cleared first, so that `UpdateRound`, which the end of the flame calls, leaves the text alone.
  Visible = false;
  _zoushu_effect.Release();
  _new_buffer_task->Stop();
  StopAllTask();
  if (go) go->SetActive(false);
  _fighter = nullptr;
  _buf_list.clear();
  _setted_fanshe = false;
}

void EnemyHeadInfoNode::StopAllTask() const {
  _full_mp_task->Stop();
  _stack_count_task->Stop();
}

void EnemyHeadInfoNode::SetFighter(const Ref<fight::Fighter>& fighter) { _fighter = fighter; }

Ref<fight::Fighter> EnemyHeadInfoNode::GetFigher() const { return _fighter; }

void EnemyHeadInfoNode::SetVisible(bool visible) {
  // `Visible` changes before `UpdateUI` runs, because the parts that test it would otherwise draw
  // nothing. A call without a change is ignored.
  if (std::exchange(Visible, visible) == visible) return;
  go->SetActive(visible);
  visible ? UpdateUI() : StopAllTask();
}

void EnemyHeadInfoNode::UpdateUI() {
  const int32_t color = _fighter->color_type;
  SetSprite(go, "icon", FightSprite("icon_enemy{0}", color));
  if (!IsBossNode) {
    SetSprite(_hp, FightSprite("img_enemy_hp{0}", color));
    const int32_t absorbed = _fighter->color_add_hp;
    mygui_ext::SetSpriteAndActive(FindChild(go, "icon_absorb"),
                                  absorbed < 1 ? "" : FightSprite("icon_absorb{0}", absorbed));
  }
  mygui_ext::SetRawImage(_flame, "fire", Format("fire{0}", color));
  // Off by default; `UpdateMp` at the end lights it again when the energy is full.
  _flame->SetActive(false);
  SetMpVisable(_mp_visable);
  UpdateHpSlider();
  UpdatePostion();
  ShowBuffers();
  ShowRetinues();
  UpdateRound();
  UpdateForrbiddenMP();
  UpdateMp();
}

void EnemyHeadInfoNode::SetHp(float hp) {
  _hp_val = hp;
  if (Visible) UpdateHpSlider();
}

void EnemyHeadInfoNode::UpdateHpSlider() const { IsBossNode ? UpdateBossLayers() : _hp->SetValue(_hp_val); }

// Each layer is an equal share of the health. With 2 layers and 0.75 health, `filled` is 1.5: the
// text is X2, the front bar stands at 0.5 and the one behind is full. At 0.5 health `filled` is 1:
// the text is X1, the front bar is full and the one behind is empty. Health below 0 counts as 0.
void EnemyHeadInfoNode::UpdateBossLayers() const {
  const float filled = std::max(_hp_val, 0.0F) * static_cast<float>(BossHpNum);
  const int layers = TruncToInt(std::ceil(filled));
  SetText(go, "hp_num", Format("X{0}", layers));
  _hp2->SetValue(layers < 2 ? 0 : 1);
  // Health of exactly whole layers shows the last of them full: an empty front bar would read as a layer gone.
  _hp->SetValue(layers == 0 ? 0 : filled - static_cast<float>(layers - 1));
  // Neighbouring layers differ in colour.
  const int front = layers % 2 + 1;
  // Two layers give front 1 and back 2, one layer gives front 2 and back 1. So the layer behind
  // keeps its colour when it becomes the front.
  SetSprite(_hp, FightSprite("boss_hp{0}_{1}", _fighter->color_type, front));
  SetSprite(_hp2, FightSprite("boss_hp{0}_{1}", _fighter->color_type, 3 - front));
}

void EnemyHeadInfoNode::SetMp(float mp) {
  _mp_val = mp;
  if (Visible) UpdateMp();
}

void EnemyHeadInfoNode::SetMpVisable(bool visible) {
  _mp_visable = visible;
  _mp->sceneObject()->Parent()->SetActive(visible);
}

void EnemyHeadInfoNode::UpdateMp() {
  _mp->SetValue(_mp_val);
  _mp_val >= 1 ? _full_mp_task->Start(PlayFullMp()) : _full_mp_task->Stop();
}

// Writes the flash colour each frame until it is stopped or the image is gone. `EndFullMp` is its
// leave handler and undoes what it changed.
Routine EnemyHeadInfoNode::PlayFullMp() {
  Task::SetLeave({this, &EnemyHeadInfoNode::EndFullMp});
  _full_mp = true;
  UpdateRound();
  _flame->SetActive(true);
  for (; _mp_color_img; co_yield 0) _mp_color_img->set_color(FightControl::MP_FLASH_COLOR);
}

void EnemyHeadInfoNode::EndFullMp() {
  _full_mp = false;
  if (!go) return;
  _flame->SetActive(false);
  // Back to the colour of the enemy's state: an enemy whose energy is barred stays grey after its flame.
  UpdateForrbiddenMP();
  UpdateRound();
}

void EnemyHeadInfoNode::UpdateForrbiddenMP() const {
  const bool forbidden = _fighter && _fighter->forbidden;
  _mp_color_img->set_color(forbidden ? HeroFighterAppear::FOBIDDEN_MP_COLOR : HeroFighterAppear::NORMAL_MP_COLOR);
}

void EnemyHeadInfoNode::SetLeftRound(int round) {
  _round_num = round;
  UpdateRound();
}

void EnemyHeadInfoNode::UpdateRound() const {
  if (!Visible) return;
  // Full energy blanks the countdown, whose number stays in `_round_num`.
  const std::string text = _full_mp ? "" : ToText(_round_num);
  SetText(go, "round", text);
  if (_fanse_node) SetText(_fanse_node, "number", text);
}

void EnemyHeadInfoNode::SetPostion(float x, float y) {
  _ui_postion = {x, y};
  UpdatePostion();
}

void EnemyHeadInfoNode::UpdatePostion() const {
  if (Visible && !IsBossNode) go->rectTransform()->SetAnchoredPosition(_ui_postion);
}

void EnemyHeadInfoNode::SetPanelIndex(int index) const { go->SetSiblingIndex(index); }

// `ShowBuffers` clears the mark by reading `BufferList`, so a second call without a new change
// does nothing.
void EnemyHeadInfoNode::UpdateBuffer() {
  if (Visible && _fighter->IsBuffListDirty) ShowBuffers();
}

void EnemyHeadInfoNode::ShowBuffers() {
  // The previous list goes in and the result replaces it. `OnRelease` empties it, which keeps one
  // enemy's buffers from being compared with the next one's.
  _buf_list = StatusIcons::VisibleBuffers(*_fighter, _buf_list);
  int reflected = 0;
  for (const Ref<fight::FighterBuffer>& buffer : _fighter->BufferList()) {
    // With several reflecting buffers, the last in display order decides.
    if (const auto base = buffer->Base(); base && ReflectedElement(*base) > 0) reflected = ReflectedElement(*base);
  }
  ShowReflect(reflected);

  if (_fighter->HasBufferOfKind(BufferKind::kEnergyMark)) {
    _zoushu_effect.Play(IsBossNode ? kBossCurseEffect : kCurseEffect, FindChild(go, "bg_mp"));
  } else {
    _zoushu_effect.Release();
  }
  _buffer_list->UpdateItems(_buf_list, &StatusIcons::FillBuffer);
  _new_buffer_task->Start(StatusIcons::PopNewBuffers(_buffer_list, _fighter->appear, StatusIcons::Bearer::kModel));
}

// The first call after construction or `OnRelease` settles the icon, even when it finds element 0;
// later calls return at once.
void EnemyHeadInfoNode::ShowReflect(int element) {
  // An enemy reflects from the start or never.
  if (std::exchange(_setted_fanshe, true) || !_fanse_node) return;
  mygui_ext::SetSpriteAndActive(_fanse_node, element == 0 ? "" : FightSprite("icon_fanshe{0}", element));
}

void EnemyHeadInfoNode::UpdateRetinue() {
  if (Visible && _fighter->IsRetinueListDirty) ShowRetinues();
}

void EnemyHeadInfoNode::ShowRetinues() const {
  _retinue_list->UpdateItems(*_fighter->RetinueList(), &StatusIcons::FillRetinue);
}

Weak<SceneObject> EnemyHeadInfoNode::GetRetinueObj(int32_t retinue_id) const {
  return StatusIcons::FindRetinue(_retinue_list, retinue_id);
}

void EnemyHeadInfoNode::PlaySanTouLongBufferText(int32_t count, int32_t max_count) {
  _stack_count_task->Start(ShowStackCount(Format("{0}/{1}", count, max_count)));
}

// `text` is taken by value, because the caller's formatted string is gone before the routine
// finishes.
Routine EnemyHeadInfoNode::ShowStackCount(std::string text) {
  const Weak<SceneObject> info = FindChild(go, "buffer_info");
  Task::SetLeave({info, [info] { info->SetActive(false); }});
  info->SetActive(true);
  SetText(info, "buffer_text", text);
  co_yield Task::Call(PlayClipToEnd(FindChild<ClipPlayer>(info, "buffer_text"), "boss_head_text"));
}

}  // namespace dravik
