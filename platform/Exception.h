// The program's one exception type: it carries only a message. Every failure of a computation,
// a file reader or an input check is raised as one of these and shown by the application-wide
// error handler; nothing tests the exception's class.
#pragma once

#include <exception>
#include <string>

namespace platform {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const char *what() const noexcept override { return m_message.c_str(); }
    const std::string &message() const noexcept { return m_message; }

private:
    std::string m_message;
};

// Raises Exception with the given message; never returns.
[[noreturn]] void raise(const std::string &message);

} // namespace platform
