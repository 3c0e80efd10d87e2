/*
 * Polls a list of waits each frame and calls back for those whose load is done. A null `loading`
 * marks a wait as finished or cancelled, and the sweep that ends `OnUpdate` removes it.
 */
#include "resource/loading/loading_manager.h"

#include "util/scene/scene_object_utils.h"

namespace dravik {

void LoadingManager::Init() {
  if (!instance) instance = SceneObjectUtils::CreateManager<LoadingManager>();
}

Ref<Waiting> LoadingManager::Wait(Ref<ILoading> loading, Action<Ref<Waiting>> callback) {
  Ref<Waiting> waiting = New<Waiting>();
  waiting->loading = std::move(loading);
  waiting->callback = std::move(callback);
  instance->_waiting_list.push_back(waiting);
  return waiting;
}

void LoadingManager::Cancel(const Ref<Waiting>& waiting) {
  waiting->loading = nullptr;
  waiting->callback = nullptr;
}

void LoadingManager::OnUpdate() {
  // Fixed before any callback runs, so a wait added by a callback is left for a later frame.
  const int count = std::min(_waiting_list.size(), max_loading);
  for (int i = 0; i < count; ++i) {
    const Ref<Waiting> waiting = _waiting_list[i];
    if (!waiting->loading || !waiting->loading->IsDone()) continue;
    Guarded([&] { waiting->callback(waiting); });
    Cancel(waiting);
  }
  _waiting_list.RemoveIf([](const Ref<Waiting>& waiting) { return !waiting->loading; });
}

}  // namespace dravik
