// UiPanel: a screen or pop-up; its shown flag shows or hides everything inside it.
// A scrollable panel moves its children up by scrollY (the long lists). A modal panel is a pop-up:
// while it shows, the window dims what lies under it and takes every tap outside it, and Escape
// taps its close button.
#pragma once

#include <string>
#include <utility>

#include "platform/ui_element.h"

namespace chestsim {

class UiPanel final : public UiElement {
 public:
  UiPanel(std::string name, UiElement* parent) : UiElement(ElementKind::Panel, std::move(name), parent) {}

  bool scrollable = false;
  float contentHeight = 0;  // height of the scrolled content, canvas units
  float scrollY = 0;        // 0 .. max(0, contentHeight - rect.h)
  bool modal = false;
  std::string closeButton;  // the element Escape taps while this pop-up is the topmost one
};

}  // namespace chestsim
