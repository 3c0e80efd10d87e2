#pragma once

#include "features/hero/hero_model.h"

namespace dravik {

/// The hero roster and its windows.
class HeroControl : public Control {
 public:
  // TODO(hero): the flows and panels.
  const Ref<HeroModel> model = NewModel<HeroModel>(this);
};

}  // namespace dravik
