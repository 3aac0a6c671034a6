#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/layer/RectPointTileID.h"
#include "platform/BitmapData.h"
#include "platform/Tilesheet.h"

namespace gx::system::layer {

// The platform tile sheet of one bitmap, which remembers every tile it was
// given (one id per distinct rectangle and centre) so that it can be rebuilt
// on a new bitmap with the same ids.
class TileSheetExt : public platform::Tilesheet, public interfaces::IGxDestroyable {
  GX_CLASS(TileSheetExt, platform::Tilesheet)
 public:
  void construct(const Ref<platform::BitmapData>& bitmap);

  // "x_y_w_h_" and, with a point, "px_py" after it.
  static std::string getKey(const platform::Rectangle& rect,
                            const std::optional<platform::Point>& point);
  // The id already given to the rectangle and centre, or a new one.
  std::int32_t addTileRectID(const platform::Rectangle& rect,
                             const std::optional<platform::Point>& point);
  // Run on a new, empty sheet: takes over old's tiles with the same ids and
  // destroys old.
  void rebuildFromOld(TileSheetExt& old);
  void destroy() override;

  // Batched draw calls of the current frame; the game zeroes it at the start
  // of each draw pass.
  static inline std::int32_t _DRAWCALLS = 0;

  std::int32_t numTiles = 0;
  std::unordered_map<std::string, Ref<RectPointTileID>> tileIDs;
  std::vector<std::string> tileOrder;
  // False after destroy, or once another sheet took the records over.
  bool hasRecords = true;
};

}  // namespace gx::system::layer
