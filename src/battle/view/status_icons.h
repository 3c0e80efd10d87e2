#pragma once

#include "battle/view/fighter_appear.h"

namespace dravik {
class List;
}

/// The lists of buffer and retinue icons on a hero's card and on an enemy's bar.
namespace dravik::fight::StatusIcons {

/// In the order of the effects in `BufferBase::client_effect_on_add`.
enum class Bearer { kCard, kModel };

/// The buffers that have an icon. Those that were not among `shown_before` are marked new.
Array<Ref<FighterBuffer>> VisibleBuffers(Fighter& fighter, const Array<Ref<FighterBuffer>>& shown_before);
void FillBuffer(Weak<SceneObject> item, Ref<FighterBuffer> buffer);
void FillRetinue(Weak<SceneObject> item, Ref<FighterRetinue> retinue);
/// Enlarges the new icons for a moment, and plays their buffers' effects on the view.
Routine PopNewBuffers(Weak<List> list, Weak<FighterAppear> view, Bearer bearer);
/// Null when the list is gone or has no such item.
Weak<SceneObject> FindRetinue(const Weak<List>& list, int32_t retinue_id);

}  // namespace dravik::fight::StatusIcons
