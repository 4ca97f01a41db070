// Every answer of the library is a function of its arguments alone: a body or
// a house set asked first, in a fresh thread whose caches hold nothing, and
// asked again after histories of other calls (the same day, the neighbouring
// spans, a prenatal window's dates, far years) is the same to the last bit,
// daily motions included.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/kelvora/api/kelvora.h"

namespace {

constexpr int kBodies = 17;
constexpr int kPlacidus = 'P';

// One question: a body (0..16) at an ephemeris-time Julian day, or (body -1)
// the houses at a Greenwich Julian day and a place.
struct Question {
  int body;
  double jd;
  double lat = 0.0, lon = 0.0;
};

// The answer with its result code, compared as bits.
struct Answer {
  int rc = 0;
  std::array<double, 13> v{};
  std::array<double, 10> ascmc{};
  bool operator==(const Answer& other) const {
    return rc == other.rc && std::memcmp(v.data(), other.v.data(), sizeof v) == 0 &&
           std::memcmp(ascmc.data(), other.ascmc.data(), sizeof ascmc) == 0;
  }
};

Answer Ask(const Question& q) {
  Answer a;
  if (q.body < 0) {
    a.rc = kvr_houses(q.jd, q.lat, q.lon, kPlacidus, a.v.data(), a.ascmc.data());
  } else {
    char serr[256];
    a.rc = kvr_calc(q.jd, q.body, 258, a.v.data(), serr);
  }
  return a;
}

Answer AskInFreshThread(const Question& q) {
  Answer a;
  std::thread([&] { a = Ask(q); }).join();
  return a;
}

std::string Describe(const Question& q) {
  char text[120];
  if (q.body < 0)
    std::snprintf(text, sizeof text, "houses at %.9f, %g, %g", q.jd, q.lat, q.lon);
  else
    std::snprintf(text, sizeof text, "body %d at %.9f", q.body, q.jd);
  return text;
}

// The dates asked about: random ones over 1800-2100, hours close to the
// spans' ends (0h of a day), and a few far years.
std::vector<double> TargetDates(std::mt19937_64& random) {
  std::uniform_real_distribution<double> years(2378496.5, 2488069.5);
  std::vector<double> dates;
  for (int i = 0; i < 6; ++i) dates.push_back(years(random));
  for (double end : {2451544.5, 2400001.5})
    for (double off : {-1e-7, 0.0}) dates.push_back(end + off);
  for (double far : {1500000.25, 2800000.1}) dates.push_back(far);
  return dates;
}

TEST(KelvoraHistory, EveryAnswerIsTheSameWhateverWasAskedBefore) {
  std::mt19937_64 random(20240611);
  const std::vector<double> dates = TargetDates(random);
  const double places[][2] = {{55.75, 37.62}, {-33.9, 18.4}, {69.65, 18.95}, {0.0, -179.5}};

  // Asked first, each in a thread of its own.
  std::vector<Question> questions;
  for (double jd : dates) {
    for (int body = 0; body < kBodies; ++body) questions.push_back({body, jd});
    for (const auto& place : places) questions.push_back({-1, jd, place[0], place[1]});
  }
  std::vector<Answer> first;
  for (const Question& q : questions) first.push_back(AskInFreshThread(q));

  // Asked again in one thread, in another order, each after a history of
  // its own: mostly the same day and the spans around it, where a cache
  // might answer in another way, now and then a prenatal window or a far
  // year that pushes spans out.
  std::uniform_int_distribution<int> any_body(-1, kBodies - 1), length(1, 6);
  std::uniform_real_distribution<double> unit(0.0, 1.0), far_years(1500000.0, 2800000.0);
  auto other_date = [&](double jd) {
    const double kind = unit(random);
    if (kind < 0.4) return std::floor(jd - 0.5) + 0.5 + unit(random);  // the same day
    if (kind < 0.7) return jd + 6.0 * (unit(random) - 0.5);            // the spans around it
    if (kind < 0.85) return jd + 4e-3 * (unit(random) - 0.5);          // minutes apart
    if (kind < 0.95) return jd - 273.0 + 30.0 * (unit(random) - 0.5);  // a prenatal window
    return far_years(random);
  };
  std::vector<std::size_t> order(questions.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), random);
  for (std::size_t i : order) {
    const Question& q = questions[i];
    for (int k = length(random); k > 0; --k) {
      const auto& place = places[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
      Ask({any_body(random), other_date(q.jd), place[0], place[1]});
    }
    EXPECT_TRUE(Ask(q) == first[i]) << Describe(q) << " differs after other calls";
  }
}

}  // namespace
