#include "features/hero/book/hero_story_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStoryPanel::HeroStoryPanel() : MyPanel2({}) {}

}  // namespace dravik
