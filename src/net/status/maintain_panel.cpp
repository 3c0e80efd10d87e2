/*
 * Polls the main connection's maintenance info each frame, hides the panel once that is over or
 * absent, and otherwise refreshes the countdown text.
 */
#include "net/status/maintain_panel.h"

#include "net/dispatch/network.h"
#include "resource/lang/lang.h"

namespace dravik::network {

void MaintainPanel::OnUpdate() {
  const Optional<Net::SocketInfo> info = Network::GetMainSockInfo();
  if (!info || !info->IsMaintain) {
    if (!IsHiding()) PlayHide();
    return;
  }
  const int64_t seconds = (info->MaintainEndTime - DateTime::Now()).ticks / TimeSpan::kTicksPerSecond;
  // Past the end the count stays at 0, so `_shown` at -1 forces the first text.
  const int64_t shown = std::max<int64_t>(seconds, 0);
  if (std::exchange(_shown, shown) == shown) return;
  SetText("content", Lang::GetString("network_maintain", shown));
}

}  // namespace dravik::network
