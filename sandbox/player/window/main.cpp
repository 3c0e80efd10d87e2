// dravik_road --size WxH --data FOLDER [--folder FOLDER] [--preset PRESET] [--road "PART..."] [--midnight-in SECONDS]:
// plays the road in a real window on the display that DISPLAY names, from the project's folder, as scripts/try-window
// starts it for each size.

#include <iostream>
#include <sstream>

#include "sandbox/player/window/road.h"

int main(int argc, char** argv) {
  using dravik::window::Road;
  Road::Options options;
  std::string data;
  std::string preset = "release";
  std::string road;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--size") {
      options.size = value;
    } else if (name == "--folder") {
      options.folder = value;
    } else if (name == "--data") {
      data = value;
    } else if (name == "--preset") {
      preset = value;
    } else if (name == "--road") {
      road = value;
    } else if (name == "--midnight-in") {
      options.midnight_in = std::stoi(value);
    } else {
      std::cerr << "dravik_road: no option " << name << '\n';
      return 2;
    }
  }
  if (data.empty()) {
    std::cerr << "dravik_road: --data names the folder of the game's data\n";
    return 2;
  }
  std::vector<std::string> parts;
  std::istringstream words(road);
  for (std::string part; words >> part;) parts.push_back(part);
  if (parts.empty()) parts.assign(Road::Parts().begin(), Road::Parts().end());

  dravik::window::RealDisplay display(data, options.size, preset);
  Road player(display, options, std::cerr);
  const double started = display.Now();
  const bool played = player.Play(parts);
  std::cout << options.size << ": " << player.shots() << " pictures in " << static_cast<int>(display.Now() - started)
            << " s, " << options.folder << "/" << options.size << "-*.png\n";
  return played ? 0 : 1;
}
