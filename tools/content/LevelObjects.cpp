// Level furniture: exit portal and teleporters, switch, wall, sign post,
// carpet platform, elevator, jump pad, booster, hut, corpse markers, clouds
// and the podium of the results scene.
#include <cmath>

#include "Generators.h"

namespace content {

namespace {

// An oval gate whose swirl turns a quarter further each frame.
Canvas portalFrame(int frame, int rim, int c1, int c2, int glow) {
  // The outline is drawn after both loops, so it follows the finished oval rather than a
  // half-painted one.
  Canvas c(16, 24);
  // Distances are taken from pixel centres and scaled by the two radii, so d is 1 on the oval's
  // edge. Row 0 stays empty because (0.5 - 12.5) / 11.5 is below -1, while column 0 is touched
  // only at y = 12, where d is exactly 1.
  const double cx = 8, cy = 12.5, rx = 7.5, ry = 11.5;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d > 1) continue;
      if (d > 0.82) {
        c.set(x, y, rim);
        continue;
      }
      // The d * 5.5 term twists the angle more the further out a pixel lies, which bends straight
      // wedges into spiral arms. Doubling the angle in the sine makes two arms, so a quarter turn
      // shifts the sine by pi and changes the sign of band.
      double a = std::atan2(dy, dx) + frame * 3.14159265358979323846 / 2 + d * 5.5;
      double band = std::sin(a * 2);
      c.set(x, y, d < 0.18 ? W : band > 0.35 ? glow : band > -0.3 ? c1 : c2);
    }
  c.outline(K);
  return c;
}

Canvas portalSheet(int rim, int c1, int c2, int glow) {
  std::vector<Canvas> f;
  for (int i = 0; i < 4; ++i) f.push_back(portalFrame(i, rim, c1, c2, glow));
  return strip(f);
}

Canvas switcherFrame(int frame) {
  Canvas c(23, 18);
  // The lever tip leans left, stands upright, then leans right for frames 0 to 2; the knob is red
  // only in frame 0.
  const int tip[3][2] = {{9, 3}, {14, 2}, {19, 3}};
  c.line(14, 13, tip[frame][0], tip[frame][1], B);
  c.line(15, 13, tip[frame][0] + 1, tip[frame][1], P);
  c.disc(tip[frame][0] + 0.5, tip[frame][1] + 0.5, 2, frame == 0 ? R : L);
  // The base is drawn over the lever so that its top rows hide the lever's foot at (14, 13) and
  // (15, 13).
  c.map(7, 12, R"(
    ..ssssssssss..
    .swwwwwwwwwws.
    sssssssssssssg
    sooooooooooogg
    sooyooooooyogg
    ggggggggggggg.
  )");
  c.outline(K);
  return c;
}

Canvas signFrame(int frame) {
  Canvas c(19, 20);
  c.rect(8, 6, 3, 14, B);
  c.line(9, 6, 9, 19, A);
  if (frame == 2) {  // pointing sideways
    c.map(2, 3, R"(
      bbbbbbbbbbbbb..
      baaaaaaaaaaaab.
      bayyyyyyyyyyaab
      baaaaaaaaaaaab.
      bbbbbbbbbbbbb..
    )");
  } else {
    // The arrow gets a canvas of its own, as tall as the sign, so that it can be flipped without
    // the post. Mirroring all 20 rows sends row r to 19 - r, so an arrow in rows 0 to 7 lands in
    // rows 12 to 19.
    Canvas a(19, 20);
    a.map(5, 0, R"(
      ....b....
      ...bab...
      ..baaab..
      .baaaaab.
      bbbaaabbb
      ..baaab..
      ..baaab..
      ..bbbbb..
    )");
    c.blit(a, 0, 0, false, frame == 0);
    if (frame == 0) {  // the flipped arrow sits low on the post
      Canvas moved(19, 20);
      moved.blit(c, 0, 0);
      c = moved;
    }
  }
  c.outline(K);
  return c;
}

Canvas jumpPadFrame(int frame) {
  Canvas c(16, 8);
  // The plate's top row is 3 - lift, giving rows 3, 1 and 0 for the three frames. A lift of 3 is
  // therefore the most this 8-row canvas can show.
  int lift = frame == 0 ? 0 : frame == 1 ? 2 : 3;
  c.rect(1, 5, 14, 3, G);
  c.line(1, 5, 14, 5, S);
  // The spring grows upwards from row 4 and runs two rows under the plate, which is painted next
  // and covers them. With lift 2, rows 4 to 1 are drawn and rows 4 and 3 stay visible; with lift 0
  // none do.
  for (int i = 0; i <= lift + 1; ++i) c.line(4, 4 - i, 11, 4 - i, i % 2 ? S : W);
  c.rect(2, 3 - lift, 12, 2, R);
  c.line(2, 3 - lift, 13, 3 - lift, A);
  c.outline(K);
  Canvas out(16, 8);
  out.blit(c.crop(0, 0, 16, 8), 0, 0);
  return out;
}

Canvas gib(int frame) {
  Canvas c(15, 16);
  if (frame == 0) {  // burnt remains, still smoking
    c.ellipse(7.5, 14, 6, 2.5, K);
    c.ellipse(6, 12.5, 3, 2, G);
    c.set(5, 12, O);
    c.line(9, 9, 10, 6, O);
    c.line(10, 5, 9, 2, G);
    c.set(11, 13, A);
  } else if (frame == 1) {  // tombstone
    c.map(2, 2, R"(
      ...sssss...
      ..swwwwws..
      .swssssssg.
      .swsosososg
      .swssssssg.
      .swsoooosg.
      .swssssssg.
      .swssssssg.
      .swssssssg.
      .swssssssg.
      .sgggggggg.
      dldlddlddld
    )");
  } else {  // a wooden cross in the grass
    c.rect(6, 2, 3, 12, B);
    c.rect(3, 5, 9, 3, B);
    c.line(7, 2, 7, 13, A);
    c.line(3, 6, 11, 6, A);
    // The grass comes last so that it overlaps the foot of the cross in row 13.
    c.map(2, 13, "ldldlddldl.\n.d.l..d.l..");
  }
  c.outline(K);
  return c;
}

Canvas cloudFrame(int frame) {
  Canvas c(32, 24);
  // Each puff is a centre x, a centre y and a radius; overlapping white discs merge into one
  // cloud.
  const double puffs[4][4][3] = {
      {{10, 14, 6}, {17, 11, 7}, {24, 15, 5}, {16, 16, 8}},
      {{8, 15, 5}, {14, 12, 6}, {21, 13, 6}, {15, 17, 7}},
      {{12, 13, 5}, {19, 14, 5}, {16, 16, 6}, {16, 16, 6}},
      {{7, 16, 4}, {13, 14, 5}, {20, 12, 6}, {25, 16, 4}},
  };
  for (const auto& p : puffs[frame]) c.disc(p[0], p[1], p[2], W);
  for (int x = 0; x < 32; ++x)  // a shaded underside
    for (int y = 23; y >= 0; --y)
      if (c.get(x, y) == W) {
        c.set(x, y, C);
        if (c.get(x, y - 1) == W) c.set(x, y - 1, C);
        break;
      }
  c.outline(S);
  return c;
}

}  // namespace

// Each image call also records its path for the manifest, and makeManifest throws on a repeated
// path, so every name here must be unique. The frame sizes repeat the canvas sizes in the frame
// functions and have to change with them.
void makeLevelObjects(Output& out) {
  out.image("assets/images/portal.png", portalSheet(N, U, P, C), 16, 24);
  out.image("assets/images/portalgreen.png", portalSheet(D, L, D, Y), 16, 24);
  out.image("assets/images/portalorange.png", portalSheet(B, A, P, Y), 16, 24);
  out.image("assets/images/portalred.png", portalSheet(P, R, K, A), 16, 24);
  out.image("assets/images/portalyellow.png", portalSheet(A, Y, B, W), 16, 24);

  out.image("assets/images/switcher.png",
            strip({switcherFrame(0), switcherFrame(1), switcherFrame(2)}), 23, 18);

  Canvas wall(16, 32);
  // Each course is 8 rows high with mortar in its last row. Since y % 16 alternates between 0 and
  // 8, steel courses have their upright joint at x = 11 and olive ones at x = 4, which staggers
  // the bricks.
  for (int y = 0; y < 32; y += 8) {
    wall.rect(0, y, 16, 8, y % 16 ? O : S);
    wall.line(0, y + 7, 15, y + 7, G);
    wall.line(y % 16 ? 4 : 11, y, y % 16 ? 4 : 11, y + 6, G);
    // The highlight is drawn after the joint and crosses its top pixel, so the joint shows only
    // from y + 1 down.
    wall.line(1, y, 14, y, W);
  }
  wall.map(1, 20, "dl...\nldl..\n.l...");
  // The frame goes on last, over the ends of the courses and mortar lines.
  wall.box(0, 0, 16, 32, K);
  out.image("assets/images/wall.png", wall);

  out.image("assets/images/signpost.png", strip({signFrame(0), signFrame(1), signFrame(2)}), 19,
            20);

  Canvas carpet(32, 9);  // a flying carpet; the top 4 rows are its curled ends
  carpet.map(0, 0, R"(
    .y............................y.
    .ay..........................ya.
    ..aa........................aa..
    ..raaaaaaaaaaaaaaaaaaaaaaaaaar..
    rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
    ryyryyryyryyryyryyryyryyryyryyrr
    rpprrpprrpprrpprrpprrpprrpprrppr
    pppppppppppppppppppppppppppppppp
    y.y.y.y.y.y.y.y.y.y.y.y.y.y.y.y.
  )");
  out.image("assets/images/platform.png", carpet);

  Canvas lift(16, 10);  // the elevator cage: a rail above a riveted floor
  lift.map(0, 0, R"(
    s..............s
    swwwwwwwwwwwwwws
    s......ss......s
    s......ss......s
    s......ss......s
    s......ss......s
    gsssssssssssssgg
    gwwwwwwwwwwwwwwg
    gbybbbbbbbbbbybg
    gggggggggggggggg
  )");
  out.image("assets/images/elevator.png", lift);

  out.image("assets/images/jumppad.png", strip({jumpPadFrame(0), jumpPadFrame(1), jumpPadFrame(2)}),
            16, 8);

  Canvas boost(16, 6);
  boost.map(0, 0, R"(
    gggggggggggggggg
    gayygayygayygayg
    ggayyggayyggayyg
    gayygayygayygayg
    gggggggggggggggg
    .kkkkkkkkkkkkkk.
  )");
  out.image("assets/images/booster.png", boost);

  Canvas hut(40, 32);
  hut.rect(6, 14, 28, 18, B);
  for (int y = 16; y < 32; y += 3) hut.line(6, y, 33, y, P);
  hut.rect(16, 20, 8, 12, K);
  // The plum door is inset by one pixel at the left, top and right of the black rectangle, which
  // leaves a door frame; both reach down to row 31.
  hut.rect(17, 21, 6, 11, P);
  hut.set(21, 26, Y);
  hut.rect(9, 18, 4, 4, Y);
  hut.box(9, 18, 4, 4, P);
  // The roof widens by one pixel on each side per row, from x = 16 to 23 in row 2 to x = 1 to 38
  // in row 17, with each third row in amber as a layer of thatch.
  for (int y = 0; y < 16; ++y) hut.line(20 - y - 4, y + 2, 20 + y + 3, y + 2, (y % 3) ? Y : A);
  hut.line(1, 17, 38, 17, A);
  // The chimney ends in row 9, where the roof reaches x = 20 + 7 + 3 = 30, the chimney's own last
  // column, so no gap opens beneath it.
  hut.rect(27, 3, 4, 7, G);
  hut.outline(K);
  out.image("assets/images/hut.png", hut);

  out.image("assets/images/gibs.png", strip({gib(0), gib(1), gib(2)}), 15, 16);
  out.image("assets/images/clouds.png",
            strip({cloudFrame(0), cloudFrame(1), cloudFrame(2), cloudFrame(3)}), 32, 24);

  Canvas podium(24, 8);
  podium.map(0, 0, R"(
    ...y........y.......y...
    ..yay......yay.....yay..
    ...y........y.......y...
    ........................
    yyyyyyyyyyyyyyyyyyyyyyyy
    ywwwwwwwwwwwwwwwwwwwwwwa
    arrrrrrrrrrrrrrrrrrrrrra
    aaaaaaaaaaaaaaaaaaaaaaaa
  )");
  out.image("assets/images/elevator_win.png", podium);
}

}  // namespace content
