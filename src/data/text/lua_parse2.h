#pragma once

#include "base/base.h"

/// Reads the one-line Lua table literals of table cells, such as {1, 2.5, 'a'} or {hp = 3, ['b c'] = {2}}.
namespace dravik::LuaParse2 {

/// Gives a list, a table, an int32, a double or text. Keys and bare words (true, nil) are always text, and {} is a
/// list. What follows the first value is ignored. A failure is logged and thrown. Any thread may call it.
Value ParseString(std::string_view text);

}  // namespace dravik::LuaParse2
