#include "features/friend/friend_utils.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

TEST(FriendUtils, TheInviteCodeIsTheLastSegmentCutBeforeALaterAmpersand) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"https://dravik.invalid/share/player-7", ""},   // No "invite".
      {"https://dravik.invalid/Invite/player-7", ""},  // Case counts.
      {"https://dravik.invalid/invite/player-7", "player-7"},
      {"https://dravik.invalid/invite/player-7&utm=mail", "player-7"},
      {"https://dravik.invalid/invite/&player-7&x", "&player-7&x"},  // An "&" at its start keeps it whole.
      {"invite-player-7", "invite-player-7"},                        // No "/": the whole link.
      {"https://dravik.invalid/invite/", ""},
  };
  for (const auto& [link, code] : cases) EXPECT_EQ(FriendUtils::GetInviteCode(link), code) << link;
}

}  // namespace
}  // namespace dravik
