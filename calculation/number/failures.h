// The failures the calculation raises. Each carries the message the user is shown; the window's
// frame catches them in one place and adds the closing full stop itself.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace otacky {

// Common base of every failure of the calculation, so the frame can catch them all at once.
class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number in the accepted form, or whose value is out of range.
class EConvertError : public Exception {
  public:
    explicit EConvertError(std::string_view text) : Exception(Message(text)) {}
    // A text that is not of the form a command asks for (a tyre's size, say), with a message
    // that names the text and the form.
    static EConvertError Because(std::string message) {
        return EConvertError(OwnMessage{std::move(message)});
    }

  private:
    struct OwnMessage {
        std::string text;
    };
    explicit EConvertError(OwnMessage message) : Exception(std::move(message.text)) {}

    static std::string Message(std::string_view text) {
        constexpr std::string_view kRest = "' is not a valid floating point value";
        std::string message;
        message.reserve(text.size() + 1 + kRest.size());
        message.push_back('\'');
        message.append(text);
        message.append(kRest);
        return message;
    }
};

// A nonzero number divided by zero.
class EZeroDivide : public Exception {
  public:
    EZeroDivide() : Exception("Floating point division by zero") {}
};

// Zero divided by zero, or tenths of rpm outside the signed 64-bit range.
class EInvalidOp : public Exception {
  public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

// A value that does not fit a Double where one is stored.
class EOverflow : public Exception {
  public:
    EOverflow() : Exception("Floating point overflow") {}
};

}  // namespace otacky
