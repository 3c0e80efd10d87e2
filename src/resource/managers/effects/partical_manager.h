#pragma once

#include "core/module/control_base.h"
#include "resource/managers/effects/partical_instance.h"

namespace dravik {

class DownloadItem2;

/// Plays particle effects by id (`BaseMM::partical`), and pools those that have ended. An id without a template plays
/// as an empty carrier. Durations are seconds of game time.
class ParticalManager : public ControlBase {
 public:
  static constexpr std::string_view USER = "ParticalManager";

  void Init() override;
  /// A failure goes to `BaseLoaderControl::LoadingException`. A later run loads only what is still missing.
  Routine InitPartical();

  Weak<ParticalInstance> PlayOnceEffect(int32_t res_id, const Weak<Transform>& parent, Vector3 localpostion,
                                        float duration);
  Weak<ParticalInstance> PlayOnceEffect(int32_t res_id, Vector3 postion, float duration) {
    return PlayOnceEffect(res_id, nullptr, postion, duration);
  }
  /// Plays until it is released.
  Weak<ParticalInstance> PlayLoopEffect(int32_t res_id, const Weak<Transform>& parent, Vector3 localpostion = {},
                                        const Weak<Canvas>& canvas = nullptr);
  Weak<ParticalInstance> PlayLoopEffect(int32_t res_id, Vector3 postion, const Weak<Canvas>& canvas = nullptr) {
    return PlayLoopEffect(res_id, nullptr, postion, canvas);
  }
  /// Builds one more carrier ahead of its use, which no scene change destroys.
  void PrepareEffect(int32_t res_id);

  /// Takes the effect back at once. A normal one that the manager has let go of is destroyed.
  void ReleaseInstance(const Weak<ParticalInstance>& instance);
  /// The same for the effect that `instance` holds, if any, which it then no longer holds.
  void ReleaseAndForget(Weak<ParticalInstance>& instance);
  /// The same for every normal effect under that parent; null means those without one.
  void ClearEffect(const Weak<Transform>& parent);
  /// The caller then owns the carrier, and destroys it.
  void RemoveFromManager(const Weak<ParticalInstance>& instance);
  /// Destroys the effect once its closing clip has played.
  void DelayDestroy(const Weak<ParticalInstance>& partical, std::string anim_name);

  /// Takes back the prepared effects that are playing, before the scene goes that they hang in.
  void ClearNotReleaseCache();
  /// Destroys every normal carrier, playing or pooled.
  void ClearCache();
  std::string EditorInfo() const override;

 private:
  /// The scene owns the carriers; a destroyed one is retired.
  using Carriers = Array<Ref<ParticalInstance>>;
  struct Stock {
    /// In the order they were started.
    Carriers playing;
    /// By id, the oldest first.
    OrderedMap<int32_t, Carriers> idle;
  };

  void OnUpdate() override;
  Stock& StockOf(const ParticalInstance& instance) { return instance.not_release ? _prepared : _normal; }
  Weak<ParticalInstance> CreatePartical(int32_t res_id, const Weak<Transform>& parent, Vector3 localpostion,
                                        int64_t expire, const Weak<Canvas>& canvas);
  void LoadAppear(ParticalInstance& instance) const;
  Weak<ParticalInstance> GetInstanceFromCache(int32_t res_id);
  void AddToCacheList(const Ref<ParticalInstance>& instance);
  /// Pools the carriers that pass the test, and forgets those that were destroyed.
  template <class Test>
  void ReleaseWhere(Stock& stock, Test test);

  /// Held for the rest of the run. The last has the templates, and the others what those refer to.
  Array<Ref<DownloadItem2>> _bundles;
  Stock _normal;
  Stock _prepared;
  Carriers _tmp_update_list;
};

}  // namespace dravik
