/*
 * Builds a plain-text report with sections on the device, memory, screen and build.
 * `GetSystemInfo` passes one string through the four `Append` functions, each of which adds a
 * heading and indented lines at the end and leaves earlier text alone. They share no other state,
 * so each can also be used by itself. `Save2File` stores the whole report once.
 */
#include "util/diagnostics/system_info_utils.h"

#include "core/app/app_utils.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/render/textures/render_texture.h"
#include "util/diagnostics/profilers.h"

namespace dravik::SystemInfoUtils {
namespace {

/// What is not measured is what OpenGL ES 3.0 guarantees; 0 stands for unknown.
Array<std::pair<std::string_view, Value>> DeviceProperties() {
  // Built anew on each call, so that the rows that ask `Device`, such as the battery's, hold
  // current values; the others are constants. The order here is the order in the report.
  return {
      {"supportsRawShadowDepthSampling", true},
      {"supportsMotionVectors", false},
      {"supports3DTextures", true},
      {"supports2DArrayTextures", true},
      {"supports3DRenderTextures", true},
      {"supportsCubemapArrayTextures", false},
      {"copyTextureSupport", "None"},
      {"supportsComputeShaders", false},
      {"supportsInstancing", true},
      {"supportsHardwareQuadTopology", false},
      {"supports32bitsIndexBuffer", true},
      {"supportsSparseTextures", false},
      {"supportedRenderTargetCount", 1},
      {"supportsSeparatedRenderTargetsBlend", false},
      {"supportsMultisampledTextures", 0},
      {"supportsMultisampleAutoResolve", false},
      {"supportsTextureWrapMirrorOnce", 0},
      {"usesReversedZBuffer", false},
      {"npotSupport", "Full"},
      {"maxTextureSize", Device::MaxTextureSize()},
      {"maxCubemapSize", 0},
      {"supportsAsyncCompute", false},
      {"supportsAsyncGPUReadback", false},
      {"supportsMipStreaming", false},
      {"supportsShadows", false},
      {"hasDynamicUniformArrayIndexingInFragmentShaders", false},
      {"hasHiddenSurfaceRemovalOnGPU", false},
      {"graphicsMultiThreaded", false},
      {"batteryLevel", Device::BatteryLevel()},
      {"batteryStatus", EnumName(Device::Battery())},
      {"operatingSystem", Device::OperatingSystem()},
      {"operatingSystemFamily", "Linux"},
      {"processorType", Device::ProcessorType()},
      {"processorFrequency", Device::ProcessorMegahertz()},
      {"processorCount", Device::ProcessorCount()},
      {"systemMemorySize", Device::MemoryMegabytes()},
      {"deviceUniqueIdentifier", Device::UniqueId()},
      {"deviceName", Device::Name()},
      {"supportsAccelerometer", false},
      {"supportsGyroscope", false},
      {"deviceModel", Device::Model()},
      {"supportsVibration", false},
      {"graphicsShaderLevel", 30},
      {"graphicsDeviceVersion", Device::GraphicsVersion()},
      {"graphicsUVStartsAtTop", false},
      {"supportsLocationService", false},
      {"graphicsDeviceVendorID", 0},
      {"graphicsDeviceType", "OpenGLES3"},
      {"graphicsDeviceVendor", Device::GraphicsVendor()},
      {"graphicsDeviceName", Device::GraphicsName()},
      {"graphicsMemorySize", 0},
      {"deviceType", "Desktop"},
      {"supportsAudio", true},
      {"graphicsDeviceID", 0},
  };
}

}  // namespace

std::string GetSystemInfo() {
  std::string report;
  // The order of these calls is the order of the sections.
  AppendSystemInfo(report);
  AppendMemoryInfo(report);
  AppendScreenInfo(report);
  AppendMacros(report);
  return report;
}

void AppendSystemInfo(std::string& report) {
  report += "SystemInfo\n";
  // Prints a row without knowing its meaning, so a new property needs only a new row in the table.
  // The pair "npotSupport" and "Full" becomes "  npotSupport: Full".
  for (const auto& [name, value] : DeviceProperties()) report += Format("  {0}: {1}\n", name, value);
  report += "  SupportsRenderTextureFormat\n";
  // The names come from the enum's description, so a new member shows up without a change here.
  // The device is not asked.
  for (const auto& format : DescribeEnum(RenderTextureFormat{}).Members()) report += Format("    {0}\n", format.name);
  report += "  SupportsTextureFormat\n";
  report += Format("    {0}\n", "RGBA32");
}

void AppendMemoryInfo(std::string& report) {
  report += "GC\n";
  report += Format("  GetTotalMemory:{0:N}\n", MyProfiler::GetManagedUsedSizeLong());
  report += "Profiler\n";
  // Of the six figures from here on, three are the heap's used bytes and two its reserved bytes
  // under different names, so near-equal numbers are expected. The last is the difference: 300
  // reserved and 200 used give 100. Each line reads the heap afresh, and the report's own growth
  // can shift the values slightly.
  report += Format("  usedHeapSizeLong:{0:N}\n", MyProfiler::usedHeapSizeLong());
  report += Format("  GetManagedHeapSizeLong:{0:N}\n", MyProfiler::GetManagedHeapSizeLong());
  report += Format("  GetManagedUsedSizeLong:{0:N}\n", MyProfiler::GetManagedUsedSizeLong());
  report += Format("  GetTotalAllocatedMemoryLong:{0:N}\n", MyProfiler::GetTotalAllocatedMemoryLong());
  report += Format("  GetTotalReservedMemoryLong:{0:N}\n", MyProfiler::GetTotalReservedMemoryLong());
  report += Format("  GetTotalUnusedReservedMemoryLong:{0:N}\n", MyProfiler::GetTotalUnusedReservedMemoryLong());
}

void AppendScreenInfo(std::string& report) {
  report += "Screen\n";
  report += Format("  width:{0}\n", Screen::Width());
  report += Format("  height:{0}\n", Screen::Height());
  report += Format("  dpi:{0}\n", Screen::Dpi());
}

void AppendMacros(std::string& report) {
  report += "Macros\n";
  // Both numbers are fixed when the code is compiled, so they describe the build and not the
  // machine. Under C++20 `__cplusplus` is 202002, which gives "CPLUSPLUS_202002".
  // `__clang_major__` ties this line to Clang.
  report += Format("  DRAVIK\n  LINUX\n  CPLUSPLUS_{0}\n  CLANG_{1}\n  GLES_3\n", __cplusplus, __clang_major__);
}

void Save2File() {
  const std::string path = AppUtils::GetLocalSavePathname("sysinfo.txt");
  // An existing file is left as it is, so it shows the state at the first save; it has to be
  // deleted to get a new report. The leading U+FEFF is a byte order mark, by which text editors
  // recognize the encoding.
  if (!Files::Exists(path)) Files::Write(path, "\uFEFF" + GetSystemInfo());
}

}  // namespace dravik::SystemInfoUtils
