/*
 * Drives a real X display by running command-line programs: xdotool for the mouse, keys and
 * windows, ImageMagick's import for pixels and pictures. Each such call goes through Output, which
 * blocks until the program has ended, so input arrives in the order of the calls. The game and the
 * second client instead go straight to Spawn and run on in the background, known by the process
 * ids in _game and _second, where 0 means none. The second client is started while the game runs,
 * since it takes its platform from the game's client.
 */
#include "sandbox/player/window/display.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace dravik::window {

namespace {

/// Starts the program of ARGUMENTS with the variables ENVIRONMENT added, its output into LOG (appended) or, without a
/// log, into a pipe whose reading end OUTPUT takes; no shell reads the arguments.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& log, int* output) {
  int pipe_ends[2] = {-1, -1};
  if (output && pipe(pipe_ends) != 0) return -1;
  const pid_t child = fork();
  if (child != 0) {
    // The parent must give up its writing end, or reading would never reach the end of the output.
    // After a failed fork the reading end is closed too, and OUTPUT becomes -1.
    if (output) {
      close(pipe_ends[1]);
      *output = child > 0 ? pipe_ends[0] : (close(pipe_ends[0]), -1);
    }
    return child;
  }
  if (output) {
    // Only standard output goes into the pipe; errors still go where the road's own go.
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
  } else if (!log.empty()) {
    const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (file >= 0) {
      dup2(file, STDOUT_FILENO);
      dup2(file, STDERR_FILENO);
      close(file);
    }
  }
  // This is already the child, so the road's own environment stays as it was.
  for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only when execvp failed. _exit skips the exit handlers and stream buffers copied from
  // the parent; the caller still holds a valid process id and learns of the failure only from the
  // child's end.
  _exit(127);
}

/// What the program prints, once it has ended.
std::string Output(const std::vector<std::string>& arguments) {
  int output = -1;
  const pid_t child = Spawn(arguments, {}, "", &output);
  if (child < 0) return {};
  std::string text;
  char buffer[65536];
  // Reads to the end before waiting: a program with more output than the pipe holds would
  // otherwise block on writing while the road waited for it.
  for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
  close(output);
  waitpid(child, nullptr, 0);
  return text;
}

void Run(const std::vector<std::string>& arguments) { Output(arguments); }

std::string Text(int number) { return std::to_string(number); }

/// Ends a child that the road started, and waits for it.
void End(pid_t child) {
  // To kill, 0 means the whole process group of the caller and -1 every process it may signal, so
  // neither may get through.
  if (child <= 0) return;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

}  // namespace

RealDisplay::RealDisplay(std::string data, std::string size, std::string preset)
    : _data(std::move(data)), _size(std::move(size)), _preset(std::move(preset)) {}

RealDisplay::~RealDisplay() {
  // The second client goes first, as it plays on the server that ends with the game.
  StopSecondClient();
  StopGame();
}

void RealDisplay::MouseMove(Point at) { Run({"xdotool", "mousemove", Text(at.x), Text(at.y)}); }
void RealDisplay::MouseDown() { Run({"xdotool", "mousedown", "1"}); }
void RealDisplay::MouseUp() { Run({"xdotool", "mouseup", "1"}); }
void RealDisplay::Click(int button) { Run({"xdotool", "click", Text(button)}); }
void RealDisplay::Key(const std::string& keys) { Run({"xdotool", "key", keys}); }
void RealDisplay::Type(const std::string& text) { Run({"xdotool", "type", "--delay", "60", text}); }

void RealDisplay::Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

double RealDisplay::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Picture RealDisplay::Grab(int x, int y, int width, int height) {
  // A negative size counts as 0, and an empty picture comes back without starting import.
  Picture picture{std::max(width, 0), std::max(height, 0), {}};
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  if (picture.pixels.empty()) return picture;
  const std::string crop = Text(picture.width) + "x" + Text(picture.height) + "+" + Text(x) + "+" + Text(y);
  // The raw bytes of each pixel in turn; a crop that passes the screen's edge comes shorter, and the rest stays black.
  const std::string bytes = Output({"import", "-window", "root", "-crop", crop, "-depth", "8", "rgb:-"});
  // Three bytes make a pixel: pixel 2 needs bytes 6 to 8, so it is filled only from 9 bytes on.
  for (size_t pixel = 0; pixel < picture.pixels.size() && pixel * 3 + 2 < bytes.size(); ++pixel) {
    picture.pixels[pixel] = {static_cast<unsigned char>(bytes[pixel * 3]),
                             static_cast<unsigned char>(bytes[pixel * 3 + 1]),
                             static_cast<unsigned char>(bytes[pixel * 3 + 2])};
  }
  return picture;
}

void RealDisplay::Shot(const std::string& window, const std::string& path) { Run({"import", "-window", window, path}); }

std::vector<std::string> RealDisplay::GameWindows() {
  std::vector<std::string> windows;
  // The pattern is anchored at both ends, so a window whose title merely contains the name is not
  // taken.
  std::istringstream lines(Output({"xdotool", "search", "--name", "^Dravik$"}));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) windows.push_back(line);
  }
  return windows;
}

Geometry RealDisplay::GeometryOf(const std::string& window) {
  Geometry geometry;
  std::istringstream lines(Output({"xdotool", "getwindowgeometry", "--shell", window}));
  for (std::string line; std::getline(lines, line);) {
    // Each line reads as NAME=value, so "WIDTH=540" sets the width to 540; names not asked for
    // below are passed over, and what is not printed stays 0.
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (name == "X") geometry.x = value;
    if (name == "Y") geometry.y = value;
    if (name == "WIDTH") geometry.width = value;
    if (name == "HEIGHT") geometry.height = value;
  }
  return geometry;
}

void RealDisplay::Focus(const std::string& window) { Run({"xdotool", "windowfocus", window}); }

void RealDisplay::MoveWindow(const std::string& window, int x, int y) {
  Run({"xdotool", "windowmove", window, Text(x), Text(y)});
}

bool RealDisplay::StartGame(const std::vector<std::string>& arguments, int64_t ahead, const std::string& log) {
  std::vector<std::string> environment = {"DRAVIK_PLAYERS=" + _data + "/players.db"};
  // With AHEAD 86400 the game sees tomorrow's date, while its monotonic clock keeps real time.
  if (ahead != 0) {
    environment.push_back("LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1");
    environment.push_back("FAKETIME_DONT_FAKE_MONOTONIC=1");
    environment.push_back("FAKETIME=+" + std::to_string(ahead));
  }
  std::vector<std::string> command = {"./run", "--sample-player", "--size", _size, "--data", _data};
  command.insert(command.end(), arguments.begin(), arguments.end());
  _game = Spawn(command, environment, log, nullptr);
  return _game > 0;
}

// With WNOHANG, 0 means still running. Once the game has ended, the first call collects it and
// later ones get -1, which also reads as not running.
bool RealDisplay::GameRuns() { return _game > 0 && waitpid(_game, nullptr, WNOHANG) == 0; }

// The client is the child of ./run, which stops the sandbox server once the client has ended.
void RealDisplay::StopGame() {
  if (_game <= 0) return;
  // A start without its client yet still builds the game, after which it would play on: its client is awaited.
  for (;;) {
    if (const int id = std::atoi(Output({"pgrep", "-P", Text(_game), "-x", "dravik"}).c_str()); id > 0) {
      kill(id, SIGTERM);
      break;
    }
    // Anything but 0 means that ./run is gone, whether it is collected here or was already by
    // GameRuns, so there is no client left to await.
    if (waitpid(_game, nullptr, WNOHANG) != 0) {
      _game = 0;
      return;
    }
    Sleep(0.5);
  }
  waitpid(_game, nullptr, 0);
  _game = 0;
}

bool RealDisplay::StartSecondClient(const std::string& account, const std::string& size, const std::string& log) {
  // The platform of the game's client, which the second client takes too, from the client's own command line.
  const std::string client = Output({"pgrep", "-P", Text(_game), "-x", "dravik"});
  // The kernel separates the arguments in cmdline with null bytes, so the value of --platform is
  // simply the next piece read.
  std::ifstream command_line("/proc/" + Text(std::atoi(client.c_str())) + "/cmdline", std::ios::binary);
  std::string platform;
  for (std::string argument; std::getline(command_line, argument, '\0');) {
    if (argument == "--platform") std::getline(command_line, platform, '\0');
  }
  char folder[] = "/tmp/dravik-second-XXXXXX";
  if (!mkdtemp(folder)) return false;
  _second_data = folder;
  // The temporary stream closes at the end of this statement, so the account is on disk before the
  // client starts.
  std::ofstream(_second_data + "/device.ini") << "sdk.account=" << account << '\n';
  // Empties the log first, since Spawn only appends to it.
  std::ofstream(log, std::ios::trunc).flush();
  _second = Spawn({"build/" + _preset + "/dravik", "--platform", platform, "--size", size, "--data", _second_data}, {},
                  log, nullptr);
  return _second > 0;
}

void RealDisplay::StopSecondClient() {
  // The client must have ended before its folder is removed, or it could still write there.
  // Resetting both fields lets the destructor call this again without effect.
  End(_second);
  _second = 0;
  if (!_second_data.empty()) Run({"rm", "-rf", _second_data});
  _second_data.clear();
}

}  // namespace dravik::window
