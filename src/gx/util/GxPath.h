#pragma once

#include <cstdint>
#include <vector>

#include "gx/GxObject.h"
#include "gx/interfaces/IGxDestroyable.h"
#include "gx/util/GxPoint.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::plugin {
class PathManager;
}

namespace gx::util {

// Steers an object through a list of nodes at a constant speed by pointing
// its velocity at the current node; the object's own motion step moves it.
// Nodes added by coordinates (or by copy) are pooled points owned by the
// path; nodes given by reference stay the caller's.
class GxPath : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxPath, Object)
 public:
  using Callback = Delegate<void(GxPath*)>;

  static constexpr std::int32_t FORWARD = 0x000000;
  static constexpr std::int32_t BACKWARD = 0x000001;
  static constexpr std::int32_t LOOP_FORWARD = 0x000010;
  static constexpr std::int32_t LOOP_BACKWARD = 0x000100;
  static constexpr std::int32_t YOYO = 0x001000;
  static constexpr std::int32_t HORIZONTAL_ONLY = 0x010000;
  static constexpr std::int32_t VERTICAL_ONLY = 0x100000;

  // Without an object the path stays idle.
  void construct(GxObject* object = nullptr, std::vector<Ref<GxPoint>> nodes = {},
                 double speed = 100, std::int32_t mode = FORWARD, bool autoRotate = false);

  GxPath* start(GxObject* object, std::vector<Ref<GxPoint>> nodes, double speed = 100,
                std::int32_t mode = FORWARD, bool autoRotate = false);
  GxPath* restart();
  GxPath* reset();
  void setNode(std::int32_t index);
  void update();
  // Returns the new current node, or null when the index lies outside.
  Ref<GxPoint> advancePath(bool snap = true);
  void cancel();
  // Gives back the pooled nodes the path owns and leaves the manager.
  void destroy() override;

  GxPath* add(double x, double y);
  GxPath* addAt(double x, double y, std::int32_t index);
  GxPath* addPoint(const Ref<GxPoint>& point, bool asReference = false);
  GxPath* addPointAt(const Ref<GxPoint>& point, std::int32_t index, bool asReference = false);
  // Removed nodes go to the caller, not to the pool.
  Ref<GxPoint> remove(const Ref<GxPoint>& point);
  Ref<GxPoint> removeAt(std::int32_t index = 0);
  Ref<GxPoint> head() const;
  Ref<GxPoint> tail() const;

  static void registerClass();

  // The engine's one path manager; null until the plugin list exists.
  static Ref<plugin::PathManager> manager;
  // Scratch for the object's position, shared by every path.
  static Ref<GxPoint> _point;

  std::vector<Ref<GxPoint>> nodes;
  Ref<GxObject> object;
  double speed = 0;
  // Degrees: 0 up, 90 right, 180 down, -90 left.
  double angle = 0;
  bool autoCenter = true;
  bool active = true;
  Callback onComplete;
  bool finished = false;
  std::int32_t _nodeIndex = 0;
  std::int32_t _mode = FORWARD;
  std::int32_t _inc = 1;
  bool _autoRotate = false;
  bool _inManager = false;

 private:
  void readPosition();
  void insertCopy(double x, double y, std::int32_t index);
  void forget(GxPoint* node);

  // The nodes this path took from the pool; only these go back to it.
  std::vector<Ref<GxPoint>> owned_;
};

}  // namespace gx::util
