#pragma once
// For tests: per-user settings in a folder of the test's own while it lives.

#include <stdlib.h>

#include <QTemporaryDir>
#include <optional>
#include <string>

namespace zorvic::testing {

class IsolatedSettings {
 public:
  IsolatedSettings() {
    if (const char* before = getenv("XDG_CONFIG_HOME")) before_ = before;
    setenv("XDG_CONFIG_HOME", dir_.path().toStdString().c_str(), 1);
  }
  ~IsolatedSettings() {
    if (before_)
      setenv("XDG_CONFIG_HOME", before_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  IsolatedSettings(const IsolatedSettings&) = delete;
  IsolatedSettings& operator=(const IsolatedSettings&) = delete;

 private:
  QTemporaryDir dir_;
  std::optional<std::string> before_;
};

}  // namespace zorvic::testing
