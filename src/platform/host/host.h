#pragma once

#include "base/base.h"

namespace dravik {

struct HostOptions {
  enum class Display {
    kWindow,
    /// An OpenGL ES context without a window.
    kOffscreen,
    /// No context: the renderer still sorts and assigns draw depths, but draws nothing.
    kNone,
  };

  Display display = Display::kWindow;
  std::string title = "Dravik";
  /// 0 gives the largest 9:16 window that fits the desktop, or 540 x 960 without one.
  int width = 0;
  int height = 0;
  /// Seconds that every frame lasts; 0 follows the wall clock.
  double fixed_step = 0;
  /// On a fixed step, time stands still while a `PendingIo` exists.
  bool hold_for_io = true;
};

/// The window and the frame loop. A frame goes: clocks, input, `kBegin`, starts, fixed steps, updates, routines,
/// `kAnimate`, late updates, deferred destruction, `kBeforeRender`, `kRender`, `kGui`, `kEnd`, present, `kSound`.
namespace Host {

enum class Stage { kBegin, kAnimate, kBeforeRender, kRender, kGui, kEnd, kSound };

/// Throws `IoError`, saying why and how to run without a window, when the display cannot be had.
void Open(const HostOptions& options);
/// Sends `OnQuit`, runs the close hooks while the context still exists, and closes the window.
void Close();
void RunFrame();
/// Runs frames at the target frame rate until `Quit`, then closes. Returns the exit code.
int Run();
void Quit(int exit_code = 0);
bool IsQuitting();
/// Changes `HostOptions::hold_for_io`.
void SetHoldForIo(bool hold);

/// There is a current OpenGL ES 3.0 context, whose default framebuffer is the screen.
bool HasGraphics();
bool HasFocus();
/// The developer's setting; off unless it is set.
bool IsEditor();
void SetEditor(bool is_editor);

/// Hooks run every frame in the order they were added, each behind a failure border. They may be added before
/// `main`: `const bool g_hooked = Host::AddHook(Host::Stage::kRender, DrawAll);`. A `kGui` hook opens its pass
/// and calls `RunGuiCallbacks`.
bool AddHook(Stage stage, Action<> hook);
bool AddCloseHook(Action<> hook);
/// Sends `OnGui` to the enabled components.
void RunGuiCallbacks();
/// Runs once, at the next such stage. At `kEnd` the frame is drawn and can be read back.
void CallOnce(Stage stage, Action<> action);
/// Fired when the system runs short of memory.
Multicast<>& LowMemory();

}  // namespace Host

/// Work outside the main thread whose result the game waits for. While one exists, a fixed time step holds, so
/// that no time-out depends on the machine's speed. Any thread may make or drop one.
class PendingIo {
 public:
  PendingIo();
  PendingIo(const PendingIo&) = delete;
  PendingIo& operator=(const PendingIo&) = delete;
  ~PendingIo();

  static bool Any();
};

}  // namespace dravik
