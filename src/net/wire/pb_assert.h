#pragma once

#include "base/system/error.h"

/// The checks of the wire layer. They are always on, and a failed one throws `PBAssert::Failure`.
namespace dravik::PBAssert {

struct Failure : Error {
  using Error::Error;
};

[[noreturn]] void Fail(std::string_view msg = {});

inline void AssertTrue(bool exp, std::string_view msg = {}) {
  if (!exp) [[unlikely]]
    Fail(msg);
}

}  // namespace dravik::PBAssert
