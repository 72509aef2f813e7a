// SceneLoader: requests the load of a scene by name. The scene host implements it; the load
// takes effect after the calling handler returns and replaces the current scene.
#pragma once

#include <string>

namespace chestsim {

class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  // Throws std::invalid_argument for a name that is not registered.
  virtual void LoadScene(std::string name) = 0;
};

}  // namespace chestsim
