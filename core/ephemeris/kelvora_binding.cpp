#include "core/ephemeris/kelvora_binding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/kelvora/api/kelvora.h"

namespace zorvic::kvr {
namespace {

constexpr const char* kLibraryFile = "libkvrdll32.so";
constexpr const char* kEntryNames[] = {"kvr_julday", "kvr_date_conversion", "kvr_revjul",         "kvr_deltat",
                                       "kvr_calc",   "kvr_houses",          "kvr_get_planet_name"};

void WriteToStandardError(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

FailureHandler& InstalledHandler() {
  static FailureHandler handler = WriteToStandardError;
  return handler;
}

Library& LibraryBesideProgram() {
  static Library library(DefaultLibraryPath(), [](const std::string& message) {
    FailureHandler handler;
    {
      std::lock_guard<std::mutex> lock(HandlerMutex());
      handler = InstalledHandler();
    }
    handler(message);
  });
  return library;
}

}  // namespace

void SetFailureHandler(FailureHandler handler) {
  std::lock_guard<std::mutex> lock(HandlerMutex());
  InstalledHandler() = handler ? std::move(handler) : WriteToStandardError;
}

std::string DefaultLibraryPath() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return kLibraryFile;  // a relative name fails to load and is reported by name
  const std::string exe(buffer, static_cast<std::size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1) + kLibraryFile;
}

Library::Library(std::string path, FailureHandler on_failure)
    : path_(std::move(path)), on_failure_(on_failure ? std::move(on_failure) : WriteToStandardError) {}

Library::~Library() {
  if (handle_) dlclose(handle_);
}

void Library::Fail(const std::string& message) {
  on_failure_(message);
  std::exit(1);
}

void* Library::Resolve(EntryPoint entry) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (void* known = entries_[entry].load(std::memory_order_acquire)) return known;
  if (!handle_) {
    // A path without a slash would be searched for; only the exact file counts.
    handle_ = path_.find('/') == std::string::npos ? nullptr : dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* why = dlerror();
      lock.unlock();
      Fail("The ephemeris library " + path_ + " cannot be loaded" + (why ? std::string(": ") + why : std::string()) +
           ".");
    }
  }
  dlerror();
  void* address = dlsym(handle_, kEntryNames[entry]);
  if (!address) {
    lock.unlock();
    Fail("The ephemeris library " + path_ + " has no entry point " + kEntryNames[entry] + ".");
  }
  entries_[entry].store(address, std::memory_order_release);
  return address;
}

template <class Function>
Function Library::Get(EntryPoint entry) {
  void* address = entries_[entry].load(std::memory_order_acquire);
  return reinterpret_cast<Function>(address ? address : Resolve(entry));
}

double Library::julday(int year, int month, int day, double hour, int gregflag) {
  return Get<decltype(&kvr_julday)>(kJulday)(year, month, day, hour, gregflag);
}
int Library::date_conversion(int year, int month, int day, double hour, char calendar, double* jd) {
  return Get<decltype(&kvr_date_conversion)>(kDateConversion)(year, month, day, hour, calendar, jd);
}
void Library::revjul(double jd, int gregflag, int* year, int* month, int* day, double* hour) {
  Get<decltype(&kvr_revjul)>(kRevjul)(jd, gregflag, year, month, day, hour);
}
double Library::deltat(double jd_ut) { return Get<decltype(&kvr_deltat)>(kDeltat)(jd_ut); }
int Library::calc(double jd_et, int body, int flags, double xx[6], char serr[256]) {
  return Get<decltype(&kvr_calc)>(kCalc)(jd_et, body, flags, xx, serr);
}
int Library::houses(double jd_ut, double lat, double lon, int hsys, double cusp[13], double ascmc[10]) {
  return Get<decltype(&kvr_houses)>(kHouses)(jd_ut, lat, lon, hsys, cusp, ascmc);
}
char* Library::get_planet_name(int body, char name[20]) {
  return Get<decltype(&kvr_get_planet_name)>(kGetPlanetName)(body, name);
}

double julday(int year, int month, int day, double hour, int gregflag) {
  return LibraryBesideProgram().julday(year, month, day, hour, gregflag);
}
int date_conversion(int year, int month, int day, double hour, char calendar, double* jd) {
  return LibraryBesideProgram().date_conversion(year, month, day, hour, calendar, jd);
}
void revjul(double jd, int gregflag, int* year, int* month, int* day, double* hour) {
  LibraryBesideProgram().revjul(jd, gregflag, year, month, day, hour);
}
double deltat(double jd_ut) { return LibraryBesideProgram().deltat(jd_ut); }
int calc(double jd_et, int body, int flags, double xx[6], char serr[256]) {
  return LibraryBesideProgram().calc(jd_et, body, flags, xx, serr);
}
int houses(double jd_ut, double lat, double lon, int hsys, double cusp[13], double ascmc[10]) {
  return LibraryBesideProgram().houses(jd_ut, lat, lon, hsys, cusp, ascmc);
}
char* get_planet_name(int body, char name[20]) { return LibraryBesideProgram().get_planet_name(body, name); }

}  // namespace zorvic::kvr
