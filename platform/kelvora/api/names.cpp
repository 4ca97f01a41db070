// Body names entry point.
#include <cstring>
#include <iterator>

#include "platform/kelvora/api/kelvora.h"

// Bodies 0..16: at most 9 characters each. Any other number gives "?".
char* kvr_get_planet_name(int body, char name[20]) {
  static constexpr const char* kNames[] = {"Sun",       "Moon",      "Mercury",   "Venus",     "Mars",     "Jupiter",
                                           "Saturn",    "Uranus",    "Neptune",   "Pluto",     "Chiron",   "True Node",
                                           "Mean Apog", "Osc. Apog", "Mean Node", "Mean Peri", "Osc. Peri"};
  if (!name) return name;
  const bool known = body >= 0 && body < static_cast<int>(std::size(kNames));
  const char* text = known ? kNames[body] : "?";
  std::memset(name, 0, 20);
  std::memcpy(name, text, std::strlen(text));
  return name;
}
