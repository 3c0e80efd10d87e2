#pragma once

// The guides' states that their tests start from, and what the tests read of a guide that plays.

#include "tests/play/play.h"

namespace dravik {

namespace task_guide {
class GuideArrowPanel;
}  // namespace task_guide

/// The server forgets those guides and sends its list again, which the client has taken on return.
void ForgetGuides(sandbox::ClientDriver& driver, std::initializer_list<int32_t> ids);

/// The pointer shown, once it points at its control.
Ref<task_guide::GuideArrowPanel> WaitForPointer(std::string_view what);

/// The pointer of that guide, once it points at a control of that name; an earlier step's pointer is waited out.
Ref<task_guide::GuideArrowPanel> ExpectPointer(int32_t guide, std::string_view control);

/// How often the client has told the server that the guide is done, since the server began recording requests.
int GuideReports(sandbox::ClientDriver& driver, int32_t guide);

/// A tap in the middle of the screen, beside the controls that a pointer names.
void TapBeside();

/// Until that pointer has closed.
void WaitForPointerGone(const Ref<task_guide::GuideArrowPanel>& pointer);

}  // namespace dravik
