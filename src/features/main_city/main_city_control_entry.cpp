#include "features/main_city/main_city_control.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(main_city): the windows due on each return, and the first entry's notices and offers.
Routine MainCityControl::ShowPanel_EnterMcity() { co_return; }
Routine MainCityControl::ShowPanel_FirstEnterMcity() { co_return; }
Ref<MyPanel2> MainCityControl::GetShowLevelGift() { return nullptr; }
Ref<MyPanel2> MainCityControl::GetNeedShowActGift() { return nullptr; }

}  // namespace dravik
