#pragma once
// Per-user settings: string values by application, section and key, kept as
// an INI file "<application>/<application>.ini" in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config). Texts are UTF-8.

#include <string>

namespace zorvic {

// The stored value, or defaultValue when the file, section or key is absent.
std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& defaultValue);

// Stores the value and writes the file at once; false when it cannot be written.
bool SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                 const std::string& value);

}  // namespace zorvic
