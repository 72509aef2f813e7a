#include "scenes/app_scenes.h"

#include <string>

#include "platform/scene_host.h"

namespace chestsim {

void RegisterAppScenes(SceneHost& host) {
  // Placeholder main scene: one canvas with a title, until the main screen is built.
  host.RegisterScene(std::string(kMainScene), [](Scene& scene, SceneHost&) {
    UiPanel& canvas = scene.AddPanel("Canvas", nullptr, Rect{0, 0, 540, 960});
    canvas.color = Color{24, 28, 40, 255};
    UiText& title = scene.AddText("Title", &canvas, Rect{20, 440, 500, 80}, 1);
    title.fontSize = 40;
    title.SetText("chestsim");
  });
}

}  // namespace chestsim
