#pragma once

#include "platform/sdk/platform_sdk.h"

namespace dravik {

class HttpRequest;

/// The SDK of a desktop: a local account, device values from settings, and scripted answers in place of the stores,
/// adverts and account services. The settings that begin with "sdk." are listed in the package's "device.ini".
class DesktopSdk : public PlatformSdk {
 public:
  using Settings = OrderedMap<std::string, std::string>;

  explicit DesktopSdk(Settings device_settings) : settings(std::move(device_settings)) {}

  Value Invoke(std::string_view method, const Array<Value>& args) override;
  Value GetField(std::string_view field) const override;
  void SetField(std::string_view field, const Value& value) override;

  /// Sends the message in the next frame.
  void Post(std::string message, std::string payload = {});

  /// Read at each use.
  Settings settings;
  /// The game has quit in order to be started again.
  bool wants_restart = false;
  /// The arguments of every "doPay", oldest first.
  Array<Array<Value>> payments;

 private:
  using Args = const Array<Value>&;
  using Method = Value (*)(DesktopSdk& sdk, Args args);

  static const OrderedMap<std::string, Method>& Methods();
  /// The scripted outcome of a service: "ok" unless it is set.
  std::string Outcome(std::string_view service) const;
  void Login();
  void RequestServerList();
  void AwaitServerList(const Ref<HttpRequest>& request, double deadline);
  struct PaidOrder {
    std::string history_id;
    int32_t amount = 0;
  };
  /// "ok" has the platform settle the order, by "sdk_pay.php" at `sdk.platform_url`, and succeeds on its "ok".
  void Pay(int32_t amount, const std::string& order);
  void AwaitPayment(const Ref<HttpRequest>& request, const PaidOrder& paid, double deadline);
  void ListProducts(std::string_view ids);
  void AskForPermission(const std::string& permission, int32_t request_code);
  void LoadAdvert(const std::string& id);
  void ShowAdvert(const std::string& id);
  void Bind();
  /// 1 for the first button, 0 for the second, -1 for a closed dialog. Absent when nobody is there to answer.
  Optional<int> Ask(const std::string& title, const std::string& text, const std::string& first,
                    const std::string& second) const;
  void ShowDialog(Args args);
  void AskForConsent(Args args);

  std::string _callback_object;
  std::string _bound_name;
  int _orders = 0;
};

}  // namespace dravik
