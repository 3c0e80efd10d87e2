#pragma once

#include "base/base.h"

/// The English texts of the keys that the client asks beyond the server's language tables, for a window's notice or
/// refusal that the tables give no text for. A table that has the key wins; these keep the player from reading a key.
namespace dravik::ClientTexts {

struct Row {
  std::string_view id;
  std::string_view text;
};

/// Empty when the key is not one of the client's own.
std::string_view Find(std::string_view id);
/// Every key with its English, for the check that the sample tables give each the same.
std::span<const Row> All();

}  // namespace dravik::ClientTexts
