#pragma once

#include "net/codec/ipb_data.h"

/// The timed activities shown as entrances on the main screen. All times are server seconds.
namespace dravik::PackActive {

/// One current activity.
struct ActiveList : IPBData {
  RECORD(ActiveList);
  FIELD(1, Required<int32_t>, active_id);  ///< The key of `ActiveEntraceBase`.
  FIELD(2, Required<int32_t>, start_time);
  FIELD(3, Required<int32_t>, end_time);
  FIELD(4, Optional<int32_t>, left_time);            ///< Its entrance and awards stay until then; absent: `end_time`.
  FIELD(5, Required<int32_t>, entrace_time);         ///< The entrance shows from then, announcing the start.
  FIELD(6, Required<int32_t>, entrace_time_second);  ///< The entrance opens the activity's own window from then.
};

}  // namespace dravik::PackActive
