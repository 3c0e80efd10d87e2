/*
 * Chooses which buffers get an icon, fills the icon items, and animates those that are new.
 * VisibleBuffers sets is_new on the shared buffer objects, FillBuffer attaches such an object to
 * its list item, and PopNewBuffers later reads both back from the item. The attached data also
 * serves FindRetinue, which searches the items rather than the fighter.
 */
#include "battle/view/status_icons.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "data/entity/skill.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight::StatusIcons {
namespace {

constexpr int32_t kNewBufferEffect = 404417;
constexpr float kNewIconScale = 1.5F;

int32_t EffectOnAdd(const entity::BufferBase& base, Bearer bearer) {
  const Array<std::string> effects = Split(base.client_effect_on_add, ',');
  // The text must have exactly two pieces: "12,34" gives 12 for kCard and 34 for kModel. Any other
  // number of pieces, or a piece that is no number, gives 0, which PopNewBuffers takes as no
  // effect.
  return effects.size() == 2 ? TryParse<int32_t>(effects[ToInt(bearer)]).value_or(0) : 0;
}

Routine PopIcon(Weak<Transform> icon) {
  icon->SetLocalScale({kNewIconScale, kNewIconScale, 1});
  BaseMM::partical->PlayOnceEffect(kNewBufferEffect, icon, {}, 3);
  co_yield 1000;
  // The icon can be destroyed during the wait, so the weak reference is tested again.
  if (icon) co_yield Task::Call(TweenUtils::PlayScale(icon, kNewIconScale, 0.2F, nullptr));
}

}  // namespace

Array<Ref<FighterBuffer>> VisibleBuffers(Fighter& fighter, const Array<Ref<FighterBuffer>>& shown_before) {
  Array<Ref<FighterBuffer>> visible;
  for (const Ref<FighterBuffer>& group : fighter.BufferList()) {
    const Ref<entity::BufferBase> base = group->Base();
    if (!base || base->is_show_on_card != 1) continue;
    // Matched by base_id and not by object, so a buffer that was replaced by another of the same
    // base does not pop again.
    group->is_new = !shown_before.Any([&](const auto& old) { return old->base_id == group->base_id; });
    visible.push_back(group);
  }
  return visible;
}

void FillBuffer(Weak<SceneObject> item, Ref<FighterBuffer> buffer) {
  mygui_ext::SetData(item, buffer);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetBufferIcon(buffer->Base()));
  // A single buffer shows no number; two show "2".
  mygui_ext::SetText(item, "Text", buffer->count >= 2 ? ToText(buffer->count) : "");
}

void FillRetinue(Weak<SceneObject> item, Ref<FighterRetinue> retinue) {
  mygui_ext::SetData(item, retinue);
  // The data is attached before this check, so FindRetinue finds the item even when its table row
  // is absent and no icon is set.
  if (!DB::RetinueBaseMap.HasKey(retinue->base_id)) return Log::LogError("侍从表没有id为{0}的数据", retinue->base_id);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetRetinueIcon(DB::RetinueBaseMap[retinue->base_id]));
}

Routine PopNewBuffers(Weak<List> list, Weak<FighterAppear> view, Bearer bearer) {
  for (int i = 0; i < list->ItemCount(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    const auto buffer = mygui_ext::GetData(item).Cast<FighterBuffer>();
    const Weak<Transform> icon = mygui_ext::FindChild(item, "icon")->transform();
    // Undoes the enlargement that an interrupted pop may have left, on old icons as well as new.
    icon->SetLocalScale(Vector3(1));
    if (!buffer->is_new) continue;
    if (const int32_t effect = EffectOnAdd(*buffer->Base(), bearer); effect > 0 && view) view->PlayBodyEffect(effect);
    // The pops run side by side; the loop at the end keeps this routine going until the last is
    // done.
    Task::RunSubTask(PopIcon(icon));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

Weak<SceneObject> FindRetinue(const Weak<List>& list, int32_t retinue_id) {
  for (int i = 0; list && i < list->ItemCount(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    const auto retinue = mygui_ext::GetData(item).As<FighterRetinue>();
    if (retinue && retinue->retinue_id == retinue_id) return item;
  }
  return nullptr;
}

}  // namespace dravik::fight::StatusIcons
