/*
 * Makes the input types known to the runtime by name, interfaces first, so that IGxInput is
 * registered before the class that implements it.
 */
#include "gx/input/GxInput.h"

#include "gx/input/IGxInputManager.h"
#include "runtime/ClassBuilder.h"

namespace gx::input {

void registerInputClasses() {
  registerInterface<IGxInput>("gx.input.IGxInput");
  registerInterface<IGxInputManager>("gx.input.IGxInputManager");
  using Input = GxInput<std::int32_t>;
  // Registered for integer ids only, with 0 as the default id. The four state queries have no
  // setter, as they are worked out from current.
  ClassBuilder<Input>("gx.input.GxInput")
      .implements<IGxInput>()
      .constructor<std::int32_t>({0})
      .field("ID", &Input::ID)
      .field("current", &Input::current)
      .field("last", &Input::last)
      .accessor("justPressed", &Input::get_justPressed, nullptr)
      .accessor("pressed", &Input::get_pressed, nullptr)
      .accessor("released", &Input::get_released, nullptr)
      .accessor("justReleased", &Input::get_justReleased, nullptr)
      .method("press", &Input::press)
      .method("release", &Input::release)
      .method("update", &Input::update)
      .method("reset", &Input::reset)
      .method("hasState", &Input::hasState);
}

}  // namespace gx::input
