/*
 * Copies the regional globals on construction and writes them back on destruction, which also
 * covers a test that returns early from a failed assertion. It must be declared before the first
 * change, since it restores whatever it found.
 */
#pragma once
// Keeps the regional settings of one test away from the others.

#include <array>
#include <string>

#include "platform/rtl/FormatSettings.h"

class SettingsGuard {
 public:
  SettingsGuard()
      : dec_(DecimalSeparator),
        thou_(ThousandSeparator),
        cur_(CurrencyString),
        curFmt_(CurrencyFormat),
        neg_(NegCurrFormat),
        curDec_(CurrencyDecimals),
        sdf_(ShortDateFormat),
        ldf_(LongDateFormat),
        dsep_(DateSeparator),
        tsep_(TimeSeparator),
        stf_(ShortTimeFormat),
        ltf_(LongTimeFormat),
        am_(TimeAMString),
        pm_(TimePMString) {}
  ~SettingsGuard() {
    DecimalSeparator = dec_;
    ThousandSeparator = thou_;
    CurrencyString = cur_;
    CurrencyFormat = curFmt_;
    NegCurrFormat = neg_;
    CurrencyDecimals = curDec_;
    ShortDateFormat = sdf_;
    LongDateFormat = ldf_;
    DateSeparator = dsep_;
    TimeSeparator = tsep_;
    ShortTimeFormat = stf_;
    LongTimeFormat = ltf_;
    TimeAMString = am_;
    TimePMString = pm_;
  }

 private:
  // The strings are copies, not references, so later assignments to the globals don't reach them.
  // A further setting needs a member, an initialiser and a line in the destructor.
  char dec_, thou_;
  std::string cur_;
  Byte curFmt_, neg_, curDec_;
  std::string sdf_, ldf_;
  char dsep_, tsep_;
  std::string stf_, ltf_, am_, pm_;
};
