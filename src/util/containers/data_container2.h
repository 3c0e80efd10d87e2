#pragma once

#include "base/base.h"

namespace dravik {

/// A text and some objects that are stored together.
struct DataContainer2 : Record {
  RECORD(DataContainer2);
  MEMBER(std::string, str);
  MEMBER(Array<Ref<Object>>, objs);
};

}  // namespace dravik
