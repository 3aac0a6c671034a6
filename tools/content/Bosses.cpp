// The skull boss (head, body, fists, jaw), the wizard, and the mortar boss
// with its fence, cannon, shell and target marker.
#include <cmath>

#include "Generators.h"

namespace content {

namespace {

// The skull on top of its spine; frames 1-4 open the mouth wider, 3 holds.
Canvas headFrame(int frame) {
  Canvas c(29, 69);
  for (int y = 31; y < 69; y += 5) {  // spine down to the body
    c.rect(12, y, 5, 3, W);
    c.rect(13, y + 3, 3, 2, S);
  }
  int open = frame == 0 ? 0 : frame * 2;
  c.ellipse(14.5, 12, 13.5, 12, W);
  c.rect(4, 18, 21, 9 - open / 2, W);
  c.ellipse(14.5, 6, 9, 4, W);
  c.line(6, 3, 11, 1, C);  // shine
  // Eye sockets and nose.
  c.ellipse(9, 13, 3.6, 3.6, K);
  c.ellipse(20, 13, 3.6, 3.6, K);
  c.disc(9, 13, 1.2 + 0.3 * frame, frame ? R : Y);
  c.disc(20, 13, 1.2 + 0.3 * frame, frame ? R : Y);
  c.map(13, 17, "kk.\nkkk");
  // Upper teeth along the bottom of the skull.
  int ty = 25 - open / 2;
  c.rect(6, ty, 17, 3, K);
  for (int x = 7; x < 22; x += 3) c.rect(x, ty, 2, 2 + (x % 2), W);
  if (open) c.rect(6, ty + 3, 17, open, P);  // the throat
  c.outline(K);
  return c;
}

Canvas handFrame(int frame) {
  Canvas c(25, 25);
  // Knuckles face the player; from frame 2 the first finger curls back and
  // flicks out (frames 3-5).
  c.rect(4, 12, 17, 11, W);
  c.rect(3, 14, 19, 8, W);
  for (int x = 5; x < 21; x += 4) {
    c.rect(x, 12, 3, 4, W);
    c.line(x + 3, 12, x + 3, 17, S);
  }
  c.line(4, 22, 20, 22, S);
  c.rect(8, 23, 9, 2, S);  // wrist
  if (frame >= 1) {
    int ext = frame - 1;  // finger lifted
    c.rect(17, 12 - 2 * ext, 3, 4 + 2 * ext, W);
    c.line(20, 12 - 2 * ext, 20, 15, S);
    c.set(18, 12 - 2 * ext, C);
  }
  if (frame >= 4) c.map(20, 2 + (frame - 4) * 2, "y.y\n.y.\ny.y");  // the flick's spark
  c.outline(K);
  return c;
}

Canvas jawFrame(int frame) {
  Canvas c(17, 7);
  if (frame == 0) {
    c.map(0, 0, R"(
      .w.w.w.w.w.w.w.w.
      wwwwwwwwwwwwwwwww
      wsssssssssssssssw
      wwwwwwwwwwwwwwwww
      .wwwwwwwwwwwwwww.
      ..sssssssssssss..
      .................
    )");
  } else {
    c.map(0, 0, R"(
      w.w.w.w.w.w.w.w.w
      w.w.w.w.w.w.w.w.w
      wwwwwwwwwwwwwwwww
      wsssssssssssssssw
      wwwwwwwwwwwwwwwww
      .wwwwwwwwwwwwwww.
      ..sssssssssssss..
    )");
  }
  return c;
}

Canvas wizardFrame(int frame) {
  Canvas c(31, 30);
  // Robe, hat and beard; the staff rises and its orb flares while casting.
  c.map(6, 0, R"(
    ........pp.........
    .......pnp.........
    ......pnnp.........
    .....pnnnnp........
    ....pnnynnnp.......
    ...pnnnnnnnnp......
    .ppnnnnnnnnnnpp....
    pnnnnnnnnnnnnnnnp..
    ....ffffffff.......
    ....fkffffkf.......
    ....ffffffff.......
    ....wwwwwwww.......
    ...wwwwwwwwww......
    ..nnwwwwwwwwnn.....
    .nnnnwwwwwwnnnn....
    .nnnnnwwwwnnnnn....
    .nnnnnnwwnnnnnn....
    .nnynnnnnnnnynn....
    .nnnnnnnnnnnnnn....
    nnnnnnnnnnnnnnnn...
    nnnnnnnnnnnnnnnn...
    nnnpnnnnnnnnpnnn...
    nnnnnnnnnnnnnnnn...
    nnnnnnnnnnnnnnnnn..
    nnnnnnnnnnnnnnnnn..
    pnnnnnnnnnnnnnnnp..
    .pppppppppppppp....
  )");
  int lift = frame == 0 ? 0 : frame;
  c.line(25, 8 - lift, 25, 29, B);
  c.line(26, 8 - lift, 26, 29, P);
  c.rect(21, 17, 4, 3, F);  // hand on the staff
  int glow = frame == 0 ? C : frame == 3 ? W : Y;
  c.disc(25.5, 6.5 - lift, 2.5 + (frame >= 2), glow);
  if (frame >= 2) {
    c.set(21, 3 - lift, Y);
    c.set(29, 2 - lift, Y);
    c.set(25, 0, W);
  }
  c.outline(K);
  return c;
}

Canvas mortarOrcFrame(int frame) {
  Canvas c(56, 50);
  // A big orc facing left, lowering a torch to the cannon's fuse.
  const int lean = frame;
  c.ellipse(32, 30, 13, 14, B);  // leather body
  c.rect(21, 38, 22, 6, B);
  c.rect(22, 43, 7, 7, L);  // legs
  c.rect(34, 43, 7, 7, L);
  c.rect(21, 47, 9, 3, P);
  c.rect(33, 47, 9, 3, P);
  c.rect(22, 32, 20, 3, P);  // belt
  c.rect(30, 32, 3, 3, Y);
  int hx = 30 - lean, hy = 8 + lean;
  c.ellipse(hx, hy + 6, 9, 8, L);  // head
  c.rect(hx - 8, hy + 9, 14, 5, L);
  c.ellipse(hx + 1, hy, 9, 4, S);  // helmet
  c.rect(hx - 9, hy + 1, 19, 2, G);
  c.set(hx - 4, hy + 6, R);  // eye
  c.set(hx - 3, hy + 6, K);
  c.map(hx - 8, hy + 11, "w..w");  // tusks
  c.line(hx - 7, hy + 14, hx + 2, hy + 14, D);
  // Arm reaching down-left with the torch.
  static const int torch[4][2] = {{10, 29}, {8, 31}, {3, 34}, {0, 37}};
  int tx = torch[frame][0] + 2, ty = torch[frame][1] + 2;
  c.line(24, 24, tx + 3, ty + 1, L);
  c.line(24, 25, tx + 3, ty + 2, L);
  c.line(24, 26, tx + 4, ty + 2, D);
  c.rect(tx, ty - 1, 3, 5, B);  // torch handle
  c.rect(tx, ty - 3, 3, 2, G);
  c.rect(40, 22, 6, 12, L);  // far arm
  c.outline(K);
  return c;
}

}  // namespace

void makeSkeletonBoss(Output& out) {
  std::vector<Canvas> head;
  for (int i = 0; i < 5; ++i) head.push_back(headFrame(i));
  out.image("assets/images/boss_head.png", strip(head), 29, 69);

  Canvas body(49, 22);  // shoulders and ribs standing on the ground
  body.ellipse(24.5, 6, 24, 6, W);
  body.rect(20, 4, 9, 18, W);
  for (int y = 8; y < 20; y += 4) {
    body.ellipse(24.5, y, 13 - (y - 8) / 2.0, 2, W);
    body.ellipse(24.5, y, 10 - (y - 8) / 2.0, 1, K);
  }
  body.rect(22, 4, 5, 18, S);
  for (int y = 5; y < 22; y += 3) body.line(22, y, 26, y, W);
  body.outline(K);
  out.image("assets/images/boss_body.png", body);

  std::vector<Canvas> hands;
  for (int i = 0; i < 6; ++i) hands.push_back(handFrame(i));
  out.image("assets/images/boss_hand.png", strip(hands), 25, 25);
  out.image("assets/images/boss_jaw.png", strip({jawFrame(0), jawFrame(1)}), 17, 7);

  std::vector<Canvas> wiz;
  for (int i = 0; i < 4; ++i) wiz.push_back(wizardFrame(i));
  out.image("assets/images/wizard.png", strip(wiz), 31, 30);
}

void makeMortarBoss(Output& out) {
  Canvas fence(32, 28);  // a palisade of sharpened stakes
  for (int x = 0; x < 32; x += 6) {
    fence.rect(x, 4, 5, 24, B);
    fence.line(x + 1, 4, x + 1, 27, A);
    fence.map(x, 0, "..b..\n.bbb.\nbbbbb\nbbbbb");
  }
  fence.rect(0, 9, 32, 2, P);
  fence.rect(0, 20, 32, 2, P);
  fence.outline(K);
  out.image("assets/images/mortar_fence.png", fence);

  Canvas base(22, 10);  // wooden cradle
  base.map(0, 0, R"(
    ....bbbbbbbbbbbbbb....
    ...baaaaaaaaaaaaaab...
    ..baaaaaaaaaaaaaaaab..
    .bbbbbbbbbbbbbbbbbbbb.
    bpbbbbbbbbbbbbbbbbbbpb
    bpbbpbbbbbbbbbbbpbbbpb
    bbbbbbbbbbbbbbbbbbbbbb
    .ggg..............ggg.
    gsssg............gsssg
    .ggg..............ggg.
  )");
  base.outline(K);
  out.image("assets/images/mortar_base.png", base);

  std::vector<Canvas> orc;
  for (int i = 0; i < 4; ++i) orc.push_back(mortarOrcFrame(i));
  out.image("assets/images/mortar_orc.png", strip(orc), 56, 50);

  Canvas mortar(22, 42);  // barrel pointing up; its pivot is pixel (11, 36)
  mortar.rect(5, 2, 12, 30, G);
  mortar.rect(6, 2, 3, 30, S);
  mortar.rect(4, 0, 14, 4, G);
  mortar.rect(5, 1, 12, 2, K);
  mortar.rect(4, 12, 14, 3, O);
  mortar.rect(4, 24, 14, 3, O);
  mortar.ellipse(11, 32, 8, 6, G);
  mortar.disc(11.5, 36.5, 4, O);
  mortar.disc(11.5, 36.5, 1.5, K);
  mortar.outline(K);
  out.image("assets/images/mortar.png", mortar);

  Canvas ball(8, 8);
  ball.disc(4, 4, 3.6, G);
  ball.disc(3, 3, 1.4, S);
  ball.set(5, 0, A);
  ball.set(6, 0, Y);
  ball.outline(K);
  out.image("assets/images/mortar_ball.png", ball);

  Canvas mark(13, 7);
  mark.map(0, 0, R"(
    rr.........rr
    .rr.......rr.
    ...rr...rr...
    .....rrr.....
    ...rr...rr...
    .rr.......rr.
    rr.........rr
  )");
  out.image("assets/images/mortar_marker.png", mark);
}

}  // namespace content
