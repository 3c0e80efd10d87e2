#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gangwar): the war's fights and its members' scores.
class GangWarRecordPanel : public MyPanel2 {
 public:
  /// Opens on the page that `tag` names; the war window gives "record".
  static Ref<GangWarRecordPanel> ShowPanel(std::string tag) { return nullptr; }
};

}  // namespace dravik
