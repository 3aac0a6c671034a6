#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

namespace {

using platform::Lib;

// Keeps every library loaded so far in memory until the process ends. The
// window's GL driver is unloaded at shutdown; its leaks would then reach the
// leak check at exit with no library to name them by.
void keepLoadedLibraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Runs only with SDL_VIDEODRIVER=x11 (under Xvfb in CI): a real window shows
// the scene for a few frames, and the screenshot saved from it shows the
// scene. The screenshot stays in the working directory for people to look at.
TEST(X11WindowTest, RealWindowShowsTheScene) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::strcmp(driver, "x11") != 0) GTEST_SKIP() << "needs SDL_VIDEODRIVER=x11";
  platform::WindowOptions o;
  o.width = 160;
  o.height = 120;
  platform::Stage* stage = Lib::init(o);
  platformtest::buildScene(*Lib::current());
  for (int i = 0; i < 5; ++i) Lib::step();
  keepLoadedLibraries();
  stage->render();
  auto shot = stage->capture();
  stage->present();
  const std::string path = "platform_x11_screenshot.png";
  shot->savePNG(path);
  Lib::shutdown();

  auto saved = platform::BitmapData::fromFile(path);
  ASSERT_EQ(saved->width(), 160);
  ASSERT_EQ(saved->height(), 120);
  platformtest::expectScene(*saved);
}

}  // namespace
