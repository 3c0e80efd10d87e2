#pragma once

#include "sandbox/packer/content_tree.h"
#include "sandbox/server/content_server.h"
#include "sandbox/server/game/game_server.h"

namespace dravik::sandbox {

/// Everything that the client talks to: one platform with one game server, the voice server, its content, and the
/// report service.
/// It lets anybody in.
class Sandbox {
 public:
  /// Port 0 takes any free one.
  explicit Sandbox(int web_port = 0, int game_port = 0, Files::Path content = PackedContent::ServerFolder());
  ~Sandbox() { web.Stop(); }

  /// Puts the usual answers in place, also after a test has replaced some.
  void ServeUsualAnswers();
  // The usual answers, for a test to change.
  Value PlatformEntry() const;
  Value SdkServerEntry() const;
  Value SecondServerEntry() const;
  Value LoginAnswer(const std::string& account) const;

  /// The start-up phases that clients have reported, oldest first; an error is "on_error: " and its text.
  Array<std::string> ReportedPhases() const;
  /// The crash reports that clients have sent, oldest first: the device's id and the text.
  Array<StringDict> ReportedCrashes() const;

  GameServer game;
  /// The voice messages' server, whose address the game server gives.
  GameServer voice;
  ContentServer web;

  /// New accounts start at the game's start; off, they are the sample player, past the tutorial.
  std::atomic<bool>& newcomer = game.settings.newcomer;
  /// Every character may use the developer console.
  std::atomic<bool>& grant_gm = game.settings.grant_gm;
  /// The platform is a test platform, whose characters may all use the developer console.
  std::atomic<bool>& test_platform = game.settings.test_platform;

 private:
  void TakeStateReport(const StringDict& form);

  const Files::Path _content;
  mutable std::mutex _mutex;
  Array<std::string> _phases;
  Array<StringDict> _crashes;
};

}  // namespace dravik::sandbox
