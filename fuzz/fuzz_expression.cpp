// The engine's text routines on outside text: calculated-field formulas,
// value formats, memo tokens and report parameters. The input's first lines
// are the decimal text, a formula, a format, a value, a memo line, a
// parameter line, a value list and the answer given at a prompt.

#include "engine/Varto_un.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

namespace {
void expectShort(const std::string& S) {
  if (S.size() > 255) fuzz::Fail("a text longer than a short string");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::vector<std::string> in = fuzz::SplitLines(Data, Size, 8);
  const std::string saved = DecimalText;
  DecimalText = ShortString(in[0]);
  try {
    EvaluateExpression(NormalizeDecimalPoint(in[1]));
  } catch (const Exception&) {
  }
  try {
    expectShort(FormatValue(in[3], in[2]));
  } catch (const Exception&) {
  }
  expectShort(KeepNumberChars(in[3]));

  TStringList lines, names, formats;
  lines.Add(ShortString(in[4]));
  lines.Add(ShortString(in[1]));
  CollectTokenNames(&lines, &names);
  CollectTokenFormats(&lines, &formats);
  for (int i = 0; i < names.Count() && i < formats.Count(); ++i) {
    try {
      SubstituteTokens(&lines, names.Get(i), formats.Get(i), in[3]);
    } catch (const Exception&) {
    }
  }
  for (int i = 0; i < lines.Count(); ++i) expectShort(lines.Get(i));

  fuzz::THeadless headless(in[7]);
  for (TSubstitutionMode mode : {smText, smSql}) {
    for (bool defaults : {false, true}) {
      try {
        std::string out;
        Integer count = 1;
        SubstituteParameters(in[5], out, 255, in[6], count, defaults, mode);
        expectShort(out);
        SubstituteOneParameter(in[5], out, 255, in[6], count, defaults, mode);
        expectShort(out);
        TStringList source, dest;
        source.Add(in[5]);
        source.Add(in[4]);
        source.Add(in[1]);
        SubstituteParametersInList(&source, &dest, in[6], defaults, mode);
        SubstituteFirstParameterInList(&source, &dest, in[6], defaults, mode);
      } catch (const Exception&) {
      }
    }
  }
  DecimalText = saved;
  return 0;
}
