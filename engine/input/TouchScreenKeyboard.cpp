/*
 * Keeps one text-entry session active at a time and edits its text from typed characters. A shared
 * weak pointer remembers the keyboard opened last; opening or reactivating another one cancels
 * that one, takes its place and registers with Input. Feed then changes the text until return or
 * escape ends the session.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
// Weak, so it keeps no keyboard alive: once the last owner lets go, lock() yields null and
// Visible() is false.
std::weak_ptr<TouchScreenKeyboard>& Current() {
    static std::weak_ptr<TouchScreenKeyboard> current;
    return current;
}

// Drops the last UTF-8 character (its lead byte and continuation bytes).
void PopCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes look like 10xxxxxx. For C3 A9, A9 is dropped and the loop goes on,
        // then C3 is dropped and ends it.
        if ((byte & 0xC0) != 0x80) break;
    }
}
}  // namespace

TouchScreenKeyboard::TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool multiline,
                                         bool secure, std::string placeholder)
    : m_text(std::move(text)),
      m_type(type),
      m_multiline(multiline),
      m_secure(secure),
      m_placeholder(std::move(placeholder)) {}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type,
                                                               bool /*autocorrection*/, bool multiline,
                                                               bool secure, bool /*alert*/,
                                                               std::string placeholder) {
    if (auto previous = Current().lock(); previous && previous->m_active) previous->Cancel();
    auto keyboard = std::make_shared<TouchScreenKeyboard>(std::move(text), type, multiline, secure,
                                                          std::move(placeholder));
    Current() = keyboard;
    Input::SetKeyboard(keyboard);
    return keyboard;
}

bool TouchScreenKeyboard::Visible() {
    const auto current = Current().lock();
    return current && current->m_active;
}

void TouchScreenKeyboard::SetActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    if (!active) return;
    m_done = m_canceled = false;
    // Without the check against this, reopening the current keyboard would cancel it at once,
    // since m_active is already true here.
    if (auto previous = Current().lock(); previous && previous.get() != this && previous->m_active)
        previous->Cancel();
    Current() = weak_from_this();
    Input::SetKeyboard(weak_from_this());
}

void TouchScreenKeyboard::Cancel() {
    if (!m_active) return;
    m_active = false;
    m_done = true;
    m_canceled = true;
}

void TouchScreenKeyboard::Feed(const std::string& typed, bool escape) {
    if (!m_active) return;
    // Escape wins over text typed in the same frame, which is dropped.
    if (escape) {
        Cancel();
        return;
    }
    for (const char c : typed) {
        if (c == '\b') {
            PopCharacter(m_text);
        } else if (c == '\n' || c == '\r') {
            if (m_multiline) {
                m_text += '\n';
            } else {
                // Characters after the return are discarded, and m_canceled stays false to mark a
                // normal finish.
                m_active = false;
                m_done = true;
                return;
            }
        } else {
            m_text += c;
        }
    }
}

}  // namespace engine
