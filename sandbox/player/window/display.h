#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravik::window {

struct Colour {
  int red = 0;
  int green = 0;
  int blue = 0;
};

struct Point {
  int x = 0;
  int y = 0;
};

/// A piece of the screen, a row after another from its top left.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  /// Black outside it.
  Colour At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<size_t>(y) * width + x];
  }
};

/// Where a window lies on the display, in its pixels.
struct Geometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// What the road does to the game's windows and reads of them: a real display, whose games it starts, or in the
/// tests a picture that changes as the taps land, on a clock that only the road's waits move.
class Display {
 public:
  virtual ~Display() = default;

  virtual void MouseMove(Point at) = 0;
  virtual void MouseDown() = 0;
  virtual void MouseUp() = 0;
  /// A click of the mouse's BUTTON where it stands: 1 the left, 4 and 5 the wheel.
  virtual void Click(int button) = 0;
  /// Keys as "Escape", "ctrl+a" or "BackSpace".
  virtual void Key(const std::string& keys) = 0;
  virtual void Type(const std::string& text) = 0;
  virtual void Sleep(double seconds) = 0;
  /// Seconds since some start, as the waits move them.
  virtual double Now() = 0;

  /// The screen's pixels there, black where it ends.
  virtual Picture Grab(int x, int y, int width, int height) = 0;
  /// Keeps a picture of WINDOW in the file PATH.
  virtual void Shot(const std::string& window, const std::string& path) = 0;

  /// The windows of the game, as the display names them.
  virtual std::vector<std::string> GameWindows() = 0;
  virtual Geometry GeometryOf(const std::string& window) = 0;
  virtual void Focus(const std::string& window) = 0;
  virtual void MoveWindow(const std::string& window, int x, int y) = 0;

  /// Starts the road's player's game (./run with ARGUMENTS, its clocks ahead by AHEAD seconds), whose output LOG
  /// takes; false where it could not start.
  virtual bool StartGame(const std::vector<std::string>& arguments, int64_t ahead, const std::string& log) = 0;
  /// Whether the game started last still runs.
  virtual bool GameRuns() = 0;
  virtual void StopGame() = 0;
  /// Another client, as another account, on the server of the game that runs, in a data folder of its own.
  virtual bool StartSecondClient(const std::string& account, const std::string& size, const std::string& log) = 0;
  virtual void StopSecondClient() = 0;
};

/// The machine's display and the programs that the road starts on it, from the project's folder: the game by ./run,
/// with its sandbox's players kept in DATA, and the client of build/PRESET.
class RealDisplay : public Display {
 public:
  RealDisplay(std::string data, std::string size, std::string preset);
  ~RealDisplay() override;

  void MouseMove(Point at) override;
  void MouseDown() override;
  void MouseUp() override;
  void Click(int button) override;
  void Key(const std::string& keys) override;
  void Type(const std::string& text) override;
  void Sleep(double seconds) override;
  double Now() override;
  Picture Grab(int x, int y, int width, int height) override;
  void Shot(const std::string& window, const std::string& path) override;
  std::vector<std::string> GameWindows() override;
  Geometry GeometryOf(const std::string& window) override;
  void Focus(const std::string& window) override;
  void MoveWindow(const std::string& window, int x, int y) override;
  bool StartGame(const std::vector<std::string>& arguments, int64_t ahead, const std::string& log) override;
  bool GameRuns() override;
  void StopGame() override;
  bool StartSecondClient(const std::string& account, const std::string& size, const std::string& log) override;
  void StopSecondClient() override;

 private:
  const std::string _data;
  const std::string _size;
  const std::string _preset;
  int _game = 0;
  int _second = 0;
  std::string _second_data;
};

}  // namespace dravik::window
