#include "gx/system/GxAssets.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "platform/Font.h"

namespace gx::system {

namespace {
using Vertex = std::pair<double, double>;

// Vertices on -50..50; drawn moved by 50 so the logo starts at the origin.
void piece(platform::Graphics& g, std::uint32_t color, std::initializer_list<Vertex> vertices) {
  g.beginFill(color);
  bool first = true;
  for (const Vertex& v : vertices) {
    if (first)
      g.moveTo(v.first + 50, v.second + 50);
    else
      g.lineTo(v.first + 50, v.second + 50);
    first = false;
  }
  g.endFill();
}
}  // namespace

void GxAssets::registerFonts() {
  auto keep = [](const std::string& name, const std::string& file, bool antiAliased) {
    Ref<platform::Font> known = platform::Font::find(name);
    if (!known || known->path != file) platform::Font::registerFont(name, file, antiAliased);
  };
  // The default font is registered first: it stands in for unknown names.
  keep(FONT_DEFAULT, FONT_DEFAULT_FILE, false);
  keep(FONT_DEBUGGER, FONT_DEBUGGER_FILE, true);
}

void GxAssets::drawLogo(platform::Graphics& g) {
  piece(g, 0x00B922,
        {{0, -37}, {1, -37}, {37, 0}, {37, 1}, {1, 37}, {0, 37}, {-37, 1}, {-37, 0}, {0, -37}});
  piece(g, 0xFFC132, {{-50, -50}, {-25, -50}, {0, -37}, {-37, 0}, {-50, -25}, {-50, -50}});
  piece(g, 0xF5274E, {{50, -50}, {25, -50}, {1, -37}, {37, 0}, {50, -25}, {50, -50}});
  piece(g, 0x3641FF, {{-50, 50}, {-25, 50}, {0, 37}, {-37, 1}, {-50, 25}, {-50, 50}});
  piece(g, 0x04CDFB, {{50, 50}, {25, 50}, {1, 37}, {37, 1}, {50, 25}, {50, 50}});
}

}  // namespace gx::system
