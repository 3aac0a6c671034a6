// The level tile sheet: 30 tiles of 16 x 16 in 5 columns, in the roles the
// level loader gives them (grass, ground, castle, magic, volcanic ground,
// lava, snow and ice), and the lobby's floor strip.
#include "Generators.h"
#include "Rng.h"

namespace content {

namespace {

constexpr int T = 16;

void speckle(Canvas& c, Rng& rng, int x0, int y0, int w, int h, int col, int count) {
  for (int i = 0; i < count; ++i) {  // one draw per statement, as argument order is open
    int y = y0 + rng.below(h);
    int x = x0 + rng.below(w);
    c.set(x, y, col);
  }
}

void dirt(Canvas& c, Rng& rng, int y0 = 0) {
  c.rect(0, y0, T, T - y0, B);
  speckle(c, rng, 0, y0, T, T - y0, P, 14);
  for (int i = 0; i < 3; ++i) {  // pebbles
    int x = rng.below(13), y = y0 + rng.below(T - y0 - 2);
    c.rect(x, y, 2, 1, O);
    c.set(x, y + 1, G);
  }
}

void grassTop(Canvas& c, Rng& rng, int top, int side) {
  c.rect(0, 0, T, 3, top);
  c.rect(0, 3, T, 1, side);
  for (int x = 0; x < T; ++x)
    if (rng.below(3) == 0) c.set(x, 4, side);
  for (int x = 0; x < T; x += 3) c.set(x + rng.below(2), 0, Y == top ? W : L == top ? Y : top);
}

void tuft(Canvas& c, Rng& rng, int light, int dark, int tall) {
  for (int i = 0; i < 6; ++i) {
    int x = 1 + rng.below(14), h = 2 + rng.below(tall);
    c.line(x, 15, x + (rng.below(3) - 1), 15 - h, i % 2 ? light : dark);
  }
}

void bricks(Canvas& c, int face, int shade, int mortar, int y0 = 0) {
  c.rect(0, y0, T, T - y0, face);
  for (int y = y0; y < T; y += 4) {
    c.line(0, y + 3, T - 1, y + 3, mortar);
    int off = ((y - y0) / 4) % 2 ? 4 : 0;
    for (int x = off; x < T; x += 8) {
      c.line(x, y, x, y + 2, mortar);
      c.set(x + 1, y, shade == CLEAR ? face : W);
      c.line(x + 1, y + 2, x + 6, y + 2, shade);
    }
  }
}

Canvas tile(int n) {
  Canvas c(T, T);
  Rng rng(1000 + n);
  switch (n) {
    case 0:  // cleared grass: a few cut stalks
      c.line(3, 15, 3, 14, D);
      c.line(9, 15, 9, 14, D);
      c.line(13, 15, 13, 14, D);
      break;
    case 1:
    case 2:
    case 3:
    case 4:  // grass tufts on the ground below
      tuft(c, rng, L, D, 2 + n);
      if (n == 3) c.map(6, 10, "..y..\n.yay.\n..y..\n..l..\n..l..\n..l..");  // a flower
      if (n == 4) c.map(2, 11, ".r.\nrwr\n.d.\n.d.\n.d.");
      break;
    case 5:  // ground with its grass edge
      dirt(c, rng, 3);
      grassTop(c, rng, L, D);
      break;
    case 6:  // ground
      dirt(c, rng);
      break;
    case 7:  // unused: a boulder in the ground
      dirt(c, rng);
      c.disc(8, 8, 6, G);
      c.disc(7, 7, 4, O);
      c.set(5, 5, S);
      break;
    case 8:  // unused: roots
      dirt(c, rng);
      c.line(2, 0, 6, 15, P);
      c.line(12, 0, 10, 15, P);
      break;
    case 9:  // unused: deep earth
      c.rect(0, 0, T, T, P);
      speckle(c, rng, 0, 0, T, T, K, 16);
      break;
    case 10:  // castle battlement
      bricks(c, S, O, G, 4);
      c.rect(0, 0, 5, 4, S);
      c.rect(10, 0, 6, 4, S);
      c.line(0, 0, 4, 0, W);
      c.line(10, 0, 15, 0, W);
      c.line(0, 4, 15, 4, W);
      break;
    case 11:  // castle wall
      bricks(c, S, O, G);
      break;
    case 12:  // castle wall in shadow
      bricks(c, O, G, K);
      break;
    case 13:  // castle wall with a window
      bricks(c, S, O, G);
      c.rect(5, 3, 6, 10, K);
      c.rect(6, 2, 4, 1, K);
      c.rect(6, 4, 4, 8, N);
      c.line(8, 4, 8, 11, G);
      c.line(6, 8, 9, 8, G);
      break;
    case 14:  // scorched grass above volcanic ground
      tuft(c, rng, A, B, 3);
      break;
    case 15:  // the magic block, which fades near the hero
      c.rect(0, 0, T, T, N);
      c.box(0, 0, T, T, U);
      c.box(1, 1, T - 2, T - 2, P);
      c.line(1, 1, 14, 1, C);
      c.map(4, 4, R"(
        ...c....
        ..ccc...
        .c.c.c..
        ...c....
        .c.c.c..
        ..ccc...
        ...c....
      )");
      c.set(3, 12, W);
      c.set(12, 3, W);
      break;
    case 16:
    case 17:
    case 18:
    case 19:  // ash grass above volcanic ground
      tuft(c, rng, n % 2 ? O : A, P, n - 14);
      if (n == 19) c.map(5, 11, ".a.\nayr\n.a.");
      break;
    case 20:  // volcanic ground, top
    case 21:  // volcanic ground
      c.rect(0, 0, T, T, P);
      speckle(c, rng, 0, 0, T, T, K, 18);
      speckle(c, rng, 0, 0, T, T, G, 6);
      c.line(2 + rng.below(4), 4, 7, 9, R);
      c.line(7, 9, 6 + rng.below(6), 15, R);
      c.set(7, 9, A);
      if (n == 20) {
        c.rect(0, 0, T, 2, G);
        c.line(0, 0, 15, 0, O);
        speckle(c, rng, 0, 2, T, 1, G, 8);
      }
      break;
    case 22:  // lava surface
    case 23:  // lava
    case 24:  // lava, another swirl
      c.rect(0, 0, T, T, R);
      for (int y = 0; y < T; y += 5)
        for (int x = 0; x < T; ++x)
          if ((x + y + n) % 7 < 3) c.set(x, y + ((x / 3) % 2), A);
      speckle(c, rng, 0, 0, T, T, Y, n == 24 ? 8 : 4);
      if (n == 22) {
        for (int x = 0; x < T; ++x) c.set(x, (x / 4) % 2, A);
        c.line(0, 2, 15, 2, Y);
        c.disc(5, 5, 1.6, Y);
        c.disc(12, 8, 1.2, A);
      }
      break;
    case 25:  // snow over frozen ground
      c.rect(0, 0, T, T, S);
      speckle(c, rng, 0, 5, T, 11, O, 14);
      speckle(c, rng, 0, 5, T, 11, W, 4);
      c.rect(0, 0, T, 4, W);
      for (int x = 0; x < T; ++x)
        if ((x * 7) % 5 < 2) c.set(x, 4, W);
      c.line(0, 5, 15, 5, C);
      break;
    case 26:  // packed snow
      c.rect(0, 0, T, T, W);
      speckle(c, rng, 0, 0, T, T, C, 10);
      speckle(c, rng, 0, 0, T, T, S, 4);
      break;
    case 27:  // ice
    case 28:  // ice, cracked
      c.rect(0, 0, T, T, C);
      c.box(0, 0, T, T, U);
      c.line(2, 3, 5, 0, W);
      c.line(2, 6, 8, 0, W);
      c.line(11, 13, 14, 10, W);
      if (n == 28) {
        c.line(4, 15, 8, 9, U);
        c.line(8, 9, 12, 7, U);
        c.line(8, 9, 7, 5, U);
      }
      break;
    case 29:  // a cap of snow lying on ice below
      c.ellipse(5, 14, 6, 3, W);
      c.ellipse(12, 15, 5, 2, W);
      c.line(1, 15, 15, 15, C);
      c.set(4, 12, C);
      break;
  }
  return c;
}

}  // namespace

void makeTiles(Output& out) {
  Canvas sheet(5 * T, 6 * T);
  for (int n = 0; n < 30; ++n) sheet.blit(tile(n), (n % 5) * T, (n / 5) * T);
  out.image("assets/images/forest.png", sheet, T, T);

  // The lobby floor: grass decoration in the top 16 px, the walking surface
  // at y 16, then ground.
  Canvas floor(320, 40);
  for (int x = 0; x < 320; x += T) {
    Canvas g = tile(5), d = tile(6), t = tile(1 + (x / T) % 4);
    floor.blit(t, x, 0);
    floor.blit(g, x, 16);
    floor.blit(d, x, 32);
  }
  out.image("assets/images/multi_menu_tiles.png", floor);
}

}  // namespace content
