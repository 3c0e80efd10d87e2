#include "features/task/guide/guide_declare.h"
#include "features/task/guide/guide_group.h"
#include "features/task/guide/guide_id.h"
#include "features/task/guide/guide_manager.h"

namespace dravik::task_guide {

// Every guide of the game, a line each: its id, the title task it plays during, its flags, its condition and its
// steps, in the order they run.
void GuideManager::RegisterAllGuides() {
  Declare(GuideId::TaskGuide_Gang_160, 0, "", nullptr,
          {Arrow("GangListPanel", D("bottom").Dialog("taskguide_task160").Npc(), "h 420")});
}

}  // namespace dravik::task_guide
