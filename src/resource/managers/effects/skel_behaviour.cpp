/*
 * Ties effects to the bones of a skeleton and holds chosen attachments in its slots. The pairs of
 * bone and effect come from the role's data row in `Init` and from `AddPartical`. Each update sets
 * the attachments again; the late update first drops pairs whose time is up and then moves the
 * other effects to their bones.
 */
#include "resource/managers/effects/skel_behaviour.h"

#include "core/module/base_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "platform/host/clock.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/effects/partical_manager.h"

namespace dravik {
namespace {

/// Puts an effect just in front of the model.
const Vector3 kEffectOffset(0, 0, -0.05F);

}  // namespace

// An end time of 0 means no limit, which a duration of 0 or less gives. A duration of 2.5 at real
// time 100 ends at 102.5.
SkelEffectPair::SkelEffectPair(std::string bone, std::string effect, double duration)
    : bone_id(std::move(bone)),
      effect_id(std::move(effect)),
      end_time(duration > 0 ? HostClock::RealTime() + duration : 0) {}

void SkelBehaviour::Init() {
  skeleton = GetComponent<SkeletonRenderer>()->skeleton();
  const auto row = DB::SkelDataList.Find([&](const Ref<entity::SkelData>& data) { return data->role_id == role_id; });
  if (!row) return;
  // Effects that were dropped from the list could never be stopped.
  Destroy();
  for (const std::string& entry : Split(row->eftlist, '|')) {
    const Array<std::string> parts = Split(entry, '#');
    // For "hand#12|head" this adds effect "12" on bone "hand" and skips "head", which has no
    // effect part.
    if (parts.size() > 1) eftlist.emplace_back(parts[0], parts[1], 0);
  }
}

void SkelBehaviour::AddPartical(int32_t partical_id, std::string bone_id, double duration) {
  // Played as a loop even when a duration is given, because the pair's `end_time` ends it, by real
  // time and not by game time.
  const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(partical_id, transform());
  eftlist.emplace_back(std::move(bone_id), ToText(partical_id), duration).partical = effect;
}

void SkelBehaviour::RemovePartical(std::string_view bone, int32_t partical_id) {
  const auto matches = [&](const SkelEffectPair& pair) {
    // Id 0 matches whatever is on the bone, and with an empty bone name it matches every pair.
    if (partical_id == 0) return bone.empty() || pair.bone_id == bone;
    return pair.bone_id == bone && pair.effect_id == ToText(partical_id);
  };
  for (int index = eftlist.FindIndex(matches); index >= 0; index = eftlist.FindIndex(matches)) {
    if (const Weak<ParticalInstance> effect = eftlist.RemoveAt(index).partical) effect->Release();
    // A given id removes one pair per call, so an effect added twice to a bone takes two calls.
    if (partical_id != 0) break;
  }
}

void SkelBehaviour::SetAttachment(std::string_view slotname, std::string attachname) {
  if (slotname.empty()) throw UsageError("slotname empty error");
  attachments.Set(slotname, std::move(attachname));
}

void SkelBehaviour::OnUpdate() {
  if (!skeleton) return;
  for (const auto& [slot, attachment] : attachments) skeleton->SetAttachment(slot, attachment);
}

void SkelBehaviour::OnLateUpdate() {
  if (!skeleton || eftlist.empty()) return;
  eftlist.RemoveIf([now = HostClock::RealTime()](const SkelEffectPair& pair) {
    const bool has_ended = pair.end_time != 0 && pair.end_time < now;
    if (has_ended && pair.partical) pair.partical->sceneObject()->DestroyLater();
    return has_ended;
  });

  // The bone positions read below depend on this being up to date.
  skeleton->UpdateWorldTransform();
  for (const SkelEffectPair& pair : eftlist) {
    const Bone* bone = pair.partical ? skeleton->FindBone(pair.bone_id) : nullptr;
    // An effect whose bone is not found keeps its place.
    if (bone) pair.partical->transform()->SetPosition(bone->WorldPosition(*transform()) + kEffectOffset);
  }
}

Weak<SkelBehaviour> SkelBehaviourManager::AddSkelBehaviour(const Weak<SceneObject>& go, int32_t role_id) {
  const Weak<SkelBehaviour> behaviour = go->GetOrAddComponent<SkelBehaviour>();
  // `Init` looks up the data row by this id, so it has to be set first.
  behaviour->role_id = role_id;
  behaviour->Init();
  return behaviour;
}

}  // namespace dravik
