/*
 * Keeps one SDL window with its OpenGL ES context and answers the window and screen calls from a
 * few file-level variables. The display mode in g_options decides which path a call takes: a
 * desktop window, an offscreen surface, or no SDL at all, which is also the state before opening
 * and after closing. g_size is the surface in pixels and the base for every conversion between
 * SDL's top-left window units and the game's lower-left pixels. After opening, events are pumped
 * into the input queue and frames are presented; closing undoes it all and returns to the state
 * without a display.
 */
#include "platform/host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/host/screen.h"
#include "platform/input/input.h"

namespace dravik {
namespace {

using Display = HostOptions::Display;

constexpr glm::ivec2 kDefaultSize(540, 960);
constexpr glm::ivec2 kDesignSize(1080, 1920);
constexpr glm::ivec2 kSmallestWindow(180, 320);
/// Of the desktop's usable height; the rest is left for the title bar.
constexpr float kDesktopShare = 0.92F;
constexpr float kDefaultDpi = 96;
/// How long an offscreen frame waits for the device to draw the one before it.
constexpr GLuint64 kFrameWaitLimitNs = 1'000'000'000;

HostOptions g_options{.display = Display::kNone};
SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
GLsync g_frame_in_flight = nullptr;  // the offscreen frame before this one, until the device has drawn it
glm::ivec2 g_size = kDefaultSize;
std::string g_private_clipboard;

// Reads SDL's error before closing, because the SDL calls in Close may replace it. Closing first
// means that a caller who catches the exception finds no half-open window.
[[noreturn]] void Fail(std::string_view what) {
  const std::string reason = SDL_GetError();
  Window::Close();
  throw IoError(Format("Cannot {0}: {1}. To run without a display, set SDL_VIDEODRIVER=offscreen.", what, reason));
}

// Both option sizes must be positive to count. A desktop with 1040 usable units gives a height of
// 956 (956.8 cut off) and a width of 956 * 1080 / 1920 = 537; a very tall one stops at 1080 x
// 1920. Needs g_options to be set and, for a shown window, SDL's video to be running.
glm::ivec2 StartingSize() {
  if (g_options.width > 0 && g_options.height > 0) return {g_options.width, g_options.height};
  SDL_Rect desktop;
  if (!Window::IsShown() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDefaultSize;
  const int height = std::min(kDesignSize.y, TruncToInt(static_cast<float>(desktop.h) * kDesktopShare));
  return {height * kDesignSize.x / kDesignSize.y, height};
}

// Overwrites g_window without destroying what it held; SetResolution keeps the old pointer for
// that. The GL attributes must be set beforehand, since SDL reads them when it creates the window.
void CreateWindow(glm::ivec2 size) {
  g_window = SDL_CreateWindow(g_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!g_window) Fail("open a window");
  // A window asked for below 180 x 320 gets its own size as the minimum, so that the limit does
  // not enlarge it.
  SDL_SetWindowMinimumSize(g_window, std::min(size.x, kSmallestWindow.x), std::min(size.y, kSmallestWindow.y));
}

void ReadSize() {
  SDL_GL_GetDrawableSize(g_window, &g_size.x, &g_size.y);
  // At least one pixel each way, so that code dividing by the size never meets a zero.
  g_size = glm::max(g_size, 1);
}

/// On a dense display the window's own units are larger than pixels.
Vector2 PixelsPerUnit() {
  glm::ivec2 units;
  SDL_GetWindowSize(g_window, &units.x, &units.y);
  return Vector2(g_size) / Vector2(glm::max(units, 1));
}

// Turns SDL's window units, counted from the top, into pixels counted from the bottom. With two
// pixels per unit and a height of 1920, y = 10 becomes 1919 - 20 = 1899.
Vector2 ScreenPoint(int x, int y) {
  const Vector2 point = Vector2(x, y) * PixelsPerUnit();
  return {point.x, static_cast<float>(g_size.y - 1) - point.y};
}

// Left and right modifiers share one key, and a code that matches nothing gives kNone.
Key KeyOf(SDL_Keycode code) {
  static constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
      {SDLK_LEFT, Key::kLeft},      {SDLK_RIGHT, Key::kRight},       {SDLK_UP, Key::kUp},
      {SDLK_DOWN, Key::kDown},      {SDLK_HOME, Key::kHome},         {SDLK_END, Key::kEnd},
      {SDLK_PAGEUP, Key::kPageUp},  {SDLK_PAGEDOWN, Key::kPageDown}, {SDLK_INSERT, Key::kInsert},
      {SDLK_LSHIFT, Key::kShift},   {SDLK_RSHIFT, Key::kShift},      {SDLK_LCTRL, Key::kControl},
      {SDLK_RCTRL, Key::kControl},  {SDLK_LALT, Key::kAlt},          {SDLK_RALT, Key::kAlt},
      {SDLK_KP_ENTER, Key::kEnter}, {SDLK_AC_BACK, Key::kEscape},
  };
  // Up to SDLK_DELETE, SDL's key codes are ASCII values, and Key is taken to use the same numbers.
  if (code >= 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(ToInt(Key::kF1) + code - SDLK_F1);
  const auto* named = std::ranges::find(kNamedKeys, code, &std::pair<SDL_Keycode, Key>::first);
  return named == std::end(kNamedKeys) ? Key::kNone : named->second;
}

void QueueButton(const SDL_MouseButtonEvent& event) {
  // SDL numbers left, middle and right 1 to 3; the side buttons above them are dropped.
  if (event.button > SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::kLeft
                             : event.button == SDL_BUTTON_RIGHT ? MouseButton::kRight
                                                                : MouseButton::kMiddle;
  // The position goes first, so that the press counts where it happened even if no motion event
  // came before it.
  InputQueue::MoveMouse(ScreenPoint(event.x, event.y));
  InputQueue::SetButton(button, event.state == SDL_PRESSED);
}

void QueueInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return InputQueue::MoveMouse(ScreenPoint(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return QueueButton(event.button);
    case SDL_MOUSEWHEEL: return InputQueue::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touchpad also sends finger events, but their positions are on the pad and not on the
      // screen.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
      // Finger positions run from 0 to 1 from the top left: (0.5, 0.25) on 540 x 960 pixels
      // becomes (270, 720).
      return InputQueue::SetFinger(static_cast<int>(event.tfinger.fingerId),
                                   Vector2(event.tfinger.x, 1 - event.tfinger.y) * Vector2(g_size),
                                   event.type != SDL_FINGERUP);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return InputQueue::SetKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT: return InputQueue::Type(event.text.text);
    case SDL_TEXTEDITING: return InputQueue::Compose(event.edit.text);
    default: return;
  }
}

// A field without an event stays unset, which tells "no change" from false; of several events in
// one pump the last one wins. The size is read at once, so that later pointer events in the same
// pump are converted with the new one.
void NoteWindowEvent(uint8_t kind, Window::Events& events) {
  if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) ReadSize();
  if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) events.has_focus = true;
  if (kind == SDL_WINDOWEVENT_FOCUS_LOST) events.has_focus = false;
  if (kind == SDL_WINDOWEVENT_MINIMIZED) events.is_minimized = true;
  if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) events.is_minimized = false;
}

/// With no desktop to connect to, SDL falls back to a driver that shows nothing.
bool IsBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

void Window::Open(const HostOptions& options) {
  g_options = options;
  if (options.display == Display::kNone) {
    g_size = StartingSize();
    return;
  }

  if (options.display == Display::kOffscreen) {
    // The override priority is needed to win over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  // Fingers reach the mouse through the input queue, as injected ones do.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("reach a display");
  if (IsBlindDriver()) {
    // The hint also reflects the environment variable. If it is set, the blind driver was asked
    // for, and the host goes on as an offscreen one; if not, SDL fell back by itself and the
    // player would wait for a window that never appears.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      SDL_SetError("there is no desktop");
      Fail("reach a display");
    }
    g_options.display = Display::kOffscreen;
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  CreateWindow(StartingSize());
  g_context = SDL_GL_CreateContext(g_window);
  if (!g_context) Fail("create an OpenGL ES 3.0 context");
  // Only a shown window waits for the display's refresh; offscreen frames are paced by the fence
  // in Present.
  SDL_GL_SetSwapInterval(IsShown() ? 1 : 0);
  // SDL may start with text input on; it stays off until SetTextEntry asks for it.
  SDL_StopTextInput();
  ReadSize();
}

// The order matters: the fence needs the context, the context its window, and both need the video
// subsystem. Each handle is checked and cleared, so this also works after an Open that failed
// halfway, or when called twice.
void Window::Close() {
  if (g_frame_in_flight) glDeleteSync(std::exchange(g_frame_in_flight, nullptr));
  if (g_context) SDL_GL_DeleteContext(std::exchange(g_context, nullptr));
  if (g_window) SDL_DestroyWindow(std::exchange(g_window, nullptr));
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // An offscreen host's driver ends with it: a window opened after follows SDL_VIDEODRIVER again.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  g_options.display = Display::kNone;
}

bool Window::HasContext() { return g_context != nullptr; }
bool Window::IsShown() { return g_options.display == Display::kWindow; }

Window::Events Window::PumpEvents() {
  Events events;
  SDL_Event event;
  while (g_window && SDL_PollEvent(&event)) {
    events.close_requested |= event.type == SDL_QUIT;
    events.low_memory |= event.type == SDL_APP_LOWMEMORY;
    // Offscreen, only quitting and low memory are passed on; input and focus events are discarded.
    if (!IsShown()) continue;
    if (event.type == SDL_WINDOWEVENT) NoteWindowEvent(event.window.event, events);
    QueueInput(event);
  }
  return events;
}

void Window::Present() {
  if (IsShown()) return SDL_GL_SwapWindow(g_window);
  if (!g_context) return;
  // An offscreen surface keeps its picture, to be read back after the frame, and nothing paces it as a swap does:
  // the device would queue every frame's commands and vertices while it lags behind. So a frame is handed over with
  // a flush, and the next waits until the device has drawn the one before: one frame in flight, as a swap keeps.
  GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // The flush also sends the new fence to the device. Without it, the next frame's wait, which
  // passes no flush flag, might not see the fence signalled.
  glFlush();
  if (g_frame_in_flight) {
    // After a second the wait gives up and the fence is dropped, so a stalled device slows the
    // loop but does not stop it.
    glClientWaitSync(g_frame_in_flight, 0, kFrameWaitLimitNs);
    glDeleteSync(g_frame_in_flight);
  }
  g_frame_in_flight = frame;
}

// The caret arrives in lower-left pixels and leaves in top-left window units, where the input
// method places its own window. With 1080 x 1920 pixels at two per unit, (200, 1820) becomes (100,
// 50). A repeated call moves the caret without starting the entry again.
void Window::SetTextEntry(bool active, Vector2 caret) {
  if (!IsShown()) return;
  if (!active) return SDL_StopTextInput();
  const Vector2 point = Vector2(caret.x, static_cast<float>(g_size.y) - caret.y) / PixelsPerUnit();
  SDL_Rect place{TruncToInt(point.x), TruncToInt(point.y), 1, 1};
  SDL_SetTextInputRect(&place);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::string Window::Clipboard() {
  if (!IsShown()) return g_private_clipboard;
  // SDL hands over a buffer that the caller must give back with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? ValidUtf8(text.get()) : "";
}

void Window::SetClipboard(std::string_view text) {
  g_private_clipboard = text;
  if (IsShown()) SDL_SetClipboardText(g_private_clipboard.c_str());
}

int Screen::Width() { return g_size.x; }
int Screen::Height() { return g_size.y; }

float Screen::Dpi() {
  float dpi = 0;
  if (Window::IsShown()) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(g_window), &dpi, nullptr, nullptr);
  // A failed query leaves the zero in place, and so does a screen that nobody sees; both give 96.
  return dpi > 0 ? dpi : kDefaultDpi;
}

void Screen::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) throw RangeError(Format("A screen cannot be {0} x {1}", width, height));
  // Stores the new size and compares the old one in a single step. Without a window, storing it is
  // all there is to do.
  if (std::exchange(g_size, {width, height}) == glm::ivec2(width, height) || !g_window) return;
  if (Window::IsShown()) {
    SDL_SetWindowSize(g_window, width, height);
  } else {
    // An offscreen surface cannot grow, so the context moves to a new one.
    SDL_Window* old = g_window;
    CreateWindow(g_size);
    // The context must be current on the new window before the old one, its former surface, is
    // destroyed.
    if (SDL_GL_MakeCurrent(g_window, g_context) != 0) Fail("resize the screen");
    SDL_DestroyWindow(old);
  }
  // The surface that SDL really made decides; on a dense display it can differ from what was asked
  // for.
  ReadSize();
}

}  // namespace dravik
