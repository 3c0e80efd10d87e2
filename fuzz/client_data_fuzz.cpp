// What the server keeps for the client comes back as any text: it gives saved data or none, and saved data that is
// written again reads back the same.

#include "features/gift/gift_control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  const Ref<LastServerData> saved = LastServerData::FromJson(AsText({data, size}));
  if (!saved) return 0;
  const Ref<LastServerData> again = LastServerData::FromJson(saved->ToJson());
  if (!again || again->lastEquipQauilty != saved->lastEquipQauilty ||
      again->build_upgrade_expire != saved->build_upgrade_expire) {
    std::abort();
  }
  return 0;
}
