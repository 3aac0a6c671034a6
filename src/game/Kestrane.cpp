#include "game/Kestrane.h"

#include <filesystem>
#include <system_error>

#include "game/Main.h"
#include "platform/Assets.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

namespace game {

using platform::Lib;

const std::string Kestrane::PACKAGE_ID = KESTRANE_PACKAGE_ID;

void Kestrane::main() {
  Lib::setPackage("Ninebell Games", "Quelbrand", PACKAGE_ID, "1.0.0");
  Lib::create(&Kestrane::onWindowReady, 640, 360, 0, 0x000000,
              Lib::VSYNC | Lib::RESIZABLE | Lib::ALLOW_SHADERS | Lib::HARDWARE, "Quelbrand");
}

void Kestrane::onWindowReady() {
  platform::Stage* stage = Lib::current()->stage();
  stage->align = platform::StageAlign::TOP_LEFT;
  stage->scaleMode = platform::StageScaleMode::NO_SCALE;
  // Asset paths are relative ("assets/..."): they resolve beside the
  // executable. When the folder cannot be had, they resolve from where the
  // program was started.
  const std::string dir = Lib::executableDirectory();
  std::error_code ignored;
  if (!dir.empty()) std::filesystem::current_path(dir, ignored);
  platform::Assets::initialize();
  Main::main();
}

}  // namespace game
