// Component: behaviour placed in a scene. The scene host calls Start once before the
// component's first frame and Update every frame, each inside its failure boundary.
#pragma once

namespace chestsim {

class Component {
 public:
  virtual ~Component() = default;
  virtual void Start() {}
  virtual void Update() {}
};

}  // namespace chestsim
