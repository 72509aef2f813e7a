// The main scene "ZeraDurir": every element and clip the controller's fields name, the buttons
// that are not fields (each named after its handler), laid out on the 540 x 960 portrait canvas,
// and the controller component bound to them.
#pragma once

#include <string_view>

#include "controller/chest_opener.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "scenes/app_scenes.h"

namespace chestsim {

class SceneHost;

inline constexpr std::string_view kMainSceneName = kMainScene;

// Builds the scene into `scene` and returns its controller (owned by the scene). Throws
// std::logic_error when a controller field is left unassigned, a button has no handler, or a
// handler has no button.
ChestOpener& BuildZeraDurirScene(Scene& scene, Services& services);

// The scene builder the scene host registers under kMainSceneName.
void BuildZeraDurirScene(Scene& scene, SceneHost& host);

}  // namespace chestsim
