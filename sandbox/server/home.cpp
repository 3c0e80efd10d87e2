#include "sandbox/server/home.h"

#include "sandbox/server/campaign.h"
#include "sandbox/server/fights.h"
#include "sandbox/server/town.h"

namespace dravik::sandbox {

void EnterHome(Session& session) {
  // Between the character and its scene the client takes only the town's positions and the entry, and the rest after.
  SendTown(session);
  SendEntry(session, kHomeScene);
  SendCampaignProgress(session);
}

}  // namespace dravik::sandbox
