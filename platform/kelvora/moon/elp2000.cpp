#include "platform/kelvora/moon/elp2000.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace kelvora::moon {
namespace {

#include "platform/kelvora/moon/elp_tables.inc"

constexpr double kPi = 3.141592653589793;
constexpr double kRadPerArcsec = kPi / 648000.0;
constexpr double kCircle = 1296000.0;  // arcseconds

// Mean elements, arcseconds, as polynomials in t (Julian centuries of TDB
// from J2000), with the constants fitted to DE200/LE200: W1 the Rara's mean
// longitude, W2 and W3 those of its perigee and node, T the Earth-Moon
// barycentre's and Pi' that of its perihelion.
constexpr double kW1[5] = {218 * 3600 + 18 * 60 + 59.95571, 1732559343.73604, -5.8883, 0.006604, -0.00003169};
constexpr double kW2[5] = {83 * 3600 + 21 * 60 + 11.67475, 14643420.2632, -38.2776, -0.045047, 0.00021301};
constexpr double kW3[5] = {125 * 3600 + 2 * 60 + 40.39816, -6967919.3622, 6.3622, 0.007625, -0.00003586};
constexpr double kT[5] = {100 * 3600 + 27 * 60 + 59.22059, 129597742.2758, -0.0202, 0.000009, 0.00000015};
constexpr double kPerihelion[5] = {102 * 3600 + 56 * 60 + 14.42753, 1161.2283, 0.5327, -0.000138, 0.0};
constexpr double kPrecessionPerCentury = 5029.0966;

// Mean longitudes of Mercury, Venus, the Earth-Moon barycentre, Mars,
// Jupiter, Saturn, Uranus and Neptune: arcseconds at J2000 and per century.
constexpr double kPlanets[8][2] = {
    {252 * 3600 + 15 * 60 + 3.25986, 538101628.68898}, {181 * 3600 + 58 * 60 + 47.28305, 210664136.43355},
    {100 * 3600 + 27 * 60 + 59.22059, 129597742.2758}, {355 * 3600 + 25 * 60 + 59.78866, 68905077.59284},
    {34 * 3600 + 21 * 60 + 5.34212, 10925660.42861},   {50 * 3600 + 4 * 60 + 38.89694, 4399609.65932},
    {314 * 3600 + 3 * 60 + 18.01841, 1542481.19393},   {304 * 3600 + 20 * 60 + 55.19575, 786550.32074},
};

// The main problem's amplitudes move with the constants fitted to DE200/LE200:
// nu the Rara's mean motion, n' the barycentre's, Gamma the inclination
// constant, E and e' the eccentricities of the Rara and the barycentre. Their
// corrections in radians (those of the motions relative to nu) weigh each
// term's partials B1..B5 (with respect to the motion, Gamma, E, e' and
// alpha = a/a'; alpha follows the motion, so B5 joins B1 as
// 2 alpha / (3 m) B5).
constexpr double kNu = 1732559343.73604 * kRadPerArcsec;
constexpr double kDeltaNu = 0.55604 * kRadPerArcsec / kNu;
constexpr double kDeltaNPrime = -0.06424 * kRadPerArcsec / kNu;
constexpr double kDeltaGamma = -0.08066 * kRadPerArcsec;
constexpr double kDeltaE = 0.01789 * kRadPerArcsec;
constexpr double kDeltaEPrime = -0.12879 * kRadPerArcsec;
constexpr double kM = 0.074801329518;      // n' / nu
constexpr double kAlpha = 0.002571881335;  // a / a'
constexpr double kPartialFactor = 2.0 * kAlpha / (3.0 * kM);
// The fitted semi-major axis over the theory's: the distances scale by it.
constexpr double kDistanceScale = 384747.9806448954 / 384747.9806743165;

// Laskar's P and Q of the ecliptic of date on the J2000 ecliptic: the
// coefficients of t^1 .. t^5.
constexpr double kP[5] = {0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14};
constexpr double kQ[5] = {-0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14};

// The fundamental arguments. The main problem takes D, l', l and F whole;
// the other series only their constant and linear parts, with zeta (the
// mean longitude on the moving equinox) and the planets.
enum Angle {
  kMercury,
  kVenus,
  kBarycentre,
  kMars,
  kJupiter,
  kSaturn,
  kUranus,
  kNeptune,
  kZeta,
  kDLinear,
  kLPrimeLinear,
  kLLinear,
  kFLinear,
  kD,
  kLPrime,
  kL,
  kF,
  kAngles
};

// Of a polynomial in arcseconds, the angle in radians in (-2 pi, 2 pi).
double Radians(double arcsec) { return std::fmod(arcsec, kCircle) * kRadPerArcsec; }

double Poly(const double (&c)[5], double t) { return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4]))); }

void FundamentalArguments(double t, double (&a)[kAngles]) {
  double d[5], lp[5], l[5], f[5];
  for (int k = 0; k < 5; ++k) {
    d[k] = kW1[k] - kT[k];
    lp[k] = kT[k] - kPerihelion[k];
    l[k] = kW1[k] - kW2[k];
    f[k] = kW1[k] - kW3[k];
  }
  d[0] += kCircle / 2.0;
  for (int p = 0; p < 8; ++p) a[kMercury + p] = Radians(kPlanets[p][0] + kPlanets[p][1] * t);
  a[kZeta] = Radians(kW1[0] + (kW1[1] + kPrecessionPerCentury) * t);
  a[kDLinear] = Radians(d[0] + d[1] * t);
  a[kLPrimeLinear] = Radians(lp[0] + lp[1] * t);
  a[kLLinear] = Radians(l[0] + l[1] * t);
  a[kFLinear] = Radians(f[0] + f[1] * t);
  a[kD] = Radians(Poly(d, t));
  a[kLPrime] = Radians(Poly(lp, t));
  a[kL] = Radians(Poly(l, t));
  a[kF] = Radians(Poly(f, t));
}

struct Complex {
  double re, im;
};

inline Complex operator*(const Complex& a, const Complex& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// The sums are kept by coordinate (longitude, latitude, distance) and by the
// power of t that multiplies the series.
constexpr int kCoordinates = 3, kPowers = 3, kSums = kCoordinates * kPowers;

int PowerOfSeries(int series) {
  if (series >= 34) return 2;
  const bool times_t = (series >= 7 && series <= 9) || (series >= 13 && series <= 15) ||
                       (series >= 19 && series <= 21) || (series >= 25 && series <= 27);
  return times_t ? 1 : 0;
}

// The whole theory as one evaluation plan. Every term is a product of the
// powers exp(i m a) of its arguments; terms that share their first factors
// share the partial products, held as the nodes of a tree numbered level by
// level (level = how many arguments the product combines), so each node is
// its parent times one power. A term adds s Im(z) + c Re(z) of its node's
// product z to one sum: A sin(x + phase) for the sine series, A cos(x) for
// the main problem's distance.
struct Plan {
  int first[kAngles];                         // index of exp(i 0 a) among the powers
  int reach[kAngles];                         // the largest |m| of each argument
  int powers = 0;                             // how many powers there are
  std::vector<std::uint32_t> parent, factor;  // per node; node 0 is the product 1
  struct Terms {
    std::vector<std::uint32_t> node;
    std::vector<double> sin_part, cos_part;
  } sums[kSums];
};

struct Factor {
  int angle, multiple;
};

// Three passes over the series make the plan: the first finds how far each
// argument's multipliers reach, which places the powers; the second reads the
// terms' factors, which make the tree; the third files their amplitudes
// where the tree put each term.
class PlanBuilder {
 public:
  enum class Pass { kReach, kFactors, kAmplitudes };

  PlanBuilder() {
    for (int& r : plan_.reach) r = 0;
  }

  void Begin(Pass pass) {
    if (pass == Pass::kFactors) PlacePowers();
    if (pass == Pass::kAmplitudes) GrowTree();
    pass_ = pass;
    term_ = 0;
  }

  template <class Terms, class Factors, class Amplitudes>
  void Series(int series, const Terms& terms, Factors factors, Amplitudes amplitudes) {
    const int sum = kCoordinates * PowerOfSeries(series) + (series - 1) % kCoordinates;
    for (const auto& term : terms) {
      Factor f[kMaxFactors];
      switch (pass_) {
        case Pass::kReach: {
          const int n = factors(term, f);
          for (int j = 0; j < n; ++j)
            plan_.reach[f[j].angle] = std::max(plan_.reach[f[j].angle], std::abs(f[j].multiple));
          ++in_sum_[sum];
          break;
        }
        case Pass::kFactors: {
          const int n = factors(term, f);
          std::uint64_t part[2] = {0, 0};
          for (int j = 0; j < kMaxFactors; ++j) {
            const int code = j < n ? plan_.first[f[j].angle] + f[j].multiple + 1 : 0;
            part[j / kPerWord] = part[j / kPerWord] << kBits | static_cast<std::uint64_t>(code);
          }
          items_.push_back({{part[0], part[1]},
                            static_cast<std::uint32_t>(term_),
                            static_cast<std::uint8_t>(n),
                            static_cast<std::uint8_t>(sum)});
          break;
        }
        case Pass::kAmplitudes: {
          const std::uint32_t k = slot_[term_];
          std::tie(plan_.sums[sum].sin_part[k], plan_.sums[sum].cos_part[k]) = amplitudes(term);
          break;
        }
      }
      ++term_;
    }
  }

  Plan Finish() { return std::move(plan_); }

 private:
  static constexpr int kMaxFactors = 11;
  // A term's powers, in order, as codes of kBits bits (the power's index + 1,
  // 0 past the last), kPerWord to a word: so a shorter list sorts before its
  // continuations.
  static constexpr int kBits = 10, kPerWord = 6;
  struct Item {
    std::pair<std::uint64_t, std::uint64_t> key;
    std::uint32_t term;  // its place in the tabulation, which orders equal keys
    std::uint8_t factors, sum;
  };
  static int Power(const Item& item, int j) {
    const std::uint64_t word = j < kPerWord ? item.key.first : item.key.second;
    const int slots = j < kPerWord ? kPerWord : kMaxFactors - kPerWord;
    const int shift = kBits * (slots - 1 - j % kPerWord);
    return static_cast<int>((word >> shift) & ((1u << kBits) - 1)) - 1;
  }
  struct Node {
    std::uint32_t parent, power;
    int level;
  };

  void PlacePowers() {
    int at = 0;
    for (int k = 0; k < kAngles; ++k) {
      plan_.first[k] = at + plan_.reach[k];
      at += 2 * plan_.reach[k] + 1;
    }
    plan_.powers = at;
    if (at >= (1 << kBits) - 1) std::abort();  // each power's code must fit its bits
    items_.reserve(term_);
  }

  void GrowTree() {
    // With the terms in the order of their factors, those sharing first
    // factors are neighbours: each term's path shares what it has in common
    // with the one before and adds nodes for the rest.
    std::sort(items_.begin(), items_.end(),
              [](const Item& a, const Item& b) { return a.key != b.key ? a.key < b.key : a.term < b.term; });
    std::vector<Node> nodes{{0, 0, 0}};
    nodes.reserve(items_.size() + 1);
    std::vector<std::uint32_t> node_of(items_.size());
    std::uint32_t path[kMaxFactors + 1] = {0};
    const Item* before = nullptr;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      int common = 0;
      if (before != nullptr)
        while (common < item.factors && common < before->factors && Power(*before, common) == Power(item, common))
          ++common;
      for (int level = common; level < item.factors; ++level) {
        path[level + 1] = static_cast<std::uint32_t>(nodes.size());
        nodes.push_back({path[level], static_cast<std::uint32_t>(Power(item, level)), level + 1});
      }
      node_of[i] = path[item.factors];
      before = &item;
    }
    // Numbered level by level, in their order of creation within a level.
    std::uint32_t start[kMaxFactors + 2] = {};
    for (const Node& n : nodes) ++start[n.level + 1];
    for (int level = 0; level <= kMaxFactors; ++level) start[level + 1] += start[level];
    std::vector<std::uint32_t> renumbered(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) renumbered[n] = start[nodes[n].level]++;
    plan_.parent.resize(nodes.size());
    plan_.factor.resize(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      plan_.parent[renumbered[n]] = renumbered[nodes[n].parent];
      plan_.factor[renumbered[n]] = nodes[n].power;
    }
    nodes = {};
    // Each sum's terms in the order of their nodes, for locality: within a
    // level the terms already come in that order.
    std::size_t at[kSums][kMaxFactors + 2] = {};
    for (const Item& item : items_) ++at[item.sum][item.factors + 1];
    for (int s = 0; s < kSums; ++s) {
      for (int level = 0; level <= kMaxFactors; ++level) at[s][level + 1] += at[s][level];
      Plan::Terms& terms = plan_.sums[s];
      terms.node.resize(in_sum_[s]);
      terms.sin_part.resize(in_sum_[s]);
      terms.cos_part.resize(in_sum_[s]);
    }
    slot_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      const std::size_t k = at[item.sum][item.factors]++;
      plan_.sums[item.sum].node[k] = renumbered[node_of[i]];
      slot_[item.term] = static_cast<std::uint32_t>(k);
    }
    items_ = {};
  }

  Plan plan_;
  Pass pass_ = Pass::kReach;
  std::size_t term_ = 0, in_sum_[kSums] = {};
  std::vector<Item> items_;
  std::vector<std::uint32_t> slot_;  // each term's place in its sum, in the tabulation's order
};

// A sine of amplitude a and phase in degrees as the parts multiplying the
// sine and the cosine of the argument; quarter turns exactly.
std::pair<double, double> Phased(double phase_deg, double a) {
  if (phase_deg == 0.0) return {a, 0.0};
  if (phase_deg == 90.0) return {0.0, a};
  if (phase_deg == 180.0) return {-a, 0.0};
  if (phase_deg == 270.0) return {0.0, -a};
  const double p = phase_deg * (kPi / 180.0);
  return {a * std::cos(p), a * std::sin(p)};
}

// Each fills f with a term's non-zero multipliers and returns how many there
// are. The planets come first: their combinations repeat most.
int MainFactors(const ElpMainTerm& term, Factor* f) {
  constexpr Angle kArgs[4] = {kD, kLPrime, kL, kF};
  int n = 0;
  for (int i = 0; i < 4; ++i)
    if (term.arg[i] != 0) f[n++] = {kArgs[i], term.arg[i]};
  return n;
}

int FigureFactors(const ElpFigureTerm& term, Factor* f) {
  constexpr Angle kArgs[5] = {kZeta, kDLinear, kLPrimeLinear, kLLinear, kFLinear};
  int n = 0;
  for (int i = 0; i < 5; ++i)
    if (term.arg[i] != 0) f[n++] = {kArgs[i], term.arg[i]};
  return n;
}

template <bool kTableOne>
int PlanetaryFactors(const ElpPlanetaryTerm& term, Factor* f) {
  constexpr Angle kOne[11] = {kMercury, kVenus,   kBarycentre, kMars,    kJupiter, kSaturn,
                              kUranus,  kNeptune, kDLinear,    kLLinear, kFLinear};
  constexpr Angle kTwo[11] = {kMercury, kVenus,   kBarycentre,   kMars,    kJupiter, kSaturn,
                              kUranus,  kDLinear, kLPrimeLinear, kLLinear, kFLinear};
  int n = 0;
  for (int i = 0; i < 11; ++i)
    if (term.arg[i] != 0) f[n++] = {kTableOne ? kOne[i] : kTwo[i], term.arg[i]};
  return n;
}

// The main problem's amplitude with the fitted constants.
double CorrectedAmplitude(const ElpMainTerm& term) {
  const double* b = term.partial;
  return term.amplitude + (b[0] + kPartialFactor * b[4]) * (kDeltaNPrime - kM * kDeltaNu) + b[1] * kDeltaGamma +
         b[2] * kDeltaE + b[3] * kDeltaEPrime;
}

// A series' number and its terms.
template <class Term>
struct Table {
  int series;
  std::span<const Term> terms;
};

void FileAll(PlanBuilder& builder) {
  const auto sine = [](const ElpMainTerm& t) { return std::make_pair(CorrectedAmplitude(t), 0.0); };
  const auto cosine = [](const ElpMainTerm& t) { return std::make_pair(0.0, CorrectedAmplitude(t)); };
  builder.Series(1, kElp01, MainFactors, sine);
  builder.Series(2, kElp02, MainFactors, sine);
  builder.Series(3, kElp03, MainFactors, cosine);

  const auto figure = [](const ElpFigureTerm& t) { return Phased(t.phase, t.amplitude); };
  const auto planetary = [](const ElpPlanetaryTerm& t) { return Phased(t.phase, t.amplitude); };
  const Table<ElpFigureTerm> figures[] = {
      {4, kElp04},  {5, kElp05},  {6, kElp06},  {7, kElp07},  {8, kElp08},  {9, kElp09},  {22, kElp22},
      {23, kElp23}, {24, kElp24}, {25, kElp25}, {26, kElp26}, {27, kElp27}, {28, kElp28}, {29, kElp29},
      {30, kElp30}, {31, kElp31}, {32, kElp32}, {33, kElp33}, {34, kElp34}, {35, kElp35}, {36, kElp36},
  };
  for (const auto& s : figures) builder.Series(s.series, s.terms, FigureFactors, figure);

  const Table<ElpPlanetaryTerm> planetaries[] = {
      {10, kElp10}, {11, kElp11}, {12, kElp12}, {13, kElp13}, {14, kElp14}, {15, kElp15},
      {16, kElp16}, {17, kElp17}, {18, kElp18}, {19, kElp19}, {20, kElp20}, {21, kElp21},
  };
  for (const auto& s : planetaries)
    builder.Series(s.series, s.terms, s.series <= 15 ? PlanetaryFactors<true> : PlanetaryFactors<false>, planetary);
}

const Plan& ThePlan() {
  static const Plan plan = [] {
    PlanBuilder builder;
    for (const auto pass : {PlanBuilder::Pass::kReach, PlanBuilder::Pass::kFactors, PlanBuilder::Pass::kAmplitudes}) {
      builder.Begin(pass);
      FileAll(builder);
    }
    return builder.Finish();
  }();
  return plan;
}

// The sum of s Im(z) + c Re(z) over one sum's terms, in four interleaved
// partial sums so the additions need not wait on each other.
double Sum(const Plan::Terms& terms, const Complex* z) {
  const std::size_t n = terms.node.size();
  const std::uint32_t* node = terms.node.data();
  const double* s = terms.sin_part.data();
  const double* c = terms.cos_part.data();
  double part[4] = {0.0, 0.0, 0.0, 0.0};
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4)
    for (int j = 0; j < 4; ++j) part[j] += s[i + j] * z[node[i + j]].im + c[i + j] * z[node[i + j]].re;
  for (; i < n; ++i) part[0] += s[i] * z[node[i]].im + c[i] * z[node[i]].re;
  return (part[0] + part[1]) + (part[2] + part[3]);
}

}  // namespace

Vec3 Elp2000Position(double jd_tdb) {
  const Plan& plan = ThePlan();
  const double t = (jd_tdb - 2451545.0) / 36525.0;
  double angle[kAngles];
  FundamentalArguments(t, angle);

  // Powers exp(i m a) of each argument by angle addition from one sine and
  // cosine, then the products of every node, parents first.
  thread_local std::vector<Complex> scratch;
  scratch.resize(static_cast<std::size_t>(plan.powers) + plan.parent.size());
  Complex* power = scratch.data();
  for (int k = 0; k < kAngles; ++k) {
    Complex* p = power + plan.first[k];
    p[0] = {1.0, 0.0};
    if (plan.reach[k] == 0) continue;
    p[1] = {std::cos(angle[k]), std::sin(angle[k])};
    for (int m = 2; m <= plan.reach[k]; ++m) p[m] = p[m - 1] * p[1];
    for (int m = 1; m <= plan.reach[k]; ++m) p[-m] = {p[m].re, -p[m].im};
  }
  Complex* z = power + plan.powers;
  z[0] = {1.0, 0.0};
  const std::uint32_t* parent = plan.parent.data();
  const std::uint32_t* factor = plan.factor.data();
  for (std::size_t i = 1; i < plan.parent.size(); ++i) z[i] = z[parent[i]] * power[factor[i]];

  double coordinate[kCoordinates];
  for (int c = 0; c < kCoordinates; ++c) {
    const double s0 = Sum(plan.sums[c], z), s1 = Sum(plan.sums[kCoordinates + c], z),
                 s2 = Sum(plan.sums[2 * kCoordinates + c], z);
    coordinate[c] = s0 + t * (s1 + t * s2);
  }
  const double lon = Radians(Poly(kW1, t)) + coordinate[0] * kRadPerArcsec;
  const double lat = coordinate[1] * kRadPerArcsec;
  const double r = coordinate[2] * kDistanceScale;

  // From the mean ecliptic and equinox of date to those of J2000.
  const double x1 = r * std::cos(lat) * std::cos(lon), x2 = r * std::cos(lat) * std::sin(lon), x3 = r * std::sin(lat);
  const double p = t * (kP[0] + t * (kP[1] + t * (kP[2] + t * (kP[3] + t * kP[4]))));
  const double q = t * (kQ[0] + t * (kQ[1] + t * (kQ[2] + t * (kQ[3] + t * kQ[4]))));
  const double root = 2.0 * std::sqrt(1.0 - p * p - q * q);
  return {(1.0 - 2.0 * p * p) * x1 + 2.0 * p * q * x2 + p * root * x3,
          2.0 * p * q * x1 + (1.0 - 2.0 * q * q) * x2 - q * root * x3,
          -p * root * x1 + q * root * x2 + (1.0 - 2.0 * p * p - 2.0 * q * q) * x3};
}

}  // namespace kelvora::moon
