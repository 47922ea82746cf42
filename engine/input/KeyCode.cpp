/*
 * Converts key names to KeyCode values and back. KeyCodeFromName lower-cases the text, recognises
 * the regular families (letters, digits, function keys, mouse and joystick buttons) by pattern and
 * looks the rest up in a table. KeyCodeName goes the other way with range checks on the code and
 * then the same table, producing spellings that KeyCodeFromName accepts.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

struct Named {
    KeyCode code;
    std::string_view name;
};

// Names must be lower case, because KeyCodeFromName compares them with lower-cased input. Keys
// that exist twice need distinct names: "return" is the main key and "enter" the keypad one, "="
// the main key and "equals" the keypad one. Both directions take the first match.
constexpr std::array kNamed{
    Named{KeyCode::Backspace, "backspace"},
    Named{KeyCode::Tab, "tab"},
    Named{KeyCode::Clear, "clear"},
    Named{KeyCode::Return, "return"},
    Named{KeyCode::Pause, "pause"},
    Named{KeyCode::Escape, "escape"},
    Named{KeyCode::Space, "space"},
    Named{KeyCode::Quote, "'"},
    Named{KeyCode::Comma, ","},
    Named{KeyCode::Minus, "-"},
    Named{KeyCode::Period, "."},
    Named{KeyCode::Slash, "/"},
    Named{KeyCode::Semicolon, ";"},
    Named{KeyCode::Equals, "="},
    Named{KeyCode::LeftBracket, "["},
    Named{KeyCode::Backslash, "\\"},
    Named{KeyCode::RightBracket, "]"},
    Named{KeyCode::BackQuote, "`"},
    Named{KeyCode::Delete, "delete"},
    Named{KeyCode::KeypadPeriod, "[.]"},
    Named{KeyCode::KeypadDivide, "[/]"},
    Named{KeyCode::KeypadMultiply, "[*]"},
    Named{KeyCode::KeypadMinus, "[-]"},
    Named{KeyCode::KeypadPlus, "[+]"},
    Named{KeyCode::KeypadEnter, "enter"},
    Named{KeyCode::KeypadEquals, "equals"},
    Named{KeyCode::UpArrow, "up"},
    Named{KeyCode::DownArrow, "down"},
    Named{KeyCode::RightArrow, "right"},
    Named{KeyCode::LeftArrow, "left"},
    Named{KeyCode::Insert, "insert"},
    Named{KeyCode::Home, "home"},
    Named{KeyCode::End, "end"},
    Named{KeyCode::PageUp, "page up"},
    Named{KeyCode::PageDown, "page down"},
    Named{KeyCode::Numlock, "numlock"},
    Named{KeyCode::CapsLock, "caps lock"},
    Named{KeyCode::ScrollLock, "scroll lock"},
    Named{KeyCode::RightShift, "right shift"},
    Named{KeyCode::LeftShift, "left shift"},
    Named{KeyCode::RightControl, "right ctrl"},
    Named{KeyCode::LeftControl, "left ctrl"},
    Named{KeyCode::RightAlt, "right alt"},
    Named{KeyCode::LeftAlt, "left alt"},
    Named{KeyCode::Menu, "menu"},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: tolower is undefined for negative values, which non-ASCII bytes give where
    // char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A whole non-negative decimal number, or -1.
int Number(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text such as "5x", and a value too big for int sets an error.
    // Both give -1, which the callers' range checks turn away.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : -1;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    const std::string n = Lower(name);
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return Letter(n[0]);
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return Alpha(n[0] - '0');
    // Brackets mark the keypad: "[7]" is Keypad0 + 7, while a bare "7" has already returned as the
    // top-row digit. "[.]" has the same shape but no digit, so it goes on to the table.
    if (n.size() == 3 && n[0] == '[' && n[2] == ']' && n[1] >= '0' && n[1] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + (n[1] - '0'));
    for (const Named& entry : kNamed)
        if (entry.name == n) return entry.code;
    if (n.size() >= 2 && n[0] == 'f') {
        const int number = Number(std::string_view(n).substr(1));
        if (number >= 1 && number <= 12) return FunctionKey(number);
    }
    if (n.starts_with("mouse ")) {
        const int button = Number(std::string_view(n).substr(6));
        if (button >= 0 && button <= 6) return MouseButton(button);
    }
    // Without a joystick number the name means the any-joystick code, passed on as joystick 0.
    if (n.starts_with("joystick button ")) {
        const int button = Number(std::string_view(n).substr(16));
        if (button >= 0 && button < kJoystickButtonCount) return JoystickButton(0, button);
    }
    if (n.starts_with("joystick ")) {
        const std::string_view rest = std::string_view(n).substr(9);
        const size_t space = rest.find(" button ");
        // For "joystick 2 button 13" rest is "2 button 13": the separator is found at 1, so the
        // joystick is "2" and the button text starts at 1 + 8, giving "13".
        if (space != std::string_view::npos) {
            const int joystick = Number(rest.substr(0, space));
            const int button = Number(rest.substr(space + 8));
            if (joystick >= 1 && joystick <= kMaxJoysticks && button >= 0 && button < kJoystickButtonCount)
                return JoystickButton(joystick, button);
        }
    }
    return std::nullopt;
}

std::string KeyCodeName(KeyCode code) {
    const int value = static_cast<int>(code);
    if (code >= KeyCode::A && code <= KeyCode::Z) return std::string(1, static_cast<char>(value));
    if (code >= KeyCode::Alpha0 && code <= KeyCode::Alpha9) return std::string(1, static_cast<char>(value));
    if (code >= KeyCode::Keypad0 && code <= KeyCode::Keypad9)
        return "[" + std::to_string(value - static_cast<int>(KeyCode::Keypad0)) + "]";
    if (code >= KeyCode::F1 && code <= KeyCode::F12)
        return "f" + std::to_string(value - static_cast<int>(KeyCode::F1) + 1);
    if (code >= KeyCode::Mouse0 && code <= KeyCode::Mouse6)
        return "mouse " + std::to_string(value - static_cast<int>(KeyCode::Mouse0));
    if (code >= KeyCode::JoystickButton0 && code <= KeyCode::Joystick4Button19) {
        // Joystick codes run in blocks of kJoystickButtonCount, the any-joystick block first. With
        // 20 per block, offset 33 is block 1, button 13: "joystick 1 button 13".
        const int offset = value - static_cast<int>(KeyCode::JoystickButton0);
        const int joystick = offset / kJoystickButtonCount;
        const int button = offset % kJoystickButtonCount;
        return joystick == 0 ? "joystick button " + std::to_string(button)
                             : "joystick " + std::to_string(joystick) + " button " + std::to_string(button);
    }
    for (const Named& entry : kNamed)
        if (entry.code == code) return std::string(entry.name);
    // None and other codes without a table entry give an empty string.
    return {};
}

}  // namespace engine
