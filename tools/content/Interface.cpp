// Interface pictures: the time bar, crowns and gems of the HUD, the button
// skins, the title, pointers and the controller notices.
#include <cmath>

#include "Generators.h"
#include "PixelFont.h"

namespace content {

namespace {

// A bevelled plate: normal, highlighted (lighter, framed in yellow) and
// pressed (darker, one pixel lower).
Canvas plate(int w, int h, int state, int fill, int light, int dark) {
  Canvas c(w, h);
  // Pressing trims the plate from above while the bottom edge stays put. At a height of 24 the
  // border then covers rows 1 to 23 and the fill rows 2 to 22.
  int top = state == 2 ? 1 : 0;
  int f = state == 1 ? light : state == 2 ? dark : fill;
  c.rect(1, top + 1, w - 2, h - 2 - top, f);
  if (state != 2) c.line(2, top + 1, w - 3, top + 1, state == 1 ? W : light);
  c.line(2, h - 2, w - 3, h - 2, dark);
  // The second shadow row takes the fill colour when pressed, which leaves a thinner lower bevel
  // and makes the plate look pushed in.
  c.line(1, h - 3, w - 2, h - 3, state == 2 ? f : dark);
  c.box(0, top, w, h - top, K);
  // Clearing the corners has to follow the border, which would otherwise fill them again.
  c.set(0, top, CLEAR);
  c.set(w - 1, top, CLEAR);
  c.set(0, h - 1, CLEAR);
  c.set(w - 1, h - 1, CLEAR);
  if (state == 1) c.box(1, top + 1, w - 2, h - 2 - top, Y);
  return c;
}

// Joins the three states in the order normal, highlighted, pressed. The icon, if given, is drawn
// on each plate and gets a shift of one pixel when pressed, so that it sinks with the plate. The
// icons use fixed coordinates meant for a width of 32.
Canvas buttonSheet(int w, int fill, int light, int dark,
                   void (*icon)(Canvas&, int, int) = nullptr) {
  std::vector<Canvas> f;
  for (int s = 0; s < 3; ++s) {
    Canvas c = plate(w, 24, s, fill, light, dark);
    if (icon) icon(c, s == 2 ? 1 : 0, s);
    f.push_back(c);
  }
  return strip(f);
}

// Columns 11 to 13 and 18 to 20 leave 11 free columns on either side of a 32-wide plate.
void pauseIcon(Canvas& c, int dy, int) {
  c.rect(11, 6 + dy, 3, 11, W);
  c.rect(18, 6 + dy, 3, 11, W);
}

void cogIcon(Canvas& c, int dy, int s) {
  for (int i = 0; i < 8; ++i) {
    double a = i * 3.14159265358979323846 / 4;
    c.disc(16 + std::cos(a) * 6.5, 11.5 + dy + std::sin(a) * 6.5, 1.8, W);
  }
  c.disc(16, 11.5 + dy, 5.5, W);
  // The hole imitates the plate showing through. Its colours are written here, not passed in, so
  // they need to follow the fill and light colours given for the cog in makeMenus.
  c.disc(16, 11.5 + dy, 2.2, s == 1 ? U : N);
}

void optionsIcon(Canvas& c, int dy, int) {  // three sliders
  for (int i = 0; i < 3; ++i) {
    c.line(8, 7 + i * 5 + dy, 23, 7 + i * 5 + dy, W);
    // Each knob is five rows tall and centred on its line, and sits five columns further right
    // than the one above.
    c.rect(10 + i * 5, 5 + i * 5 + dy, 3, 5, Y);
  }
}

// Uses the same state numbers as plate(): 1 is highlighted and 2 shifts everything down by one.
// The banner spans columns 4 to 140, and the two four-column end pieces fill the 145 that
// makeMenus passes as the frame width.
Canvas titleFrame(int state) {
  Canvas c(145, 39);
  int dy = state == 2 ? 1 : 0;
  // A banner with the game's name and a sword across it.
  c.rect(4, 8 + dy, 137, 26, state == 1 ? U : N);
  c.box(4, 8 + dy, 137, 26, K);
  c.line(5, 9 + dy, 139, 9 + dy, state == 1 ? C : U);
  c.map(0, 10 + dy, "kkkk\n.kpp\n..kp\n.kpp\nkkkk");
  c.map(141, 10 + dy, "kkkk\nppk.\npk..\nppk.\nkkkk");
  c.line(10, 4 + dy, 134, 4 + dy, S);  // the sword above the name
  c.line(10, 5 + dy, 134, 5 + dy, W);
  c.rect(126, 1 + dy, 3, 8, Y);
  c.rect(130, 3 + dy, 10, 3, B);
  c.rect(140, 3 + dy, 3, 3, A);
  c.map(6, 3 + dy, "..s\n.sw\nsw.");
  std::string name = "QUELBRAND";
  int x = (145 - PixelFont::width(name, 2)) / 2;
  // The dark copy goes first, one pixel right and down, so the bright name drawn over it gains a
  // shadow.
  PixelFont::draw(c, x + 1, 13 + dy, name, K, 2);
  PixelFont::draw(c, x, 12 + dy, name, state == 1 ? W : Y, 2);
  c.outline(K);
  return c;
}

Canvas gemFrame(int frame) {
  Canvas c(9, 9);
  int fill = frame == 0 ? G : frame == 1 ? U : L;
  int light = frame == 0 ? O : frame == 1 ? C : Y;
  c.map(0, 0, R"(
    ..kkkkk..
    .kllllfk.
    kllllllfk
    kffffffdk
    .kffffdk.
    ..kffdk..
    ...kdk...
    ....k....
  )");
  // The letters l, f and d are placeholders that are also real colours, so the order matters. In
  // frame 2 the fill is L itself: replacing f before l would turn the fill into the light colour
  // too.
  c.replace(colourOf('l'), light);
  c.replace(colourOf('f'), fill);
  c.replace(colourOf('d'), frame == 0 ? K : frame == 1 ? N : D);
  return c;
}

Canvas crownFrame(bool full) {
  Canvas c(16, 11);
  c.map(0, 0, R"(
    .y.....y.....y..
    .yy...yyy...yy..
    .yyy.yyyyy.yyy..
    .yyyyyyyyyyyyy..
    .yyyyyyyyyyyyy..
    .ayyyryyyuyyya..
    .aayyyyyyyyyaa..
    .aaaaaaaaaaaaa..
    ................
  )");
  if (!full)
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 16; ++x)
        if (c.get(x, y) != CLEAR) c.set(x, y, (y + x) % 3 ? G : O);
  c.outline(K);
  return c;
}

}  // namespace

void makeHud(Output& out) {
  out.image("assets/images/crown.png", strip({crownFrame(true), crownFrame(false)}), 16, 11);

  Canvas empty(54, 9);
  // The fill covers rows 1 to 7, leaving a border above and below but none at the sides; the end
  // caps are separate pictures of the same height.
  empty.rect(0, 0, 54, 9, K);
  empty.rect(0, 1, 54, 7, N);
  empty.line(0, 2, 53, 2, P);
  out.image("assets/images/lightning_bar_empty.png", empty);
  Canvas full(54, 9);
  full.rect(0, 0, 54, 9, K);
  full.rect(0, 1, 54, 7, Y);
  // The cast drops the fraction, so the wave stays in rows 3 to 5: at x = 1 it is 4 + 1 = 5.
  for (int x = 0; x < 54; ++x) full.set(x, 4 + static_cast<int>(2 * std::sin(x * 1.3)), W);
  full.line(0, 7, 53, 7, A);
  out.image("assets/images/lightning_bar_full.png", full);
  Canvas left(5, 9), right(5, 9);
  left.map(0, 0, "..kkk\n.kssk\nkswsk\nkssyk\nksyyk\nkssyk\nkswsk\n.kssk\n..kkk");
  right.blit(left, 0, 0, true);
  out.image("assets/images/lightning_bar_left.png", left);
  out.image("assets/images/lightning_bar_right.png", right);

  out.image("assets/images/gem.png", strip({gemFrame(0), gemFrame(1), gemFrame(2)}), 9, 9);
}

void makeMenus(Output& out) {
  // The width both sizes the plates and serves as the frame width of the strip, so a new button
  // needs just one entry.
  const struct {
    const char* file;
    int w;
  } plain[] = {{"buttonverysmall", 32}, {"buttonsmall2", 76}, {"buttonbig", 128},
               {"buttonhuge", 160},     {"buttonmega", 192},  {"buttonprettysmall", 64},
               {"buttonmedium", 102}};
  for (const auto& b : plain)
    out.image(std::string("assets/images/") + b.file + ".png", buttonSheet(b.w, N, U, P), b.w, 24);
  out.image("assets/images/buttonverysmallgold2.png", buttonSheet(32, A, Y, B), 32, 24);
  out.image("assets/images/buttonpause.png", buttonSheet(32, N, U, P, pauseIcon), 32, 24);
  out.image("assets/images/buttonoptions.png", buttonSheet(32, N, U, P, optionsIcon), 32, 24);
  out.image("assets/images/buttoncog.png", buttonSheet(32, N, U, P, cogIcon), 32, 24);
  out.image("assets/images/title.png", strip({titleFrame(0), titleFrame(1), titleFrame(2)}), 145,
            39);

  Canvas cursor(9, 13);  // the pointing spot is the top-left pixel
  cursor.map(0, 0, R"(
    k........
    kk.......
    kwk......
    kwwk.....
    kwwwk....
    kwwwwk...
    kwwwwwk..
    kwwwwwwk.
    kwwwwkkkk
    kwwkwk...
    kwk.kwk..
    kk..kwk..
    .....kk..
  )");
  out.image("assets/images/cursor.png", cursor);
  // Nothing is drawn on this canvas, so the pointer is blank.
  out.image("assets/images/emptycursor.png", Canvas(8, 8));

  Canvas scroll(17, 17);  // arrows all round: look around the level
  scroll.map(0, 0, R"(
    ........w........
    .......www.......
    ......wwwww......
    ........w........
    ........w........
    ..w.....w.....w..
    .ww.....w.....ww.
    wwwwwwwwwwwwwwwww
    .ww.....w.....ww.
    ..w.....w.....w..
    ........w........
    ........w........
    ......wwwww......
    .......www.......
    ........w........
  )");
  scroll.outline(K);
  out.image("assets/images/scrollicon.png", scroll);

  Canvas pad(48, 30);  // a controller with a red cross: disconnected
  pad.ellipse(24, 16, 22, 11, G);
  pad.ellipse(9, 22, 7, 7, G);
  pad.ellipse(39, 22, 7, 7, G);
  pad.rect(8, 12, 7, 2, S);
  pad.rect(10, 10, 2, 7, S);
  pad.disc(36, 11, 1.5, L);
  pad.disc(39, 14, 1.5, R);
  pad.disc(33, 14, 1.5, U);
  pad.disc(36, 17, 1.5, Y);
  pad.outline(K);
  // Three lines side by side make each stroke thick. They come after the outline, so the cross has
  // no black edge.
  for (int i = -1; i <= 1; ++i) {
    pad.line(14 + i, 4, 34 + i, 26, R);
    pad.line(34 + i, 4, 14 + i, 26, R);
  }
  out.image("assets/images/gamepad_disco_gp.png", pad);

  auto notice = [&](const std::string& path, const std::string& word, int button) {
    // The text starts at column 13, after the round button, and the remaining three columns leave
    // a margin on the right.
    int w = PixelFont::width(word) + 16;
    Canvas c(w, 11);
    c.disc(5, 5, 5, button);
    c.disc(5, 5, 2, W);
    PixelFont::draw(c, 13, 2, word, W);
    c.outline(K);
    out.image(path, c);
  };
  notice("assets/images/gamepad_disco_return.png", "BACK", R);
  notice("assets/images/gamepad_disco_resume.png", "RESUME", L);
}

}  // namespace content
