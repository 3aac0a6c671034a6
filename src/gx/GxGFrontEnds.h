#pragma once

#include "runtime/Ref.h"

namespace gx::system::frontEnds {
class BitmapFrontEnd;
class BitmapLogFrontEnd;
class CameraFrontEnd;
class ConsoleFrontEnd;
class DebuggerFrontEnd;
class LogFrontEnd;
class PluginFrontEnd;
class SignalFrontEnd;
class SoundFrontEnd;
class VCRFrontEnd;
class WatchFrontEnd;
}  // namespace gx::system::frontEnds
namespace gx::util {
class GxSave;
}

// The engine's front ends and its save slot (part of GxG, see gx/GxG.h).
namespace gx::GxG {

extern Ref<system::frontEnds::SoundFrontEnd> sound;
extern Ref<system::frontEnds::BitmapFrontEnd> bitmap;
extern Ref<system::frontEnds::CameraFrontEnd> cameras;
extern Ref<system::frontEnds::PluginFrontEnd> plugins;
extern Ref<system::frontEnds::SignalFrontEnd> signals;
extern Ref<system::frontEnds::ConsoleFrontEnd> console;
extern Ref<system::frontEnds::LogFrontEnd> log;
extern Ref<system::frontEnds::BitmapLogFrontEnd> bitmapLog;
extern Ref<system::frontEnds::WatchFrontEnd> watch;
extern Ref<system::frontEnds::DebuggerFrontEnd> debugger;
extern Ref<system::frontEnds::VCRFrontEnd> vcr;
// The engine's own save slot "gx".
extern Ref<util::GxSave> save;

}  // namespace gx::GxG
