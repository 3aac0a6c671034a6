#pragma once

#include <string>

namespace game {

// The start-up class: names the program, asks the platform for the
// 640 x 360 window and, once it exists, starts the main object. Returns when
// the window closes.
class Kestrane {
 public:
  Kestrane() = delete;

  // The product's package identifier, a setting of the build.
  static const std::string PACKAGE_ID;

  static void main();

 private:
  static void onWindowReady();
};

}  // namespace game
