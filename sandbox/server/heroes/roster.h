#pragma once

#include "base/collections/array.h"

namespace dravik::PackHero {
struct HeroDetail;
}  // namespace dravik::PackHero

namespace dravik::sandbox {

class Session;

/// The one way to tell the client of heroes new to the roster, in the roster's handler: their update, then the heads
/// that the heads' table gives with them and the player did not own yet, pushed once and owned from then on.
void SendJoined(Session& session, const Array<Ref<PackHero::HeroDetail>>& joined);

/// The places that these heroes, now collected, take in the collection book's pictures: each picture that changes is
/// pushed in one partial refresh.
void CollectIntoBook(Session& session, const Array<int32_t>& hero_ids);

/// The heads that these heroes bring and the player lacks, pushed once: also for a held hero given again, whose head
/// the player may still lack.
void SendHeadsOf(Session& session, const Array<int32_t>& hero_ids);

/// The heads that these heroes bring and the player lacks, which the player now owns, in the table's order; in the
/// role's looks.
Array<int32_t> WinHeadsOf(Session& session, const Array<int32_t>& hero_ids);

}  // namespace dravik::sandbox
