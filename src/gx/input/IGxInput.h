#pragma once

namespace gx::input {

// The four queries of one button-like input.
class IGxInput {
 public:
  virtual ~IGxInput() = default;
  virtual bool get_justPressed() const = 0;
  virtual bool get_pressed() const = 0;
  virtual bool get_released() const = 0;
  virtual bool get_justReleased() const = 0;
};

}  // namespace gx::input
