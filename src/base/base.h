#pragma once

// The whole vocabulary. It is the precompiled header, so other code may include just this.

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/math/geometry.h"
#include "base/objects/callback.h"
#include "base/objects/routine.h"
#include "base/records/record.h"
#include "base/records/value.h"
#include "base/system/files.h"
#include "base/system/host_log.h"
#include "base/system/scope_exit.h"
#include "base/text/format.h"
#include "base/text/text.h"
