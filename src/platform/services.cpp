/*
 * Builds the settings in two layers: the build's macros fill the defaults, then non-empty
 * environment variables of the same names replace single fields of a copy.
 */
#include "platform/services.h"

#include <cstdlib>
#include <utility>

namespace chestsim {

Settings DefaultSettings() { return Settings{CHESTSIM_REVIEW_URL, CHESTSIM_REWARDED_ID}; }

Settings SettingsFromEnvironment(Settings base) {
  auto override = [](std::string& setting, const char* variable) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') setting = value;
  };
  override(base.reviewUrl, "CHESTSIM_REVIEW_URL");
  override(base.rewardedId, "CHESTSIM_REWARDED_ID");
  return base;
}

}  // namespace chestsim
