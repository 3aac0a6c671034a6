#include "gx/system/GxAssets.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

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

void GxAssets::drawLogo(platform::Graphics& g) {
  piece(g, 0x00B922,
        {{0, -37}, {1, -37}, {37, 0}, {37, 1}, {1, 37}, {0, 37}, {-37, 1}, {-37, 0}, {0, -37}});
  piece(g, 0xFFC132, {{-50, -50}, {-25, -50}, {0, -37}, {-37, 0}, {-50, -25}, {-50, -50}});
  piece(g, 0xF5274E, {{50, -50}, {25, -50}, {1, -37}, {37, 0}, {50, -25}, {50, -50}});
  piece(g, 0x3641FF, {{-50, 50}, {-25, 50}, {0, 37}, {-37, 1}, {-50, 25}, {-50, 50}});
  piece(g, 0x04CDFB, {{50, 50}, {25, 50}, {1, 37}, {37, 1}, {50, 25}, {50, 50}});
}

}  // namespace gx::system
