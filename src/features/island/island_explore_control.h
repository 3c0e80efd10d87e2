#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

// TODO(island): the expeditions' data and assisting heroes.
class IslandExploreModel : public Model {
 public:
  /// The expeditions' data or an assisting line-up arrived; the guild redraws its dots.
  MyEvent<> EventRreshGangReddot;
};

// TODO(island): the island expeditions.
class IslandExploreControl : public Control {
 public:
  /// Asks for the expeditions' data and the heroes that may assist, as the guild window opens.
  void OnShowGangPanel() {}
  /// The expeditions' pending items.
  int32_t GetRedDotNumber() const { return 0; }

  const Ref<IslandExploreModel> model = NewModel<IslandExploreModel>(this);
};

}  // namespace dravik
