// Value formatting and memo tokens.

#include <algorithm>

#include "engine/Varto_un.h"
#include "platform/rtl/FormatSettings.h"

namespace {

bool IsDecimalText(char C) {
  // A decimal text that is empty or longer than one character matches nothing here.
  return DecimalText.size() == 1 && DecimalText[0] == C;
}

}  // namespace

// Drops what StrToFloat would stumble over, such as blanks or a currency sign: "$ 12.50" becomes
// "12.50".
std::string KeepNumberChars(const std::string& Text) {
  std::string Result;
  Result.reserve(std::min(Text.size(), MaxShortString));
  for (char C : Text)
    if ((C >= '0' && C <= '9') || IsDecimalText(C) || C == '.' || C == 'E' || C == '+' || C == '-')
      Result += C;
  if (Result.size() > MaxShortString) Result.resize(MaxShortString);
  return Result;
}

// With "," as DecimalText, "1.5" becomes "1,5", the form StrToFloat expects.
std::string NormalizeDecimalPoint(const std::string& Text) {
  if (DecimalText == "." || Text.find('.') == std::string::npos) return ShortString(Text);
  std::string Result;
  for (char C : Text)
    if (C == '.')
      Result += DecimalText;
    else
      Result += C;
  return ShortString(Result);
}

// A Fmt without "//" goes to Format with the value as its one string argument. Otherwise the first
// character picks the conversion and the pattern starts at index 3: "n//0.00" gives letter N and
// pattern "0.00".
std::string FormatValue(const std::string& Value, const std::string& Fmt) {
  if (Fmt.find("//") == std::string::npos) {
    if (Fmt.empty()) return ShortString(Value);
    return ShortString(Format(Fmt, {Value}));
  }
  // Nothing is converted for an empty value, so it yields empty text rather than a conversion
  // error.
  if (Value.empty()) return "";
  const std::string V = NormalizeDecimalPoint(Value);
  const char Letter = Fmt[0] >= 'a' && Fmt[0] <= 'z' ? char(Fmt[0] - 'a' + 'A') : Fmt[0];
  const std::string_view Pattern =
      Fmt.size() > 3 ? std::string_view(Fmt).substr(3) : std::string_view();
  if (Letter == 'C')
    return ShortString(FormatFloat(Pattern, StrToFloat(KeepNumberChars(V))) + " " + CurrencyText);
  if (Letter == 'N') return ShortString(FormatFloat(Pattern, StrToFloat(KeepNumberChars(V))));
  if (Letter == 'D') return ShortString(FormatDateTime(Pattern, StrToDateTime(V)));
  // An unknown letter returns Value as it came, not V with its points replaced.
  return ShortString(Value);
}

// Takes the text between "[" and ";" in upper case. For "x[a;N//0]y[b;]" it adds "A", then "B".
void CollectTokenNames(TStrings* Lines, TStrings* Names) {
  for (int i = 0; i < Lines->Count(); ++i) {
    std::string S = Lines->Strings(i);
    for (;;) {
      const size_t P1 = S.find('[');
      if (P1 == std::string::npos) break;
      const size_t P2 = S.find(';', P1 + 1);
      if (P2 == std::string::npos) break;
      Names->Add(UpperCase(S.substr(P1 + 1, P2 - P1 - 1)));
      // Each round removes the "[" and ";" it found, so the loop ends.
      S = S.substr(0, P1) + S.substr(P2 + 1);
    }
  }
}

// Mirrors CollectTokenNames: the same line adds "N//0", then an empty format, so entries pair by
// index when brackets and semicolons occur only in complete tokens.
void CollectTokenFormats(TStrings* Lines, TStrings* Formats) {
  for (int i = 0; i < Lines->Count(); ++i) {
    std::string S = Lines->Strings(i);
    for (;;) {
      const size_t P1 = S.find(';');
      if (P1 == std::string::npos) break;
      const size_t P2 = S.find(']', P1 + 1);
      if (P2 == std::string::npos) break;
      Formats->Add(S.substr(P1 + 1, P2 - P1 - 1));
      S = S.substr(0, P1) + S.substr(P2 + 1);
    }
  }
}

std::string SubstituteTokenInLine(const std::string& Line, const std::string& Key,
                                  const std::string& Fmt, const std::string& Value) {
  std::string R = ShortString(Line);
  const std::string UKey = UpperCase(Key);
  // An empty key would be found at every position.
  if (UKey.empty()) return R;
  std::string Text;  // formatted once, on the first token found
  bool Formatted = false;
  size_t From = 0;
  for (;;) {
    // Positions found in the upper-case copy index R itself, so UpperCase must keep the length.
    const size_t A = UpperCase(R).find(UKey, From);
    if (A == std::string::npos) break;
    const size_t B = R.find(']', A + UKey.size());
    // Without its "]" the token stays as written; no later one can be closed either.
    if (B == std::string::npos) break;
    // FormatValue can throw on a malformed number or date; a line without a closed token never
    // gets that far.
    if (!Formatted) {
      Text = FormatValue(Value, Fmt);
      Formatted = true;
    }
    R = ShortString(R.substr(0, A) + Text + R.substr(B + 1));
    // The value may hold the key itself: go on after it, never into it.
    From = A + Text.size();
    if (From >= R.size()) break;
  }
  return R;
}

// The "[" and ";" around Name make it match whole: "AB" does not hit "[ABC;". Fmt applies to every
// match, whatever format the token itself holds.
void SubstituteTokens(TStrings* Lines, const std::string& Name, const std::string& Fmt,
                      const std::string& Value) {
  for (int i = 0; i < Lines->Count(); ++i)
    Lines->SetStrings(i, SubstituteTokenInLine(Lines->Strings(i), "[" + Name + ";", Fmt, Value));
}
