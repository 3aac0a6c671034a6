#pragma once

namespace platform {

// The system pointer's visibility.
class Mouse {
 public:
  static void show();
  static void hide();
};

}  // namespace platform
