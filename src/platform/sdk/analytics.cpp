#include "platform/sdk/analytics.h"

#include "platform/json/json.h"

namespace dravik {

Analytics::Analytics(std::string app_id, std::string device_id)
    : _app_id(std::move(app_id)), _device_id(std::move(device_id)) {
  Track("app_start");
}

void Analytics::Track(std::string_view event, const ValueTable& properties) const {
  const ValueTable all = _super_properties;
  for (const auto& [key, value] : properties) all->Set(key, value);
  HostLog::Info(Format("analytics {0}, {1}: {2} {3}", _app_id, _account_id.empty() ? _device_id : _account_id, event,
                       Json::Write(all)));
}

void Analytics::SetSuperProperties(const ValueTable& properties) {
  for (const auto& [key, value] : properties) _super_properties.Set(key, value);
}

}  // namespace dravik
