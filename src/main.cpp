/*
 * Turns the command line into one set of options, opens the host with them, launches the game and
 * stays in the host's loop until that returns an exit code. The code then ends the process, unless
 * the SDK wants a restart, in which case the program replaces itself. Exceptions from the run end
 * up in `main` as one line on stderr and a failure code.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/app/launch.h"
#include "platform/host/device.h"
#include "platform/host/folders.h"
#include "platform/host/host.h"

namespace dravik {
namespace {

// An empty text, a zero size or a zero step means that the option was not given; the range checks
// refuse zeros from the command line.
struct Options {
  std::string package;
  std::string data;
  std::string platform;
  std::pair<int, int> size;
  bool offscreen = false;
  double fixed_step = 0;
  bool verbose = false;
};

void Declare(CLI::App& command, Options& options) {
  command.add_option("--package", options.package, "The packaged content; by default \"package\" beside the program")
      ->check(CLI::ExistingDirectory);
  command.add_option("--data", options.data, "Where settings and downloads are kept; by default ~/.local/share/dravik");
  command.add_option("--platform", options.platform, "The platform server; by default the one that the package names")
      ->type_name("URL")
      ->take_last();
  // The delimiter splits 720x1280 into 720 and 1280, and the range holds for each number.
  command.add_option("--size", options.size, "The window's size; by default the largest 9:16 that fits")
      ->delimiter('x')
      ->type_name("WIDTHxHEIGHT")
      ->check(CLI::Range(64, 8192));
  command.add_flag("--offscreen", options.offscreen, "Draw without a window");
  command
      .add_option("--fixed-step", options.fixed_step, "Let every frame last this long, whatever the wall clock says")
      ->type_name("SECONDS")
      ->check(CLI::Range(0.001, 1.0));
  command.add_flag("-v,--verbose", options.verbose, "Also print what is neither a warning nor an error");
}

int Run(const Options& options, char** argv) {
  HostLog::SetConsoleLevel(options.verbose ? LogLevel::kInfo : LogLevel::kWarning);
  if (!options.package.empty()) Folders::SetPackage(options.package);
  if (!options.data.empty()) Folders::SetData(options.data);
  Host::Open({.display = options.offscreen ? HostOptions::Display::kOffscreen : HostOptions::Display::kWindow,
              .width = options.size.first,
              .height = options.size.second,
              .fixed_step = options.fixed_step});

  // Held past the loop, because the restart wish is read from it afterwards.
  const Ref<DesktopSdk> sdk =
      Launch(options.platform.empty() ? DesktopSdk::Settings() : PlatformSettings(options.platform));
  const int exit_code = Host::Run();
  if (!sdk->wants_restart) return exit_code;
  // Returns only on failure; on success the same arguments are parsed afresh.
  execv("/proc/self/exe", argv);
  throw IoError("The game cannot start itself again");
}

}  // namespace
}  // namespace dravik

int main(int argc, char** argv) {
  dravik::Device::SetUpHeap();
  CLI::App command("Dravik, a match-three role-playing game.");
  dravik::Options options;
  Declare(command, options);
  // Returns from `main` by itself on a bad option or after printing the help.
  CLI11_PARSE(command, argc, argv);
  try {
    return Run(options, argv);
  } catch (const std::exception& error) {
    std::cerr << "dravik: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
