/*
 * Words the `KeyError`, such as "key 7 is missing".
 */
#include "base/collections/ordered_map.h"

namespace dravik {

void detail::ThrowBadKey(std::string_view problem, const FormatArg& key) {
  throw KeyError(Format("key {0} {1}", key, problem));
}

}  // namespace dravik
