// The five comic panels, drawn once at 320 x 180 with the game's own
// sprites and enlarged (nearest neighbour, so the palette stays) to each of
// the 17 sizes the comic screen picks from, plus its buttons and pointer.
#include <cmath>
#include <cstdio>

#include "Generators.h"
#include "Rng.h"

namespace content {

namespace {

constexpr int PW = 320, PH = 180;

Canvas frame(const Output& out, const std::string& file, int w, int h, int index) {
  return out.picture("assets/images/" + file).crop(index * w, 0, w, h);
}

void put(Canvas& c, const Canvas& sprite, int x, int y, int scale, bool flip = false) {
  c.blit(sprite.resized(sprite.width() * scale, sprite.height() * scale), x, y, flip);
}

void castle(Canvas& c, int x, int y, int wall, int roof, int window) {
  c.rect(x, y + 30, 120, 60, wall);
  for (int i = 0; i < 120; i += 10) c.rect(x + i, y + 24, 6, 6, wall);
  const int towers[3][2] = {{-10, 0}, {45, -25}, {105, 0}};
  for (const auto& t : towers) {
    c.rect(x + t[0], y + t[1] + 10, 26, 80 - t[1], wall);
    for (int i = 0; i < 26; i += 7) c.rect(x + t[0] + i, y + t[1] + 4, 5, 6, wall);
    c.rect(x + t[0] + 10, y + t[1] + 25, 6, 10, window);
    c.line(x + t[0] + 13, y + t[1] + 4, x + t[0] + 13, y + t[1] - 10, G);
    c.rect(x + t[0] + 14, y + t[1] - 10, 8, 5, roof);
  }
  c.rect(x + 50, y + 60, 20, 30, K);
  c.ellipse(x + 60, y + 60, 10, 8, K);
}

// The backdrop's scene as the levels show it: its top-left corner, where the
// sky, the mountains and the hills are composed.
Canvas sky(const Output& out) {
  return out.picture("assets/images/background_720p.png").crop(0, 0, 352, 198).resized(PW, PH);
}

Canvas panel(const Output& out, int n) {
  Rng rng(600 + n);
  Canvas c;
  switch (n) {
    case 1: {  // the kingdom at peace
      c = sky(out);
      c.disc(270, 30, 14, Y);
      c.ellipse(160, 175, 220, 45, L);
      castle(c, 100, 50, S, R, K);
      c.ellipse(160, 182, 240, 30, D);
      for (int i = 0; i < 14; ++i) {
        // One draw per statement: argument order is up to the compiler.
        int y = 150 + rng.below(15);
        int x = rng.below(300);
        put(c, frame(out, "forest.png", 16, 16, 1 + i % 4), x, y, 1);
      }
      put(c, frame(out, "hut.png", 40, 32, 0), 20, 118, 1);
      put(c, frame(out, "hut.png", 40, 32, 0), 262, 122, 1);
      break;
    }
    case 2: {  // the wizard raises the dead on a stormy night
      c = Canvas(PW, PH, K);
      c.dither(0, 0, PW, 70, N, K);
      c.rect(0, 0, PW, 40, N);
      for (int i = 0; i < 5; ++i)
        put(c, frame(out, "clouds.png", 32, 24, i % 4), i * 70 - 10, 5 + (i % 2) * 8, 2);
      c.rect(0, 0, PW, 8, K);
      put(c, frame(out, "lightning.png", 48, 96, 2), 30, 0, 1);
      put(c, frame(out, "lightning.png", 48, 96, 5), 250, 10, 1);
      for (int x = 0; x < PW; ++x) {  // a cliff on the right
        int top = x > 180 ? 95 - (x - 180) / 6 : 140 - (x * x) / 2500;
        c.rect(x, top, 1, PH - top, x > 180 ? P : G);
      }
      put(c, frame(out, "wizard.png", 31, 30, 3), 225, 4, 2);
      for (int i = 0; i < 3; ++i)
        put(c, frame(out, "boss_hand.png", 25, 25, i + 2), 20 + i * 55, 125 - i * 6, 2, i % 2);
      put(c, frame(out, "gibs.png", 15, 16, 1), 150, 120, 2);
      break;
    }
    case 3: {  // the skeleton takes the castle; saws, flames and orcs
      c = Canvas(PW, PH, P);
      c.dither(0, 60, PW, 60, P, R);
      c.rect(0, 120, PW, 60, R);
      put(c, frame(out, "boss_head.png", 29, 69, 2).crop(0, 0, 29, 32), 96, 0, 4);
      castle(c, 100, 60, G, P, A);
      c.rect(0, 150, PW, 30, K);
      for (int i = 0; i < 5; ++i)
        put(c, frame(out, "flamepitflame.png", 16, 40, 0), 10 + i * 70, 112, 1);
      put(c, frame(out, "saw.png", 16, 10, 0), 60, 130, 2);
      put(c, frame(out, "saw.png", 16, 10, 1), 250, 130, 2);
      put(c, frame(out, "dumborc.png", 24, 24, 6), 130, 102, 2);
      put(c, frame(out, "dumborc.png", 24, 24, 7), 180, 102, 2, true);
      break;
    }
    case 4: {  // a young knight takes up his sword
      c = sky(out);
      c.rect(0, 150, PW, 30, L);
      c.rect(0, 154, PW, 26, D);
      put(c, frame(out, "quelbrand.png", 24, 24, 0), 88, 6, 6);
      put(c, frame(out, "portal.png", 16, 24, 0), 270, 96, 2);
      break;
    }
    default: {  // run, jump, stop only when you must
      c = sky(out);
      castle(c, 215, 40, S, R, K);
      for (int x = 0; x < PW; x += 16) {
        put(c, frame(out, "forest.png", 16, 16, 5), x, 132, 1);
        put(c, frame(out, "forest.png", 16, 16, 6), x, 148, 1);
        put(c, frame(out, "forest.png", 16, 16, 6), x, 164, 1);
        if (x % 48 == 0) put(c, frame(out, "forest.png", 16, 16, 1 + (x / 48) % 4), x, 116, 1);
      }
      put(c, frame(out, "quelbrand.png", 24, 24, 1), 40, 60, 3);
      put(c, frame(out, "saw.png", 16, 10, 0), 150, 112, 2);
      put(c, frame(out, "jumppad.png", 16, 8, 0), 200, 124, 1);
      put(c, frame(out, "dumborc.png", 24, 24, 1), 250, 84, 2, true);
      break;
    }
  }
  return c;
}

std::string scaleName(int k) {
  char buf[16];
  if (k == 20) return "1";
  std::snprintf(buf, sizeof buf, "%g", k / 20.0);
  return buf;
}

}  // namespace

void makeComics(Output& out) {
  for (int n = 1; n <= 5; ++n) {
    Canvas art = panel(out, n);
    for (int k = 4; k <= 20; ++k) {
      Canvas sized = art.resized(64 * k, 36 * k);
      out.image("assets/comics/" + scaleName(k) + "/" + std::to_string(n) + ".png", sized, 0, 0,
                k == 5);
    }
  }
  Canvas close(32, 32);
  close.disc(16, 16, 15, R);
  close.disc(16, 16, 12, P);
  for (int i = -2; i <= 2; ++i) {
    close.line(9 + i, 9, 22 + i, 22, W);
    close.line(22 + i, 9, 9 + i, 22, W);
  }
  close.outline(K);
  out.image("assets/comics/close.png", close);
  Canvas right(32, 48);
  for (int y = 0; y < 48; ++y) {
    int w = 24 - std::abs(y - 24);
    if (w > 0) right.rect(4, y, w, 1, W);
  }
  right.rect(4, 16, 10, 16, CLEAR);
  right.outline(K);
  Canvas left(32, 48);
  left.blit(right, 0, 0, true);
  out.image("assets/comics/right.png", right);
  out.image("assets/comics/left.png", left);
  Canvas arrow = out.picture("assets/images/cursor.png");
  out.image("assets/comics/arrow.png", arrow.resized(arrow.width() * 2, arrow.height() * 2));
}

}  // namespace content
