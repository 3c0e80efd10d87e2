#pragma once

#include "base/base.h"

namespace dravik {

/// The analytics client. On a desktop its events go to the log.
class Analytics : public Object {
 public:
  /// Tracks the start of the application.
  Analytics(std::string app_id, std::string device_id);

  void Track(std::string_view event, const ValueTable& properties = nullptr) const;
  /// Sent with every later event.
  void SetSuperProperties(const ValueTable& properties);
  void Login(std::string account_id) { _account_id = std::move(account_id); }
  void Logout() { _account_id.clear(); }
  void SetUserProperties(const ValueTable& properties) const { Track("user_set", properties); }
  const std::string& DeviceId() const { return _device_id; }
  /// The account while one is logged in, else the device.
  const std::string& DistinctId() const { return _account_id.empty() ? _device_id : _account_id; }

 private:
  std::string _app_id;
  std::string _device_id;
  std::string _account_id;
  OrderedMap<std::string, Value> _super_properties;
};

}  // namespace dravik
