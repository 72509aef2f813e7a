// The app's scenes, registered with the scene host by name.
#pragma once

#include <string_view>

namespace chestsim {

class SceneHost;

// Name of the main scene.
inline constexpr std::string_view kMainScene = "ZeraDurir";
// Name of the splash scene, the app's first.
inline constexpr std::string_view kSplashScene = "Splash";

// Registers every scene of the app.
void RegisterAppScenes(SceneHost& host);

}  // namespace chestsim
