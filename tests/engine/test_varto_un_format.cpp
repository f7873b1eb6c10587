/*
 * Checks how report values are formatted and how bracketed tokens in lines of text are found and
 * replaced. A value is formatted by the letter before // in its format, or by a %s pattern where
 * there is no such prefix. Tokens have the form [name;format]: names and formats are collected
 * into two lists that run in step, and a token is replaced by its formatted value. The results
 * depend on global regional settings, which the base fixture saves and restores around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Varto_un.h"
#include "platform/rtl/FormatSettings.h"

namespace {

// Sets the program's and the library's regional settings for one test.
class Regional : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = {DecimalText, CurrencyText, DecimalSeparator, ThousandSeparator, ShortDateFormat};
    Use(".", "$", '.', ',');
  }
  void TearDown() override {
    DecimalText = saved_.Decimal;
    CurrencyText = saved_.Currency;
    DecimalSeparator = saved_.DecSep;
    ThousandSeparator = saved_.ThouSep;
    ShortDateFormat = saved_.Date;
  }
  static void Use(const char* Decimal, const char* Currency, char DecSep, char ThouSep) {
    DecimalText = Decimal;
    CurrencyText = Currency;
    DecimalSeparator = DecSep;
    ThousandSeparator = ThouSep;
  }
  struct {
    std::string Decimal, Currency;
    char DecSep, ThouSep;
    std::string Date;
  } saved_;
};

struct FormatCase {
  const char* Value;
  const char* Fmt;
  const char* Expected;
};

TEST_F(Regional, FormatValueWithPointSettings) {
  ShortDateFormat = "M/d/yyyy";
  // Type letters count in either case. For C and N the value is first reduced to its number
  // characters, so "$ -1,234.50" gives -1234.50 and "(12)" gives 12. An empty value stays empty
  // under N and D, and under X the value comes back as it was.
  const FormatCase Cases[] = {
      {"1,234.5", "C//0.00", "1234.50 $"},
      {"1,234.5", "N//0.00", "1234.50"},
      {"1234.5", "c//#,##0.0", "1,234.5 $"},
      {"$ -1,234.50", "N//0.00", "-1234.50"},
      {"(12)", "N//0", "12"},
      {"2/29/2024", "D//yyyy-mm-dd", "2024-02-29"},
      {"2/29/2024", "d//dd.mm.yy", "29.02.24"},
      {"", "N//0.00", ""},
      {"", "D//yyyy", ""},
      {"any text", "Z//", "any text"},
      {"any text", "T//", "any text"},
      {"any text", "//", "any text"},
      {"1.5", "X//0.00", "1.5"},
      {"any text", "", "any text"},
      {"abc", "[%s]", "[abc]"},
      {"abc", "%5s", "  abc"},
      {"abc", "%-5s|", "abc  |"},
      {"abcdef", "%.3s", "abc"},
      {"", "<%s>", "<>"},
      {"abc", "Fixed text", "Fixed text"},
  };
  for (const FormatCase& C : Cases)
    EXPECT_EQ(FormatValue(C.Value, C.Fmt), C.Expected) << C.Value << " / " << C.Fmt;
  EXPECT_EQ(FormatValue(std::string(300, 'x'), "%s").size(), 255u);
}

TEST_F(Regional, FormatValueWithCommaSettings) {
  Use(",", "DM", ',', '.');
  // The comma and point in a pattern are placeholders, not the characters put out: #,##0.00 gives
  // 1.234,50 with these settings.
  const FormatCase Cases[] = {
      {"1.5", "N//0.00", "1,50"},  // the point becomes the decimal text first
      {"1234,5", "N//#,##0.00", "1.234,50"},
      {"1234,5", "C//0.0", "1234,5 DM"},
      {"-7", "N//0.00", "-7,00"},
  };
  for (const FormatCase& C : Cases)
    EXPECT_EQ(FormatValue(C.Value, C.Fmt), C.Expected) << C.Value << " / " << C.Fmt;
}

TEST_F(Regional, FormatValueErrorsPassThrough) {
  // "abc xyz" has no number character left after the reduction, hence the empty text in its
  // message; the date is reported as it was given.
  const struct {
    const char* Value;
    const char* Fmt;
    const char* Message;
  } Cases[] = {
      {"abc xyz", "N//0", "'' is not a valid floating point value"},
      {"1.2.3", "C//0", "'1.2.3' is not a valid floating point value"},
      {"someday", "D//yyyy", "'someday' is not a valid date and time"},
      {"abc", "%d", "Format '%d' invalid or incompatible with argument"},
      {"abc", "%s and %s", "No argument for format '%s and %s'"},
  };
  for (const auto& C : Cases) {
    try {
      FormatValue(C.Value, C.Fmt);
      ADD_FAILURE() << "no error for " << C.Value << " / " << C.Fmt;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
  }
}

TEST_F(Regional, KeepNumberCharsAndNormalizeDecimalPoint) {
  // A capital E, + and - are kept but a small e is not. A point is kept even where the decimal
  // text is a comma, while a comma stays only if it is the decimal text. Normalizing replaces each
  // point and drops nothing.
  const struct {
    const char* Decimal;
    const char* Text;
    const char* Kept;
    const char* Normalized;
  } Cases[] = {
      {".", "$ -1,234.5e3E+", "-1234.53E+", "$ -1,234.5e3E+"},
      {",", "1.234,5 DM", "1.234,5", "1,234,5 DM"},
      {",", "15", "15", "15"},
      {"ab", "1,5.2", "15.2", "1,5ab2"},  // a longer decimal text matches no character
  };
  for (const auto& C : Cases) {
    DecimalText = C.Decimal;
    EXPECT_EQ(KeepNumberChars(C.Text), C.Kept) << C.Text;
    EXPECT_EQ(NormalizeDecimalPoint(C.Text), C.Normalized) << C.Text;
  }
}

// ---------------------------------------------------------------------------

class Tokens : public Regional {
 protected:
  static void Fill(TStringList& L, std::initializer_list<const char*> Lines) {
    for (const char* S : Lines) L.Add(S);
  }
  static std::vector<std::string> Items(const TStringList& L) {
    std::vector<std::string> V;
    for (int i = 0; i < L.Count(); ++i) V.push_back(L.Strings(i));
    return V;
  }
};

TEST_F(Tokens, NamesAndFormatsPairUp) {
  // The name is everything up to the first semicolon, put in capitals, and the format all the rest
  // up to the bracket, so N//0.00;(0.00) stays whole. [b;] adds an empty format so that entry i of
  // both lists belongs to one token.
  TStringList Lines, Names, Formats;
  Fill(Lines, {"Name: [a;%s] Amount: [Amount;N//0.00;(0.00)] end", "", "[#date;D//dd/mm] and [b;]",
               "no token ] here"});
  CollectTokenNames(&Lines, &Names);
  CollectTokenFormats(&Lines, &Formats);
  EXPECT_EQ(Items(Names), (std::vector<std::string>{"A", "AMOUNT", "#DATE", "B"}));
  EXPECT_EQ(Items(Formats), (std::vector<std::string>{"%s", "N//0.00;(0.00)", "D//dd/mm", ""}));
  EXPECT_EQ(Lines.Strings(0), "Name: [a;%s] Amount: [Amount;N//0.00;(0.00)] end");

  TStringList More;
  More.Add("x");
  CollectTokenNames(&Lines, &More);  // appended, not replaced
  EXPECT_EQ(More.Count(), 5);
}

TEST_F(Tokens, SubstituteInLine) {
  // The key is the token's start with its [ and semicolon, matched without regard to case. The ]
  // is sought after the key, so a stray one in front changes nothing, and a token without one is
  // left in place.
  const struct {
    const char* Line;
    const char* Key;
    const char* Fmt;
    const char* Value;
    const char* Expected;
  } Cases[] = {
      {"x [name;%s] y [NAME;%s] [other;%s]", "[Name;", "<%s>", "v", "x <v> y <v> [other;%s]"},
      {"] total [a;] !", "[a;", "", "5", "] total 5 !"},
      {"[a;N//0.00]", "[A;", "N//0.0", "2.25", "2.3"},  // the caller's format counts
      {"1 [a;] 2 [a;]", "[a;", "", "<[a;x]>", "1 <[a;x]> 2 <[a;x]>"},
      {"[a;] then [a;", "[a;", "", "v", "v then [a;"},  // unterminated: stays
      {"[a;x", "[a;", "", "v", "[a;x"},
      {"[b;]", "[a;", "", "v", "[b;]"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(SubstituteTokenInLine(C.Line, C.Key, C.Fmt, C.Value), C.Expected) << C.Line;

  // A value made of its own tokens is inserted once, not expanded again.
  EXPECT_EQ(SubstituteTokenInLine("[a;]", "[a;", "", "[a;][a;]"), "[a;][a;]");
  const std::string Long =
      SubstituteTokenInLine(std::string(250, '-') + "[a;]", "[a;", "", std::string(20, 'v'));
  // The 250 + 20 characters are cut to 255, so 5 of the value remain.
  EXPECT_EQ(Long, std::string(250, '-') + std::string(5, 'v'));
}

TEST_F(Tokens, SubstituteTokensWritesEveryLine) {
  TStringList Lines;
  Fill(Lines, {"Dear [Name;%s],", "no token", "[name;%s] / [Other;%s]"});
  SubstituteTokens(&Lines, "NAME", "%s!", "Ann");
  EXPECT_EQ(Items(Lines),
            (std::vector<std::string>{"Dear Ann!,", "no token", "Ann! / [Other;%s]"}));
}

}  // namespace
