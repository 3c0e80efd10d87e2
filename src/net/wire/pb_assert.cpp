/*
 * Builds the text of a failed check and throws it.
 */
#include "net/wire/pb_assert.h"

namespace dravik {

void PBAssert::Fail(std::string_view msg) {
  throw Failure(msg.empty() ? "Asset Failed" : "Asset Failed: " + std::string(msg));
}

}  // namespace dravik
