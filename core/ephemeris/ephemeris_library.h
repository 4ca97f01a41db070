#pragma once
// The entry points of the ephemeris library as the calculation calls them.
// The program's instance loads libkvrdll32.so; tests may put a double in
// its place. Arguments and results are those of the C entry points.

namespace zorvic {

class EphemerisLibrary {
 public:
  virtual ~EphemerisLibrary() = default;
  virtual double julday(int year, int month, int day, double hour, int gregflag) = 0;
  virtual int date_conversion(int year, int month, int day, double hour, char calendar, double* jd) = 0;
  virtual void revjul(double jd, int gregflag, int* year, int* month, int* day, double* hour) = 0;
  virtual double deltat(double jd_ut) = 0;
  virtual int calc(double jd_et, int body, int flags, double xx[6], char serr[256]) = 0;
  virtual int houses(double jd_ut, double lat, double lon, int hsys, double cusp[13], double ascmc[10]) = 0;
  virtual char* get_planet_name(int body, char name[20]) = 0;
};

}  // namespace zorvic
