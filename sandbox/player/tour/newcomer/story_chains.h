#pragma once

#include "base/base.h"

namespace dravik::sandbox {

/// Follows the stories told on the newcomer's road: every trigger that starts is to walk to its end, not be skipped or
/// stopped on the way, and the road names the story's actions that it ran. While it lives, it hears every trigger.
class StoryChains {
 public:
  StoryChains();
  ~StoryChains();
  StoryChains(const StoryChains&) = delete;
  StoryChains& operator=(const StoryChains&) = delete;

  /// Prints the actions run and those not run; throws `Error` naming each trigger that was cut short, and each action
  /// that did not run though a stage of the road has it.
  void Report(std::ostream& out) const;

 private:
  struct Heard;
  Ref<Heard> _heard;
};

}  // namespace dravik::sandbox
