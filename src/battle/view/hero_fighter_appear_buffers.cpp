/*
 * Redraws the buffer and retinue icons on a fighter's card when the fighter's lists are flagged
 * dirty; the flags are only read here. The chosen buffers are kept in _buf_list between calls,
 * since the next refresh compares against them to find the new ones. The list widget gets an item
 * callback that fills each icon and greys it for a dead fighter.
 */
#include "battle/control/fight_control.h"
#include "battle/view/hero_fighter_appear.h"
#include "battle/view/status_icons.h"
#include "core/module/plugin_mm.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"

namespace dravik::fight {
namespace {

constexpr int32_t kEnergyMarkEffect = 404277;
constexpr int32_t kBufferSeedEffect = 409059;
constexpr int kMaxIcons = 5;

}  // namespace

void HeroFighterAppear::UpdateBuffer() {
  if (!fighter->IsBuffListDirty) return;
  // The old list goes in as the result replaces it, so "new" means not on the card at the last
  // refresh. A buffer cut off below is not remembered: with six visible, the sixth is marked new
  // again at each refresh until it moves into the first five.
  _buf_list = StatusIcons::VisibleBuffers(*fighter, _buf_list);
  _buf_list.resize(std::min(_buf_list.size(), kMaxIcons));

  if (!fighter->IsDead() && fighter->HasBufferOfKind(BufferKind::kEnergyMark)) {
    _zoushu_effect.Play(kEnergyMarkEffect, _mp->sceneObject());
  } else {
    _zoushu_effect.Release();
  }
  if (_buffer_list->IsActiveAndEnabled()) {
    _buffer_list->UpdateItems(_buf_list, {this, &HeroFighterAppear::OnInitBufferItem});
    // PopNewBuffers reads the buffer attached to each item, so the items must be filled first.
    _new_buffer_task->Start(StatusIcons::PopNewBuffers(_buffer_list, this, StatusIcons::Bearer::kCard));
  }
  CheakAoDingSeed();
}

void HeroFighterAppear::OnInitBufferItem(Weak<SceneObject> item, Ref<FighterBuffer> buffer) {
  StatusIcons::FillBuffer(item, buffer);
  rect_ext::SetGrayAll(item, fighter->IsDead());
}

void HeroFighterAppear::CheakAoDingSeed() {
  if (!CarriesSeed()) return _aoding_seed.Close("409059_scale");
  _aoding_seed.Play(kBufferSeedEffect, _ui_root, {}, PluginMM::fight->PanelCanvas());
}

void HeroFighterAppear::UpdateRetinue() {
  if (!fighter->IsRetinueListDirty || !_retinue_list->IsActiveAndEnabled()) return;
  _retinue_list->UpdateItems(*fighter->RetinueList(), {this, &HeroFighterAppear::OnInitRetinueItem});
}

void HeroFighterAppear::OnInitRetinueItem(Weak<SceneObject> item, Ref<FighterRetinue> retinue) {
  StatusIcons::FillRetinue(item, retinue);
  rect_ext::SetGrayAll(item, fighter->IsDead());
}

Weak<SceneObject> HeroFighterAppear::GetRetinueObj(int32_t retinue_id) const {
  return StatusIcons::FindRetinue(_retinue_list, retinue_id);
}

}  // namespace dravik::fight
