#pragma once

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// A mode's reward of a season, an event or a boss, which the mode's own window shows and claims: a mail of the
/// mailbox's other sort, which the mailbox itself does not list.
struct ModeReward {
  uint32_t module_id = 0;  ///< The mode whose window claims it, as 20 the championship's or 37 the guild war's.
  uint32_t title_id = 0;   ///< Texts of the server's, which the mode's window fills with the vars.
  uint32_t intro_id = 0;
  std::array<Optional<std::string>, 7> vars;       ///< `var1` to `var7`, as the mode's window reads them.
  std::vector<std::string> listed_vars;            ///< `vars`, for a mode whose window reads the list instead.
  std::vector<std::pair<int32_t, int32_t>> items;  ///< [item, count], credited when the reward is claimed.
};

/// Gives the player the reward, and tells the client that the other rewards have changed. Returns its id.
uint32_t MailModeReward(Session& session, const ModeReward& reward);

}  // namespace dravik::sandbox
