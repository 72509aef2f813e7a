// UiElement: one element of a scene (an image, a text or a panel).
//
// Elements form a tree by parent; a panel's shown flag hides all of its descendants. Layout
// data (rectangle relative to the parent, z-order, colour) is what the window backend draws;
// the headless backend ignores it. An element may carry a button: a tap on it, while it is
// effectively shown, calls its handler through the scene host's failure boundary.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace chestsim {

// A rectangle in canvas units (the canvas is 540 x 960, y down), relative to the parent.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;  // 0: nothing drawn
  friend bool operator==(const Color&, const Color&) = default;
};

enum class ElementKind { Image, Text, Panel };

class UiElement {
 public:
  UiElement(ElementKind kind, std::string name, UiElement* parent) : kind_(kind), name_(std::move(name)), parent_(parent) {}
  virtual ~UiElement() = default;
  UiElement(const UiElement&) = delete;
  UiElement& operator=(const UiElement&) = delete;

  [[nodiscard]] ElementKind Kind() const noexcept { return kind_; }
  [[nodiscard]] const std::string& Name() const noexcept { return name_; }
  [[nodiscard]] UiElement* Parent() const noexcept { return parent_; }

  // The element's own shown flag.
  void SetActive(bool shown) noexcept { shown_ = shown; }
  [[nodiscard]] bool IsActive() const noexcept { return shown_; }
  // Shown, and every ancestor shown: only such an element is drawn and takes taps.
  [[nodiscard]] bool EffectivelyShown() const noexcept {
    for (const UiElement* e = this; e != nullptr; e = e->parent_) {
      if (!e->shown_) return false;
    }
    return true;
  }

  // The button this element carries, if any.
  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  [[nodiscard]] bool HasButton() const noexcept { return static_cast<bool>(onClick_); }
  [[nodiscard]] const std::function<void()>& OnClick() const noexcept { return onClick_; }

  // Layout, for the window backend.
  Rect rect;
  int z = 0;        // drawing order among siblings and across the scene; higher is on top
  Color color;      // fill of a panel or of an image without picture; colour of a text
  // A pop-up names the element Escape taps while it is the topmost pop-up shown. A modal one
  // also dims what lies under it and takes every tap outside itself.
  std::string closeButton;
  bool modal = false;

 private:
  ElementKind kind_;
  std::string name_;
  UiElement* parent_;
  bool shown_ = true;
  std::function<void()> onClick_;
};

}  // namespace chestsim
