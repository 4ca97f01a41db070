#pragma once
// Chebyshev fits of a smooth function of time kept over short spans, for
// callers that ask for many dates close together. A span is fitted once it
// has missed a few times, so a single call for a new date costs one direct
// evaluation and a scan over a few days costs one fit per span. The last
// direct answer is kept too, so asking the same date again is free.
// Not shared between threads: hold each cache thread_local.

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "platform/kelvora/common/chebyshev.h"

namespace kelvora {

// kDims components, kCoefs Chebyshev terms each, the kSlots spans used last
// kept.
template <int kDims, int kCoefs, int kSlots = 8>
class SpanCache {
 public:
  // span_days: length of a span; spans start at whole multiples of it from
  // Julian day 0. angle_mask: bit i set when component i is an angle in
  // degrees, unwrapped for the fit and given back in [0, 360).
  // direct_misses: distinct dates of a span answered directly before the
  // span is fitted.
  constexpr SpanCache(double span_days, unsigned angle_mask = 0, int direct_misses = 1)
      : span_(span_days), angles_(angle_mask), direct_misses_(direct_misses) {}

  // Values and daily rates (rate may be null) at a finite jd. From a fitted
  // span when held; else direct(jd, value, rate) answers (returning void, or
  // bool false when it has no answer). Once jd's span has missed
  // direct_misses times, bool sample(jd, value) at the nodes fits it first;
  // a span where a sample fails is not kept. False when direct failed.
  template <class Sample, class Direct>
  bool Get(double jd, double* value, double* rate, Sample&& sample, Direct&& direct) {
    const int64_t number = static_cast<int64_t>(std::floor(jd / span_));
    if (const Slot* held = Find(number)) {
      Evaluate(*held, jd, value, rate);
      return true;
    }
    if (last_.held && last_.jd == jd && (last_.with_rate || !rate)) {
      Copy(last_, value, rate);
      return true;
    }
    Slot& slot = LeastRecent();
    if (CountMiss(number) > direct_misses_ && Fit(slot, number, sample)) {
      Evaluate(slot, jd, value, rate);
      return true;
    }
    if constexpr (std::is_same_v<decltype(direct(jd, value, rate)), bool>) {
      if (!direct(jd, value, rate)) return false;
    } else {
      direct(jd, value, rate);
    }
    Remember(jd, value, rate);
    return true;
  }

  // Forgets every span, miss and direct answer.
  void Clear() {
    for (Slot& s : slots_) s.filled = false;
    for (Miss& m : misses_) m.count = 0;
    last_.held = false;
  }

 private:
  struct Slot {
    bool filled = false;
    int64_t number = 0;
    uint64_t used = 0;
    double value[kDims][kCoefs] = {};
    double slope[kDims][kCoefs - 1] = {};
  };
  struct Miss {
    int64_t number = 0;
    int count = 0;
  };
  struct Answer {
    bool held = false;
    bool with_rate = false;
    double jd = 0.0;
    double value[kDims] = {};
    double rate[kDims] = {};
  };

  Slot* Find(int64_t number) {
    for (Slot& s : slots_)
      if (s.filled && s.number == number) {
        s.used = ++clock_;
        return &s;
      }
    return nullptr;
  }

  Slot& LeastRecent() {
    Slot* oldest = &slots_[0];
    for (Slot& s : slots_)
      if (!s.filled || s.used < oldest->used) {
        oldest = &s;
        if (!s.filled) break;
      }
    return *oldest;
  }

  // Misses of the span so far, this one included; the last kSlots spans
  // that missed are counted.
  int CountMiss(int64_t number) {
    for (Miss& m : misses_)
      if (m.count > 0 && m.number == number) return ++m.count;
    misses_[next_miss_] = {number, 1};
    next_miss_ = (next_miss_ + 1) % kSlots;
    return 1;
  }

  void Remember(double jd, const double* value, const double* rate) {
    last_.held = true;
    last_.with_rate = rate != nullptr;
    last_.jd = jd;
    for (int i = 0; i < kDims; ++i) {
      last_.value[i] = value[i];
      if (rate) last_.rate[i] = rate[i];
    }
  }

  static void Copy(const Answer& a, double* value, double* rate) {
    for (int i = 0; i < kDims; ++i) {
      value[i] = a.value[i];
      if (rate) rate[i] = a.rate[i];
    }
  }

  template <class Sample>
  bool Fit(Slot& slot, int64_t number, Sample& sample) {
    slot.filled = false;
    const double start = static_cast<double>(number) * span_;
    double f[kDims][kCoefs];
    for (int k = 0; k < kCoefs; ++k) {
      double v[kDims];
      if (!sample(start + 0.5 * span_ * (ChebyshevNode(k, kCoefs) + 1.0), v)) return false;
      for (int i = 0; i < kDims; ++i) f[i][k] = v[i];
    }
    for (int i = 0; i < kDims; ++i) {
      if (angles_ & (1u << i)) Unwrap(f[i]);
      ChebyshevFit(f[i], kCoefs, slot.value[i]);
      ChebyshevDerivative(slot.value[i], kCoefs, slot.slope[i]);
    }
    slot.number = number;
    slot.used = ++clock_;
    slot.filled = true;
    return true;
  }

  // Consecutive nodes lie close together: bring each within 180 of the last.
  static void Unwrap(double* f) {
    for (int k = 1; k < kCoefs; ++k) f[k] -= 360.0 * std::nearbyint((f[k] - f[k - 1]) / 360.0);
  }

  void Evaluate(const Slot& slot, double jd, double* value, double* rate) const {
    const double start = static_cast<double>(slot.number) * span_;
    const double x = 2.0 * (jd - start) / span_ - 1.0;
    for (int i = 0; i < kDims; ++i) {
      double v = ChebyshevValue(slot.value[i], kCoefs, x);
      if (angles_ & (1u << i)) {
        v = std::fmod(v, 360.0);
        if (v < 0.0) v += 360.0;
        if (v >= 360.0) v -= 360.0;
      }
      value[i] = v;
      if (rate) rate[i] = ChebyshevValue(slot.slope[i], kCoefs - 1, x) * (2.0 / span_);
    }
  }

  double span_;
  unsigned angles_;
  int direct_misses_;
  Slot slots_[kSlots] = {};
  Miss misses_[kSlots] = {};
  int next_miss_ = 0;
  uint64_t clock_ = 0;
  Answer last_;
};

}  // namespace kelvora
