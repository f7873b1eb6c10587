/*
 * Keeps the message texts in one place as compile-time constants, so code that raises an error
 * names a text instead of spelling it out. Texts with %s or %d are patterns to be filled in by a
 * formatting call such as FmtMsg, while the others go straight into an exception. The order and
 * number of the placeholders are a contract with the callers, which the plain const char* type
 * does not express. Because the constants are inline, many source files can include them without
 * duplicate definitions.
 */
#pragma once
// Message texts of the run-time and class libraries, exactly as users see them.

namespace consts {
// Conversions and formatting
inline constexpr const char* SInvalidInteger = "'%s' is not a valid integer value";
// StrToFloat fills this with the text as it was passed in, including the blanks it skips while
// converting.
inline constexpr const char* SInvalidFloat = "'%s' is not a valid floating point value";
inline constexpr const char* SInvalidDateTime = "'%s' is not a valid date and time";
inline constexpr const char* SInvalidDate = "'%s' is not a valid date";
inline constexpr const char* SInvalidTime = "'%s' is not a valid time";
inline constexpr const char* SInvalidFormat = "Format '%s' invalid or incompatible with argument";
inline constexpr const char* SArgumentMissing = "No argument for format '%s'";
// Raised by the checks in Convert.cpp for results without a value: a NaN, zero divided by zero, or
// the logarithm of zero or less.
inline constexpr const char* SInvalidOp = "Invalid floating point operation";
inline constexpr const char* SOverflow = "Floating point overflow";
inline constexpr const char* SUnderflow = "Floating point underflow";
// FloatDivide uses this for a non-zero number over zero; zero over zero gets SInvalidOp instead.
inline constexpr const char* SZeroDivide = "Floating point division by zero";
inline constexpr const char* SDivByZero = "Division by zero";
inline constexpr const char* SInvalidCast = "Invalid class typecast";

// Lists and streams
inline constexpr const char* SListIndexError = "List index out of bounds";
inline constexpr const char* SSortedListError = "Operation not allowed on sorted string list";
inline constexpr const char* SOutOfMemory = "Out of memory";
inline constexpr const char* SFCreateError = "Cannot create file %s";
inline constexpr const char* SFOpenError = "Cannot open file %s";
inline constexpr const char* SReadError = "Stream read error";
inline constexpr const char* SWriteError = "Stream write error";
inline constexpr const char* SIniFileWriteError = "Unable to write to %s";

// Components and streaming
inline constexpr const char* SDuplicateName = "A component named %s already exists";
inline constexpr const char* SInvalidName = "''%s'' is not a valid component name";
inline constexpr const char* SClassNotFound = "Class %s not found";
inline constexpr const char* SInvalidImage = "Invalid stream format";
inline constexpr const char* SUnknownProperty = "Property does not exist";
inline constexpr const char* SInvalidPropertyPath = "Invalid property path";
inline constexpr const char* SReadOnlyProperty = "Property is read-only";
inline constexpr const char* SInvalidPropertyValue = "Invalid property value";
// The third placeholder has room for another message, so filled with "Frame1", "Width" and
// SInvalidPropertyValue it reads "Error reading Frame1.Width: Invalid property value".
inline constexpr const char* SPropertyException = "Error reading %s.%s: %s";
// Takes a text first and a number second; swapping the arguments would not match %s and %d.
inline constexpr const char* SParseError = "%s on line %d";
inline constexpr const char* SIdentifierExpected = "Identifier expected";
inline constexpr const char* SStringExpected = "String expected";
inline constexpr const char* SNumberExpected = "Number expected";
inline constexpr const char* SCharExpected = "''%s'' expected";
inline constexpr const char* SSymbolExpected = "%s expected";
inline constexpr const char* SInvalidString = "Invalid string constant";
inline constexpr const char* SInvalidBinary = "Invalid binary value";
inline constexpr const char* SLineTooLong = "Line too long";
inline constexpr const char* SPropertyNameTooLong = "Property name too long";

// Graphics and controls
inline constexpr const char* SInvalidBitmap = "Bitmap image is not valid";
// All three placeholders are %s, so width, height and megabytes must be given as text, in that
// order.
inline constexpr const char* SBitmapTooLarge =
    "Bitmap image of %s x %s pixels is too large: a picture may take %s MB once decoded";
// The two literals are joined into one, and the blank at the end of the first keeps "MB" and
// "once" apart.
inline constexpr const char* SPicturesTooLarge =
    "Bitmap image of %s x %s pixels is too large: the pictures read together may take %s MB "
    "once decoded";
// The dot is part of the text, so the extension is passed without it: "xyz" gives "(.xyz)".
inline constexpr const char* SUnknownExtension = "Unknown picture file extension (.%s)";
inline constexpr const char* SControlParentSetToSelf = "A control cannot have itself as its parent";

// Dates and times
inline constexpr const char* SDateEncodeError = "Invalid argument to date encode";
inline constexpr const char* STimeEncodeError = "Invalid argument to time encode";
}  // namespace consts
