/*
 * Flattens the scene into a list of shown elements, bottom first, with absolute rectangles and
 * clips, which the hit tests walk backwards to meet the topmost element first. A pointer gesture
 * tests the scene at the press, remembers names, and looks those names up again while moving and
 * at the release.
 */
#include "platform/sdl/hit_test.h"

#include "platform/ui_image.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace chestsim {

bool Contains(const Rect& r, float x, float y) noexcept {
  return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

Rect Intersect(const Rect& a, const Rect& b) noexcept {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w);
  const float y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet would give a negative size: spans 0..10 and 20..30 give 10 - 20.
  // Clamped to 0, the result contains no point.
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::vector<PlacedElement> DrawOrder(const Scene& scene) {
  const auto& all = scene.Elements();
  std::unordered_map<const UiElement*, std::size_t> index;
  index.reserve(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) index.emplace(all[i].get(), i);

  std::vector<PlacedElement> out;
  out.reserve(all.size());
  const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
  for (const auto& e : all) {
    if (!e->EffectivelyShown()) continue;
    Rect clip = canvas;
    // Starts at the parent, so a scrolling panel is not clipped by itself, and nested scrolling
    // panels narrow the clip together.
    for (const UiElement* p = e->Parent(); p != nullptr; p = p->Parent()) {
      if (p->Kind() == ElementKind::Panel && static_cast<const UiPanel*>(p)->scrollable) {
        clip = Intersect(clip, Scene::AbsoluteRect(*p));
      }
    }
    out.push_back(PlacedElement{e.get(), Scene::AbsoluteRect(*e), clip});
  }
  std::stable_sort(out.begin(), out.end(), [&](const PlacedElement& a, const PlacedElement& b) {
    if (a.element->z != b.element->z) return a.element->z < b.element->z;
    return index[a.element] < index[b.element];
  });
  return out;
}

namespace {

// What the eye sees as solid: a filled panel, or an image filled with an opaque colour and no
// picture (a sheet such as the card detail page). A tap on it goes no further down.
bool IsOpaque(const UiElement& e) {
  if (e.Kind() == ElementKind::Panel) return e.color.a > 0;
  if (e.Kind() == ElementKind::Image) return e.color.a == 255 && static_cast<const UiImage&>(e).GetSprite() == nullptr;
  return false;
}

bool IsInside(const UiElement& e, const UiElement& ancestor) {
  for (const UiElement* p = e.Parent(); p != nullptr; p = p->Parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

}  // namespace

UiElement* HitTest(const std::vector<PlacedElement>& order, float x, float y) {
  // The pop-up's own elements are drawn after it, so they are met before it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (it->element->modal) return nullptr;
    if (!Contains(it->clip, x, y) || !Contains(it->rect, x, y)) continue;
    if (it->element->HasButton()) return it->element;
    if (IsOpaque(*it->element)) return nullptr;
  }
  return nullptr;
}

UiElement* HitTest(const Scene& scene, float x, float y) { return HitTest(DrawOrder(scene), x, y); }

UiPanel* ScrollableAt(const std::vector<PlacedElement>& order, float x, float y) {
  // A solid element above the point keeps the wheel from the lists under it, unless it lies
  // inside the list itself.
  const UiElement* cover = nullptr;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const bool under = Contains(it->clip, x, y) && Contains(it->rect, x, y);
    if (it->element->Kind() == ElementKind::Panel) {
      auto* panel = static_cast<UiPanel*>(it->element);
      // Tested before the modal check, so a modal panel that itself scrolls can still be returned.
      // The first scrolling panel under the point settles the answer; a covered one yields null
      // and the search goes no deeper.
      if (panel->scrollable && under) return cover == nullptr || IsInside(*cover, *panel) ? panel : nullptr;
    }
    if (it->element->modal) return nullptr;
    if (under && cover == nullptr && IsOpaque(*it->element)) cover = it->element;
  }
  return nullptr;
}

UiElement* TopPopup(const std::vector<PlacedElement>& order) {
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (!it->element->closeButton.empty()) return it->element;
  }
  return nullptr;
}

bool ScrollBy(UiPanel& panel, float dy) noexcept {
  const float limit = std::max(0.0f, panel.contentHeight - panel.rect.h);
  float next = panel.scrollY + dy;
  // NaN would pass through clamp, so a value that is not finite goes back to the top first.
  if (!std::isfinite(next)) next = 0;
  next = std::clamp(next, 0.0f, std::isfinite(limit) ? limit : 0.0f);
  // With 900 units of content in a panel 600 high the limit is 300: from 280, a step of 50 stops
  // at 300 and returns true, and the same step again returns false.
  if (next == panel.scrollY) return false;
  panel.scrollY = next;
  return true;
}

void PointerGesture::Press(const Scene& scene, float x, float y) {
  const auto order = DrawOrder(scene);
  pressed_ = true;
  dragging_ = false;
  startX_ = x;
  startY_ = y;
  lastY_ = y;
  const UiElement* target = HitTest(order, x, y);
  const UiPanel* panel = ScrollableAt(order, x, y);
  // An element with an empty name counts as no target, since Release takes an empty name to mean
  // nothing was pressed.
  target_ = target != nullptr ? target->Name() : std::string();
  panel_ = panel != nullptr ? panel->Name() : std::string();
}

bool PointerGesture::Move(Scene& scene, float x, float y) {
  if (!pressed_) return false;
  // Once past the slop the gesture stays a drag, even if the pointer comes back to where it
  // started.
  if (!dragging_ && std::hypot(x - startX_, y - startY_) > kSlop) dragging_ = true;
  if (!dragging_) return false;
  // lastY_ is not updated before the drag begins, so the first step includes the slop: pressed at
  // 100, moved to 92 (8, no drag), then to 85 (15, a drag) scrolls by 15. Moving up gives a
  // positive dy, further down the list.
  const float dy = lastY_ - y;
  lastY_ = y;
  auto* panel = panel_.empty() ? nullptr : dynamic_cast<UiPanel*>(scene.Find(panel_));
  return panel != nullptr && ScrollBy(*panel, dy);
}

std::optional<UiElement*> PointerGesture::Release(Scene& scene, float x, float y) {
  if (!pressed_) return std::nullopt;
  // Counts the last stretch of movement, so a release far from the press becomes a drag even if no
  // move was reported between them.
  Move(scene, x, y);
  pressed_ = false;
  if (dragging_ || target_.empty()) return std::nullopt;
  // The button must still be there and under the pointer at the release.
  UiElement* hit = HitTest(scene, x, y);
  if (hit == nullptr || hit->Name() != target_) return std::nullopt;
  return hit;
}

}  // namespace chestsim
