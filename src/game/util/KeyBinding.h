#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Record.h"

namespace game::util {

// The keyboard keys of one player index: stop, jump, stop right and restart
// ("electrocute"), with the defaults a reset brings back. They are kept in
// the game's save slot as entry idx of "controls", restart key included
// (slots written before it was saved keep its default).
//
// Every mapping that saves as the same entry holds the same object: the
// lobby's first player and the single player share one, so a rebinding made
// through either is what both use and what both save.
class KeyBinding : public gx::Object {
  GX_CLASS(KeyBinding, gx::Object)
 public:
  // The defaults and the current keys take the names given; nothing is read.
  void construct(std::int32_t idx, const std::string& stopKey, const std::string& jumpKey,
                 const std::string& stopRightKey, const std::string& electrocuteKey);

  // Reads entry idx of "controls", then writes the slot back. Anything
  // missing or null leaves the key as it is; a value that names no key (not
  // text, empty, unknown) gives that key its default, in the slot as well,
  // with one line saying so.
  void load();
  // Reads entry idx as load does, quietly, without writing the slot.
  void peek();
  // Whether one of the four keys is this key name, in any case.
  bool holds(const std::string& key) const;
  // Writes the four keys into entry idx of "controls" (an array of four
  // entries, made anew when the slot has none or holds something else).
  // False when the slot could not be opened or written.
  bool save();
  // The defaults again, saved.
  bool reset();

  static void registerClass();

  std::int32_t idx = 0;
  std::string defaultStopKey;
  std::string defaultJumpKey;
  std::string defaultStopRightKey;
  std::string defaultElectrocuteKey;
  std::string stopKey;
  std::string jumpKey;
  std::string stopRightKey;
  std::string electrocuteKey;

 private:
  // Entry idx of the bound slot's "controls", or null.
  gx::Record* savedEntry() const;
  // Takes the entry's keys; with repair, names that are no key are replaced
  // in the entry as well, and told.
  void readEntry(gx::Record& entry, bool repair);
};

}  // namespace game::util
