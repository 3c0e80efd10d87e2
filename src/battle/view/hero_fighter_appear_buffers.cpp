#include "battle/control/fight_control.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/entity/battle.h"
#include "data/entity/skill.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

using mygui_ext::FindChild;

constexpr int32_t kEnergyMarkEffect = 404277;
constexpr int32_t kNewBufferEffect = 404417;
constexpr int32_t kSeedEffect = 409059;
constexpr int kMaxIcons = 5;
constexpr float kNewIconScale = 1.5F;

/// The column names an effect for a card and one for a model.
int32_t CardEffectOnAdd(const entity::BufferBase& base) {
  const Array<std::string> effects = Split(base.client_effect_on_add, ',');
  return effects.size() == 2 ? TryParse<int32_t>(effects[0]).value_or(0) : 0;
}

}  // namespace

void HeroFighterAppear::UpdateBuffer() {
  if (!fighter->IsBuffListDirty) return;
  const Array<Ref<FighterBuffer>> shown_before = std::exchange(_buf_list, {});
  for (const Ref<FighterBuffer>& group : fighter->BufferList()) {
    const Ref<entity::BufferBase> base = group->Base();
    if (!base || base->is_show_on_card != 1 || _buf_list.size() == kMaxIcons) continue;
    group->is_new = !shown_before.Any([&](const auto& old) { return old->base_id == group->base_id; });
    _buf_list.push_back(group);
  }

  if (!fighter->IsDead() && fighter->HasBufferOfKind(BufferKind::kEnergyMark)) {
    _zoushu_effect.Play(kEnergyMarkEffect, _mp->sceneObject());
  } else {
    _zoushu_effect.Release();
  }
  if (_buffer_list->IsActiveAndEnabled()) {
    _buffer_list->UpdateItems(_buf_list, {this, &HeroFighterAppear::OnInitBufferItem});
    _new_buffer_task->Start(PlayNewBufferEffect());
  }
  CheakAoDingSeed();
}

void HeroFighterAppear::OnInitBufferItem(Weak<SceneObject> item, Ref<FighterBuffer> buffer) {
  mygui_ext::SetData(item, buffer);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetBufferIcon(buffer->Base()));
  mygui_ext::SetText(item, "Text", buffer->count >= 2 ? ToText(buffer->count) : "");
  rect_ext::SetGrayAll(item, fighter->IsDead());
}

Routine HeroFighterAppear::PlayNewBufferEffect() {
  for (int i = 0; i < _buffer_list->ItemCount(); ++i) {
    const Weak<SceneObject> item = _buffer_list->GetItem(i);
    const auto buffer = mygui_ext::GetData(item).Cast<FighterBuffer>();
    const Weak<SceneObject> icon = FindChild(item, "icon");
    icon->transform()->SetLocalScale(Vector3(1));
    if (!buffer->is_new) continue;
    if (const int32_t effect = CardEffectOnAdd(*buffer->Base()); effect > 0) PlayBodyEffect(effect);
    Task::RunSubTask(PopBufferIcon(icon));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

Routine HeroFighterAppear::PopBufferIcon(Weak<SceneObject> icon) {
  icon->transform()->SetLocalScale({kNewIconScale, kNewIconScale, 1});
  PlayEffect(kNewBufferEffect, icon);
  co_yield 1000;
  if (icon) co_yield Task::Call(TweenUtils::PlayScale(icon->transform(), kNewIconScale, 0.2F, nullptr));
}

void HeroFighterAppear::CheakAoDingSeed() {
  if (!CarriesSeed()) return _aoding_seed.Close("409059_scale");
  _aoding_seed.Play(kSeedEffect, _ui_root, {}, PluginMM::fight->PanelCanvas());
}

void HeroFighterAppear::UpdateRetinue() {
  if (!fighter->IsRetinueListDirty || !_retinue_list->IsActiveAndEnabled()) return;
  _retinue_list->UpdateItems(*fighter->RetinueList(), {this, &HeroFighterAppear::OnInitRetinueItem});
}

void HeroFighterAppear::OnInitRetinueItem(Weak<SceneObject> item, Ref<FighterRetinue> retinue) {
  mygui_ext::SetData(item, retinue);
  if (!DB::RetinueBaseMap.HasKey(retinue->base_id)) return Log::LogError("侍从表没有id为{0}的数据", retinue->base_id);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetRetinueIcon(DB::RetinueBaseMap[retinue->base_id]));
  rect_ext::SetGrayAll(item, fighter->IsDead());
}

Weak<SceneObject> HeroFighterAppear::GetRetinueObj(int32_t retinue_id) const {
  if (!_retinue_list) return nullptr;
  for (int i = 0; i < _retinue_list->ItemCount(); ++i) {
    const Weak<SceneObject> item = _retinue_list->GetItem(i);
    const auto retinue = mygui_ext::GetData(item).As<FighterRetinue>();
    if (retinue && retinue->retinue_id == retinue_id) return item;
  }
  return nullptr;
}

}  // namespace dravik::fight
