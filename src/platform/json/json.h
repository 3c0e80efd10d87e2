#pragma once

#include "base/base.h"

/// Strict JSON to and from `Value`. Objects are tables in the order of their keys; a whole number is an int32 if it
/// fits, else an int64 if it fits, and every other number is a double. Any thread may call.
namespace dravik::Json {

/// Deeper nesting is refused both ways, so neither hostile text nor a table that holds itself exhausts the stack.
inline constexpr int kMaxDepth = 100;

/// Throws `FormatError`.
Value Read(std::string_view text);
/// None for malformed text.
Value TryRead(std::string_view text);

/// Compact text. A record is written as the table of its fields that are present, any other object as its text,
/// and a number that is not finite as null. Throws `FormatError` beyond `kMaxDepth`.
std::string Write(const Value& value);
/// Appends a text as `Write` writes it, quoted and escaped, without making a value of it.
void AppendText(std::string& out, std::string_view text);

}  // namespace dravik::Json
