#pragma once

// The guides' states that their tests start from.

#include "tests/play/play.h"

namespace dravik {

namespace task_guide {
class GuideArrowPanel;
}  // namespace task_guide

/// The server forgets those guides and sends its list again, which the client has taken on return.
void ForgetGuides(sandbox::ClientDriver& driver, std::initializer_list<int32_t> ids);

/// The pointer shown, once it points at its control.
Ref<task_guide::GuideArrowPanel> WaitForPointer(std::string_view what);

}  // namespace dravik
