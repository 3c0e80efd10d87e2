/*
 * Holds two small dialogs: one passes account binding on to the platform SDK, the other collects a
 * grade and reports it with the occasion set by OpenWith.
 */
#include "features/role/system/account_bind_panel.h"

#include "core/app/app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/role/system_model.h"
#include "resource/lang/lang.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/sdk_control.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

// The state sent with a rating report; a closed report carries grade 0.
constexpr int32_t kClosed = 1;
constexpr int32_t kGraded = 2;

}  // namespace

AccountBindPanel::AccountBindPanel()
    : MyPanel2(Dialog("account_binding_tips", {.depth = PanelDepth::Alert, .closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_bind", [] { App::sdk->Call("bindAccount"); });
}

AppStoreRatePanel::AppStoreRatePanel() : MyPanel2(Dialog("pingfen_tips", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_grade1", {this, [this] { Rate(1); }});
  ClickOn("btn_grade2", {this, [this] { Rate(2); }});
  ClickOn("btn_grade3", {this, [this] { Rate(3); }});
}

void AppStoreRatePanel::Rate(int32_t grade) {
  // Sent before PlayHide, so the server gets the grade first and the closed report from OnHide
  // after it.
  PluginMM::system->model->SendRateData(soritd, kGraded, grade);
  // The best two grades lead to the store's page.
  if (grade < 3) PluginMM::sdk->GotoAppStore();
  PlayHide();
  BaseMM::notice->ShowTip(Lang::GetString("setting_rate1"));
}

void AppStoreRatePanel::OnHide() { PluginMM::system->model->SendRateData(soritd, kClosed, 0); }

}  // namespace dravik
