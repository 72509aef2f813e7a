// Pointer geometry of a scene, free of any window system: the drawing order, clipping by
// scrolled panels, hit testing of buttons and the tap-versus-drag gesture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui_element.h"
#include "platform/ui_panel.h"

namespace chestsim {

// One element as it is drawn: its canvas rectangle and the clip its scrolled ancestors impose.
struct PlacedElement {
  UiElement* element = nullptr;
  Rect rect;  // absolute canvas rectangle
  Rect clip;  // absolute canvas rectangle outside which nothing of the element shows
};

// Whether a point lies inside a rectangle (left and top edges included, right and bottom not).
bool Contains(const Rect& r, float x, float y) noexcept;
// The overlap of two rectangles (zero size when they do not overlap).
Rect Intersect(const Rect& a, const Rect& b) noexcept;

// The canvas, 540 x 960 units.
inline constexpr float kCanvasWidth = 540;
inline constexpr float kCanvasHeight = 960;

// Every effectively shown element, bottom first: by z, ties in the order the scene added them.
std::vector<PlacedElement> DrawOrder(const Scene& scene);

// The element whose button a tap at (x, y) presses: the topmost element carrying a button
// under the point and inside its clip. A solid element above the point (a filled panel, or an
// opaque image without a picture) hides what lies under it, so a tap there presses nothing; a
// shown modal element hides everything under it, wherever the tap. Null when no button is hit.
UiElement* HitTest(const std::vector<PlacedElement>& order, float x, float y);
UiElement* HitTest(const Scene& scene, float x, float y);

// The topmost scrollable panel under the point that no modal or solid element covers, or null.
UiPanel* ScrollableAt(const std::vector<PlacedElement>& order, float x, float y);

// The topmost shown pop-up (an element naming a close button for Escape), or null.
UiElement* TopPopup(const std::vector<PlacedElement>& order);

// Moves a scrollable panel's content by dy canvas units (positive: further down the list),
// keeping scrollY within 0 .. max(0, contentHeight - rect.h). Returns whether it moved.
bool ScrollBy(UiPanel& panel, float dy) noexcept;

// Press, move, release: a release near the press point is a tap on what lay under the press;
// a movement beyond the slop is a drag, which scrolls the panel under the press and taps nothing.
class PointerGesture {
 public:
  static constexpr float kSlop = 12;  // canvas units a tap may wander

  void Press(const Scene& scene, float x, float y);
  // Returns whether the scene's scrolling changed.
  bool Move(Scene& scene, float x, float y);
  // The element to tap, if the gesture was a tap on a button.
  std::optional<UiElement*> Release(Scene& scene, float x, float y);
  void Cancel() noexcept { pressed_ = false; }

  [[nodiscard]] bool Pressed() const noexcept { return pressed_; }
  [[nodiscard]] bool Dragging() const noexcept { return dragging_; }

 private:
  bool pressed_ = false;
  bool dragging_ = false;
  float startX_ = 0;
  float startY_ = 0;
  float lastY_ = 0;
  // By name, so a scene replaced during the gesture leaves nothing dangling.
  std::string target_;
  std::string panel_;
};

}  // namespace chestsim
