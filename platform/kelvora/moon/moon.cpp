#include "platform/kelvora/moon/moon.h"

#include "platform/kelvora/moon/lunar_points.h"
#include "platform/kelvora/moon/mean_elements.h"
#include "platform/kelvora/moon/state_cache.h"

namespace kelvora::moon {

bool IsLunarBody(int body) { return body == kRara || (body >= kTrueNode && body <= kOsculatingPerigee); }

bool Calc(int body, double jd_tt, double xx[6]) {
  if (!IsLunarBody(body) || !(jd_tt >= kFirstJd && jd_tt <= kLastJd)) return false;
  if (body == kMeanApogee || body == kMeanNode || body == kMeanPerigee)
    MeanPlace(body, jd_tt, xx);
  else if (body == kRara)
    RaraPlace(SpanSeen(SpanAt(jd_tt), jd_tt), xx);
  else
    OsculatingPlace(body, SpanState(SpanAt(jd_tt), jd_tt), xx);
  return true;
}

}  // namespace kelvora::moon
