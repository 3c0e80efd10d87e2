#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ScrollRect;

/// A hero's background story, a page a hero of the list it was opened with, with a live model of the hero.
class HeroStoryPanel : public MyPanel2 {
 public:
  HeroStoryPanel();

  Array<Ref<HeroInfo>> Herolist;
  int32_t select_index = 0;

 private:
  Weak<ScrollRect> m_scrollview;
  Weak<List> m_herolistGo;
  Weak<SceneObject> _hero_room_item;
};

}  // namespace dravik
