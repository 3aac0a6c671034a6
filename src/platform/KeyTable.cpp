/*
 * Holds the constant table that ties SDL's symbols and positions to the engine's key codes and
 * typed characters, with two linear searches over it. Key events come in through find, which goes
 * from SDL's codes to a row; byKeyCode goes the other way, from an engine code to a row. The two
 * kinds of number overlap and must not be mixed: 97 as a symbol is SDLK_a, whose row has key code
 * 65, while 97 as a key code is NUMPADONE. The table is never changed, so the pointers and the
 * span handed out stay valid for the whole program.
 */
#include "platform/KeyTable.h"

#include <SDL.h>

namespace platform {

namespace {

// Name, key code, position, US symbol, character, shifted character. The
// engine's key names in its own order; keys with a left and a right form
// (and the keypad's ENTER) have one row for each. The characters never form
// a (character, code) pair that the engine's keyboard reads as a different
// key, which the key table test checks row by row.
constexpr KeyTableRow kRows[] = {
    {"A", 65, SDL_SCANCODE_A, SDLK_a, 'a', 'A'},
    {"B", 66, SDL_SCANCODE_B, SDLK_b, 'b', 'B'},
    {"C", 67, SDL_SCANCODE_C, SDLK_c, 'c', 'C'},
    {"D", 68, SDL_SCANCODE_D, SDLK_d, 'd', 'D'},
    {"E", 69, SDL_SCANCODE_E, SDLK_e, 'e', 'E'},
    {"F", 70, SDL_SCANCODE_F, SDLK_f, 'f', 'F'},
    {"G", 71, SDL_SCANCODE_G, SDLK_g, 'g', 'G'},
    {"H", 72, SDL_SCANCODE_H, SDLK_h, 'h', 'H'},
    {"I", 73, SDL_SCANCODE_I, SDLK_i, 'i', 'I'},
    {"J", 74, SDL_SCANCODE_J, SDLK_j, 'j', 'J'},
    {"K", 75, SDL_SCANCODE_K, SDLK_k, 'k', 'K'},
    {"L", 76, SDL_SCANCODE_L, SDLK_l, 'l', 'L'},
    {"M", 77, SDL_SCANCODE_M, SDLK_m, 'm', 'M'},
    {"N", 78, SDL_SCANCODE_N, SDLK_n, 'n', 'N'},
    {"O", 79, SDL_SCANCODE_O, SDLK_o, 'o', 'O'},
    {"P", 80, SDL_SCANCODE_P, SDLK_p, 'p', 'P'},
    {"Q", 81, SDL_SCANCODE_Q, SDLK_q, 'q', 'Q'},
    {"R", 82, SDL_SCANCODE_R, SDLK_r, 'r', 'R'},
    {"S", 83, SDL_SCANCODE_S, SDLK_s, 's', 'S'},
    {"T", 84, SDL_SCANCODE_T, SDLK_t, 't', 'T'},
    {"U", 85, SDL_SCANCODE_U, SDLK_u, 'u', 'U'},
    {"V", 86, SDL_SCANCODE_V, SDLK_v, 'v', 'V'},
    {"W", 87, SDL_SCANCODE_W, SDLK_w, 'w', 'W'},
    {"X", 88, SDL_SCANCODE_X, SDLK_x, 'x', 'X'},
    {"Y", 89, SDL_SCANCODE_Y, SDLK_y, 'y', 'Y'},
    {"Z", 90, SDL_SCANCODE_Z, SDLK_z, 'z', 'Z'},
    {"ZERO", 48, SDL_SCANCODE_0, SDLK_0, '0', ')'},
    {"ONE", 49, SDL_SCANCODE_1, SDLK_1, '1', '!'},
    {"TWO", 50, SDL_SCANCODE_2, SDLK_2, '2', '@'},
    {"THREE", 51, SDL_SCANCODE_3, SDLK_3, '3', '#'},
    {"FOUR", 52, SDL_SCANCODE_4, SDLK_4, '4', '$'},
    {"FIVE", 53, SDL_SCANCODE_5, SDLK_5, '5', '%'},
    {"SIX", 54, SDL_SCANCODE_6, SDLK_6, '6', '^'},
    {"SEVEN", 55, SDL_SCANCODE_7, SDLK_7, '7', '&'},
    {"EIGHT", 56, SDL_SCANCODE_8, SDLK_8, '8', '*'},
    {"NINE", 57, SDL_SCANCODE_9, SDLK_9, '9', '('},
    {"NUMPADZERO", 96, SDL_SCANCODE_KP_0, SDLK_KP_0, '0', '0'},
    {"NUMPADONE", 97, SDL_SCANCODE_KP_1, SDLK_KP_1, '1', '1'},
    {"NUMPADTWO", 98, SDL_SCANCODE_KP_2, SDLK_KP_2, '2', '2'},
    {"NUMPADTHREE", 99, SDL_SCANCODE_KP_3, SDLK_KP_3, '3', '3'},
    {"NUMPADFOUR", 100, SDL_SCANCODE_KP_4, SDLK_KP_4, '4', '4'},
    {"NUMPADFIVE", 101, SDL_SCANCODE_KP_5, SDLK_KP_5, '5', '5'},
    {"NUMPADSIX", 102, SDL_SCANCODE_KP_6, SDLK_KP_6, '6', '6'},
    {"NUMPADSEVEN", 103, SDL_SCANCODE_KP_7, SDLK_KP_7, '7', '7'},
    {"NUMPADEIGHT", 104, SDL_SCANCODE_KP_8, SDLK_KP_8, '8', '8'},
    {"NUMPADNINE", 105, SDL_SCANCODE_KP_9, SDLK_KP_9, '9', '9'},
    {"PAGEUP", 33, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, 0},
    {"PAGEDOWN", 34, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, 0},
    {"HOME", 36, SDL_SCANCODE_HOME, SDLK_HOME, 0, 0},
    {"END", 35, SDL_SCANCODE_END, SDLK_END, 0, 0},
    {"INSERT", 45, SDL_SCANCODE_INSERT, SDLK_INSERT, 0, 0},
    {"F1", 112, SDL_SCANCODE_F1, SDLK_F1, 0, 0},
    {"F2", 113, SDL_SCANCODE_F2, SDLK_F2, 0, 0},
    {"F3", 114, SDL_SCANCODE_F3, SDLK_F3, 0, 0},
    {"F4", 115, SDL_SCANCODE_F4, SDLK_F4, 0, 0},
    {"F5", 116, SDL_SCANCODE_F5, SDLK_F5, 0, 0},
    {"F6", 117, SDL_SCANCODE_F6, SDLK_F6, 0, 0},
    {"F7", 118, SDL_SCANCODE_F7, SDLK_F7, 0, 0},
    {"F8", 119, SDL_SCANCODE_F8, SDLK_F8, 0, 0},
    {"F9", 120, SDL_SCANCODE_F9, SDLK_F9, 0, 0},
    {"F10", 121, SDL_SCANCODE_F10, SDLK_F10, 0, 0},
    {"F11", 122, SDL_SCANCODE_F11, SDLK_F11, 0, 0},
    {"F12", 123, SDL_SCANCODE_F12, SDLK_F12, 0, 0},
    {"ESCAPE", 27, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27, 27},
    {"MINUS", 189, SDL_SCANCODE_MINUS, SDLK_MINUS, '-', '_'},
    {"PLUS", 187, SDL_SCANCODE_EQUALS, SDLK_EQUALS, '=', '+'},
    {"DELETE", 46, SDL_SCANCODE_DELETE, SDLK_DELETE, 127, 127},
    {"BACKSPACE", 8, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8, 8},
    {"LBRACKET", 219, SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, '[', '{'},
    {"RBRACKET", 221, SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, ']', '}'},
    {"BACKSLASH", 220, SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, '\\', '|'},
    {"CAPSLOCK", 20, SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 0, 0},
    {"SEMICOLON", 186, SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, ';', ':'},
    {"QUOTE", 222, SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, '\'', '"'},
    {"ENTER", 13, SDL_SCANCODE_RETURN, SDLK_RETURN, 13, 13},
    {"ENTER", 13, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13, 13},
    {"SHIFT", 16, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0, 0},
    {"SHIFT", 16, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 0, 0},
    {"COMMA", 188, SDL_SCANCODE_COMMA, SDLK_COMMA, ',', '<'},
    {"PERIOD", 190, SDL_SCANCODE_PERIOD, SDLK_PERIOD, '.', '>'},
    {"SLASH", 191, SDL_SCANCODE_SLASH, SDLK_SLASH, '/', '?'},
    {"NUMPADSLASH", 191, SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, '/', '/'},
    {"GRAVEACCENT", 192, SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, '`', '~'},
    {"CONTROL", 17, SDL_SCANCODE_LCTRL, SDLK_LCTRL, 0, 0},
    {"CONTROL", 17, SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0, 0},
    {"ALT", 18, SDL_SCANCODE_LALT, SDLK_LALT, 0, 0},
    {"ALT", 18, SDL_SCANCODE_RALT, SDLK_RALT, 0, 0},
    {"SPACE", 32, SDL_SCANCODE_SPACE, SDLK_SPACE, ' ', ' '},
    {"UP", 38, SDL_SCANCODE_UP, SDLK_UP, 0, 0},
    {"DOWN", 40, SDL_SCANCODE_DOWN, SDLK_DOWN, 0, 0},
    {"LEFT", 37, SDL_SCANCODE_LEFT, SDLK_LEFT, 0, 0},
    {"RIGHT", 39, SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, 0},
    {"TAB", 9, SDL_SCANCODE_TAB, SDLK_TAB, 9, 9},
    {"PRINTSCREEN", 301, SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, 0, 0},
    {"NUMPADMULTIPLY", 106, SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, '*', '*'},
    {"NUMPADMINUS", 109, SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, '-', '-'},
    {"NUMPADPLUS", 107, SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, '+', '+'},
    {"NUMPADPERIOD", 110, SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, '.', '.'},
};

}  // namespace

// The span views the table itself, without a copy. A caller that builds an index by name or key
// code must expect repeats, such as two rows for SHIFT with code 16, and codes beyond a byte,
// since PRINTSCREEN is 301.
std::span<const KeyTableRow> KeyTable::rows() {
  return kRows;
}

// Symbols and scancodes are each unique in the table, so the order of the rows does not affect the
// result. That keeps left and right forms apart here: SDLK_RSHIFT finds the second SHIFT row even
// though both rows have key code 16.
const KeyTableRow* KeyTable::find(std::int32_t symbol, std::int32_t scancode) {
  // The whole table is searched by symbol before a position is considered, so a symbol match wins
  // over a position that belongs to another row. On a French layout the key at SDL_SCANCODE_Q
  // carries SDLK_a and gives "A" with code 65, not "Q". The loop variable has to stay a reference,
  // because its address is returned.
  for (const KeyTableRow& row : kRows)
    if (row.symbol == symbol) return &row;
  // Reached only when no row has the symbol. The first digit key of a French layout carries an
  // ampersand, which is no row's symbol, but its position SDL_SCANCODE_1 still gives "ONE" with
  // code 49.
  for (const KeyTableRow& row : kRows)
    if (row.scancode == scancode) return &row;
  // SDL's unknown symbol and unknown scancode are both 0, which no row uses, so such a key ends
  // here.
  return nullptr;
}

// Here the order of the rows does matter, because several key codes occur twice and the first row
// wins. Code 191 gives SLASH, which types a question mark with shift, and not NUMPADSLASH; 13
// gives the main ENTER; 16, 17 and 18 give the left-hand keys. Moving a keypad or right-hand row
// ahead of its partner would change these answers.
const KeyTableRow* KeyTable::byKeyCode(std::int32_t keyCode) {
  for (const KeyTableRow& row : kRows)
    if (row.keyCode == keyCode) return &row;
  return nullptr;
}

}  // namespace platform
