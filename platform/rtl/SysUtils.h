#pragma once
// Basic types, exceptions and text routines of the run-time library.
// Texts are std::string holding Windows-1252 bytes.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

using Integer = int16_t;
using Longint = int32_t;
using Word = uint16_t;
using Byte = uint8_t;
using Cardinal = uint32_t;
using TDateTime = double;

inline constexpr size_t MaxShortString = 255;

// Cuts a text to the 255 characters of a short string.
inline std::string ShortString(std::string_view s) {
  return std::string(s.substr(0, MaxShortString));
}

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  void SetMessage(std::string m) { message_ = std::move(m); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

#define VARTO_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {                \
   public:                                  \
    using Base::Base;                       \
  }

VARTO_DECLARE_EXCEPTION(EAbort, Exception);
VARTO_DECLARE_EXCEPTION(EConvertError, Exception);
VARTO_DECLARE_EXCEPTION(EInOutError, Exception);
VARTO_DECLARE_EXCEPTION(EInvalidCast, Exception);
VARTO_DECLARE_EXCEPTION(EIntError, Exception);
VARTO_DECLARE_EXCEPTION(EDivByZero, EIntError);
VARTO_DECLARE_EXCEPTION(ERangeError, EIntError);
VARTO_DECLARE_EXCEPTION(EMathError, Exception);
VARTO_DECLARE_EXCEPTION(EInvalidOp, EMathError);
VARTO_DECLARE_EXCEPTION(EZeroDivide, EMathError);
VARTO_DECLARE_EXCEPTION(EOverflow, EMathError);
VARTO_DECLARE_EXCEPTION(EUnderflow, EMathError);

// Fills the first "%s" (or every "%s"/"%d" in order) of a message template.
// Only for the library's own fixed messages; user patterns go through Format.
std::string FmtMsg(std::string_view templ, std::string_view a);
std::string FmtMsg(std::string_view templ, std::string_view a, std::string_view b);
std::string FmtMsg(std::string_view templ, std::string_view a, std::string_view b,
                   std::string_view c);
std::string FmtMsg(std::string_view templ, std::string_view a, long n);

// Upper-cases the letters a to z only; every other byte stays.
std::string UpperCase(std::string_view s);
// Lower-cases A to Z only.
std::string LowerCase(std::string_view s);
// Compares without regard to the case of a to z.
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);

// Windows-1252 bytes to UTF-8 and back (unmappable characters become '?').
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);
