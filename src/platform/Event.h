#pragma once

#include <string>

#include "runtime/Object.h"

namespace platform {

class EventDispatcher;

// An event delivered to listeners. It lives for one dispatch; target and
// currentTarget are borrowed.
class Event : public gx::Object {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* CHANGE = "change";

  explicit Event(std::string type_) : type(std::move(type_)) {}

  std::string type;
  // The object the event is about, and the one whose listeners run now.
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;
};

// A pointer event; positions are in stage pixels and in the current target's
// own coordinates.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";
  static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
  static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";
  static constexpr const char* MIDDLE_MOUSE_DOWN = "middleMouseDown";
  static constexpr const char* MIDDLE_MOUSE_UP = "middleMouseUp";

  using Event::Event;

  double stageX = 0;
  double stageY = 0;
  double localX = 0;
  double localY = 0;
  bool buttonDown = false;
  // Wheel steps, positive away from the user.
  int delta = 0;
};

}  // namespace platform
