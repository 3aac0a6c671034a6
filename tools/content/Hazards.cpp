// Hazards: saw blades, flame pits and their flame, crushers, and the bolts
// of lightning that strike a hero who runs out of time.
#include <algorithm>
#include <cmath>

#include "Generators.h"
#include "Rng.h"

namespace content {

namespace {

// Draws the hazard pictures, partly by formula (blade, flame, lightning) and partly from letter
// maps (pits, marker, crusher parts). The helpers return finished canvases and share no state;
// makeHazards joins animation frames into strips and records the files. Frame sizes are repeated
// there as plain numbers, so changing a helper's canvas size means changing the matching call too.
constexpr double PI = 3.14159265358979323846;

// The top of a toothed blade rising from a slot in the floor; the teeth move
// half a tooth between the two frames.
Canvas sawFrame(int frame) {
  Canvas c(16, 10);
  // The centre lies on the lower edge of the canvas, so the ten rows hold the upper half of the
  // blade.
  const double cx = 8, cy = 10, r = 8;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::sqrt(dx * dx + dy * dy);
      double a = std::atan2(dy, dx) + frame * PI / 10;
      // Adding 20 shifts by ten whole periods and keeps fmod from going negative. A period of 2 is
      // 36 degrees, and the frame's PI / 10 is 18. The first half of a period ramps the edge from
      // 5.8 to 8; the second stays at 5.8.
      double tooth = std::fmod(a * 10 / PI + 20, 2.0);  // ten teeth around
      double edge = r - 2.2 + 2.2 * (tooth < 1 ? tooth : 0.0);
      if (d > edge) continue;
      int col = d > r - 3 ? W : d > r - 4.5 ? S : d < 2.5 ? G : O;
      if (d < 2.5 && d > 1.2) col = S;
      c.set(x, y, col);
    }
  // Painted after the blade so that it covers the two lowest rows.
  c.rect(0, 8, 16, 2, K);  // the slot
  c.line(1, 8, 14, 8, G);
  c.outline(K);
  return c;
}

Canvas pit(int frame, bool crater) {
  int h = crater ? 5 : 4;
  Canvas c(16, h);
  if (crater) {
    c.map(0, 0, R"(
      .gg..........gg.
      googggggggggggog
      gppkkkkkkkkkkppg
      gpkkkkkkkkkkkkpg
      gggggggggggggggg
    )");
  } else {
    c.map(0, 0, R"(
      ssssssssssssssss
      sgkkkkkkkkkkkkgs
      sgkkkkkkkkkkkkgs
      gggggggggggggggg
    )");
  }
  // Columns 3 to 12 lie inside the dark opening of both maps; the crater's opening starts one row
  // lower.
  if (frame == 1)  // warning: the slot glows
    for (int x = 3; x < 13; ++x)
      c.set(x, crater ? 2 : 1, x % 2 ? A : R), c.set(x, crater ? 3 : 2, R);
  return c;
}

Canvas flameColumn() {
  Canvas c(16, 40);
  Rng rng(204);
  for (int y = 0; y < 40; ++y) {
    double t = y / 39.0;  // 0 at the top
    // The square root widens the flame quickly near the tip and slowly below. The sine wobble
    // takes off at most 0.8, so half stays at 1.2 or more and can divide.
    double half = 2 + 5.5 * std::sqrt(t) + std::sin(y * 0.7) * 0.8;
    for (int x = 0; x < 16; ++x) {
      double d = std::fabs(x + 0.5 - 8) / half;
      if (d > 1) continue;
      // The white core starts at row 10, as 9 / 39 is still under 0.25.
      int col = d < 0.35 && t > 0.25 ? W : d < 0.6 ? Y : d < 0.85 ? A : R;
      c.set(x, y, col);
    }
  }
  for (int i = 0; i < 10; ++i) {  // sparks; one draw per statement, as argument order is open
    int y = rng.below(12);
    int x = rng.below(16);
    c.set(x, y, A);
  }
  return c;
}

Canvas marker() {
  Canvas c(12, 3);
  c.map(0, 0, R"(
    .r.r.r.r.r.r
    rararararara
    aaaaaaaaaaaa
  )");
  return c;
}

// A jagged bolt from the sky to the ground, seeded per frame.
Canvas bolt(int seed, bool mirror) {
  Canvas c(48, 96);
  Rng rng(900 + seed);
  double x = 24 + rng.range(-8, 8);
  int prevX = static_cast<int>(x);
  for (int y = 0; y < 96; y += 6) {
    // Each step wanders at random but is pulled back by 30 percent of its distance from column 24:
    // from 34, a draw of 5 gives 34 + 5 - 3 = 36. The clamp leaves room for the three-pixel trunk.
    double nx = std::clamp(x + rng.range(-9, 9) + (24 - x) * 0.3, 6.0, 42.0);
    for (int w = -1; w <= 1; ++w) c.line(prevX + w, y, static_cast<int>(nx) + w, y + 6, Y);
    c.line(prevX, y, static_cast<int>(nx), y + 6, W);
    if (rng.below(3) == 0) {  // a branch
      int bx = static_cast<int>(nx) + (rng.below(2) ? 8 : -8);
      c.line(static_cast<int>(nx), y + 6, bx, y + 14, Y);
    }
    prevX = static_cast<int>(nx);
    x = nx;
  }
  c.outline(C);
  if (mirror) {
    Canvas m(48, 96);
    m.blit(c, 0, 0, true);
    return m;
  }
  return c;
}

}  // namespace

void makeHazards(Output& out) {
  out.image("assets/images/saw.png", strip({sawFrame(0), sawFrame(1)}), 16, 10);
  out.image("assets/images/flamepit.png", strip({pit(0, false), pit(1, false)}), 16, 4);
  out.image("assets/images/flamecrater.png", strip({pit(0, true), pit(1, true)}), 16, 5);
  out.image("assets/images/flamepitmarker.png", marker());
  out.image("assets/images/flamepitflame.png", flameColumn());

  Canvas bot(16, 8);
  bot.map(0, 0, R"(
    ....gssssssg....
    ...gsswwwwssg...
    ggggggggggggggg.
    gsssssssssssssgg
    gsoyoooooooyosgg
    gsoooooooooooogg
    gsssssssssssssgg
    gggggggggggggggg
  )");
  out.image("assets/images/thumper_bot.png", bot);
  Canvas mid(6, 48);
  for (int y = 0; y < 48; ++y) mid.map(0, y, y % 4 ? "gsswsg" : "ggsggg");
  out.image("assets/images/thumper_mid.png", mid);
  Canvas top(16, 16);
  top.map(0, 0, R"(
    ..gggggggggggg..
    .gsssssssssssssg
    gswwwwwwwwwwwwsg
    gswsssssssssssog
    gsssoooosoooosog
    gsssosssssssosog
    gssso.rr..r.osog
    gsssosssssssosog
    gsssoooosoooosog
    gsssssssssssssog
    gssssssssssssoog
    gssssssssssssoog
    goooooooooooooog
    gyyykyyykyyykyyg
    gkyyykyyykyyykyg
    gggggggggggggggg
  )");
  top.replace(CLEAR, CLEAR);
  out.image("assets/images/thumper_top.png", top);
  Canvas spiky(16, 16);
  // Rows 4 to 15 of the plain top keep their place; the spikes fill the four rows above.
  spiky.blit(top.crop(0, 4, 16, 12), 0, 4);
  spiky.map(0, 0, R"(
    .w...w...w...w..
    .s...s...s...s..
    ss..ss..sss.sss.
    gsgsgsgsgsgsgsgs
  )");
  out.image("assets/images/thumper_top_spiky.png", spiky);

  std::vector<Canvas> bolts;
  // The last four are mirrored but have seeds of their own, so they are not copies of the first
  // four.
  for (int i = 0; i < 8; ++i) bolts.push_back(bolt(i, i >= 4));
  out.image("assets/images/lightning.png", strip(bolts), 48, 96);
}

}  // namespace content
