#include "tools/gm_model.h"

#include "core/module/base_mm.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/sys_info.h"
#include "ui/common/notice_control.h"

namespace dravik {

void GMModel::OnAppInit() { OpcodeMap::AddCallback(this, &GMModel::ON_M2C_COMMON_GM); }

void GMModel::SendGMCommand(std::string_view content) {
  Network::SendProbuf(Make<PackSysInfo::C2B_COMMON_GM>([&](auto& r) { r.content = std::string(content); }));
}

void GMModel::ON_M2C_COMMON_GM(const Ref<PackSysInfo::M2C_COMMON_GM>& reply) {
  // A refusal reads as the server wrote it, as an answer does: `is_ok` is not the client's to judge.
  BaseMM::notice->ShowTip(reply->content);
  RecvGMEvent.Invoke(reply->content);
}

}  // namespace dravik
