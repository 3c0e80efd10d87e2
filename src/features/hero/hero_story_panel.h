/*
 * Declares a panel that holds a list of heroes and a selected index.
 */
#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A hero's story.
class HeroStoryPanel : public MyPanel2 {
 public:
  HeroStoryPanel();

  Array<Ref<HeroInfo>> Herolist;
  int32_t select_index = 0;
};

}  // namespace dravik
