#pragma once

#include "core/event/my_event.h"

namespace dravik {

class FightTextPanel;

/// The game layer. Once the feature modules stand, it handles the back key and steps the network pump and the scene's
/// and the game's tasks in every frame.
namespace PluginApp {

/// The battle's floating texts; the battle screen makes it.
inline Ref<FightTextPanel> fight_text_panel;
// In scaled time, at most once a frame.
inline MyEvent<> EventUpdateInterval_1s;
inline MyEvent<> EventUpdateInterval_5s;

/// Only the first call does anything, until `ForgetAll`.
void Init();
/// Drops the battle's texts, the interval events' listeners and when they are due, as a new process starts, so that
/// the next `Init` hangs its hooks again.
void ForgetAll();
/// Whether a panel took the key.
bool OnPressBack();

}  // namespace PluginApp
}  // namespace dravik
