#pragma once

#include "base/base.h"

/// The English texts of the keys that the client asks beyond the server's language tables, for a window's notice or
/// refusal that the tables give no text for. A table that has the key wins; these keep the player from reading a key.
namespace dravik::ClientTexts {

/// Empty when the key is not one of the client's own.
std::string_view Find(std::string_view id);

}  // namespace dravik::ClientTexts
