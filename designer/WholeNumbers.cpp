#include "designer/WholeNumbers.h"

#include <cstdint>

#include "engine/Varto_un.h"

std::optional<Longint> ReadWholeNumber(std::string_view Text) {
  size_t i = 0;
  while (i < Text.size() && Text[i] == ' ') ++i;
  bool negative = false;
  if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) negative = Text[i++] == '-';
  int base = 10;
  if (i < Text.size() && Text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == Text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < Text.size(); ++i) {
    char c = Text[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * base + digit;
    if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return Longint(value);
}

bool TakeWholeNumber(const std::string& Text, TWinControl* Control, const std::string& Name,
                     Longint Min, Longint Max, Longint& Value, std::optional<Longint> EmptyValue) {
  std::optional<Longint> v = Text.empty() ? EmptyValue : ReadWholeNumber(Text);
  if (v && *v >= Min && *v <= Max) {
    Value = *v;
    return true;
  }
  ShowWarning(Name + " must be a whole number from " + std::to_string(Min) + " to " +
              std::to_string(Max) + ".");
  if (Control && Control->CanFocus()) Control->SetFocus();
  return false;
}
