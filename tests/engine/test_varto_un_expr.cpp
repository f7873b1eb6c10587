/*
 * Checks the formula evaluator on plain text first and then on formulas with field names in
 * brackets. For those the references are replaced by the values of the row, and the resulting text
 * is evaluated, so a value takes part as characters, its sign included. The decimal settings are
 * globals, which the base fixture saves, sets to a point and puts back. The database fixture
 * builds on it: its data is made once for the suite and opened for each test as a table and as a
 * query.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Varto_un.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/system/System.h"

namespace {

class Expressions : public testing::Test {
 protected:
  void SetUp() override {
    savedText_ = DecimalText;
    savedSep_ = DecimalSeparator;
    DecimalText.assign(1, '.');
    DecimalSeparator = '.';
  }
  void TearDown() override {
    DecimalText = savedText_;
    DecimalSeparator = savedSep_;
  }
  std::string savedText_;
  char savedSep_;
};

TEST_F(Expressions, Results) {
  // Operators of one rank, the power included, group from the left: 2^3^2 is 8^2 = 64. Division by
  // zero gives 0. Evaluation stops without an error at the first character it cannot use after a
  // complete value, so "1 + 2" gives 1 at the blank and "1E5" gives 1 at the E.
  const struct {
    const char* Text;
    double Value;
  } Cases[] = {
      {"2+3*4", 14}, {"(2+3)*4", 20}, {"8/2/2", 2}, {"2^3^2", 64}, {"2^-1", 0.5},
      {"--2", 2},    {"+3", 3},       {"-3-4", -7}, {"2*-3", -6},  {"((1))", 1},
      {"10/0", 0},   {"10/(5-5)", 0}, {"0/0", 0},   {"1 + 2", 1},  {"2)", 2},
      {"3x", 3},     {"1E5", 1},      {"1.5*2", 3}, {"7-2-1", 4},  {"12.25", 12.25},
  };
  for (const auto& C : Cases) EXPECT_DOUBLE_EQ(EvaluateExpression(C.Text), C.Value) << C.Text;
  EXPECT_NEAR(EvaluateExpression("2^0.5"), std::sqrt(2.0), 1e-15);
}

TEST_F(Expressions, Errors) {
  // The sign binds tighter than the power, so -2^2 is (-2)^2 and fails for its negative base. A
  // blank ends the formula after a number but is an error in front of one. For "1.2.3" the scan
  // has taken the second point when the number is refused, hence '1.2.' in the message.
  const struct {
    const char* Text;
    const char* Message;
  } Cases[] = {
      {"1+", "Syntax error in expression"},
      {"", "Syntax error in expression"},
      {" 1", "Syntax error in expression"},
      {".5", "Syntax error in expression"},
      {"[Price]*2", "Syntax error in expression"},
      {"(1+2", "Parenthesis mismatch in expression"},
      {"((1)", "Parenthesis mismatch in expression"},
      {"1.2.3", "'1.2.' is not a valid floating point value"},
      // Powers of bases of 0 and below, and results beyond a double, end the run.
      {"-2^2", "Invalid floating point operation"},
      {"0^2", "Invalid floating point operation"},
      {"10^400", "Floating point overflow"},
  };
  for (const auto& C : Cases) {
    try {
      EvaluateExpression(C.Text);
      ADD_FAILURE() << "no error for " << C.Text;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), C.Message) << C.Text;
    }
  }
  // The overflow comes from the outer operator: both powers fit into a double, whose limit is near
  // 1.8*10^308, but their product 10^400 does not.
  EXPECT_THROW(EvaluateExpression("(10^200)*(10^200)"), EOverflow);
  EXPECT_THROW(EvaluateExpression("(10^200)/(10^-200)"), EOverflow);
  EXPECT_THROW(EvaluateExpression("(10^308)+(10^308)"), EOverflow);
  // The text is a short string: what lies beyond 255 characters is not read.
  EXPECT_DOUBLE_EQ(EvaluateExpression(std::string(254, '0') + "12"), 1);
  EXPECT_THROW(EvaluateExpression("0^2"), EInvalidOp);
}

TEST_F(Expressions, CommaDecimalText) {
  DecimalText = ",";
  DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(EvaluateExpression("1,5*2"), 3);
  EXPECT_DOUBLE_EQ(EvaluateExpression("1.5"), 1);  // the point ends the number
}

TEST_F(Expressions, TheEndOfTheTextIsNoDecimalText) {
  // A NUL decimal text once matched the end of the text for ever.
  const std::string Odd[] = {std::string(1, '\0'), "\xFF"};
  for (const std::string& D : Odd) {
    DecimalText = D;
    EXPECT_DOUBLE_EQ(EvaluateExpression("12"), 12);
    EXPECT_DOUBLE_EQ(EvaluateExpression("(2)*3"), 6);
  }
  DecimalText = std::string(1, '\0');
  // The literal is split because \05 would be one octal escape. With NUL as the decimal text the
  // three characters are taken as one number, which the conversion refuses.
  EXPECT_THROW(EvaluateExpression(std::string("1\0", 2) + "5"), EConvertError);
}

// Field references over a small database of one row.
class FieldReferences : public Expressions {
 protected:
  static void SetUpTestSuite() {
    const std::string Dir = WindowsDirectory();
    const std::string Db = Dir + "/calc.db";
    const std::string Script =
        "python3 -c \"import sqlite3; c=sqlite3.connect('" + Db +
        "'); c.execute('CREATE TABLE calc (Price REAL, Qty TEXT, Amount INTEGER, Discount "
        "INTEGER, Ref TEXT)'); c.execute(\\\"INSERT INTO calc VALUES (2.5, '', 10, -5, "
        "'[Price]')\\\"); c.commit()\"";
    // A database left from an earlier run would make CREATE TABLE fail.
    std::remove(Db.c_str());
    ASSERT_EQ(std::system(Script.c_str()), 0);
    std::ofstream(Dir + "/aliases.ini", std::ios::app) << "\n[CALC]\nDriver=SQLITE\nPath=calc.db\n";
  }
  void SetUp() override {
    // The base goes first, so the decimal settings stand before any field is read; TearDown runs
    // the other way round.
    Expressions::SetUp();
    table_ = new TTable(nullptr);
    table_->SetDatabaseName("CALC");
    table_->SetTableName("calc");
    table_->Open();
    query_ = new TQuery(nullptr);
    query_->SetDatabaseName("CALC");
    query_->SQL()->Add("SELECT * FROM calc");
    query_->Open();
  }
  void TearDown() override {
    query_->Free();
    table_->Free();
    Expressions::TearDown();
  }
  TTable* table_ = nullptr;
  TQuery* query_ = nullptr;
};

TEST_F(FieldReferences, TableAndQueryValues) {
  const struct {
    const char* Text;
    double Value;
  } Cases[] = {
      {"[Price]*[Qty]", 0},         // an empty value counts as 0
      {"[Amount]-[Discount]", 15},  // the inserted minus reads as a sign
      {"[Price]*2+[Amount]", 15},
  };
  for (const auto& C : Cases) {
    EXPECT_DOUBLE_EQ(EvaluateTableExpression(table_, C.Text), C.Value) << C.Text;
    EXPECT_DOUBLE_EQ(EvaluateQueryExpression(query_, C.Text), C.Value) << C.Text;
  }
  EXPECT_EQ(ReplaceTableFieldReferences(table_, "[Price]+[Qty]"), "2.5+0");
}

TEST_F(FieldReferences, ValueWithBracketsIsNotSearchedAgain) {
  EXPECT_EQ(ReplaceQueryFieldReferences(query_, "[Ref]+[Amount]"), "[Price]+10");
  EXPECT_EQ(ReplaceTableFieldReferences(table_, "[Ref]"), "[Price]");
}

TEST_F(FieldReferences, UnknownFieldsFail) {
  const struct {
    const char* Text;
    const char* Message;
  } Cases[] = {
      {"]x[Price]", "Field '' not found"},
      {"[Nope]+1", "Field 'Nope' not found"},
  };
  for (const auto& C : Cases) {
    try {
      EvaluateTableExpression(table_, C.Text);
      ADD_FAILURE() << "no error for " << C.Text;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
  }
}

TEST_F(FieldReferences, CommaSettingsNormaliseFieldPoints) {
  // Amount is 10 and 1.5 becomes 1,5, which gives 15. Left as it was, the point would end the
  // number and the result would be 10.
  DecimalText = ",";
  DecimalSeparator = ',';
  // The field's text comes in with the library's separator; the formula's points are turned.
  EXPECT_DOUBLE_EQ(EvaluateQueryExpression(query_, "[Amount]*1.5"), 15);
}

}  // namespace
