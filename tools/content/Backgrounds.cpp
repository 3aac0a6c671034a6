// Full-screen pictures: the sky behind every level and menu, and the dark
// overlay of night levels.
#include <cmath>

#include "Generators.h"
#include "Rng.h"

namespace content {

namespace {

constexpr int BW = 640, BH = 360;

// Vertical bands of colour, each blended into the next over 24 rows by an
// ordered (Bayer) dither.
void sky(Canvas& c, const std::vector<std::pair<int, int>>& bands) {
  static const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  constexpr int BLEND = 24;
  for (int y = 0; y < c.height(); ++y) {
    std::size_t i = 0;
    while (i + 1 < bands.size() && y >= bands[i + 1].first) ++i;
    for (int x = 0; x < c.width(); ++x) {
      int col = bands[i].second;
      if (i + 1 < bands.size()) {
        int to = bands[i + 1].first - y;
        if (to <= BLEND && (BLEND - to) * 16 / BLEND > BAYER[y % 4][x % 4])
          col = bands[i + 1].second;
      }
      c.set(x, y, col);
    }
  }
}

void ridge(Canvas& c, Rng& rng, int base, double amp, double wave, int col, int cap) {
  double phase = rng.range(0, 6.28);
  for (int x = 0; x < c.width(); ++x) {
    double h =
        amp * (0.6 * std::sin(x / wave + phase) + 0.3 * std::sin(x / (wave * 0.37) + phase * 2) +
               0.1 * std::sin(x / (wave * 0.13)));
    int top = base - static_cast<int>(h);
    c.rect(x, top, 1, c.height() - top, col);
    if (cap != CLEAR && h > amp * 0.55)
      c.rect(x, top, 1, 1 + static_cast<int>((h - amp * 0.55) / 2), cap);
  }
}

void cloud(Canvas& c, int x, int y, int w) {
  c.ellipse(x, y, w * 0.5, 5, W);
  c.ellipse(x - w * 0.2, y - 4, w * 0.25, 5, W);
  c.ellipse(x + w * 0.15, y - 6, w * 0.22, 6, W);
  c.rect(x - w / 2, y + 2, w, 3, CLEAR);
  c.line(x - w / 2 + 3, y + 2, x + w / 2 - 3, y + 2, C);
}

}  // namespace

// The level and the menus show this picture unscaled from (-16, -16) in a
// 320 x 180 view, so only its top-left corner is seen: the scene (sky,
// clouds, snowy mountains, hills down to the ground) is composed inside the
// first 352 x 212 pixels, which a camera shake of 16 pixels can reveal. The
// rest carries the ridges on to the right and the ground below, for larger
// views.
void makeBackgrounds(Output& out) {
  Rng rng(720);
  Canvas bg(BW, BH);
  sky(bg, {{0, N}, {28, U}, {78, C}, {122, W}});
  for (int i = 0; i < 9; ++i) {
    // One draw per statement: argument order is up to the compiler.
    int r = 30 + rng.below(40);
    int y = 24 + rng.below(50);
    int x = 20 + i * 73 + rng.below(30);
    cloud(bg, x, y, r);
  }
  ridge(bg, rng, 142, 40, 45, S, W);
  ridge(bg, rng, 162, 22, 36, O, CLEAR);
  ridge(bg, rng, 178, 13, 26, L, CLEAR);
  ridge(bg, rng, 192, 8, 18, D, CLEAR);
  bg.rect(0, 200, BW, BH - 200, D);
  out.image("assets/images/background_720p.png", bg);

  // Night: black at the rim, a dithered dark navy glow in the middle, so a
  // dark level still shows the shapes of the sky behind it.
  Canvas dark(BW, BH, K);
  for (int y = 0; y < BH; ++y)
    for (int x = 0; x < BW; ++x) {
      double dx = (x - BW / 2.0) / (BW / 2.0), dy = (y - BH / 2.0) / (BH / 2.0);
      double d = std::sqrt(dx * dx + dy * dy);
      if (d < 0.55 || (d < 0.8 && ((x + y) % 2 == 0)) || (d < 1.0 && (x % 2 == 0 && y % 2 == 0)))
        dark.set(x, y, N);
    }
  out.image("assets/images/darkness_720p.png", dark);
}

}  // namespace content
