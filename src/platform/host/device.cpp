#include "platform/host/device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "platform/host/folders.h"
#include "platform/host/window.h"

namespace dravik::Device {
namespace {

constexpr int kIdDigits = 32;
/// A block of this size or more is mapped on its own.
constexpr int kLargeBlockBytes = 128 << 10;
/// The allocator's pools for all threads together.
constexpr int kHeapPools = 2;

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

/// The value of the first "key : value" line of that key.
std::string ProcessorFact(std::string_view key) {
  std::ifstream file("/proc/cpuinfo");
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(key)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
  }
  return "";
}

std::string GraphicsFact(GLenum which) {
  const GLubyte* text = Window::HasContext() ? glGetString(which) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

std::string LoadOrDrawId() {
  const Files::Path file = Folders::Data() / "device_id";
  std::string id;
  std::ifstream(file) >> id;
  if (id.size() == kIdDigits) return id;

  std::random_device entropy;
  for (id.clear(); id.size() < kIdDigits;) id += Format("{0:x8}", entropy());
  try {
    Files::Write(file, id);
  } catch (const IoError& error) {
    HostLog::Warning(Format("The device id will change with the next start: {0}", error.what()));
  }
  return id;
}

}  // namespace

std::string Name() { return System().nodename; }
std::string Model() { return Format("Desktop ({0})", std::string(System().machine)); }
std::string OperatingSystem() { return std::string(System().sysname) + " " + System().release; }

std::string UniqueId() {
  static const std::string id = LoadOrDrawId();
  return id;
}

std::string Locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* setting = std::getenv(variable);
    if (!setting || !*setting) continue;
    const std::string locale = SplitAny(setting, ".@").front();
    return locale == "C" || locale == "POSIX" ? "" : locale;
  }
  return "";
}

std::string ProcessorType() {
  const std::string type = ProcessorFact("model name");
  return type.empty() ? System().machine : type;
}

int ProcessorCount() { return SDL_GetCPUCount(); }
int ProcessorMegahertz() { return RoundToInt(TryParse<double>(ProcessorFact("cpu MHz")).value_or(0)); }
int MemoryMegabytes() { return SDL_GetSystemRAM(); }

int64_t HeapReservedBytes() {
  const auto heap = mallinfo2();
  return static_cast<int64_t>(heap.arena + heap.hblkhd);
}

int64_t HeapUsedBytes() {
  const auto heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

void TrimHeap() { malloc_trim(0); }

// A bundle's bytes, the packed pixels copied out of it and the buffers that decode it are freed within seconds of
// their reading. By default the allocator raises the size from which it maps a block on its own to the largest such
// block freed, so that later ones come from the main pool, where the pages that they leave free stay in the process
// until the next trim; a fixed size gives each one back as it is freed. And each thread that allocates would have a
// pool of its own, up to eight a core, each of which keeps its freed pages too.
void SetUpHeap() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_ARENA_MAX, kHeapPools);
}

float BatteryLevel() {
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

BatteryStatus Battery() {
  switch (SDL_GetPowerInfo(nullptr, nullptr)) {
    case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
    case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
    case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
    default: return BatteryStatus::Unknown;
  }
}

bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  const ScopeExit release([&] { freeifaddrs(interfaces); });
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

std::string GraphicsName() { return GraphicsFact(GL_RENDERER); }
std::string GraphicsVendor() { return GraphicsFact(GL_VENDOR); }
std::string GraphicsVersion() { return GraphicsFact(GL_VERSION); }

int MaxTextureSize() {
  GLint size = 0;
  if (Window::HasContext()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

void OpenUrl(std::string_view url) {
  // The desktop would also open a file, or run the handler of any other scheme.
  const bool is_web_address = url.starts_with("http://") || url.starts_with("https://");
  if (is_web_address && Window::IsShown() && SDL_OpenURL(std::string(url).c_str()) == 0) return;
  // The query may hold the player's tokens.
  HostLog::Info(Format("Not opened in a browser: {0}", url.substr(0, url.find('?'))));
}

}  // namespace dravik::Device
