// UiImage: a picture on screen, with a horizontal scale (the goal and experience bars).
#pragma once

#include <string>

#include "platform/sprite.h"
#include "platform/ui_element.h"

namespace chestsim {

class UiImage final : public UiElement {
 public:
  UiImage(std::string name, UiElement* parent) : UiElement(ElementKind::Image, std::move(name), parent) {}

  void SetSprite(const Sprite* sprite) noexcept { sprite_ = sprite; }
  [[nodiscard]] const Sprite* GetSprite() const noexcept { return sprite_; }

  // Horizontal scale; 1 is the laid-out width, growing or shrinking from the left edge.
  void SetScaleX(float scale) noexcept { scaleX_ = scale; }
  [[nodiscard]] float ScaleX() const noexcept { return scaleX_; }

  // Drawing only. The box the picture goes in, relative to the element (empty: the whole
  // element), and whether the picture keeps its proportions there (as large as fits, centred)
  // instead of being stretched to the box. Taps still go to the whole element.
  Rect pictureBox{};
  bool keepAspect = false;

 private:
  const Sprite* sprite_ = nullptr;
  float scaleX_ = 1.0f;
};

}  // namespace chestsim
