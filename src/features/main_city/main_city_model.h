#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

// TODO(main_city): the buildings and their production.
class MainCityModel : public Model {
 public:
  /// The production rates changed.
  MyEvent<> EventResourceSpeedUpdate;
  // Per hour, and the bonus part of it.
  int32_t SilverEachHour = 0;
  int32_t IronEachHour = 0;
  int32_t SilverEachHour_Add = 0;
  int32_t IronEachHour_Add = 0;
};

}  // namespace dravik
