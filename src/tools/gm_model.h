#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class GMControl;
namespace PackSysInfo {
struct M2C_COMMON_GM;
}  // namespace PackSysInfo

/// The server's side of the developer console: a line sent as a command, and each answer shown as a tip.
class GMModel : public Model {
 public:
  void OnAppInit() override;
  /// Sent as typed; the answer, if any, comes as its own message.
  void SendGMCommand(std::string_view content);

  Weak<GMControl> control;
  /// With the text of every answer.
  MyEvent<std::string> RecvGMEvent;

 private:
  void ON_M2C_COMMON_GM(const Ref<PackSysInfo::M2C_COMMON_GM>& reply);
};

}  // namespace dravik
