#include "platform/services.h"

namespace chestsim {

Settings DefaultSettings() { return Settings{CHESTSIM_REVIEW_URL, CHESTSIM_REWARDED_ID}; }

}  // namespace chestsim
