#pragma once

#include <functional>
#include <string_view>

namespace dravik::sandbox {

/// Taps a story on, as a player who watches it would: the opening's prompt is answered by watching, a line that waits
/// is tapped on, and the name that the gender window offers is taken. False when no story waits for a tap.
bool TapStoryOn();
/// Taps the stories on, each line once it has been read, until the goal is reached; throws when it is not in two
/// minutes.
void TapStoriesOnUntil(std::string_view what, const std::function<bool()>& goal);

}  // namespace dravik::sandbox
