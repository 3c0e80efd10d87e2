// Unattended play: the real client and a sandbox in one process, with no display. docs/soak.md describes its uses.

#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>
#include <optional>

#include "base/system/host_log.h"
#include "core/module/plugin_mm.h"
#include "features/campaign/tollgate_control.h"
#include "platform/host/clock.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/textures/picture.h"
#include "sandbox/player/errands.h"
#include "sandbox/player/log_tail.h"
#include "sandbox/player/meter.h"
#include "sandbox/player/mischief.h"
#include "sandbox/player/round_outages.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/heroes/summons.h"
#include "sandbox/temporary_folder.h"

namespace dravik::sandbox {
namespace {

/// By its end the caches and pools have filled, the windows and islands of the first chapters among them.
constexpr int kEarlyBattle = 20;
constexpr int kMovesBeforeScreenshot = 3;
constexpr double kBoardFadeSeconds = 0.5;
constexpr int kInputsBetweenChecks = 500;
/// Before live objects are counted on the waiting board: bundle files are unloaded 3 s after their assets were taken.
constexpr double kSettleSeconds = 4;
/// Shown when a run fails: enough for the minutes before it.
constexpr size_t kLogLinesKept = 3000;

struct Options {
  int battles = 1;
  uint32_t seed = std::random_device()();
  bool careless = false;
  std::string screenshot;
  bool rasterise = false;
  std::string data;
  int inputs = 0;
  int outages = 0;
  int errands = 0;
  bool keep_players = false;
  bool verbose = false;
  bool tour = false;
  bool newcomer = false;
  std::string screenshots;
  double soak_minutes = 0;
};

void Declare(CLI::App& command, Options& options) {
  command.add_flag("--headless")->description("Makes ./run start this program");
  command
      .add_option("--battles", options.battles,
                  "How many stages to play, each reached by taps from home; 0 only starts: until home shows, or the "
                  "board of a battle that the login entered")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  command.add_option("--seed", options.seed, "Of the first battle, and one more for each that follows; by default any");
  command.add_flag("--careless", options.careless, "Neither aim nor cast skills");
  command.add_option("--screenshot", options.screenshot, "Save a PNG picture of the first battle")->type_name("FILE");
  command.add_flag("--rasterise", options.rasterise,
                   "Draw every frame on the software rasteriser, and time the battle frames by the wall clock");
  command.add_option("--data", options.data, "Where settings and downloads are kept; by default a temporary folder");
  command.add_option("--random-inputs", options.inputs, "First make so many random taps, drags and back keys");
  command.add_option("--outages", options.outages,
                     "First break the network so many times, at random moments; with --soak, during the rounds' steps");
  command.add_option("--errands", options.errands,
                     "First make so many rounds of a summon, a purchase, a mail read and a chat message at home");
  command.add_flag("--keep-players", options.keep_players,
                   "Keep the sandbox's players in the data folder, as ./run's sandbox does, and first check that it "
                   "holds every change of the errands that the last run was answered");
  command.add_flag("-v,--verbose", options.verbose, "Print the client's whole log");
  command.add_flag("--newcomer", options.newcomer,
                   "A new player starts at the game's start, not as the sample player past the tutorial");
  command.add_flag("--tour", options.tour,
                   "Reach home, and open by taps every window that the tour's steps reach; with --newcomer, follow "
                   "the newcomer's road from the first login instead");
  command
      .add_option("--soak", options.soak_minutes,
                  "Reach home, and take the tour's steps again and again for so many minutes, with the live objects "
                  "and the memory after each round")
      ->check(CLI::PositiveNumber)
      ->type_name("MINUTES");
  command.add_option("--screenshots", options.screenshots, "Save a PNG picture of each window of the tour there")
      ->type_name("DIR");
}

template <class... Args>
void Print(std::string_view format, const Args&... args) {
  std::cout << Format(format, args...) << std::endl;
}

/// Errors that the game logs by its own rule when a player asks for what is refused, so that a random input may
/// provoke them: they count as the game's answer, not as faults.
constexpr std::string_view kRefusalsLoggedAsErrors[] = {
    "战斗教学中，不可设置自动挂机",  // AUTO tapped during the tutorial battle
};

/// Returns how many errors were refusals of the inputs.
int MakeRandomInputs(int count, Mischief& mischief, Player& player) {
  std::atomic<int> refusals = 0;
  const int hook = HostLog::AddHook([&refusals](LogLevel level, std::string_view text) {
    if (level < LogLevel::kError) return;
    for (std::string_view refusal : kRefusalsLoggedAsErrors) {
      if (text.find(refusal) != std::string_view::npos) return void(++refusals);
    }
  });
  for (int made = 1; made <= count; ++made) {
    mischief.MakeInput();
    if (made % kInputsBetweenChecks == 0 || made == count) {
      player.ReachBattle();
      player.PlayMove();
    }
  }
  HostLog::RemoveHook(hook);
  Print("{0} random inputs: the game still takes moves; {1} of them refused by a rule that logs an error", count,
        refusals.load());
  return refusals;
}

void ActFor(Player& player, int frames) {
  const int end = HostClock::FrameCount() + frames;
  while (HostClock::FrameCount() < end) player.Act();
}

/// The first outage falls into the start-up, and the others into battles and the way between them.
void MakeOutages(int count, Mischief& mischief, Player& player) {
  constexpr int kStartUpFrames = 400;
  constexpr int kPlayFrames = 3000;
  /// Beyond the client's time-outs.
  constexpr int kOutageFrames = 2000;
  std::map<std::string_view, int> kinds;
  for (int made = 0; made < count; ++made) {
    ActFor(player, mischief.Between(0, made == 0 ? kStartUpFrames : kPlayFrames));
    const std::string_view kind = mischief.BreakNetwork();
    HostLog::Info(Format("outage {0}: {1}", made + 1, kind));
    ++kinds[kind];
    ActFor(player, mischief.Between(1, kOutageFrames));
    mischief.MendNetwork();
    player.ReachBattle();
    player.PlayMove();
  }
  // The login after the last outage may come during this battle, and send the player into it anew, from its start.
  constexpr int kMostEntriesAnew = 3;
  for (int anew = 0; !player.PlayBattleUnlessLeft(); ++anew) {
    if (anew == kMostEntriesAnew) throw Error(Format("The battle was left {0} times before its end", anew + 1));
  }
  player.ReachBattle();

  Array<std::string> tally;
  for (const auto& [kind, times] : kinds) tally.push_back(Format("{0} {1}", times, kind));
  for (const auto& [dialog, times] : player.dialogs) tally.push_back(Format("{0} {1} answered", times, dialog));
  Print("{0} outages, and the game went on: {1}", count, Join(tally, ", "));
}

void TakeScreenshot(const Files::Path& file, Player& player) {
  for (int move = 0; move < kMovesBeforeScreenshot; ++move) player.PlayMove();
  player.ReachBoard();
  ClientDriver::RunFor(kBoardFadeSeconds);
  Files::Write(std::filesystem::absolute(file), ClientDriver::CaptureFrame().EncodeToPng());
}

/// "; rasterised at 540 x 960: median 61.3 frames/s, 5th percentile 48.0" when every frame was drawn.
std::string FrameRates(const FrameMeter& meter) {
  if (meter.wall_microseconds.Count() == 0) return "";
  const auto rate = [&](double share) { return 1e6 / static_cast<double>(meter.wall_microseconds.Quantile(share)); };
  return Format("; rasterised at {0} x {1}: median {2:f1} frames/s, 5th percentile {3:f1}", Screen::Width(),
                Screen::Height(), rate(0.5), rate(0.95));
}

Holdings SettledHoldings() {
  ClientDriver::RunFor(kSettleSeconds);
  return Holdings::Settled();
}

/// On the board of the battle after this one, settled as the early and the last counts are, so that the stages between
/// show whether the two ends are flat.
void PrintHoldings(int number, const Holdings& early) {
  const Holdings now = SettledHoldings();
  const int change = now.ObjectCount() - early.ObjectCount();
  Print("after battle {0}: live objects {1} ({2}{3} since battle {4}), resident {5:f1} MB, heap in use {6:f1} MB",
        number, now.ObjectCount(), change > 0 ? "+" : "", change, kEarlyBattle, now.resident_mb, now.heap_mb);
}

void PrintSummary(const FrameMeter& meter, const Optional<Holdings>& early) {
  const Holdings late = early ? SettledHoldings() : Holdings::Now();
  const auto milliseconds = [&](double share) { return static_cast<double>(meter.microseconds.Quantile(share)) / 1e3; };
  // No lower than any resident size that was read, nor than what the line itself shows.
  double peak_mb = std::max({late.peak_resident_mb, late.resident_mb, meter.peak_resident_mb});
  std::string growth;
  if (early) {
    peak_mb = std::max(peak_mb, early->resident_mb);
    const std::string changes = late.ChangesSince(*early);
    if (!changes.empty()) Print("live objects since battle {0}: {1}", kEarlyBattle, changes);
    growth = Format("; from battle {0} to the last, live objects {1} -> {2} and resident {3:f1} -> {4:f1} MB",
                    kEarlyBattle, early->ObjectCount(), late.ObjectCount(), early->resident_mb, late.resident_mb);
  }
  Print(
      "{0} frames; CPU per battle frame: median {1:f3} ms, 99th percentile {2:f3} ms; draw calls: median {3}, most "
      "{4}{5}; peak memory {6:f1} MB{7}",
      HostClock::FrameCount(), milliseconds(0.5), milliseconds(0.99), meter.draw_calls.Quantile(0.5),
      meter.draw_calls.Quantile(1), FrameRates(meter), peak_mb, growth);
}

/// Each battle is the campaign's next stage, reached by taps from home and fought; the next begins where its rewards
/// lead, home or the map.
void PlayBattles(const Options& options, Player& player) {
  if (options.battles == 0) return player.ReachHomeOrBoard();
  const Ref<FrameMeter> meter = New<FrameMeter>(options.rasterise);
  Optional<Holdings> first;
  Optional<Holdings> early;
  player.ReachBattle();
  for (int number = 1; number <= options.battles; ++number) {
    const double start = HostClock::RealTime();
    const uint32_t seed = LastFightSeed();
    const int32_t stage = PluginMM::tollgate->model->CurrentTollgateID;
    if (number == 1 && !options.screenshot.empty()) {
      TakeScreenshot(options.screenshot, player);
      Graphics::SetRasterising(options.rasterise);
    }
    const Player::Outcome outcome = player.PlayBattle();
    Print("battle {0}, stage {1} (seed {2}): {3} in round {4}, after {5:f0} s", number, stage, seed,
          outcome.is_win ? "won" : "lost", outcome.rounds, HostClock::RealTime() - start);
    // Holdings are compared at the first move of one and the same battle, which follows both the early and the last.
    if (number == options.battles && early) SeedFights(options.seed + kEarlyBattle);
    player.ReachBattle();
    if (number == 1 && options.battles > kEarlyBattle) first = SettledHoldings();
    if (number == kEarlyBattle && number < options.battles) {
      early = SettledHoldings();
      Print("live objects from battle 1 to battle {0}: {1}", kEarlyBattle, early->ChangesSince(*first));
    }
    if (early && number > kEarlyBattle && number < options.battles) PrintHoldings(number, *early);
  }
  PrintSummary(*meter, early);
}

/// False when an error was logged that no outage explains.
bool Play(const Options& options, const Files::Path& data) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  const bool soaks = options.soak_minutes > 0;
  if (options.battles > kEarlyBattle || soaks) LiveObjects::StartCounting();
  SeedFights(options.seed);
  if (options.tour || soaks) {
    SeedSummonsForTour();
  } else {
    SeedSummons(options.seed);
  }
  Random::Seed(options.seed);
  const bool draws = options.rasterise || !options.screenshot.empty() || !options.screenshots.empty();
  ClientDriver client(data, draws ? HostOptions::Display::kOffscreen : HostOptions::Display::kNone);
  if (options.verbose) HostLog::SetConsoleLevel(LogLevel::kInfo);
  // The backdrop is drawn once and kept, so a picture needs the frames before it too.
  Graphics::SetRasterising(draws);
  Mischief mischief(client, options.seed);
  Player player(options.careless ? Player::Style::kCareless : Player::Style::kSensible);

  // The newcomer's road meets the town's first offers after the opening, as a player would; the tour meets them first.
  client.first_entry_offers = options.tour || soaks;
  client.sandbox.newcomer = options.newcomer;
  // The tour opens the developers' windows too.
  client.sandbox.grant_gm = options.tour || soaks;
  // Nothing here reads the content's requests back, which the tests do: kept, they would grow with every stage.
  client.sandbox.web.KeepRequests(false);
  const Files::Path answered = data / "sandbox_answered.txt";
  if (options.keep_players) {
    client.sandbox.game.KeepPlayersIn(data / "sandbox_players.db");
    Errands::CheckAnswered(client, answered);
  }
  if (options.tour || soaks) client.StartTheServersDayAt(Tour::kStartOfTheDay);
  client.Boot();
  // A soak's outages fall into its rounds.
  if (options.outages > 0 && !soaks) MakeOutages(options.outages, mischief, player);
  int excused_errors = options.outages > 0 ? HostLog::ErrorCount() : 0;
  if (options.inputs > 0) excused_errors += MakeRandomInputs(options.inputs, mischief, player);
  if (options.errands > 0) {
    Errands::Run(client, options.errands, options.keep_players ? Optional<Files::Path>(answered) : std::nullopt);
  }
  if (soaks) {
    std::optional<RoundOutages> outages;
    if (options.outages > 0) outages.emplace(client, mischief, player, options.outages);
    Tour::Soak(client, options.soak_minutes, std::cout, outages ? &*outages : nullptr);
    if (outages) {
      Print("{0}", outages->Summary());
      excused_errors += outages->Errors();
    }
  } else if (options.tour) {
    const Optional<Files::Path> pictures =
        options.screenshots.empty() ? Optional<Files::Path>() : std::filesystem::absolute(options.screenshots);
    const auto run = options.newcomer ? &Tour::RunNewcomerRoad : &Tour::Run;
    Tour::PrintSummary(run(client, pictures, std::cout), std::cout);
  } else {
    PlayBattles(options, player);
  }

  const int errors = HostLog::ErrorCount() - excused_errors;
  if (errors > 0) std::cerr << Format("dravik_player: {0} errors were logged (--seed {1})\n", errors, options.seed);
  return errors == 0;
}

}  // namespace
}  // namespace dravik::sandbox

int main(int argc, char** argv) {
  using namespace dravik;
  // As the game's own start does, so that the figures are the game's.
  Device::SetUpHeap();
  CLI::App command("Plays Dravik unattended. Exits with 0 only if every battle ended and no error was logged.");
  sandbox::Options options;
  Declare(command, options);
  CLI11_PARSE(command, argc, argv);
  const sandbox::LogTail log(sandbox::kLogLinesKept);
  try {
    const sandbox::TemporaryFolder temporary;
    return Play(options, options.data.empty() ? temporary.path : Files::Path(options.data)) ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << Format("dravik_player: {0} (--seed {1})\n", error.what(), options.seed);
    if (!options.verbose) std::cerr << "The client's last log lines, with frame and time:\n" << log.Text();
    return EXIT_FAILURE;
  }
}
