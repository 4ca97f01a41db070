#pragma once
// Chebyshev fits of a smooth function of time kept over short spans, for
// callers that ask for many dates close together. Every date is answered
// from the fit of its own span, made at the span's first call: the answer
// depends on the date alone, never on the dates asked before it.
// Not shared between threads: hold each cache thread_local.

#include <cmath>
#include <cstdint>

#include "platform/kelvora/common/chebyshev.h"

namespace kelvora {

// kDims components, kCoefs Chebyshev terms each, the kSlots spans used last
// kept.
template <int kDims, int kCoefs, int kSlots = 8>
class SpanCache {
 public:
  // span_days: length of a span; spans start at origin_days plus whole
  // multiples of it. angle_mask: bit i set when component i is an angle in
  // degrees, unwrapped for the fit and given back in [0, 360).
  constexpr SpanCache(double span_days, unsigned angle_mask = 0, double origin_days = 0.0)
      : span_(span_days), angles_(angle_mask), origin_(origin_days) {}

  // The nodes of a span: its first and last moment and the kCoefs nodes.
  struct Nodes {
    double start, end;
    double jd[kCoefs];
  };

  // Values and daily rates (rate may be null) at a finite jd, from the fit of
  // jd's span; bool sample(const Nodes&, double (&f)[kCoefs][kDims]) gives
  // the values at the span's nodes. A span whose sample fails (a node outside
  // the function's range) cannot be fitted: every date of it is answered by
  // bool direct(jd, value, rate) instead. False when direct failed.
  template <class Sample, class Direct>
  bool Get(double jd, double* value, double* rate, Sample&& sample, Direct&& direct) {
    const Slot& slot = SpanOf(jd, sample);
    if (!slot.fitted) return direct(jd, value, rate);
    Evaluate(slot, jd, value, rate);
    return true;
  }

  // The same for a function with a value at every moment, at(jd, value)
  // filling the kDims values at jd: every span is fitted.
  template <class At>
  void Get(double jd, double* value, double* rate, At&& at) {
    auto sample = [&at](const Nodes& nodes, double (&f)[kCoefs][kDims]) {
      for (int k = 0; k < kCoefs; ++k) at(nodes.jd[k], f[k]);
      return true;
    };
    Evaluate(SpanOf(jd, sample), jd, value, rate);
  }

  // Forgets every span.
  void Clear() {
    for (Slot& s : slots_) s.filled = false;
  }

 private:
  struct Slot {
    bool filled = false;
    bool fitted = false;  // false: a span that could not be fitted
    int64_t number = 0;
    uint64_t used = 0;
    double value[kDims][kCoefs] = {};
    double slope[kDims][kCoefs - 1] = {};
  };

  // jd's span, fitted at its first call.
  template <class Sample>
  const Slot& SpanOf(double jd, Sample& sample) {
    const int64_t number = static_cast<int64_t>(std::floor((jd - origin_) / span_));
    if (const Slot* held = Find(number)) return *held;
    return Fit(LeastRecent(), number, sample);
  }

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

  template <class Sample>
  Slot& Fit(Slot& slot, int64_t number, Sample& sample) {
    slot.number = number;
    slot.used = ++clock_;
    slot.filled = true;
    slot.fitted = false;
    Nodes nodes;
    nodes.start = origin_ + static_cast<double>(number) * span_;
    nodes.end = nodes.start + span_;
    for (int k = 0; k < kCoefs; ++k) nodes.jd[k] = nodes.start + 0.5 * span_ * (ChebyshevNode(k, kCoefs) + 1.0);
    double v[kCoefs][kDims];
    if (!sample(static_cast<const Nodes&>(nodes), v)) return slot;
    for (int i = 0; i < kDims; ++i) {
      double f[kCoefs];
      for (int k = 0; k < kCoefs; ++k) f[k] = v[k][i];
      if (angles_ & (1u << i)) Unwrap(f);
      ChebyshevFit(f, kCoefs, slot.value[i]);
      ChebyshevDerivative(slot.value[i], kCoefs, slot.slope[i]);
    }
    slot.fitted = true;
    return slot;
  }

  // Consecutive nodes lie close together: bring each within 180 of the last.
  static void Unwrap(double* f) {
    for (int k = 1; k < kCoefs; ++k) f[k] -= 360.0 * std::nearbyint((f[k] - f[k - 1]) / 360.0);
  }

  void Evaluate(const Slot& slot, double jd, double* value, double* rate) const {
    const double start = origin_ + static_cast<double>(slot.number) * span_;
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
  double origin_;
  Slot slots_[kSlots] = {};
  uint64_t clock_ = 0;
};

}  // namespace kelvora
