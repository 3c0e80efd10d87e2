/*
 * Picks the child to show each time the component is enabled; a change of Lang in between has no
 * effect until the next enabling.
 */
#include "battle/scenery/partical_localize.h"

#include "platform/scene/scene_object.h"

namespace dravik {

REGISTER_COMPONENT(ParticalLocalize);

void ParticalLocalize::OnEnable() {
  lang = Lang;
  Weak<SceneObject> english;
  bool found = false;
  for (const Ref<SceneObject>& child : OwningObject().Children()) {
    child->SetActive(child->name == lang);
    found |= child->name == lang;
    if (child->name == "en") english = child;
  }
  // Decided after the loop, because a matching child may come later than the English one.
  if (!found && english) english->SetActive(true);
}

}  // namespace dravik
