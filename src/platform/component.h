// Component: behaviour placed in a scene. The scene host calls Start once before the
// component's first frame and Update every frame, each inside its failure boundary. At the end
// of every outermost dispatch, failed or not, it calls WritePending before it commits the
// preference store: a component that puts its store writes off until then writes them there.
#pragma once

namespace chestsim {

class Component {
 public:
  virtual ~Component() = default;
  virtual void Start() {}
  virtual void Update() {}
  virtual void WritePending() {}
};

}  // namespace chestsim
