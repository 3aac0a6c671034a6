// Feeds arbitrary text to the asset registry as its "manifest", as a damaged
// or crafted file beside the executable would. Whatever it reads, every path
// it takes must be a safe relative path under "assets/".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/DefaultAssetLibrary.h"
#include "game/Registration.h"
#include "platform/Lib.h"
#include "runtime/Make.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::registerGameClasses();
  // No manifest file: each run starts from the carried assets alone.
  game::DefaultAssetLibrary::manifestFile = "/nonexistent/kestrane-manifest";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static gx::Ref<game::DefaultAssetLibrary> library = gx::make<game::DefaultAssetLibrary>();
  library->path.clear();
  library->loadManifestText(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& [id, file] : library->path)
    if (!game::DefaultAssetLibrary::isSafePath(file)) std::abort();
  return 0;
}
