#pragma once

namespace dravik::Host {

/// Changes `HostOptions::fixed_step` from the next frame, so that one frame can last as long as a slow machine's; 0
/// follows the wall clock again.
void SetFixedStep(double seconds);

}  // namespace dravik::Host
