#include "platform/kelvora/outer/outer.h"

#include <cmath>

namespace kelvora::outer {
namespace {

#include "platform/kelvora/outer/outer_tables.inc"

struct Table {
  int spans;
  double span_days;
  int degree;
  const int* parts_before;
  const double* coefficients;
};

const Table* TableOf(int body) {
  static const Table kUranus{kUranusSpans, kUranusSpanDays, kUranusDegree, kUranusPartsBefore, kUranusCoefficients};
  static const Table kNeptune{kNeptuneSpans, kNeptuneSpanDays, kNeptuneDegree, kNeptunePartsBefore,
                              kNeptuneCoefficients};
  static const Table kPluto{kPlutoSpans, kPlutoSpanDays, kPlutoDegree, kPlutoPartsBefore, kPlutoCoefficients};
  static const Table kChiron{kChironSpans, kChironSpanDays, kChironDegree, kChironPartsBefore, kChironCoefficients};
  switch (body) {
    case 7: return &kUranus;
    case 8: return &kNeptune;
    case 9: return &kPluto;
    case 10: return &kChiron;
    default: return nullptr;
  }
}

// Sums the Chebyshev series of the span part holding jd (position from the
// inner barycentre); velocity when asked.
bool EvaluateTable(const Table& table, double jd, double xyz[3], double vel[3]) {
  const double offset = jd - kFirstJd;
  if (!(offset >= 0.0 && offset <= table.spans * table.span_days)) return false;  // also NaN
  int span = static_cast<int>(offset / table.span_days);
  if (span == table.spans) span = table.spans - 1;
  const int parts = table.parts_before[span + 1] - table.parts_before[span];
  const double u = (offset - span * table.span_days) / table.span_days * parts;
  int part = static_cast<int>(u);
  if (part == parts) part = parts - 1;
  const double x = 2.0 * (u - part) - 1.0;
  const double part_days = table.span_days / parts;
  const int n = table.degree + 1;
  const double* c = table.coefficients + static_cast<long>(table.parts_before[span] + part) * 3 * n;
  for (int axis = 0; axis < 3; ++axis) {
    const double* ca = c + axis * n;
    // T_k(x) and its derivative by the three-term recurrences.
    double t_prev = 1.0, t = x, d_prev = 0.0, d = 1.0;
    double sum = ca[0] + ca[1] * x, dsum = ca[1];
    for (int k = 2; k < n; ++k) {
      const double t_next = 2.0 * x * t - t_prev;
      const double d_next = 2.0 * t + 2.0 * x * d - d_prev;
      t_prev = t;
      t = t_next;
      d_prev = d;
      d = d_next;
      sum += ca[k] * t;
      dsum += ca[k] * d;
    }
    xyz[axis] = sum;
    if (vel) vel[axis] = dsum * 2.0 / part_days;
  }
  return true;
}

// Adds the inner planets' pull on the Sun's place: minus the Sun's offset from
// the barycentre of the Sun and the inner planets, from their mean orbits
// (Kepler ellipses with secular rates; good to 1e-9 AU, which is all the
// offset needs). Velocity when asked, from the unperturbed ellipses.
void AddInnerBarycentreOffset(double jd, double xyz[3], double vel[3]) {
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  constexpr double kDaysPerCentury = 36525.0;
  const double t = (jd - 2451545.0) / kDaysPerCentury;
  const double ce = std::cos(kObliquityJ2000), se = std::sin(kObliquityJ2000);
  for (const auto& p : kInnerPlanets) {
    const double fraction = p[0];
    const double a = p[1] + p[7] * t, e = p[2] + p[8] * t;
    const double inc = (p[3] + p[9] * t / 3600.0) * kDeg;
    const double node = (p[4] + p[10] * t / 3600.0) * kDeg;
    const double peri = (p[5] + p[11] * t / 3600.0) * kDeg;
    const double mean_lon = (p[6] + p[12] * t / 3600.0) * kDeg;
    const double m = std::remainder(mean_lon - peri, 2.0 * 3.14159265358979323846);
    double ecc = m + e * std::sin(m);
    for (int i = 0; i < 6; ++i) ecc -= (ecc - e * std::sin(ecc) - m) / (1.0 - e * std::cos(ecc));
    const double b = a * std::sqrt(1.0 - e * e);
    const double x = a * (std::cos(ecc) - e), y = b * std::sin(ecc);
    const double mean_motion = p[12] / 3600.0 * kDeg / kDaysPerCentury;  // rad/day
    const double ecc_rate = mean_motion / (1.0 - e * std::cos(ecc));
    const double vx = -a * std::sin(ecc) * ecc_rate, vy = b * std::cos(ecc) * ecc_rate;
    const double w = peri - node;
    const double cw = std::cos(w), sw = std::sin(w), cn = std::cos(node), sn = std::sin(node);
    const double ci = std::cos(inc), si = std::sin(inc);
    const double px[3] = {cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si};
    const double py[3] = {-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si};
    const auto to_equator = [&](double ex, double ey, double ez, double out[3], double scale) {
      out[0] += scale * ex;
      out[1] += scale * (ce * ey - se * ez);
      out[2] += scale * (se * ey + ce * ez);
    };
    to_equator(px[0] * x + py[0] * y, px[1] * x + py[1] * y, px[2] * x + py[2] * y, xyz, fraction);
    if (vel) to_equator(px[0] * vx + py[0] * vy, px[1] * vx + py[1] * vy, px[2] * vx + py[2] * vy, vel, fraction);
  }
}

bool Heliocentric(int body, double jd, double xyz[3], double vel[3]) {
  const Table* table = TableOf(body);
  if (!table || !EvaluateTable(*table, jd, xyz, vel)) return false;
  AddInnerBarycentreOffset(jd, xyz, vel);
  return true;
}

}  // namespace

bool HeliocentricIcrf(int body, double jd_tdb, double xyz[3]) { return Heliocentric(body, jd_tdb, xyz, nullptr); }

bool HeliocentricIcrf(int body, double jd_tdb, double xyz[3], double vel[3]) {
  return Heliocentric(body, jd_tdb, xyz, vel);
}

}  // namespace kelvora::outer
