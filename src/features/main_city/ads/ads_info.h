#pragma once

#include "base/base.h"

namespace dravik {

/// One advert unit, by its network type and its id; several placements may share it.
class AdsInfo : public Object {
 public:
  enum class AdsStatus : int32_t { invalid = 0, loading = 1, ready = 2, playing = 3 };

  AdsInfo(std::string type, std::string sid) : ad_type(std::move(type)), ad_sid(std::move(sid)) {}

  std::string ad_type;
  std::string ad_sid;
  /// Unscaled seconds when the current load started.
  float load_time = 0;
  AdsStatus status = AdsStatus::invalid;
};

}  // namespace dravik
