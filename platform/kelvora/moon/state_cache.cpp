#include "platform/kelvora/moon/state_cache.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kelvora/moon/moon.h"

namespace kelvora::moon {
namespace {

// Spans of two days, starting at 0h of every other day (Julian days
// 0.5 + 2k), ten terms: position to 1e-5", acceleration to 2e-7 of itself.
// A chart asks at a few hours of one day, with and without delta T: one span
// answers them all but near midnight.
constexpr double kSpanDays = 2.0;
constexpr double kOriginDays = 0.5;
// Spans kept, least recently used first out: a rectification's scan and its
// prenatal windows with room to spare.
constexpr int kSlots = 384;

class StateCache {
 public:
  const StateSpan& At(double jd) {
    const int64_t number = static_cast<int64_t>(std::floor((jd - kOriginDays) / kSpanDays));
    if (last_ >= 0 && numbers_[last_] == number) return spans_[last_];
    if (const auto it = slot_of_.find(number); it != slot_of_.end()) {
      last_ = it->second;
      used_[last_] = ++clock_;
      return spans_[last_];
    }
    last_ = Fit(number);
    return spans_[last_];
  }

 private:
  int Fit(int64_t number) {
    int slot = 0;
    for (int i = 1; i < kSlots; ++i)
      if (used_[i] < used_[slot]) slot = i;
    if (numbers_[slot] != kNone) slot_of_.erase(numbers_[slot]);
    const double start = kOriginDays + static_cast<double>(number) * kSpanDays;
    FitSpan(start + 0.5 * kSpanDays, 0.5 * kSpanDays, spans_[slot]);
    numbers_[slot] = number;
    used_[slot] = ++clock_;
    slot_of_[number] = slot;
    return slot;
  }

  static constexpr int64_t kNone = INT64_MIN;
  std::vector<StateSpan> spans_ = std::vector<StateSpan>(kSlots);
  std::vector<int64_t> numbers_ = std::vector<int64_t>(kSlots, kNone);
  std::vector<uint64_t> used_ = std::vector<uint64_t>(kSlots, 0);
  std::unordered_map<int64_t, int> slot_of_;
  int last_ = -1;
  uint64_t clock_ = 0;
};

std::unique_ptr<StateCache>& ThreadCache() {
  thread_local std::unique_ptr<StateCache> cache;
  return cache;
}

}  // namespace

const StateSpan& SpanAt(double jd_tt) {
  auto& cache = ThreadCache();
  if (!cache) cache = std::make_unique<StateCache>();
  return cache->At(jd_tt);
}

void ResetCache() { ThreadCache().reset(); }

}  // namespace kelvora::moon
