// Services: what the platform provides to scenes and components. The app (or a test) owns
// the objects; the scene host hands this bundle to every scene it builds.
#pragma once

#include <string>

#include "model/preference_store.h"
#include "model/random_generator.h"
#include "platform/ad_service.h"
#include "platform/scene_loader.h"
#include "platform/sound_player.h"
#include "platform/sprite_library.h"
#include "platform/url_opener.h"

namespace chestsim {

// Settings a user can override without editing code (see docs/driver.md, app options).
struct Settings {
  std::string reviewUrl;   // link of the rate-the-app button
  std::string rewardedId;  // unit identifier of the rewarded video
};

struct Services {
  PreferenceStore* store = nullptr;
  SpriteLibrary* sprites = nullptr;
  SoundPlayer* sound = nullptr;
  UrlOpener* urls = nullptr;
  AdService* ads = nullptr;
  SeedSource* seeds = nullptr;        // seeds for the generators objects create (chests)
  RandomGenerator* random = nullptr;  // the integer range function
  SceneLoader* scenes = nullptr;      // the scene host (it sets itself here)
  Settings settings;
};

// The build-time defaults of the settings.
Settings DefaultSettings();

// `base` with each setting replaced by its environment variable when that is set and not empty:
// CHESTSIM_REVIEW_URL and CHESTSIM_REWARDED_ID.
Settings SettingsFromEnvironment(Settings base);

}  // namespace chestsim
