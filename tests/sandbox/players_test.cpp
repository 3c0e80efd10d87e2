// Other players as every mode shows them.

#include "sandbox/server/game/accounts/players.h"

#include "features/gang/gang_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/gang/guilds.h"
#include "tests/support/test.h"

namespace dravik::sandbox {
namespace {

// A look names its player by the key that opens the profile, and shows the guild the player is in, or none.
TEST(SandboxPlayers, ALookCarriesThePlayersKeyAndGuild) {
  bool in_guild = false;
  bool outside = false;
  for (const OtherPlayer& player : OtherPlayers()) {
    const auto appear = AppearOf(player.account);
    EXPECT_EQ(appear->uk.value_or(""), player.Key());
    EXPECT_EQ(appear->nick, player.account.character->nick);
    EXPECT_EQ(appear->head_id, player.account.character->head_id);
    const Ref<Guild> guild = GuildOfMember(player.Key());
    EXPECT_EQ(appear->gang_uk.value_or(""), guild ? guild->data->unique_key.value_or("") : "") << player.Key();
    EXPECT_EQ(appear->gang_id.value_or(0), guild ? *guild->data->id : 0) << player.Key();
    (guild ? in_guild : outside) = true;
  }
  EXPECT_TRUE(in_guild && outside) << "the roster has players of both kinds";
  EXPECT_FALSE(AppearOf(Account{})->uk) << "no character, no look";
}

}  // namespace
}  // namespace dravik::sandbox
