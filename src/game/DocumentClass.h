#pragma once

#include "game/Main.h"

namespace game {

// The main object as the platform would make it when Main had no static
// main. Main has one, so this class is never made; it stays registered.
class DocumentClass : public Main {
  GX_CLASS(DocumentClass, Main)
 public:
  void construct() { Main::construct(); }

  static void registerClass();
};

}  // namespace game
