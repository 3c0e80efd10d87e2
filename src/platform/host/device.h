#pragma once

#include "base/base.h"

namespace dravik {

NAMED_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full);

/// Facts about the machine.
namespace Device {

std::string Name();
std::string Model();
/// Its name and version.
std::string OperatingSystem();
/// 32 hexadecimal digits, drawn once and kept in the data folder.
std::string UniqueId();
/// The user's locale, such as "en_US"; empty when none is set.
std::string Locale();

std::string ProcessorType();
int ProcessorCount();
int ProcessorMegahertz();
int MemoryMegabytes();
/// What the process has taken from the system, and the part of that in use.
int64_t HeapReservedBytes();
int64_t HeapUsedBytes();
/// Gives the part that is not in use back to the system.
void TrimHeap();
/// Sets the allocator to give large blocks back as soon as they are freed. Called first thing in `main`, before any
/// thread allocates.
void SetUpHeap();

/// From 0 to 1, or -1 without a battery.
float BatteryLevel();
BatteryStatus Battery();
/// Some interface other than the loopback is up.
bool HasNetwork();

// Without a graphics context these are empty or 0.
std::string GraphicsName();
std::string GraphicsVendor();
std::string GraphicsVersion();
int MaxTextureSize();

/// Hands an "http" or "https" address to the desktop's browser; without a window it is only logged.
void OpenUrl(std::string_view url);

}  // namespace Device
}  // namespace dravik
