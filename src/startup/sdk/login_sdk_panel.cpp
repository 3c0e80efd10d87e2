#include "startup/sdk/login_sdk_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "startup/sdk/login_sdk_control.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {

void LoginSdkPanel::OnShow() { mygui_ext::SetText(FindChild("uid"), LoginSdkModel::GetLastAccount()); }

// By name: a start-up panel has no click routes, and this is its one button.
void LoginSdkPanel::OnClick(const std::string& id) {
  if (id != "btn_confirm") return;
  const std::string account = mygui_ext::GetText(FindChild("uid"));
  const Optional<uint64_t> user_id = TryParse<uint64_t>(account);
  if (!user_id) return Log::LogError("UID错误");
  if (*user_id == 0) return;
  MM::login_sdk->LoginSdkSuccess(account, "", false);
  Hide();
}

}  // namespace dravik
