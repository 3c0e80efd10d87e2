#pragma once

// What the server keeps of a player's tutorial: the stages whose stories have played and the guides done, each the
// whole list that the client is sent once a connection, at its first entry into a scene.

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// The stages whose stories have played, by stage id, in the order the client sent them.
struct PlayedStories : IPBData {
  RECORD(PlayedStories);
  FIELD(1, Repeated<int32_t>, plots);

  /// The account seed's "plots": none for a newcomer.
  static void Seed(Session& session, PlayedStories& played);
};

/// The guides done, by guide id, in the order they were reported; a guide reported twice is kept once.
struct CompletedGuides : IPBData {
  RECORD(CompletedGuides);
  FIELD(1, Repeated<int32_t>, guides);

  /// The account seed's "guides": none for a newcomer, every declared guide and the marks for the sample player.
  static void Seed(Session& session, CompletedGuides& completed);
};

/// The played stories (5355), which the town's check of a story reads, so before the progress (4404).
void SendPlayedStories(Session& session);
/// The guides done (5352), which the client takes only once it has entered a scene.
void SendCompletedGuides(Session& session);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_STORY_RECORDS(R) R(dravik::sandbox::PlayedStories) R(dravik::sandbox::CompletedGuides)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_STORY_RECORDS);
