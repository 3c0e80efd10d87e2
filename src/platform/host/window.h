#pragma once

#include "platform/host/host.h"

/// The SDL window and its OpenGL ES context. Without one, every call answers as a screen that nobody sees.
namespace dravik::Window {

struct Events {
  bool close_requested = false;
  bool low_memory = false;
  Optional<bool> has_focus;
  Optional<bool> is_minimized;
};

/// Throws `IoError`.
void Open(const HostOptions& options);
void Close();
bool HasContext();
/// There is a window on a desktop.
bool IsShown();
/// Hands the player's input to the `InputQueue` and returns the rest.
Events PumpEvents();
void Present();

void SetTextEntry(bool active, Vector2 caret);
std::string Clipboard();
void SetClipboard(std::string_view text);

}  // namespace dravik::Window
