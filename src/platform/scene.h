// Scene: the elements, sound clips and components of one scene, built in code.
//
// Elements are found by their exact names; a name is unique within a scene. A lookup of a
// missing element or clip throws MissingElement (a handler failure, caught by the host's
// boundary), never returns null to a caller that expects an element.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/sound_clip.h"
#include "platform/ui_element.h"
#include "platform/ui_image.h"
#include "platform/ui_panel.h"
#include "platform/ui_text.h"

namespace chestsim {

class MissingElement : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& Name() const noexcept { return name_; }

  // Adds an element; throws std::logic_error when the name is taken.
  UiPanel& AddPanel(std::string name, UiElement* parent, Rect rect, int z = 0);
  UiImage& AddImage(std::string name, UiElement* parent, Rect rect, int z = 0);
  UiText& AddText(std::string name, UiElement* parent, Rect rect, int z = 0);

  // The element of that name, or null.
  [[nodiscard]] UiElement* Find(std::string_view name) const;
  // The element of that name and kind; throws MissingElement when there is none.
  template <class T>
  [[nodiscard]] T& Get(std::string_view name) const {
    auto* element = dynamic_cast<T*>(Find(name));
    if (element == nullptr) throw MissingElement("no element " + std::string(name));
    return *element;
  }
  // Every element, in the order added.
  [[nodiscard]] const std::vector<std::unique_ptr<UiElement>>& Elements() const noexcept { return elements_; }

  SoundClip& AddClip(std::string name);
  [[nodiscard]] const SoundClip& Clip(std::string_view name) const;  // throws MissingElement

  Component& AddComponent(std::unique_ptr<Component> component);
  // Hands a component over to the caller (the host, when it becomes persistent); null when the
  // scene does not hold it.
  std::unique_ptr<Component> ReleaseComponent(const Component& component);
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const noexcept { return components_; }

  // Absolute canvas rectangle of an element (parents' origins added, scrolled panels applied).
  [[nodiscard]] static Rect AbsoluteRect(const UiElement& element);

  // Throws std::logic_error, naming the pop-up, unless every pop-up's close button (the element
  // Escape taps by name) is the pop-up itself or lies inside it, and carries a button.
  void CheckCloseButtons() const;

 private:
  template <class T>
  T& Add(std::string name, UiElement* parent, Rect rect, int z);

  std::string name_;
  std::vector<std::unique_ptr<UiElement>> elements_;
  std::map<std::string, UiElement*, std::less<>> byName_;
  std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace chestsim
