#pragma once
// Regional settings read by the conversion and formatting routines. They start with the US
// values; the system layer applies the [intl] section of win.ini over them.

#include <functional>
#include <string>

#include "platform/rtl/SysUtils.h"

extern char DecimalSeparator;
extern char ThousandSeparator;
extern std::string CurrencyString;
// 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
extern Byte CurrencyFormat;
// 0 "($1)" to 15 "(1 $)", the order of Windows' iNegCurr.
extern Byte NegCurrFormat;
extern Byte CurrencyDecimals;
extern std::string ShortDateFormat;
extern std::string LongDateFormat;
extern char DateSeparator;
extern char TimeSeparator;
extern std::string ShortTimeFormat;
extern std::string LongTimeFormat;
extern std::string TimeAMString;
extern std::string TimePMString;
// Index 0 is January / Sunday.
extern std::string ShortMonthNames[12];
extern std::string LongMonthNames[12];
extern std::string ShortDayNames[7];
extern std::string LongDayNames[7];

// Reads the keys of win.ini's [intl] section through `read` (key, default) and sets the
// variables above; a missing key keeps the US value.
void ApplyIntlSettings(const std::function<std::string(const char* key, const char* def)>& read);
