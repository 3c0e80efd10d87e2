#pragma once

#include "platform/scene/component.h"
#include "resource/loading/loading.h"

namespace dravik {

/// One wait of the `LoadingManager`, with room for the caller's data.
struct Waiting : Object {
  Ref<ILoading> loading;
  Value data0;
  Value data1;
  Value data2;
  Value data3;
  Action<Ref<Waiting>> callback;
};

/// Calls back when a load is done.
class LoadingManager : public Component {
 public:
  static void Init();
  static Ref<Waiting> Wait(Ref<ILoading> loading, Action<Ref<Waiting>> callback);
  static void Cancel(const Ref<Waiting>& waiting);

  static inline Weak<LoadingManager> instance;
  /// Only this many of the oldest waits are examined in a frame.
  int max_loading = 10;

 private:
  void OnUpdate() override;

  Array<Ref<Waiting>> _waiting_list;
};

}  // namespace dravik
