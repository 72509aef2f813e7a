/*
 * Gives the host one callback per scene name; each callback fills the scene it is handed, so the
 * names here must match those used elsewhere.
 */
#include "scenes/app_scenes.h"

#include <string>

#include "platform/scene_host.h"
#include "scenes/splash_scene.h"
#include "scenes/zera_durir_scene.h"

namespace chestsim {

void RegisterAppScenes(SceneHost& host) {
  host.RegisterScene(std::string(kSplashScene), [](Scene& scene, SceneHost& sceneHost) { BuildSplashScene(scene, sceneHost); });
  host.RegisterScene(std::string(kMainScene), [](Scene& scene, SceneHost& sceneHost) { BuildZeraDurirScene(scene, sceneHost); });
}

}  // namespace chestsim
