/*
 * Builds a scene's contents and looks them up by name. elements_ owns the elements in the order
 * added, and byName_ points to the same objects; nothing here removes an element, so references
 * handed out last as long as the scene. CheckCloseButtons resolves names through Find, so it has
 * to run after the elements it names have been added.
 */
#include "platform/scene.h"

namespace chestsim {

template <class T>
T& Scene::Add(std::string name, UiElement* parent, Rect rect, int z) {
  if (byName_.find(name) != byName_.end()) throw std::logic_error("duplicate element " + name);
  // Passed without a move, because name is still needed as the byName_ key below.
  auto element = std::make_unique<T>(name, parent);
  element->rect = rect;
  element->z = z;
  T& ref = *element;
  byName_.emplace(std::move(name), element.get());
  elements_.push_back(std::move(element));
  return ref;
}

UiPanel& Scene::AddPanel(std::string name, UiElement* parent, Rect rect, int z) {
  return Add<UiPanel>(std::move(name), parent, rect, z);
}
UiImage& Scene::AddImage(std::string name, UiElement* parent, Rect rect, int z) {
  return Add<UiImage>(std::move(name), parent, rect, z);
}
UiText& Scene::AddText(std::string name, UiElement* parent, Rect rect, int z) {
  return Add<UiText>(std::move(name), parent, rect, z);
}

UiElement* Scene::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

SoundClip& Scene::AddClip(std::string name) {
  // One lookup both detects a duplicate and makes the entry; name is copied as the key, so the
  // error text and the clip can still use it.
  auto [it, inserted] = clips_.emplace(name, nullptr);
  if (!inserted) throw std::logic_error("duplicate clip " + name);
  it->second = std::make_unique<SoundClip>(std::move(name));
  return *it->second;
}

const SoundClip& Scene::Clip(std::string_view name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) throw MissingElement("no clip " + std::string(name));
  return *it->second;
}

Component& Scene::AddComponent(std::unique_ptr<Component> component) {
  components_.push_back(std::move(component));
  return *components_.back();
}

std::unique_ptr<Component> Scene::ReleaseComponent(const Component& component) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() == &component) {
      // Ownership moves out before erase, which would otherwise destroy the component with its
      // slot.
      std::unique_ptr<Component> owned = std::move(*it);
      components_.erase(it);
      return owned;
    }
  }
  return nullptr;
}

void Scene::CheckCloseButtons() const {
  for (const auto& popup : elements_) {
    const std::string& name = popup->closeButton;
    if (name.empty()) continue;
    const UiElement* button = Find(name);
    bool inside = button == popup.get();
    // Climbs from the button through its parents until it meets the pop-up. For an unknown name
    // button is null, so inside stays false and the throw below comes before HasButton is reached.
    for (const UiElement* p = button != nullptr ? button->Parent() : nullptr; p != nullptr && !inside;
         p = p->Parent()) {
      inside = p == popup.get();
    }
    if (!inside) throw std::logic_error("pop-up " + popup->Name() + " closes by " + name + ", no element of it");
    if (!button->HasButton())
      throw std::logic_error("pop-up " + popup->Name() + " closes by " + name + ", which has no button");
  }
}

Rect Scene::AbsoluteRect(const UiElement& element) {
  Rect r = element.rect;
  for (const UiElement* p = element.Parent(); p != nullptr; p = p->Parent()) {
    r.x += p->rect.x;
    r.y += p->rect.y;
    // Scrolling shifts a panel's descendants, not the panel itself: a child at y 50 in a panel at
    // y 100 with scrollY 30 lands at 120.
    if (p->Kind() == ElementKind::Panel) r.y -= static_cast<const UiPanel*>(p)->scrollY;
  }
  return r;
}

}  // namespace chestsim
