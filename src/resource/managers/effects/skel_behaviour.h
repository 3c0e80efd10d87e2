#pragma once

#include "platform/scene/component.h"

namespace dravik {

class ParticalInstance;
class Skeleton;

/// An effect that follows a bone.
struct SkelEffectPair {
  /// A duration of 0 or less never ends.
  SkelEffectPair(std::string bone, std::string effect, double duration);

  std::string bone_id;
  std::string effect_id;
  /// Seconds on the real clock, which the battle's speed does not change; 0 means no end.
  double end_time = 0;
  Weak<ParticalInstance> partical;
};

/// Adds to the skeletal model on its object: effects that follow bones, and attachments that no animation takes back.
class SkelBehaviour : public Component {
 public:
  /// Takes the skeleton, and the model's effects from the table.
  void Init();
  void AddPartical(int32_t partical_id, std::string bone_id, double duration);
  /// Stops the first such effect. Id 0 means all on that bone, and with no bone all there are.
  void RemovePartical(std::string_view bone, int32_t partical_id);
  /// An empty attachment keeps the slot empty. An empty slot name throws.
  void SetAttachment(std::string_view slotname, std::string attachname);
  /// Stops every effect.
  void Destroy() { RemovePartical({}, 0); }

  Ref<Skeleton> skeleton;
  int32_t role_id = 0;
  Array<SkelEffectPair> eftlist;
  /// By slot.
  OrderedMap<std::string, std::string> attachments;

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override { Destroy(); }
};

namespace SkelBehaviourManager {

Weak<SkelBehaviour> AddSkelBehaviour(const Weak<SceneObject>& go, int32_t role_id);

inline void AddEffect(const Weak<SkelBehaviour>& behaviour, std::string bone, int32_t partical_id, double duration) {
  behaviour->AddPartical(partical_id, std::move(bone), duration);
}
inline void RemoveEffect(const Weak<SkelBehaviour>& behaviour, std::string_view bone, int32_t partical_id) {
  behaviour->RemovePartical(bone, partical_id);
}
inline void SetSkelAttach(const Weak<SkelBehaviour>& behaviour, std::string_view slotname, std::string attachname) {
  behaviour->SetAttachment(slotname, std::move(attachname));
}

}  // namespace SkelBehaviourManager
}  // namespace dravik
