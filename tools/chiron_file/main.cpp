// chiron_file FIRST_DATE COUNT HOUR [OUTPUT]
// Writes the Chiron table (default "chiron.txt"): COUNT daily records from
// FIRST_DATE (yyyy-mm-dd, Gregorian) at HOUR (decimal, Greenwich time), each
// the apparent longitude of library body 10 from the ephemeris library.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kelvora/api/kelvora.h"
#include "tools/chiron_file/chiron_records.h"

int main(int argc, char** argv) {
  int year = 0, month = 0, day = 0;
  char* end = nullptr;
  if (argc < 4 || argc > 5 || std::sscanf(argv[1], "%d-%d-%d", &year, &month, &day) != 3 || month < 1 || month > 12 ||
      day < 1 || day > 31) {
    std::fprintf(stderr, "usage: chiron_file FIRST_DATE(yyyy-mm-dd) COUNT HOUR [OUTPUT]\n");
    return 2;
  }
  const long count = std::strtol(argv[2], &end, 10);
  if (*end != '\0' || count < 1) {
    std::fprintf(stderr, "chiron_file: COUNT must be a positive whole number\n");
    return 2;
  }
  const double hour = std::strtod(argv[3], &end);
  if (*end != '\0' || !(hour >= 0.0 && hour < 24.0)) {
    std::fprintf(stderr, "chiron_file: HOUR must lie in 0..24\n");
    return 2;
  }
  double jd_check = 0.0;
  if (kvr_date_conversion(year, month, day, hour, 'g', &jd_check) != 0) {
    std::fprintf(stderr, "chiron_file: %s is no date\n", argv[1]);
    return 2;
  }
  const std::string path = argc == 5 ? argv[4] : "chiron.txt";
  const auto longitude = [hour](int y, int m, int d, double& lon) {
    const double jd_ut = kvr_julday(y, m, d, hour, 1);
    double xx[6];
    char serr[256] = "";
    if (kvr_calc(jd_ut + kvr_deltat(jd_ut), 10, 0, xx, serr) < 0) return false;
    lon = xx[0];
    return true;
  };
  std::string error;
  if (!zorvic::chiron_file::WriteFile(path, year, month, day, static_cast<int>(count), longitude, error)) {
    std::fprintf(stderr, "chiron_file: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
