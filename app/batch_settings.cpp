#include "app/batch_settings.h"

#include <chrono>
#include <optional>
#include <string>

#include "platform/numtext/numtext.h"
#include "platform/settings/settings.h"

namespace zorvic {

BatchSettings UserBatchSettings() {
  BatchSettings settings;
  const std::string stored = GetSetting("zorvic", "Interpreters", "WaitSeconds", "");
  if (const std::optional<double> seconds = TryReadLenientNumber(stored); seconds && *seconds > 0)
    settings.wait_limit = std::chrono::milliseconds(static_cast<long long>(*seconds * 1000));
  return settings;
}

}  // namespace zorvic
