// Bound<T>: a scene element (or clip) that a component binds by name when its scene is built.
//
// The scene binds every field once, before the component runs; from then on a handler reaches
// the element through the field. A field that was never bound throws std::logic_error on use,
// which ends the running dispatch at the host's boundary; it is never dereferenced.
#pragma once

#include <stdexcept>

namespace chestsim {

template <class T>
class Bound {
 public:
  void Bind(T& element) noexcept { element_ = &element; }

  [[nodiscard]] T& operator*() const {
    if (element_ == nullptr) throw std::logic_error("scene element used before it was bound");
    return *element_;
  }
  T* operator->() const { return &**this; }
  // The bound element, or null before binding.
  [[nodiscard]] T* get() const noexcept { return element_; }

 private:
  T* element_ = nullptr;
};

}  // namespace chestsim
