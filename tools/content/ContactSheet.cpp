// One picture of every image at twice its size, each labelled with its file
// name and frame grid, for people to judge the art as a whole.
#include <algorithm>

#include "Generators.h"
#include "PixelFont.h"
#include "Png.h"

namespace content {

namespace {

constexpr int SHEET_W = 1800;
constexpr int GAP = 10;
constexpr int LABEL_H = PixelFont::H + 4;

std::string label(const Output::Picture& p) {
  std::string name =
      p.path.substr(p.path.find("images/") != std::string::npos ? p.path.find("images/") + 7
                                                                : p.path.find('/') + 1);
  std::string s =
      name + " " + std::to_string(p.canvas.width()) + "x" + std::to_string(p.canvas.height());
  if (p.frameW > 0) {
    int n = (p.canvas.width() / p.frameW) * (p.canvas.height() / p.frameH);
    s += " (" + std::to_string(n) + " of " + std::to_string(p.frameW) + "x" +
         std::to_string(p.frameH) + ")";
  }
  return s;
}

}  // namespace

void makeContactSheet(Output& out, const std::string& path) {
  struct Place {
    const Output::Picture* p;
    int x, y, w, h;
  };
  std::vector<Place> places;
  // Sprites first, then the big pictures (sky, night, comic panels).
  std::vector<const Output::Picture*> order;
  for (const auto& p : out.pictures())
    if (p.canvas.height() <= 100) order.push_back(&p);
  for (const auto& p : out.pictures())
    if (p.canvas.height() > 100) order.push_back(&p);
  int x = GAP, y = GAP, rowH = 0;
  for (const Output::Picture* pp : order) {
    const auto& p = *pp;
    int w = std::max(p.canvas.width() * 2, PixelFont::width(label(p)));
    int h = p.canvas.height() * 2 + LABEL_H;
    if (x + w > SHEET_W - GAP && x > GAP) {
      x = GAP;
      y += rowH + GAP;
      rowH = 0;
    }
    places.push_back({&p, x, y, w, h});
    x += w + GAP;
    rowH = std::max(rowH, h);
  }
  Canvas sheet(SHEET_W, y + rowH + GAP, N);
  for (const auto& pl : places) {
    const Canvas& c = pl.p->canvas;
    PixelFont::draw(sheet, pl.x, pl.y, label(*pl.p), W);
    int top = pl.y + LABEL_H;
    // A checkerboard shows where the picture is transparent.
    for (int j = 0; j < c.height() * 2; ++j)
      for (int i = 0; i < c.width() * 2; ++i) {
        int v = c.get(i / 2, j / 2);
        sheet.set(pl.x + i, top + j, v != CLEAR ? v : (((i / 8) + (j / 8)) & 1) ? G : O);
      }
    // Ticks under the picture mark the frame borders.
    if (pl.p->frameW > 0)
      for (int fx = 0; fx <= c.width(); fx += pl.p->frameW)
        sheet.rect(pl.x + fx * 2 - 1, top + c.height() * 2, 2, 3, Y);
  }
  out.raw(path, Png::encode(sheet.width(), sheet.height(), sheet.argb()), true);
}

}  // namespace content
