#include "sandbox/server/town/home.h"

#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/story.h"
#include "sandbox/server/town/town.h"

namespace dravik::sandbox {

void EnterHome(Session& session) {
  // Between the character and its scene the client takes only the town's positions and the entry, and the rest after.
  SendTown(session);
  SendEntry(session, kHomeScene);
  // The town checks for a story to play as the progress comes, so the played stories come first, once a connection.
  const bool first = !std::exchange(session.has_entered_scene, true);
  if (first) SendPlayedStories(session);
  SendCampaignProgress(session);
  if (first) SendCompletedGuides(session);
}

}  // namespace dravik::sandbox
