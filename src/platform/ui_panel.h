// UiPanel: a screen or pop-up; its shown flag shows or hides everything inside it.
// A scrollable panel moves its children up by scrollY (the long lists).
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
};

}  // namespace chestsim
