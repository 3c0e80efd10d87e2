// What starts again at the server's midnight: each feature's counts limited by the day, the week, the month and the
// year, in the order in which they start. A feature writes its step with ON_NEW_DAY(Name), ON_NEW_WEEK(Name),
// ON_NEW_MONTH(Name) or ON_NEW_YEAR(Name) in its own file, and puts the name here, in its place; a day that is also a
// new week, month or year runs the steps of all that turned, in this one order.

#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {
namespace {

const Array<std::string_view> kNewDaySequence = {
    "Counters",         // The usage counters' day, which the client asks for at its first look after midnight.
    "ShopDailyLimits",  // The market's counts by the day, and the merchant's refreshes.
    "ShopWeeklyLimits", "ShopMonthlyLimits",
    "GiftDailyLimits",  // The packs' counts, which the client asks for again at its day change.
    "GiftWeeklyLimits", "GiftYearlyLimits",
    // The equipment pools' draws paid with honour.
    "SummonHonourDraws",
    "Tower",  // Back to the first floor, with the reward of the floor reached.
    // The monthly calendar: a new month's, before today's login joins it; and the daily tasks dealt again.
    "CalendarMonth", "CalendarLogin", "DailyTasks",
    "SeasonTrack",  // The season's daily cards, which ended at midnight.
    "ArenaDay",
    "GuildCommands",     // The guild's free commands and recruitments of the day.
    "ActivityLoginDay",  // The period activities' login days, which their sign-in reads.
};

[[maybe_unused]] const bool kNewDayOrdered = Handlers::OrderTurnSteps(kNewDaySequence);

}  // namespace
}  // namespace dravik::sandbox
