#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class HeroInfo;

// TODO(babel): the tower's state.
class BabelModel : public Model {
 public:
  /// The tower's window is opened again on return.
  bool Showpanel = false;
  /// The hero's health in the tower.
  int64_t GetHeroHp(const Ref<HeroInfo>& hero) const { return 0; }
  /// The tower's state, or null.
  Ref<Record> babel_data;
  MyEvent<> DataUpdate;
};

// TODO(babel): the tower's windows.
class BabelControl : public Control {
 public:
  /// The tower's jump opens its window.
  void OnAppInit() override;
  void ShowMain(bool showeffect);
  const Ref<BabelModel> model = NewModel<BabelModel>(this);
};

}  // namespace dravik
