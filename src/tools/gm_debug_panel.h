#pragma once

namespace dravik {

// TODO(tools): show the developers' control panel.
class GMDebugPanel {
 public:
  static void Create() {}
};

}  // namespace dravik
