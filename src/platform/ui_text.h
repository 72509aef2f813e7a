// UiText: a text on screen; a line feed breaks the line.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/ui_element.h"

namespace chestsim {

enum class TextAlign { Left, Center, Right };

class UiText final : public UiElement {
 public:
  UiText(std::string name, UiElement* parent)
      : UiElement(ElementKind::Text, std::move(name), parent), stamp_(NextStamp()) {
    color = Color{255, 255, 255, 255};
  }

  void SetText(std::string text) {
    text_ = std::move(text);
    stamp_ = NextStamp();
  }
  [[nodiscard]] const std::string& Text() const noexcept { return text_; }
  // Taken anew by every SetText, and never shared by two texts of the process: a code that
  // remembers the stamp after setting a text knows, while the stamp still matches, that this
  // very element holds that text unchanged. Never 0.
  [[nodiscard]] std::uint64_t Stamp() const noexcept { return stamp_; }

  float fontSize = 20;  // canvas units
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // Drawing only: the box the text goes in, relative to the element (empty: the whole
  // element). Taps still go to the whole element.
  Rect textBox{};

 private:
  static std::uint64_t NextStamp() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }

  std::string text_;
  std::uint64_t stamp_;
};

}  // namespace chestsim
