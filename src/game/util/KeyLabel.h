#pragma once

#include <string>

namespace game::util {

// What the menus and hints show for a key: the engine's key names are
// spelled out ("NUMPADFOUR", "ONE", "SEMICOLON"), too long for a lobby slot
// and not what is printed on the key. Digits, the number pad and the
// punctuation keys show as on the keyboard ("NUM4", "1", ";"); other names
// ("A", "LEFT", "SPACE") and the controller's names pass unchanged.
class KeyLabel {
 public:
  KeyLabel() = delete;

  static std::string of(const std::string& keyName);
};

}  // namespace game::util
