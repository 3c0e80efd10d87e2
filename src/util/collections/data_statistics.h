#pragma once

#include "base/base.h"

namespace dravik {

/// The statistics of a fixed ring of samples. Slots that are not written yet count as 0.
class DataStatistics {
 public:
  explicit DataStatistics(int num_samples) : _samples(num_samples) {}

  void AddValue(float value) {
    _last_value = _samples[_next_idx] = value;
    _next_idx = (_next_idx + 1) % NumSamples();
  }

  int NumSamples() const { return _samples.size(); }
  float LastValue() const { return _last_value; }
  float MinValue() const { return std::accumulate(_samples.begin(), _samples.end(), _last_value, std::ranges::min); }
  float MaxValue() const { return std::accumulate(_samples.begin(), _samples.end(), _last_value, std::ranges::max); }
  float TotalValue() const { return std::accumulate(_samples.begin(), _samples.end(), 0.0F); }
  float AvgValue() const { return TotalValue() / static_cast<float>(NumSamples()); }

 private:
  Array<float> _samples;
  int _next_idx = 0;
  float _last_value = 0;
};

}  // namespace dravik
