#pragma once
// Thrown by the look-ups of a screen's initialisation when a pivot, layout, widget or widget
// component it needs is missing; BaseMenuScreen::Screen_Init catches it and leaves the screen inert.

#include <exception>
#include <stdexcept>
#include <string>

namespace game {

class QVScreenInitException : public std::runtime_error {
public:
    QVScreenInitException() : std::runtime_error("Error during Screen initialization") {}
    explicit QVScreenInitException(const std::string& message) : std::runtime_error(message) {}
    // With the exception that caused it.
    QVScreenInitException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), m_Inner(std::move(inner)) {}

    const std::exception_ptr& Inner() const { return m_Inner; }

private:
    std::exception_ptr m_Inner;
};

}  // namespace game
