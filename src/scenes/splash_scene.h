// The splash scene: the app's first scene. It shows the app's name and a loading bar and holds
// the splash loader and the advert manager.
#pragma once

#include <string_view>

namespace chestsim {

class Scene;
class SceneHost;

// Scene settings of the splash scene.
inline constexpr float kSplashWaitSeconds = 1.0f;
inline constexpr std::string_view kBannerUnitId = "chestsim-banner";
inline constexpr std::string_view kInterstitialUnitId = "chestsim-interstitial";

// Builds the splash scene with the loader's wait `waitTime` (seconds).
void BuildSplashScene(Scene& scene, SceneHost& host, float waitTime = kSplashWaitSeconds);

}  // namespace chestsim
