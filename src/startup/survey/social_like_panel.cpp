/*
 * Opens an invitation in the layout that the server configuration names, or in "social_tips" when
 * it names none, and passes the configured address to the SDK on a click. Without an address no
 * panel is created.
 */
#include "startup/survey/social_like_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "startup/login/login_control.h"
#include "startup/sdk/sdk_control.h"

namespace dravik {

SocialLikePanel::SocialLikePanel(std::string layout)
    : MyPanel2(Dialog(std::move(layout), {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_go", &SocialLikePanel::OpenPage);
}

Ref<SocialLikePanel> SocialLikePanel::ShowPanel() {
  const ServerConfigInfo& config = *BaseMM::login->model->ServerConfigInfo;
  if (config.social_url.empty()) return nullptr;
  return ShowNew<SocialLikePanel>(config.social_panelname.empty() ? "social_tips" : config.social_panelname);
}

void SocialLikePanel::OpenPage() {
  // Read from the configuration again at the click, hence the second check for an empty address.
  const std::string& url = BaseMM::login->model->ServerConfigInfo->social_url;
  if (!url.empty()) PluginMM::sdk->ShowWeb(url);
  PlayHide();
}

}  // namespace dravik
