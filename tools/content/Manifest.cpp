// The manifest beside the executable and the list of font files.
#include <set>
#include <stdexcept>

#include "Generators.h"
#include "gx/util/GxSaveWriter.h"
#include "runtime/Array.h"
#include "runtime/Make.h"
#include "runtime/Record.h"

namespace content {

void listFonts(Output& out) {
  // Stand-ins from Debian's font packages, renamed to the files the game asks
  // for; their licences lie beside them (see assets/fonts/README.md).
  out.existing("assets/fonts/Bukyvede-Bold.ttf", "FONT");
  out.existing("assets/fonts/Hardpixel.ttf", "FONT");
  out.existing("assets/fonts/Kingthings_Petrock.ttf", "FONT");
  // The engine's two own fonts are chosen with the engine's text; they are
  // listed here so that the manifest names every font file.
  out.existing("assets/fonts/nokiafc22.ttf", "FONT", false);
  out.existing("assets/fonts/arial.ttf", "FONT", false);
}

void makeManifest(Output& out) {
  auto list = gx::make<gx::Array>();
  std::set<std::string> seen;
  for (const auto& r : out.records()) {
    if (r.path.rfind("assets/", 0) != 0 || r.path.find("..") != std::string::npos)
      throw std::runtime_error("manifest: path outside assets/: " + r.path);
    if (!seen.insert(r.path).second) throw std::runtime_error("manifest: twice: " + r.path);
    auto rec = gx::make<gx::Record>();
    rec->set("id", gx::Dynamic(r.path));
    rec->set("path", gx::Dynamic(r.path));
    rec->set("type", gx::Dynamic(r.type));
    list->push(gx::Dynamic(rec));
  }
  out.raw("manifest", gx::util::GxSaveWriter::write(gx::Dynamic(list)), true);
}

}  // namespace content
