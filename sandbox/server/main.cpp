// The client's local counterpart. It prints "platform_url=" and its address, then "game_port=" and the game socket's
// port, and runs until it is interrupted. It keeps its players in a database, so that a player finds the next run
// where the last one ended.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "sandbox/server/sandbox.h"

int main(int argc, char** argv) {
  CLI::App options("A local counterpart for the Dravik client, on loopback only.");
  uint16_t web_port = 8780;
  uint16_t game_port = 0;
  options.add_option("--web-port", web_port, "The HTTP port, or 0 for a free one")->capture_default_str();
  options.add_option("--game-port", game_port, "The game socket's port; by default a free one");
  std::string players = dravik::sandbox::PlayerStore::DefaultPath().string();
  options
      .add_option("--players", players, "The database that keeps the players between runs; \"\" keeps them in memory")
      ->capture_default_str();
  bool sample_player = false;
  options.add_flag("--sample-player", sample_player,
                   "New players start as the sample player, past the tutorial, instead of at the game's start");
  bool test_platform = false;
  options.add_flag("--test-platform", test_platform,
                   "The platform is a test platform, whose players may use the developer console");
  CLI11_PARSE(options, argc, argv);

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop_signals, signal);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  dravik::HostLog::SetConsoleLevel(dravik::LogLevel::kWarning);
  const bool served = dravik::Guarded([&] {
    dravik::sandbox::Sandbox sandbox(web_port, game_port);
    sandbox.newcomer = !sample_player;
    sandbox.test_platform = test_platform;
    if (!players.empty()) sandbox.game.KeepPlayersIn(players);
    std::cout << "platform_url=" << sandbox.web.Url() << std::endl;
    std::cout << "game_port=" << sandbox.game.Port() << std::endl;
    int received = 0;
    sigwait(&stop_signals, &received);
  });
  return served ? EXIT_SUCCESS : EXIT_FAILURE;
}
