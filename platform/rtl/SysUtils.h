#pragma once
// Basic types, exceptions and text routines of the run-time library.
// Texts are std::string holding Windows-1252 bytes.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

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

// ---------------------------------------------------------------------------
// Number conversions

// Pascal's Val for whole numbers: leading blanks, an optional sign, then decimal digits or "$"
// and hexadecimal digits, up to the end of the text. Anything else (an empty text included)
// gives 0 and *ok = false. Decimal values must fit 32 bits; up to 8 hex digits wrap.
int32_t ValText(std::string_view s, bool* ok = nullptr);
// The same, keeping the low 16 bits as a 16-bit property does.
inline int16_t ValText16(std::string_view s, bool* ok = nullptr) {
  return static_cast<int16_t>(ValText(s, ok));
}

std::string IntToStr(int64_t value);
// Raises EConvertError "'%s' is not a valid integer value" where ValText fails.
int32_t StrToInt(std::string_view s);
int32_t StrToIntDef(std::string_view s, int32_t def);

// ---------------------------------------------------------------------------
// Floating-point text. Doubles carry 15 reliable digits, so every conversion works on the
// value rounded to at most 15 significant digits, halves away from zero.

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General format with 15 significant digits: 1.5, 1E20, 1E-5.
std::string FloatToStr(double value);
// Precision: significant digits. Digits: the minimum exponent digits (general, exponent) or
// the decimals (fixed, number, currency).
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
// Picture formatting: "#,##0.00;(#,##0.00);Zero", "0.000E+00", quoted literals.
std::string FormatFloat(std::string_view format, double value);
// Blanks around, an optional sign, digits with DecimalSeparator, an optional exponent.
// Raises EConvertError "'%s' is not a valid floating point value".
double StrToFloat(std::string_view s);
// Pascal's Str of a real without width: 23 characters, " 1.23450000000000E+0003".
std::string RealToStr(double value);

// ---------------------------------------------------------------------------
// Format with an argument list of strings, whole numbers and reals.

class TVarRec {
 public:
  enum class Kind { String, Integer, Float };

  TVarRec(const char* s) : kind_(Kind::String), str_(s ? s : "") {}
  TVarRec(std::string s) : kind_(Kind::String), str_(std::move(s)) {}
  TVarRec(std::string_view s) : kind_(Kind::String), str_(s) {}
  TVarRec(char c) : kind_(Kind::String), str_(1, c) {}
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                             !std::is_same_v<T, char>,
                                         int> = 0>
  TVarRec(T v) : kind_(Kind::Integer), int_(static_cast<int64_t>(v)) {}
  template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  TVarRec(T v) : kind_(Kind::Float), float_(static_cast<double>(v)) {}
  TVarRec(bool) = delete;

  Kind kind() const { return kind_; }
  const std::string& AsString() const { return str_; }
  int64_t AsInteger() const { return int_; }
  double AsFloat() const { return float_; }

 private:
  Kind kind_;
  std::string str_;
  int64_t int_ = 0;
  double float_ = 0;
};

// Specifiers "%" [index ":"] ["-"] [width] ["." prec] type, type one of d u x e f g n m s,
// "*" for a width, precision or index taken from the arguments, "%%" for a percent sign.
// Raises EConvertError "Format '%s' invalid or incompatible with argument" or
// "No argument for format '%s'" with the whole pattern.
std::string Format(std::string_view pattern, std::span<const TVarRec> args);
inline std::string Format(std::string_view pattern, std::initializer_list<TVarRec> args) {
  return Format(pattern, std::span<const TVarRec>(args.begin(), args.size()));
}

// ---------------------------------------------------------------------------
// Floating-point errors, so that no NaN or infinity reaches a page.

// NaN raises EInvalidOp, an infinity EOverflow; otherwise the value itself.
double CheckFloat(double value);
// A zero divisor raises EZeroDivide (0/0 EInvalidOp); the quotient is checked.
double FloatDivide(double x, double y);
// Natural logarithm at extended precision; 0 and below raise EInvalidOp.
long double Ln(long double x);
// e to the power x at extended precision; beyond the range of a double raises EOverflow.
long double Exp(long double x);

// ---------------------------------------------------------------------------
// Dates and times: days since 1899-12-30, the time of day as the fraction.

TDateTime EncodeDate(Word year, Word month, Word day);
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
// A value outside the years 1 to 9999 decodes to zeros.
void DecodeDate(TDateTime date, Word& year, Word& month, Word& day);
void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec);
bool IsLeapYear(Word year);
// 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime date);
TDateTime Date();
TDateTime Time();
TDateTime Now();

std::string FormatDateTime(std::string_view format, TDateTime value);
std::string DateToStr(TDateTime date);
std::string TimeToStr(TDateTime time);
std::string DateTimeToStr(TDateTime value);
TDateTime StrToDate(std::string_view s);
TDateTime StrToTime(std::string_view s);
TDateTime StrToDateTime(std::string_view s);

// File names: "/" divides folders; the extension is the part from the last "."
// of the last name on.
// True when FileName names something that exists and is not a folder.
bool FileExists(std::string_view FileName);
// FileName with its extension replaced by Extension (which carries its "."), or added.
std::string ChangeFileExt(std::string_view FileName, std::string_view Extension);
// The folder part of FileName with its trailing "/"; empty when there is none.
std::string ExtractFilePath(std::string_view FileName);

// Ends the program at once with ExitCode: output written so far is flushed,
// nothing else runs, no window shows afterwards.
[[noreturn]] void Halt(int ExitCode);
