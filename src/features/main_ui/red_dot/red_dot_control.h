#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/main_ui/red_dot/red_dot_messages.h"

namespace dravik {

/// The numbered red dots that the servers say are raised. The two servers' lists are kept apart: a list of one never
/// clears the other's ids.
class RedDotModel : public Model {
 public:
  void OnAppInit() override;
  /// Another server's dots are not this one's; a reconnection keeps them until new lists come.
  void OnRestart() override;
  /// False before any list came.
  bool HasRedFlag(int32_t id) const;

  /// After each list.
  MyEvent<> EventRedDotUpdate;

 private:
  void ON_B2C_RED_FLAGS(Ref<PackRedFlag::B2C_RED_FLAGS> push);
  void ON_M2C_RED_FLAGS(Ref<PackRedFlag::M2C_RED_FLAGS> push);

  /// Null until the first list of its kind.
  SharedArray<int32_t> _red_flag1;
  SharedArray<int32_t> _red_flag2;
};

class RedDotControl : public Control {
 public:
  bool HasRedFlag(int32_t id) const { return model->HasRedFlag(id); }

  const Ref<RedDotModel> model = NewModel<RedDotModel>(this);
};

}  // namespace dravik
