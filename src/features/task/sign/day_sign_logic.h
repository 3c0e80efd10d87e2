#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class SignModel;

// TODO(task): the monthly calendar's days, signs and make-up signs.
/// The activity window's "sign" page: the month's calendar.
class DaySignLogic : public UILogic {
 private:
  Ref<SignModel> m_model;
};

}  // namespace dravik
