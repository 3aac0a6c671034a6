// The publisher's and the maker's splash pictures.
#include "Generators.h"
#include "PixelFont.h"

namespace content {

namespace {

Canvas robotFrame(int frame) {
  Canvas c(24, 24);
  // Frames 1-6: crouch, jump with arms up, land; the bell on its head rings.
  static const int hop[7] = {0, 1, -2, -4, -3, -1, 0};
  static const int arms[7] = {0, 0, 1, 2, 2, 2, 1};
  int dy = hop[frame];
  c.rect(8, 10 + dy, 9, 9, S);  // body
  c.rect(9, 11 + dy, 7, 3, C);  // face screen
  c.set(10, 12 + dy, K);
  c.set(14, 12 + dy, K);
  if (frame >= 2) c.line(11, 13 + dy, 13, 13 + dy, K);  // smile
  c.rect(9, 16 + dy, 7, 1, G);
  c.line(12, 7 + dy, 12, 9 + dy, G);  // antenna with its bell
  c.map(10, 3 + dy + (frame % 2), ".yy.\nyyyy\nyyyy\n.a..", false);
  int armY = arms[frame] == 0 ? 14 : arms[frame] == 1 ? 11 : 7;
  c.line(7, 12 + dy, 4, armY + dy, G);
  c.line(17, 12 + dy, 20, armY + dy, G);
  c.rect(3, armY + dy - 1, 2, 2, R);
  c.rect(20, armY + dy - 1, 2, 2, R);
  int legs = frame == 1 ? 1 : 2;
  c.rect(9, 19 + dy, 2, legs + 2, G);
  c.rect(14, 19 + dy, 2, legs + 2, G);
  c.outline(K);
  return c;
}

Canvas word(const std::string& text, int colour) {
  Canvas c(PixelFont::width(text) + 2, PixelFont::H + 2);
  PixelFont::draw(c, 1, 1, text, colour);
  c.outline(K);
  return c;
}

}  // namespace

void makeSplash(Output& out) {
  // An island with a palm under the publisher's name, on the white screen.
  Canvas logo(96, 64);
  logo.ellipse(48, 44, 30, 8, U);
  logo.ellipse(48, 44, 26, 6, C);
  logo.ellipse(48, 40, 18, 5, Y);
  logo.ellipse(48, 41, 18, 4, A);
  logo.ellipse(48, 39, 18, 4, Y);
  logo.line(50, 38, 46, 18, B);
  logo.line(51, 38, 47, 18, P);
  for (int i = -1; i <= 1; i += 2) {
    logo.line(46, 18, 46 + 12 * i, 22, L);
    logo.line(46, 18, 46 + 10 * i, 14, D);
    logo.line(46, 17, 46 + 7 * i, 26, L);
  }
  logo.disc(45, 20, 1.5, B);
  PixelFont::draw(logo, (96 - PixelFont::width("OSTROVA")) / 2, 52, "OSTROVA", N);
  out.image("assets/images/preloader/ostr.png", logo);

  out.image("assets/images/preloader/ninebell_title1.png", word("NINEBELL", W));
  out.image("assets/images/preloader/ninebell_title2.png", word("GAMES", W));
  std::vector<Canvas> robot;
  for (int i = 0; i < 7; ++i) robot.push_back(robotFrame(i));
  out.image("assets/images/preloader/ninebell_robot.png", strip(robot), 24, 24);
}

}  // namespace content
