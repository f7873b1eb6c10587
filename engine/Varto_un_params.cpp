// Report parameters: "A_PARAM" markers replaced by remembered, listed, default or
// asked values.

#include <cstring>
#include <vector>

#include "engine/Varto_un.h"
#include "platform/forms/Dialogs.h"

bool (*AskParameterValue)(const std::string& Prompt, const std::string& Default,
                          std::string& Value) = nullptr;

namespace {

const std::string kMarker = "A_PARAM";
const char* const kLineTooLong =
    "a line of its SQL would hold %d characters once its parameters are filled in, more than "
    "the 255 a line can hold";

// A line being substituted. Inserted values sit in cells of their own, so that
// no later search for a marker or a prompt block can look into them, and they
// are only quoted for SQL once the whole line is known.
class MarkedLine {
 public:
  explicit MarkedLine(const std::string& Line) {
    for (char C : Line) cells_.push_back({C, -1});
  }

  // Position of the first Text made of the line's own characters, from From on.
  size_t Find(const std::string& Text, size_t From) const {
    for (size_t i = From; i + Text.size() <= cells_.size(); ++i) {
      size_t k = 0;
      while (k < Text.size() && cells_[i + k].Value < 0 && cells_[i + k].C == Text[k]) ++k;
      if (k == Text.size()) return i;
    }
    return std::string::npos;
  }

  std::string Between(size_t From, size_t To) const {
    std::string S;
    for (size_t i = From; i < To; ++i)
      S += cells_[i].Value < 0 ? std::string(1, cells_[i].C) : values_[cells_[i].Value];
    return S;
  }

  void Erase(size_t At, size_t Count) {
    cells_.erase(cells_.begin() + long(At), cells_.begin() + long(At + Count));
  }

  void InsertValue(size_t At, const std::string& Value) {
    values_.push_back(Value);
    cells_.insert(cells_.begin() + long(At), {'\0', int(values_.size() - 1)});
  }

  // Cuts the line as it reads with its values inserted as they are.
  void Cut(size_t Limit) {
    size_t Len = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
      size_t W = cells_[i].Value < 0 ? 1 : values_[cells_[i].Value].size();
      if (Len + W > Limit) {
        if (cells_[i].Value >= 0) {
          values_[cells_[i].Value].resize(Limit - Len);
          ++i;
        }
        cells_.resize(i);
        return;
      }
      Len += W;
    }
  }

  // The line's text; in SQL the lexer, carried from line to line, decides how
  // each value goes in.
  std::string Render(TSubstitutionMode Mode, class SqlLexer* Lex) const;

 private:
  struct Cell {
    char C;
    int Value;  // -1 for a character of the line, else the index of an inserted value
  };
  std::vector<Cell> cells_;
  std::vector<std::string> values_;
};

bool IsIdentChar(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' ||
         C == '$' || (unsigned char)C >= 0x80;
}

// Reads SQL text as the database does, one character at a time: string literals
// ('...', E'...' with backslash escapes, $tag$...$tag$), quoted identifiers
// ("...", [...], `...`) and comments (-- to the end of the line, /* ... */).
class SqlLexer {
 public:
  enum Kind { Code, Str, EscapeStr, Ident, Bracket, Backtick, Dollar, LineComment, Comment };

  Kind State() const { return kind_; }
  bool EscapePending() const { return backslash_; }
  bool NestedComment() const { return nested_; }
  // The character before, when it was a plain character of code.
  char PrevCode() const { return prev_; }

  void Feed(char C) {
    const char Before = prev_, BeforeThat = prevPrev_;
    prevPrev_ = prev_;
    prev_ = 0;
    switch (kind_) {
      case Code:
        if (closed_ != Code) {
          // A doubled closing quote is one quote inside the same literal.
          const Kind Q = closed_;
          closed_ = Code;
          if (C == CloseChar(Q)) {
            kind_ = Q;
            return;
          }
        }
        if (!tag_.empty()) {  // after a "$" that may open a dollar quote
          if (C == '$') {
            tag_ += C;
            kind_ = Dollar;
            tail_.clear();
            return;
          }
          const bool First = tag_.size() == 1;
          if (IsIdentChar(C) && C != '$' && !(First && C >= '0' && C <= '9')) {
            tag_ += C;
            return;
          }
          tag_.clear();
        }
        if (C == '\'')
          kind_ = (Before == 'E' || Before == 'e') && !IsIdentChar(BeforeThat) ? EscapeStr : Str;
        else if (C == '"')
          kind_ = Ident;
        else if (C == '[')
          kind_ = Bracket;
        else if (C == '`')
          kind_ = Backtick;
        else if (C == '-' && Before == '-')
          kind_ = LineComment;
        else if (C == '*' && Before == '/') {
          kind_ = Comment;
          depth_ = 1;
          commentPrev_ = 0;
        } else if (C == '$' && !IsIdentChar(Before))
          tag_ = "$";
        else
          prev_ = C;
        return;
      case Str:
      case Ident:
      case Bracket:
      case Backtick:
        if (C == CloseChar(kind_)) Close();
        return;
      case EscapeStr:
        if (backslash_)
          backslash_ = false;
        else if (C == '\\')
          backslash_ = true;
        else if (C == '\'')
          Close();
        return;
      case Dollar:
        tail_ += C;
        if (tail_.size() > tag_.size()) tail_.erase(0, 1);
        if (tail_ == tag_) {
          kind_ = Code;
          tag_.clear();
        }
        return;
      case LineComment:
        if (C == '\n') kind_ = Code;
        return;
      case Comment:
        if (C == '/' && commentPrev_ == '*') {
          commentPrev_ = 0;
          if (--depth_ == 0) kind_ = Code;
        } else if (C == '*' && commentPrev_ == '/') {
          commentPrev_ = 0;
          ++depth_;
          nested_ = true;
        } else {
          commentPrev_ = C;
        }
        return;
    }
  }
  void Feed(const std::string& Text) {
    for (char C : Text) Feed(C);
  }

 private:
  static char CloseChar(Kind K) {
    switch (K) {
      case Str:
      case EscapeStr:
        return '\'';
      case Ident:
        return '"';
      case Bracket:
        return ']';
      case Backtick:
        return '`';
      default:
        return 0;
    }
  }
  void Close() {
    closed_ = kind_;
    kind_ = Code;
  }

  Kind kind_ = Code;
  Kind closed_ = Code;
  char prev_ = 0, prevPrev_ = 0, commentPrev_ = 0;
  std::string tag_, tail_;
  int depth_ = 0;
  bool backslash_ = false, nested_ = false;
};

bool IsPlainNumber(const std::string& S) {
  size_t i = 0;
  if (i < S.size() && S[i] == '-') ++i;
  const size_t Digits = i;
  while (i < S.size() && S[i] >= '0' && S[i] <= '9') ++i;
  if (i == Digits) return false;
  if (i < S.size() && S[i] == '.') {
    const size_t Fraction = ++i;
    while (i < S.size() && S[i] >= '0' && S[i] <= '9') ++i;
    if (i == Fraction) return false;
  }
  return i == S.size();
}

std::string DoubleChars(const std::string& S, const char* Chars) {
  std::string R;
  for (char C : S) {
    R += C;
    if (std::strchr(Chars, C) && C != 0) R += C;
  }
  return R;
}

// Comment text: nothing in the value may end the comment.
std::string Blanked(const std::string& S, const char* Chars) {
  std::string R = S;
  for (char& C : R)
    if (std::strchr(Chars, C) && C != 0) C = ' ';
  return R;
}

// The value as it goes into SQL where the lexer stands; the text that precedes
// it is Out.
std::string SqlValue(const std::string& V, const SqlLexer& Lex, const std::string& Out) {
  switch (Lex.State()) {
    case SqlLexer::Code: {
      const char Before = Out.empty() ? 0 : Out.back();
      if (IsPlainNumber(V))  // "-" followed by a negative number would open a comment
        return (V[0] == '-' && Before == '-' ? " " : "") + V;
      // Kept apart from a word or literal before it (E'...', x'...', '...''...').
      const bool Apart =
          IsIdentChar(Before) || Before == '\'' || Before == '"' || Before == '`' || Before == ']';
      return (Apart ? " '" : "'") + DoubleChars(V, "'") + "'";
    }
    case SqlLexer::Str:
      return DoubleChars(V, "'");
    case SqlLexer::EscapeStr:
      // A backslash written just before the marker escapes the value's first character.
      if (Lex.EscapePending() && !V.empty()) return V[0] + DoubleChars(V.substr(1), "'\\");
      return DoubleChars(V, "'\\");
    case SqlLexer::Ident:
      return DoubleChars(V, "\"");
    case SqlLexer::Bracket:
      return DoubleChars(V, "]");
    case SqlLexer::Backtick:
      return DoubleChars(V, "`");
    case SqlLexer::Dollar:
      // Nothing escapes inside a dollar quote, and a "$" may close it.
      if (V.find('$') != std::string::npos)
        throw ESqlParameterError(
            "a parameter value holding \"$\" cannot go into a dollar-quoted string");
      return V;
    case SqlLexer::LineComment:
      return Blanked(V, "\r\n");
    case SqlLexer::Comment:
      // Databases differ on whether block comments nest.
      if (Lex.NestedComment())
        throw ESqlParameterError("a parameter stands inside nested block comments");
      return Blanked(V, "*/");
  }
  return V;
}

std::string MarkedLine::Render(TSubstitutionMode Mode, SqlLexer* Lex) const {
  std::string Out;
  for (const Cell& Cl : cells_) {
    if (Cl.Value < 0) {
      Out += Cl.C;
      if (Mode == smSql) Lex->Feed(Cl.C);
      continue;
    }
    const std::string& V = values_[Cl.Value];
    if (Mode == smText) {
      Out += V;
      continue;
    }
    const std::string Sql = SqlValue(V, *Lex, Out);
    Out += Sql;
    Lex->Feed(Sql);
  }
  return Out;
}

// "1" to "6" name a remembered value; 0 for any other prompt.
int RememberedNumber(const std::string& Prompt) {
  if (Prompt.size() == 1 && Prompt[0] >= '1' && Prompt[0] <= '6') return Prompt[0] - '0';
  return 0;
}

std::string AskUser(const std::string& Prompt, const std::string& Default) {
  std::string Value;
  if (!AskParameterValue || !AskParameterValue(Prompt, Default, Value)) return "";
  return ShortString(Value);
}

std::string Substitute(const std::string& Line, int MaxLength, const std::string& Values,
                       Integer& Count, bool UseDefaults, bool All, TSubstitutionMode Mode,
                       SqlLexer* Lex) {
  // Every item, the last included, ends with a comma.
  std::string List = Values.empty() ? "" : ShortString(Values + ",");
  // A cut SQL line would be another statement: it is never cut, only refused.
  MarkedLine L(Mode == smSql ? Line : ShortString(Line));
  while (L.Find(kMarker, 0) != std::string::npos) {
    std::string Prompt = "Value ?";
    std::string Default;
    const size_t P1 = L.Find("##", 0);
    if (P1 != std::string::npos) {
      const size_t P2 = L.Find("##", P1 + 2);
      if (P2 != std::string::npos) {
        Prompt = L.Between(P1 + 2, P2);
        L.Erase(P1, P2 + 2 - P1);
      } else {
        // Without a closing "##" the prompt is empty and the "##" stays.
        Prompt.clear();
      }
    }
    const size_t Semi = Prompt.find(';');
    if (Semi != std::string::npos) {
      Default = Prompt.substr(Semi + 1);
      Prompt = Prompt.substr(0, Semi);
    }

    std::string Value;
    const int Number = RememberedNumber(Prompt);
    if (!List.empty()) {
      if (Number)
        Value = RememberedParameters[Number];
      else {
        const size_t Comma = List.find(',');
        if (Comma != std::string::npos) {
          Value = List.substr(0, Comma);
          List = List.substr(Comma + 1);
        } else {
          // The list lost its last comma to the 255-character cut: no item is
          // complete, so the marker goes empty, as with a cancelled dialog.
          ShowMessage("Missing field");
        }
      }
    } else if (Number)
      Value = RememberedParameters[Number];
    else if (UseDefaults && !Default.empty())
      Value = Default;
    else
      Value = AskUser(Prompt, Default);

    const size_t M = L.Find(kMarker, 0);
    if (M != std::string::npos) {
      L.Erase(M, kMarker.size());
      L.InsertValue(M, Value);
      if (Mode == smText) L.Cut(MaxShortString);
    }
    if (Count >= 1 && Count <= 6) RememberedParameters[Count] = Value;
    Count = Integer(Count + 1);
    if (!All) break;
  }
  std::string Out = L.Render(Mode, Lex);
  if (MaxLength < 0) MaxLength = 0;
  if (Out.size() > size_t(MaxLength)) {
    if (Mode == smSql) throw ESqlParameterError(Format(kLineTooLong, {int(Out.size())}));
    Out.resize(size_t(MaxLength));
  }
  return Out;
}

// One line of a list; the lexer goes on to the next line after its line break.
std::string SubstituteLine(const std::string& Line, const std::string& Values, Integer& Count,
                           bool UseDefaults, bool All, TSubstitutionMode Mode, SqlLexer& Lex) {
  std::string Out =
      Substitute(Line, int(MaxShortString), Values, Count, UseDefaults, All, Mode, &Lex);
  Lex.Feed('\n');
  return Out;
}

void CopyLines(TStrings* Source, TStrings* Dest) {
  std::vector<std::pair<std::string, TObject*>> Lines;
  for (int i = 0; i < Source->Count(); ++i)
    Lines.emplace_back(Source->Strings(i), Source->Objects(i));
  Dest->Clear();
  for (auto& [S, O] : Lines) Dest->AddObject(S, O);
}

}  // namespace

void SubstituteParameters(const std::string& Line, std::string& Out, int MaxLength,
                          const std::string& Values, Integer& Count, bool UseDefaults,
                          TSubstitutionMode Mode) {
  SqlLexer Lex;
  Out = Substitute(Line, MaxLength, Values, Count, UseDefaults, true, Mode, &Lex);
}

void SubstituteOneParameter(const std::string& Line, std::string& Out, int MaxLength,
                            const std::string& Values, Integer& Count, bool UseDefaults,
                            TSubstitutionMode Mode) {
  SqlLexer Lex;
  Out = Substitute(Line, MaxLength, Values, Count, UseDefaults, false, Mode, &Lex);
}

void SubstituteParametersInList(TStrings* Source, TStrings* Dest, const std::string& Values,
                                bool UseDefaults, TSubstitutionMode Mode) {
  CopyLines(Source, Dest);
  Integer Count = 1;
  // One pass: inserted values are never searched again, so none is left after it.
  if (!ListContains(Dest, kMarker)) return;
  SqlLexer Lex;
  for (int i = 0; i < Dest->Count(); ++i)
    Dest->SetStrings(i,
                     SubstituteLine(Dest->Strings(i), Values, Count, UseDefaults, true, Mode, Lex));
}

void SubstituteFirstParameterInList(TStrings* Source, TStrings* Dest, const std::string& Values,
                                    bool UseDefaults, TSubstitutionMode Mode) {
  CopyLines(Source, Dest);
  Integer Count = 1;
  if (!ListContains(Dest, kMarker)) return;
  SqlLexer Lex;
  for (int i = 0; i < Dest->Count(); ++i) {
    const bool Held = Dest->Strings(i).find(kMarker) != std::string::npos;
    Dest->SetStrings(
        i, SubstituteLine(Dest->Strings(i), Values, Count, UseDefaults, false, Mode, Lex));
    if (Held) break;
  }
}

bool ListContains(TStrings* Lines, const std::string& Text) {
  for (int i = 0; i < Lines->Count(); ++i)
    if (Lines->Strings(i).find(Text) != std::string::npos) return true;
  return false;
}
