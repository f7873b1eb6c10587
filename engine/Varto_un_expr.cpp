// The arithmetic of calculated fields: a recursive-descent parser over reals.

#include "engine/Varto_un.h"
#include "platform/db/DBTables.h"

namespace {

class Parser {
 public:
  explicit Parser(const std::string& Text) : text_(ShortString(Text)) {}

  double Run() {
    pos_ = 0;
    return ParseExpression();
  }

 private:
  // The end of the text is no character of it, so a NUL in the text or in
  // DecimalText is never taken for the end, nor the end for a NUL.
  static constexpr int End = -1;

  void NextChar() {
    if (pos_ < text_.size())
      ch_ = uint8_t(text_[pos_++]);
    else
      ch_ = End;
  }

  static bool IsDigit(int C) { return C >= '0' && C <= '9'; }
  static bool IsDecimal(int C) {
    return C != End && DecimalText.size() == 1 && uint8_t(DecimalText[0]) == C;
  }

  double ParseExpression() {
    double X = ParseTerm();
    while (ch_ == '+' || ch_ == '-') {
      if (ch_ == '+')
        X = CheckFloat(X + ParseTerm());
      else
        X = CheckFloat(X - ParseTerm());
    }
    return X;
  }

  double ParseTerm() {
    double X = ParsePower();
    while (ch_ == '*' || ch_ == '/') {
      if (ch_ == '*') {
        X = CheckFloat(X * ParsePower());
      } else {
        const double Y = ParsePower();
        X = Y == 0 ? 0 : CheckFloat(X / Y);
      }
    }
    return X;
  }

  double ParsePower() {
    double X = ParseUnary();
    while (ch_ == '^') {
      // Ln refuses a base of 0 or below, Exp a result beyond a double.
      const long double L = Ln(X);
      const double Y = ParseUnary();
      X = CheckFloat(double(Exp(Y * L)));
    }
    return X;
  }

  double ParseUnary() {
    NextChar();
    if (ch_ == '+') return ParseUnary();
    if (ch_ == '-') return -ParseUnary();
    return ParsePrimary();
  }

  double ParsePrimary() {
    if (IsDigit(ch_)) return ParseNumber();
    if (ch_ == '(') return ParseParenthesized();
    throw Exception(SExprSyntaxError);
  }

  double ParseParenthesized() {
    const double V = ParseExpression();
    if (ch_ != ')') throw Exception(SExprParenthesisMismatch);
    NextChar();
    return V;
  }

  double ParseNumber() {
    std::string Number;
    bool Point = false;
    while (IsDigit(ch_) || IsDecimal(ch_)) {
      if (ch_ == '.' && DecimalText == ".") {
        // A second point ends the number but still belongs to its text.
        if (Point) {
          Number += char(ch_);
          break;
        }
        Point = true;
      }
      Number += char(ch_);
      NextChar();
    }
    return CheckFloat(StrToFloat(Number));
  }

  std::string text_;
  size_t pos_ = 0;
  int ch_ = End;
};

template <class DataSet>
std::string ReplaceFieldReferences(DataSet* Data, const std::string& Text) {
  std::string R = ShortString(Text);
  size_t From = 0;
  for (;;) {
    const size_t P1 = R.find('[', From);
    const size_t P2 = R.find(']', From);
    if (P1 == std::string::npos || P2 == std::string::npos) break;
    const std::string Name = P2 > P1 ? R.substr(P1 + 1, P2 - P1 - 1) : "";
    std::string Value = Data->FieldByName(Name)->AsString();
    if (Value.empty()) Value = "0";
    R = ShortString(R.substr(0, P1) + Value + R.substr(P2 + 1));
    // A value holding brackets is data, not a reference: go on after it.
    From = P1 + Value.size();
  }
  return R;
}

}  // namespace

double EvaluateExpression(const std::string& Text) {
  return Parser(Text).Run();
}

std::string ReplaceTableFieldReferences(TTable* Table, const std::string& Text) {
  return ReplaceFieldReferences(Table, Text);
}

std::string ReplaceQueryFieldReferences(TQuery* Query, const std::string& Text) {
  return ReplaceFieldReferences(Query, Text);
}

double EvaluateTableExpression(TTable* Table, const std::string& Text) {
  return EvaluateExpression(NormalizeDecimalPoint(ReplaceTableFieldReferences(Table, Text)));
}

double EvaluateQueryExpression(TQuery* Query, const std::string& Text) {
  return EvaluateExpression(NormalizeDecimalPoint(ReplaceQueryFieldReferences(Query, Text)));
}
