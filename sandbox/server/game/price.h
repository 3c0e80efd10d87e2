#pragma once

// What an action costs, and its one way of being paid: a handler fills a `Price` and refuses when `Pay` fails.
//
//     if (!Pay(change, {.silver = row->cost_silver, .items = {{kFruit, 3}}})) return Refuse(session, ...);

#include "base/collections/array.h"

namespace dravik::sandbox {

class AccountChange;

struct Price {
  /// Diamonds cover whatever silver and iron are short.
  static constexpr int64_t kAsNeeded = INT64_MAX;

  int64_t silver = 0;
  int64_t iron = 0;
  /// The character's gold, which the players know as diamonds.
  int64_t diamonds = 0;
  int64_t honour = 0;
  /// The character's energy (vit).
  int64_t energy = 0;
  /// [item id, count] pairs.
  Array<std::pair<int32_t, int64_t>> items;
  /// The diamonds that the player agreed to spend on the silver and iron that the account lacks, at 625 silver or 1250
  /// iron a diamond, rounded up, besides `diamonds`.
  int64_t cover = 0;
};

/// Takes the price when the account holds all of it; false, taking nothing, when it does not.
bool Pay(AccountChange& change, const Price& price);

}  // namespace dravik::sandbox
