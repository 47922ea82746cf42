#pragma once
// The on-screen keyboard for text entry (player names, codes). Without a system keyboard the text
// is typed on the physical keyboard (or scripted in tests): typed characters append, backspace
// removes the last character, return finishes (adds a line break when multiline), escape cancels.
// One keyboard is open at a time; opening another cancels the previous one.

#include <memory>
#include <string>

namespace engine {

enum class TouchScreenKeyboardType {
    Default,
    AsciiCapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
};

class TouchScreenKeyboard : public std::enable_shared_from_this<TouchScreenKeyboard> {
public:
    static std::shared_ptr<TouchScreenKeyboard> Open(
        std::string text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
        bool autocorrection = true, bool multiline = false, bool secure = false, bool alert = false,
        std::string placeholder = {});
    // True while a keyboard is open.
    static bool Visible();

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    // Open and taking text. Setting false closes it without finishing (neither Done nor canceled);
    // setting true opens it again, as the one keyboard taking text.
    bool Active() const { return m_active; }
    void SetActive(bool active);
    // Closed by return (finished) or by escape (then WasCanceled() is true too).
    bool Done() const { return m_done; }
    bool WasCanceled() const { return m_canceled; }

    TouchScreenKeyboardType Type() const { return m_type; }
    bool Multiline() const { return m_multiline; }
    bool Secure() const { return m_secure; }
    const std::string& Placeholder() const { return m_placeholder; }

    // ----- engine-internal: Input feeds each frame's typed text -----
    // `typed` as in Input::InputString(); `escape`: escape went down this frame.
    void Feed(const std::string& typed, bool escape);
    void Cancel();

    TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool multiline, bool secure,
                        std::string placeholder);

private:
    std::string m_text;
    TouchScreenKeyboardType m_type;
    bool m_multiline;
    bool m_secure;
    std::string m_placeholder;
    bool m_active = true;
    bool m_done = false;
    bool m_canceled = false;
};

}  // namespace engine
