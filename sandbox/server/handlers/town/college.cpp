// The college's study request, which no screen of the client sends: it is answered with the college as it stands and
// no experience, since training goes through the hero screens' level-up.

#include "data/defs/city_defs.h"
#include "features/college/college_messages.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackCollege;

HANDLE(C2M_COLLEGE_STUDY) {
  const auto college = BuildingAt(session, request->position_id);
  if (!college || college->buildings_base_id != BuildingsDefs::BUILDINGS_BASE_ID_TRAINING) {
    return Refuse(session, Format("a training at plot {0}, where no college stands", request->position_id));
  }
  const auto reply = Echo<M2C_COLLEGE_STUDY>(request);
  reply->get_exp = 0;
  reply->data = college;
  session.Send(reply);
}

}  // namespace dravik::sandbox
