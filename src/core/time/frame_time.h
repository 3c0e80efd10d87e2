#pragma once

#include <cstdint>

/// The frame's time budget: half a frame at the target rate. Long jobs check it after each item and go on in the
/// next frame when it is used up.
namespace dravik::FrameTime {

void StartFrame();
/// No frame under way, as at the process's start: the budget is whole until the next `StartFrame`. For a second client
/// in one process, whose jobs would otherwise count from the last frame of the first.
void ForgetAll();

/// Real milliseconds since `StartFrame`.
int32_t TimeNowMs();
int32_t TimePassMs(int32_t time_start_ms);
bool IsFrameTimeout();
/// The job's own allowance or the frame's budget is used up.
bool IsTimeout(int32_t time_start_ms, int32_t max_time_ms);

}  // namespace dravik::FrameTime
