// What answers the request for the logged-in data: each feature's pushes, in the order that the client needs them.
// A feature writes its step with LOGIN_STEP(Name) in its own file, and puts the name here, in its place.

#include "net/opcodes/character.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {
namespace {

const Array<std::string_view> kLoginSequence = {
    "OpenFeatures",  // First, since the other screens ask what is unlocked.
    "Counters",
    "Bag",     // Before the pieces' details, which fill the entries' pieces.
    "Pieces",  // Every piece and timed item, so that no screen asks for them.
    "Prices",
    "Shops",        // Before the energy tip looks up the market's potion.
    "Recovery",     // The energy's next point, which the money bar and the energy tip count down to.
    "Charge",       // The products' counts and the first charge, which the shop's pages and offers read.
    "SeasonTrack",  // The season, which home's icon counts and the charge page's pass reads.
    "Funds",        // The funds' goals, which the fund tabs' dots read.
    "Heroes",       // After the bag, before the line-ups.
    "LineUps",      // After the heroes, pieces and bag, which a line-up resolves once, as it arrives.
    "Tower",        // The heroes' health in the tower, which the line-up editor reads.
    "Runes",
    "Gifts",          // The first entry's offers wait for the gift counts.
    "Rating",         // The store rating's state, which the first clear of a stage may ask.
    "Mail",           // The other rewards' notice and the timed bonuses, which the first entry waits for.
    "Notices",        // The queue that the game-mode hub redraws on.
    "ArenaLog",       // The arena log's unread attacks, which the town's harbour shows.
    "Championship",   // The season, which the hub's card and the first scene's request for the standing read.
    "Invitation",     // The friend invitation's state, which the first entry's prompt reads.
    "Titles",         // The title and its tasks, which the task strip shows.
    "DailyTasks",     // The strips' daily tasks.
    "DailySign",      // The calendar, with today as a login day.
    "ActivityLogin",  // Today among the period activities' login days, which their sign-in reads.
    "SetAside",       // Last: the box of a players' file set aside, which the first scene shows.
};

[[maybe_unused]] const bool kOrdered = Handlers::Order(C2S::C2M_CHARACTERS_GET_LOGINED_DATA, kLoginSequence);

}  // namespace
}  // namespace dravik::sandbox
