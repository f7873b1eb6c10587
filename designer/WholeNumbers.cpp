/*
 * Reads dialog text into an optional number, so that unreadable and out-of-range input share one
 * refusal path, which leaves Value untouched.
 */
#include "designer/WholeNumbers.h"

#include "engine/Varto_un.h"

bool TakeWholeNumber(const std::string& Text, TWinControl* Control, const std::string& Name,
                     Longint Min, Longint Max, Longint& Value, std::optional<Longint> EmptyValue) {
  bool whole = false;
  Longint typed = ValText(Text, &whole);
  // EmptyValue must itself lie within Min to Max, or an empty text is refused too.
  std::optional<Longint> v = Text.empty() ? EmptyValue
                             : whole      ? std::optional(typed)
                                          : std::nullopt;
  if (v && *v >= Min && *v <= Max) {
    Value = *v;
    return true;
  }
  ShowWarning(Name + " must be a whole number from " + std::to_string(Min) + " to " +
              std::to_string(Max) + ".");
  if (Control && Control->CanFocus()) Control->SetFocus();
  return false;
}
