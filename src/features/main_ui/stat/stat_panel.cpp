/*
 * Draws a one-line overlay of frame rate and memory figures. StatControl shows or hides the panel,
 * but a shown panel displays its line only while the console's switch is on, which OnUpdate tests
 * at each call. The lua figure is kept between samples, while the others are read anew for each
 * drawn line.
 */
#include "features/main_ui/stat/stat_panel.h"

#include "battle/engine/lua_manager.h"
#include "core/app/base_app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/main_ui/stat/stat_control.h"
#include "platform/host/clock.h"
#include "platform/host/device.h"
#include "tools/gm_control.h"
#include "ui/text/text.h"
#include "util/diagnostics/fps_ex.h"

namespace dravik {
namespace {

constexpr int kLuaRefreshFrames = 30;
constexpr int64_t kMebibyte = 1048576;

}  // namespace

StatPanel::StatPanel()
    : MyPanel2({.tree = "stat_panel",
                .depth = PanelDepth::SysAlert,
                .mode = ShowMode::Effect,
                .background = BackgroundMode::None,
                .hide_when_leave_scene = false,
                .mouse_enabled = false}) {}

std::string StatPanel::StatText(int fps, int64_t heap_bytes, int64_t allocated_bytes, int64_t reserved_bytes,
                                std::string_view lua_part) {
  // Whole mebibytes, rounded down by integer division: 1572864 bytes print as 1.
  return Format("fps:{0}, mem:{1} MB,alloc/reserved {2}/{3}", fps, heap_bytes / kMebibyte, allocated_bytes / kMebibyte,
                reserved_bytes / kMebibyte) +
         std::string(lua_part);
}

void StatPanel::OnUpdate() {
  const bool open = PluginMM::gm && PluginMM::gm->is_stat_open;
  SetActive("stat", open);
  if (!open) return;
  // The sample waits for a frame count divisible by 30, so the line can appear without its lua
  // part for up to 29 frames after the first opening.
  if (HostClock::FrameCount() % kLuaRefreshFrames == 0 && BaseMM::lua) {
    _lua_memory = Format(" lua {0}", BaseMM::lua->GetLuaMemory());
  }
  const int fps = BaseApp::fps ? BaseApp::fps->Fps() : 0;
  _text->set_text(
      StatText(fps, Device::HeapUsedBytes(), Device::HeapUsedBytes(), Device::HeapReservedBytes(), _lua_memory));
}

void StatControl::ShowStatPanel(bool show) {
  if (show) ShowOne<StatPanel>();
  else HideOne<StatPanel>();
}

}  // namespace dravik
