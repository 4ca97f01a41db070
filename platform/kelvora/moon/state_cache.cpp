#include "platform/kelvora/moon/state_cache.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kelvora/moon/moon.h"

namespace kelvora::moon {
namespace {

// Whole spans: two days from Julian day 0, ten terms (position to 1e-5",
// acceleration to 2e-7 of itself).
constexpr double kSpanDays = 2.0;
// Small fits: five terms over an hour and a half on each side of the first
// date. A chart asks at two dates (with and without delta T) this close.
constexpr double kNearDays = 0.0625;
// Small fits made in a whole span before the span is fitted.
constexpr int kNearPerSpan = 1;
// Whole spans kept, least recently used first out: a rectification's scan
// and its prenatal windows with room to spare.
constexpr int kSlots = 384;
// A date this close to the one asked for before it walks on from there (a
// scan crossing into the next span): its span is fitted whole at once.
constexpr double kWalkDays = 0.25;
// Small fits kept, oldest first out.
constexpr int kNearSlots = 8;

class StateCache {
 public:
  const StateSpan& At(double jd) {
    const double previous_jd = last_jd_;
    last_jd_ = jd;
    const int64_t number = static_cast<int64_t>(std::floor(jd / kSpanDays));
    if (last_ >= 0 && numbers_[last_] == number) return spans_[last_];
    if (const auto it = slot_of_.find(number); it != slot_of_.end()) {
      last_ = it->second;
      used_[last_] = ++clock_;
      return spans_[last_];
    }
    for (const StateSpan& near : near_)
      if (near.terms > 0 && std::fabs(jd - near.mid) <= near.half) return near;
    const bool walked_in = std::fabs(jd - previous_jd) <= kWalkDays;
    if (walked_in || near_made_[number]++ >= kNearPerSpan) {
      near_made_.erase(number);
      last_ = FitWhole(number);
      return spans_[last_];
    }
    if (near_made_.size() > 4 * kSlots) near_made_.clear();
    StateSpan& near = near_[next_near_];
    next_near_ = (next_near_ + 1) % kNearSlots;
    FitSpan(jd, kNearDays, kNearTerms, near);
    return near;
  }

 private:
  int FitWhole(int64_t number) {
    int slot = 0;
    for (int i = 1; i < kSlots; ++i)
      if (used_[i] < used_[slot]) slot = i;
    if (numbers_[slot] != kNone) slot_of_.erase(numbers_[slot]);
    FitSpan((static_cast<double>(number) + 0.5) * kSpanDays, 0.5 * kSpanDays, kMaxTerms, spans_[slot]);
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
  std::unordered_map<int64_t, int> near_made_;  // small fits made per whole span not yet fitted
  int last_ = -1;
  double last_jd_ = 0;  // the date asked for last
  uint64_t clock_ = 0;
  StateSpan near_[kNearSlots] = {};
  int next_near_ = 0;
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
