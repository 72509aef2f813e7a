// UiText: a text on screen; a line feed breaks the line.
#pragma once

#include <string>
#include <utility>

#include "platform/ui_element.h"

namespace chestsim {

enum class TextAlign { Left, Center, Right };

class UiText final : public UiElement {
 public:
  UiText(std::string name, UiElement* parent) : UiElement(ElementKind::Text, std::move(name), parent) {
    color = Color{255, 255, 255, 255};
  }

  void SetText(std::string text) { text_ = std::move(text); }
  [[nodiscard]] const std::string& Text() const noexcept { return text_; }

  float fontSize = 20;  // canvas units
  TextAlign align = TextAlign::Center;
  bool bold = false;

 private:
  std::string text_;
};

}  // namespace chestsim
