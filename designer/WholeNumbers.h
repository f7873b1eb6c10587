#pragma once
// Whole numbers typed into the designer's dialogs, read as ValText reads
// them: leading blanks, an optional sign, decimal digits or "$" and
// hexadecimal digits, up to the end of the text.

#include <optional>
#include <string>

#include "platform/forms/Controls.h"

// Text read for the field Name (its label without the colon): a whole number
// from Min to Max goes to Value and gives true. Anything else is refused: a
// warning names the field and its range, Control takes the focus when it can,
// and the result is false so that the dialog stays open. An empty text reads
// as EmptyValue when one is given.
bool TakeWholeNumber(const std::string& Text, TWinControl* Control, const std::string& Name,
                     Longint Min, Longint Max, Longint& Value,
                     std::optional<Longint> EmptyValue = std::nullopt);
