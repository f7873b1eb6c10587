// win.ini as the program reads it: the profile-file reader over any bytes,
// then the regional settings taken from it and the conversions and formats
// that use them.

#include "engine/Varto_un.h"
#include "fuzz/FuzzSupport.h"
#include "platform/classes/IniFiles.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/system/System.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

namespace {
// Catches only the library's Exception; anything else thrown by f still ends the process.
template <class F>
void tolerate(F f) {
  try {
    f();
  } catch (const Exception&) {
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  // Init points VARTO_WINDIR at this win folder. The file is emptied on opening, so nothing of the
  // previous input remains in it.
  fuzz::WriteScratchFile("win/win.ini", Data, Size);
  {
    TIniFile ini("win.ini");
    TStringList sections, keys;
    ini.ReadSections(&sections);
    // The two limits bound the work for one input: at most 16 sections of 64 keys, or 1024 string
    // reads.
    for (int i = 0; i < sections.Count() && i < 16; ++i) {
      keys.Clear();
      ini.ReadSection(sections.Get(i), &keys);
      for (int k = 0; k < keys.Count() && k < 64; ++k)
        ini.ReadString(sections.Get(i), keys.Get(k), "");
      ini.ReadInteger(sections.Get(i), "x", 0);
      ini.ReadBool(sections.Get(i), "x", false);
    }
  }
  // These calls stand outside tolerate, so an exception from them counts as a failure whatever the
  // bytes were.
  LoadRegionalSettings();
  ReadRegionalTexts();
  DefaultPrinterDevice();

  // Day 5 and month 3 are both valid when swapped, and 21 hours needs a PM mark on a 12-hour
  // clock.
  const TDateTime when = EncodeDate(2024, 3, 5) + EncodeTime(21, 5, 3, 0);
  // Settings taken from the input may make a value's own text unreadable, so a refusal is accepted
  // and results are not compared.
  tolerate([&] { StrToFloat(FloatToStr(-1234.5)); });
  tolerate([&] { FormatFloat("#,##0.00;(#,##0.00)", -1234.5); });
  tolerate([&] { StrToDate(DateToStr(when)); });
  tolerate([&] { StrToTime(TimeToStr(when)); });
  tolerate([&] { StrToDateTime(DateTimeToStr(when)); });
  tolerate([&] { FormatDateTime(LongDateFormat, when); });
  tolerate([&] { FormatDateTime("c dddddd tt", when); });
  tolerate([&] { FormatValue("1,234.5", "C//#,##0.00"); });
  tolerate([&] { FormatValue("1.5", "N//0.0"); });
  tolerate([&] { FormatValue("3/5/2024", "D//dddd d mmmm yyyy"); });
  tolerate([&] { EvaluateExpression(NormalizeDecimalPoint("1.5*2+(3.25^2)")); });
  return 0;
}
