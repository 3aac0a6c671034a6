// The hero and the seven other playable skins, the "cancel" choice of the
// lobby, and the orc. One drawing of a knight (head, torso, legs, arm and
// sword, each a role map) is coloured and dressed by each skin's look.
#include <cmath>

#include "Generators.h"
#include "Paint.h"

namespace content {

namespace {

// Builds 24 by 24 frames from text maps whose letters stand for roles, and colours them through
// the table of each look. For a skin, heroSheet fills in one Pose per frame, drawHero layers the
// parts and outlines them, and the frames are joined into one strip. drawShocked starts from a
// finished drawHero frame and recolours it. The door and the orc share the frame size but have
// their own drawing code. A frame's place in its strip is its number, so inserting one shifts all
// those after it.
constexpr int FW = 24, FH = 24;

// Each kind except NONE has its own drawing in gear(); a new kind without a case there would draw
// nothing.
enum class Gear { NONE, SCARF, CAP, JESTER, HOOD, HORNS, LONGHAIR, CROWN, PLUME };

// The asset becomes the file name in makeHeroes. The roles table must hold the letters used by the
// body maps and by this look's gear; role() turns a missing letter into CLEAR.
struct Look {
  const char* asset;
  Roles roles;
  Gear gear;
  bool skirt;
};

// Role letters: H hair or helmet, h its shade, S skin, s skin shade, E eye,
// T tunic, t tunic shade, B belt, Y buckle, P near leg, Q far leg, F near
// boot, G far boot, C gear colour, c second gear colour.
const Look LOOKS[] = {
    {"quelbrand",
     {{'H', B},
      {'h', P},
      {'S', F},
      {'s', F},
      {'E', K},
      {'T', U},
      {'t', N},
      {'B', B},
      {'Y', Y},
      {'P', G},
      {'Q', K},
      {'F', B},
      {'G', P},
      {'C', R},
      {'c', R}},
     Gear::SCARF,
     false},
    {"squire",
     {{'H', Y},
      {'h', A},
      {'S', F},
      {'s', F},
      {'E', K},
      {'T', L},
      {'t', D},
      {'B', B},
      {'Y', Y},
      {'P', B},
      {'Q', P},
      {'F', K},
      {'G', K},
      {'C', B},
      {'c', A}},
     Gear::CAP,
     false},
    {"jester",
     {{'H', R},
      {'h', P},
      {'S', F},
      {'s', F},
      {'E', K},
      {'T', R},
      {'t', Y},
      {'B', P},
      {'Y', Y},
      {'P', Y},
      {'Q', R},
      {'F', P},
      {'G', P},
      {'C', R},
      {'c', Y}},
     Gear::JESTER,
     false},
    {"hooded",
     {{'H', D},
      {'h', K},
      {'S', F},
      {'s', B},
      {'E', W},
      {'T', D},
      {'t', K},
      {'B', B},
      {'Y', O},
      {'P', G},
      {'Q', K},
      {'F', K},
      {'G', K},
      {'C', D},
      {'c', K}},
     Gear::HOOD,
     false},
    {"orcknight",
     {{'H', S},
      {'h', G},
      {'S', L},
      {'s', D},
      {'E', R},
      {'T', G},
      {'t', K},
      {'B', B},
      {'Y', S},
      {'P', O},
      {'Q', G},
      {'F', K},
      {'G', K},
      {'C', W},
      {'c', W}},
     Gear::HORNS,
     false},
    {"fairmaiden",
     {{'H', Y},
      {'h', A},
      {'S', F},
      {'s', F},
      {'E', N},
      {'T', R},
      {'t', P},
      {'B', W},
      {'Y', Y},
      {'P', F},
      {'Q', F},
      {'F', B},
      {'G', B},
      {'C', Y},
      {'c', A}},
     Gear::LONGHAIR,
     true},
    {"princesspaladin",
     {{'H', A},
      {'h', B},
      {'S', F},
      {'s', F},
      {'E', K},
      {'T', W},
      {'t', S},
      {'B', U},
      {'Y', Y},
      {'P', S},
      {'Q', G},
      {'F', G},
      {'G', K},
      {'C', Y},
      {'c', U}},
     Gear::CROWN,
     false},
    {"goldenknight",
     {{'H', Y},
      {'h', A},
      {'S', Y},
      {'s', A},
      {'E', K},
      {'T', Y},
      {'t', A},
      {'B', B},
      {'Y', W},
      {'P', A},
      {'Q', B},
      {'F', B},
      {'G', P},
      {'C', R},
      {'c', R}},
     Gear::PLUME,
     false},
};

// The three heads share a size of 10 by 7, so drawHero can place any of them at the same spot.
// This one faces right.
const std::vector<std::string> HEAD_SIDE = {
    "..HHHHH...",  //
    ".HHHHHHH..",  //
    "HHHHSSSSS.",  //
    "HHHSSSEsS.",  //
    "HHHSSSSSSS",  //
    ".HHsSSSSs.",  //
    "..hHsSSs..",
};
const std::vector<std::string> HEAD_FRONT = {
    "...HHHH...",  //
    "..HHHHHH..",  //
    ".HHSSSSHH.",  //
    ".HSESSESH.",  //
    ".HSSSSSSH.",  //
    "..SSSSSS..",  //
    "...sSSs...",
};
const std::vector<std::string> HEAD_BACK = {
    "...HHHH...",  //
    "..HHHHHH..",  //
    ".HHHHHHHH.",  //
    ".HHHHHHHH.",  //
    ".HHHHHHHH.",  //
    "..hHHHHh..",  //
    "...sSSs...",
};
// Seven rows that, with no vertical shift, fill rows 11 to 17, between the head's last row and the
// first row of the legs.
const std::vector<std::string> TORSO = {
    ".TTTTTT.",  //
    "TTTTTTTT",  //
    "tTTTTTTt",  //
    "tTTTTTTt",  //
    ".BBBYBB.",  //
    ".TTTTTT.",  //
    ".tTTTTt.",
};
// Legs, rows 18 to 23 of the frame: standing, near leg forward, passing,
// far leg forward.
const std::vector<std::string> LEGS[4] = {
    {"..........QQ.PP.........", "..........QQ.PP.........", "..........QQ.PP.........",
     "..........QQ.PP.........", "..........GG.FFF........", "..........GGGFFFF......."},
    {"..........QQ..PP........", ".........QQ....PP.......", "........QQ......PP......",
     ".......QQ.......PP......", "......GG........FFF.....", "......G.........FFFF...."},
    {"..........QQPPPP........", "..........QQ..PP........", "..........QQ.FF.........",
     "..........QQ.F..........", "..........GG............", "..........GGGG.........."},
    {"..........PP..QQ........", ".........PP....QQ.......", "........PP......QQ......",
     ".......PP.......QQ......", "......FF........GGG.....", "......F.........GGGG...."},
};

int role(const Look& l, char r) {
  auto it = l.roles.find(r);
  return it == l.roles.end() ? CLEAR : it->second;
}

// The angle runs clockwise from straight up, since y grows downwards: 0 points up, 90 right, and
// negative values lean left. With the hand at (16, 14) and 30 degrees, the blade point at distance
// 8 lands on (20, 7).
void sword(Canvas& c, int hx, int hy, double deg) {
  double a = deg * 3.14159265358979323846 / 180.0;
  double dx = std::sin(a), dy = -std::cos(a);
  // Here t is the distance from the hand along the blade and side the offset across it. Both are
  // rounded to the nearest pixel, so the sword keeps its shape at any angle.
  auto at = [&](double t, double side, int col) {
    c.set(static_cast<int>(std::lround(hx + dx * t - dy * side)),
          static_cast<int>(std::lround(hy + dy * t + dx * side)), col);
  };
  for (int i = 2; i <= 9; ++i) at(i, 0, i == 9 ? W : S);
  // Lightens distances 3, 5 and 7 over the blade just drawn, which gives it a broken shine.
  for (int i = 3; i <= 7; i += 2) at(i, 0.0, W);
  at(1.5, -1, Y);
  at(1.5, 0, Y);
  at(1.5, 1, Y);
  at(0, 0, B);
  at(-1, 0, A);
}

// The sleeve is two lines, lit above and shaded below. The hand comes last and covers their end,
// with (hx, hy) as its top-left pixel; sword() then puts its grip on that same pixel.
void arm(Canvas& c, const Look& l, int sx, int sy, int hx, int hy) {
  c.line(sx, sy, hx, hy, role(l, 'T'));
  c.line(sx, sy + 1, hx, hy + 1, role(l, 't'));
  c.rect(hx, hy, 2, 2, role(l, 'S'));
}

// Runs after the head is painted, so gear covers hair and helmet. The view is R, F or B here,
// because drawHero turns L into R first. Every piece moves with dy and so stays on the head or
// body when the figure bobs.
void gear(Canvas& c, const Look& l, char view, int dy) {
  Roles r = l.roles;
  switch (l.gear) {
    case Gear::SCARF:
      // The hanging end is at the back of the neck, so the front view leaves it out.
      if (view != 'F') paint(c, 5, 11 + dy, {"CCCc", ".CC.", "..C."}, r);
      break;
    case Gear::CAP:
      paint(c, 8, 3 + dy, {"..CCCCC...", ".CCCCCCCc.", ".......ccc"}, r);
      break;
    case Gear::JESTER:
      paint(c, 4, 0 + dy,
            {"Y.........Y.", ".C.......c..", "..CC...cc...", "...CCCcc....", "....CCcc...."}, r);
      break;
    case Gear::HOOD:
      paint(c, 7, 3 + dy, {"..HH......", ".HHHHHH...", "HHHHHHHHH.", ".......hh."}, r);
      if (view != 'B') paint(c, 6, 8 + dy, {"HH", "HH", "HHH", ".HH"}, r);
      break;
    case Gear::HORNS:
      paint(c, 6, 1 + dy, {"C.......C.", "C.......C.", ".C.....C.."}, r);
      if (view == 'R') c.set(15, 9 + dy, W);
      break;
    case Gear::LONGHAIR:
      // Seen from the front the hair falls in two strands beside the face; the other views get one
      // thick fall on the left.
      if (view != 'F')
        paint(c, 6, 9 + dy, {"HHH", "HHH", "HHh", "HHh", "Hh.", "Hh.", "h.."}, r);
      else
        paint(c, 7, 9 + dy, {"H........H", "H........H", "h........h"}, r);
      break;
    case Gear::CROWN:
      paint(c, 9, 1 + dy, {"C.C.C", "CCCCC", "CcCcC"}, r);
      if (view != 'F') paint(c, 6, 11 + dy, {"cc", "cc", "cc", "cc", "cc", "c."}, r);
      break;
    case Gear::PLUME:
      paint(c, 6, 0 + dy, {"..CCC....", ".CC.CC...", "CC...C...", "C........"}, r);
      // Widens the single eye pixel at column 13 to a slit over columns 12 to 15 of the same row.
      if (view == 'R') paint(c, 12, 7 + dy, {"EEEE"}, r);
      break;
    case Gear::NONE:
      break;
  }
}

// The defaults describe a standing figure in right profile with the sword raised, so callers set
// just what differs. Hand positions are given without the bob, because drawHero adds dy to them.
struct Pose {
  int legs = 0;
  int dy = 0;
  char view = 'R';       // R profile, F front, B back, L profile mirrored
  int hx = 16, hy = 14;  // hand
  double swordDeg = 30;
  bool sword = true;
  bool behind = false;  // sword in the far hand, behind the body
  // Takes precedence over the front arm: both arms are raised and no sword is held in front, even
  // if sword is still true.
  bool armsOut = false;
};

Canvas drawHero(const Look& l, const Pose& p) {
  Canvas c(FW, FH);
  // The left profile is drawn as a right profile and flipped at the very end, so all coordinates
  // below are for a figure facing right.
  char view = p.view == 'L' ? 'R' : p.view;
  const Roles& r = l.roles;
  // The far arm and its sword go first, so that the body painted later covers them where they
  // meet.
  if (p.sword && p.behind) {
    arm(c, l, 10, 12 + p.dy, p.hx, p.hy + p.dy);
    sword(c, p.hx, p.hy + p.dy, p.swordDeg);
  }
  if (!p.sword && view == 'R') c.line(6, 19 + p.dy, 13, 11 + p.dy, S);  // sheathed on the back
  // The legs ignore dy: the upper body bobs while the feet stay on the ground.
  paint(c, 0, 18, LEGS[p.legs], r);
  // Painted over the tops of the legs and under the torso, whose belt and hem therefore stay
  // visible.
  if (l.skirt)
    paint(c, 7, 15 + p.dy,
          {".TTTTTTTT.", ".TTTTTTTT.", "TTTTTTTTTT", "TTTTTTTTTT", "tTTTTTTTTt", "ttTTTTTTtt"}, r);
  paint(c, 8, 11 + p.dy, TORSO, r);
  paint(c, 7, 4 + p.dy, view == 'F' ? HEAD_FRONT : view == 'B' ? HEAD_BACK : HEAD_SIDE, r);
  gear(c, l, view, p.dy);
  if (p.armsOut) {
    arm(c, l, 9, 12 + p.dy, 5, 9 + p.dy);
    arm(c, l, 14, 12 + p.dy, 18, 9 + p.dy);
  } else if (p.sword && !p.behind) {
    arm(c, l, 13, 12 + p.dy, p.hx, p.hy + p.dy);
    sword(c, p.hx, p.hy + p.dy, p.swordDeg);
  } else if (!p.sword) {
    arm(c, l, 13, 12 + p.dy, p.hx, p.hy + p.dy);
    // Of the four punch positions only the last, with the hand at column 20, reaches this limit
    // and gets the larger fist.
    if (p.hx >= 19) c.rect(p.hx, p.hy + p.dy - 1, 3, 3, role(l, 'S'));  // the fist lands
  }
  // Outlining waits until all parts are on the canvas, so the border follows the whole figure and
  // not each part.
  c.outline(K);
  if (p.view == 'L') {
    Canvas m(FW, FH);
    m.blit(c, 0, 0, true);
    return m;
  }
  return c;
}

// Electrocuted: the body glows and its bones show through.
Canvas drawShocked(const Look& l) {
  // Leaving sword at true keeps the sheathed sword out, and armsOut keeps the held one out, so
  // neither appears in this frame.
  Pose p;
  p.armsOut = true;
  Canvas body = drawHero(l, p);
  Canvas c(FW, FH);
  // drawHero has already outlined the figure in K, so turning K into W gives a white edge round a
  // yellow body. Dark parts inside the body turn white as well.
  for (int y = 0; y < FH; ++y)
    for (int x = 0; x < FW; ++x)
      if (body.get(x, y) != CLEAR) c.set(x, y, body.get(x, y) == K ? W : Y);
  // The bones sit at fixed pixels that fit this pose: no bob, standing legs. The two arm bones run
  // along the same lines as the raised sleeves in drawHero.
  c.rect(10, 5, 5, 4, W);  // skull
  c.set(11, 6, K);
  c.set(13, 6, K);
  c.line(12, 9, 12, 17, W);  // spine
  for (int y = 11; y <= 15; y += 2) c.line(10, y, 14, y, W);
  c.line(10, 18, 9, 23, W);
  c.line(14, 18, 15, 23, W);
  c.line(9, 12, 5, 9, W);
  c.line(14, 12, 18, 9, W);
  c.outline(K);
  return c;
}

// The sheet has 31 frames: 4 + 1 + 4 + 6 + 8 + 8. The numbers beside the loops are positions in
// the strip and must be kept in step with the order of the pushes.
Canvas heroSheet(const Look& l) {
  std::vector<Canvas> f;
  // These three tables are read by the same index as LEGS. The passing pose, number 2, lifts the
  // upper body by one pixel.
  const int hands[4][2] = {{16, 14}, {17, 13}, {16, 14}, {15, 15}};
  const double swords[4] = {30, 50, 35, 15};
  const int bob[4] = {0, 0, -1, 0};
  for (int i = 0; i < 4; ++i) {  // 0-3 idle and run
    Pose p;
    p.legs = i;
    p.dy = bob[i];
    p.hx = hands[i][0];
    p.hy = hands[i][1];
    p.swordDeg = swords[i];
    f.push_back(drawHero(l, p));
  }
  f.push_back(drawShocked(l));   // 4
  for (int i = 0; i < 4; ++i) {  // 5-8: the sword in the far hand
    Pose p;
    p.legs = i;
    p.dy = bob[i];
    p.behind = true;
    // The comparisons count as 0 or 1, so the hand moves through columns 9, 8, 9 and 10. The angle
    // below works alike: -30 for the second frame and -20 for the others.
    p.hx = 9 - (i == 1) + (i == 3);
    p.hy = 15;
    p.swordDeg = -20 - 10 * (i == 1);
    f.push_back(drawHero(l, p));
  }
  const char spin[6] = {'R', 'F', 'L', 'B', 'R', 'F'};
  for (int i = 0; i < 6; ++i) {  // 9-14: spinning on ice
    Pose p;
    p.view = spin[i];
    // Just the first frame of the spin keeps the sword in hand. The second R, at i = 4, already
    // has its arms out, and in profile the sword then shows on the back.
    p.armsOut = i >= 3 || spin[i] != 'R';
    p.sword = !p.armsOut;
    p.legs = i % 2 ? 2 : 0;
    f.push_back(drawHero(l, p));
  }
  const int punch[4][2] = {{11, 14}, {14, 13}, {18, 12}, {20, 12}};
  for (int rep = 0; rep < 2; ++rep)  // 15-18 punch, 19-22 the same facing left
    for (int i = 0; i < 4; ++i) {
      Pose p;
      p.sword = false;
      // The hand travels from column 11 to 20, and the last two frames add a stride with the near
      // leg.
      p.hx = punch[i][0];
      p.hy = punch[i][1];
      p.legs = i >= 2 ? 1 : 0;
      f.push_back(drawHero(l, p));
    }
  const char shake[8] = {'R', 'F', 'L', 'F', 'R', 'F', 'L', 'F'};
  for (int i = 0; i < 8; ++i) {  // 23-30: shaking the head
    Pose p;
    p.view = shake[i];
    // Turning away from the right profile puts the sword away, so the L frames show it on the
    // back. The dip below falls on the first front view of each round of four.
    p.sword = shake[i] == 'R';
    p.dy = (i % 4 == 1) ? 1 : 0;
    f.push_back(drawHero(l, p));
  }
  return strip(f);
}

// The lobby's "leave" choice: a door that swings open, four frames.
Canvas cancelSheet() {
  std::vector<Canvas> f;
  for (int i = 0; i < 4; ++i) {
    Canvas c(FW, FH);
    c.rect(5, 3, 14, 21, G);  // frame
    c.rect(7, 5, 10, 19, K);  // the dark opening
    // This is the visible width of the door leaf, not the gap: 10 covers the opening fully and 4
    // is widest open. The fourth frame repeats the second, so the strip can loop smoothly. Planks
    // and handle follow this width.
    int open = i == 0 ? 10 : i == 1 ? 7 : i == 2 ? 4 : 7;
    c.rect(7, 5, open, 19, B);
    for (int y = 7; y < 24; y += 4) c.line(7, y, 7 + open - 1, y, P);
    if (open > 3) c.set(7 + open - 2, 14, Y);  // handle
    c.map(8, 0, R"(
      .r.....r.
      ..r...r..
      ...r.r...
    )");
    c.outline(K);
    f.push_back(c);
  }
  return strip(f);
}

// The orc: big, green, tusked, in a leather harness; 0-3 run, 4-5 idle
// (breathing), 6-7 alert.
Canvas orcFrame(int frame) {
  Canvas c(FW, FH);
  Roles r = {{'L', L}, {'D', D}, {'B', B}, {'P', P}, {'K', K},
             {'W', W}, {'R', R}, {'G', G}, {'O', O}, {'Y', Y}};
  // Moves the body but not the legs: down one pixel in frame 5 for the breath, up one in frame 2
  // for the passing step.
  int dy = (frame == 5) ? 1 : (frame == 2) ? -1 : 0;
  static const std::vector<std::string> legs[4] = {
      {".....DD..LL.....", ".....DD..LL.....", "....PPP..PPP....", "....PPP..PPPP..."},
      {"....DD.....LL...", "...DD.......LL..", "..PPP.......PPP.", "..PP........PPPP"},
      {".....DDLLLL.....", ".....DD...LL....", ".....DD..PP.....", "....PPPP........"},
      {"....LL.....DD...", "...LL.......DD..", "..PPP.......PPP.", "..PP........PPPP"},
  };
  // Idle and alert frames reuse the first leg pose, as there are just four.
  int legPose = frame < 4 ? frame : 0;
  paint(c, 4, 20, legs[legPose], r);
  paint(c, 5, 3 + dy,
        {
            "....LLLLLL.....",  // 3
            "...LLLLLLLL....",  //
            "..LLLLLLRLLL...",  // eye
            "..LLLLLLLLLLL..",  //
            "..DLLLLLLLLLL..",  //
            "..DDLLLLWLWL...",  // tusks
            "...DLLLLLLLL...",  //
            "..BBLLLLLLLB...",  // shoulders
            ".LBBBBBBBBBBL..",  //
            "LLBBPBBBBPBBLL.",  //
            "LL.BBBBBBBBB.LL",  //
            "LL.BPPPPPPPB.LL",  //
            "DL.BBBBBBBBB.LD",  //
            "...BBBYBBBBB...",  // belt
            "....PPPPPPPP...",  //
            "....PP....PP...",  //
            "....DD....LL...",
        },
        r);
  // The mark sits one pixel lower in frame 7 than in frame 6, so it hops when the two alternate.
  if (frame == 6 || frame == 7) {
    c.rect(17, 0 + (frame == 7), 2, 5, R);  // "!"
    c.rect(17, 6 + (frame == 7), 2, 2, R);
    c.set(12, 5 + dy, W);  // wide eye
  }
  if (frame < 4) {  // arms pump while running
    // The two arms move in opposite directions across the canvas: columns 3 and 19 on even frames,
    // 5 and 17 on odd ones.
    int a = (frame % 2) ? 1 : -1;
    c.rect(4 + a, 13 + dy, 2, 3, L);
    c.rect(18 - a, 13 + dy, 2, 3, L);
  }
  c.outline(K);
  return c;
}

}  // namespace

void makeHeroes(Output& out) {
  // Each entry of LOOKS yields one file, so a new skin needs no change here.
  for (const auto& l : LOOKS)
    out.image(std::string("assets/images/") + l.asset + ".png", heroSheet(l), FW, FH);
  out.image("assets/images/cancel.png", cancelSheet(), FW, FH);
}

void makeOrc(Output& out) {
  std::vector<Canvas> f;
  // The loop index becomes the strip position, which orcFrame relies on to tell running, idle and
  // alert apart.
  for (int i = 0; i < 8; ++i) f.push_back(orcFrame(i));
  out.image("assets/images/dumborc.png", strip(f), FW, FH);
}

}  // namespace content
