/*
 * Joins two signs of a changed font texture, the rebuild event and an error line in the log, into
 * one event. Watching starts with the first use of FontChangeEvent.
 */
#include "ui/framework/helpers/font_utils.h"

#include "core/task/task.h"
#include "platform/font/font.h"

namespace dravik::FontUtils {
namespace {

std::atomic<bool> g_has_delay_call = false;

void OnLogLine(LogLevel level, std::string_view text) {
  if (level == LogLevel::kError && text.starts_with("Failed to update dynamic font")) DelayCallFontChange();
}

Multicast<Ref<Font>> StartWatching() {
  Font::TextureRebuilt().Add(&FireFontChange);
  HostLog::AddHook(OnLogLine);
  return {};
}

}  // namespace

Multicast<Ref<Font>>& FontChangeEvent() {
  static Multicast<Ref<Font>> event = StartWatching();
  return event;
}

void FireFontChange(Ref<Font> font) { FontChangeEvent().InvokeGuarded(std::move(font)); }

void DelayCallFontChange() {
  if (g_has_delay_call.exchange(true)) return;
  Task::NextCall([] {
    // Reset before the listeners run, so a change they ask for is scheduled anew.
    g_has_delay_call = false;
    FireFontChange(nullptr);
  });
}

}  // namespace dravik::FontUtils
