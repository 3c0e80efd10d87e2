/*
 * Runs one effect carrier, which hangs under its parent and has the visible effect as a child.
 * `Release` only marks the play as ended and moves the carrier away; the manager's sweep then
 * finds it through `IsExpire`, and `HideAppear` switches it off. While a canvas is set, the child
 * follows its enabled state on each update.
 */
#include "resource/managers/effects/partical_instance.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/framework/anim/ui_effect_behaviour.h"
#include "util/time/time_utils.h"

namespace dravik {

Weak<ParticalInstance> ParticalInstance::CreateInstance(int32_t res_id) {
  const auto instance = SceneObject::Create(Format("effect_{0}", res_id))->AddComponent<ParticalInstance>();
  instance->res_id = res_id;
  return instance;
}

void ParticalInstance::Release() {
  expire = 0;
  Detach();
}

void ParticalInstance::ReleaseAndForget(Weak<ParticalInstance>& effect) {
  if (effect) effect->Release();
  effect = nullptr;
}

void ParticalInstance::BindUI() {
  if (const auto bound = GetComponent<UIEffectBehaviour>()) {
    // A reused carrier can still have this component from an earlier play, so it is bound afresh
    // instead of adding a second one.
    bound->Unbind();
    return bound->Bind();
  }
  if (!parent) return Log::LogError("特效没有父节点，无法bind");
  if (!parent->rectTransform()) return Log::LogError("特效没有挂在UI节点上，无法bind");
  AddComponent<UIEffectBehaviour>()->Bind();
}

void ParticalInstance::SetEffectObjVisable(bool visible) {
  if (_obj && _obj->IsActiveInHierarchy() != visible) _obj->SetActive(visible);
}

Weak<Transform> ParticalInstance::FindChildByName(std::string_view name) const {
  return _obj ? _obj->transform()->Find(name) : nullptr;
}

void ParticalInstance::SetParent(const Weak<Transform>& new_parent) {
  parent = new_parent;
  if (parent) Place();
}

// With `expire` at 5000 the effect still counts as playing at 5000 ms and has ended at 5001.
// `kNever` is the largest value, so the clock cannot pass it.
bool ParticalInstance::IsExpire() const { return expire == 0 || expire < TimeUtils::GetGameTimeMs(); }

void ParticalInstance::SetAppear(const Weak<SceneObject>& go) {
  _obj = go;
  _obj->SetParent(sceneObject(), Keep::kLocal);
  _obj->transform()->ResetLocal();
}

void ParticalInstance::RefreshAppear() {
  Place();
  // The last play may have ended while its canvas had it hidden.
  if (_obj) _obj->SetActive(true);
  sceneObject()->SetActive(true);
}

void ParticalInstance::HideAppear() {
  Release();
  parent = nullptr;
  sceneObject()->SetActive(false);
}

Routine ParticalInstance::DelayDestroy(std::string anim_name) {
  // Registered before the wait, so the destruction belongs to leaving the routine and not to a
  // step after the clip.
  Task::SetLeave({this, [this] { sceneObject()->DestroyLater(); }});
  const Weak<ClipPlayer> player = _obj ? _obj->GetComponent<ClipPlayer>() : nullptr;
  co_yield Task::Call(PlayClipToEnd(player, anim_name));
}

void ParticalInstance::OnUpdate() {
  if (_canvas) SetEffectObjVisable(_canvas->enabled());
}

void ParticalInstance::Place() {
  Transform& own = OwningObject().OwnTransform();
  own.SetParent(parent, Keep::kLocal);
  // The reset clears what the last place left behind, so the position has to be set after it.
  own.ResetLocal();
  own.SetLocalPosition(local_postion);
}

void ParticalInstance::Detach() {
  if (const auto bound = GetComponent<UIEffectBehaviour>()) bound->Unbind();
  // Otherwise `OnUpdate` would go on applying the old canvas's state to an effect that has been
  // stopped.
  _canvas = nullptr;
  // It is drawn until the sweep, so it has to stay where it is.
  if (BaseMM::partical) OwningObject().SetParent(BaseMM::partical->sceneObject(), Keep::kWorld);
}

}  // namespace dravik
