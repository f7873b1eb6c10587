// Report parameters: "A_PARAM" markers replaced by remembered, listed, default or
// asked values.

#include <vector>

#include "engine/Varto_un.h"
#include "platform/forms/Dialogs.h"

bool (*AskParameterValue)(const std::string& Prompt, const std::string& Default,
                          std::string& Value) = nullptr;

namespace {

const std::string kMarker = "A_PARAM";

// A line being substituted. Inserted values sit in cells of their own, so that
// no later search for a marker or a prompt block can look into them, and they
// are only quoted for SQL once the whole line is known.
class MarkedLine {
 public:
  explicit MarkedLine(const std::string& Line) {
    for (char C : ShortString(Line)) cells_.push_back({C, -1});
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

  // The line's text. In SQL, Quote is the literal's quote character at the start
  // of the line (0 outside) and comes back as the one at its end.
  std::string Render(TSubstitutionMode Mode, char& Quote) const;

 private:
  struct Cell {
    char C;
    int Value;  // -1 for a character of the line, else the index of an inserted value
  };
  std::vector<Cell> cells_;
  std::vector<std::string> values_;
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

std::string DoubleChar(const std::string& S, char Q) {
  std::string R;
  for (char C : S) {
    R += C;
    if (C == Q) R += C;
  }
  return R;
}

// Follows the quoted literals of SQL text; a doubled quote leaves and re-enters.
void TrackQuotes(const std::string& Text, char& Quote) {
  for (char C : Text) {
    if (Quote == 0 && (C == '\'' || C == '"'))
      Quote = C;
    else if (Quote != 0 && C == Quote)
      Quote = 0;
  }
}

std::string MarkedLine::Render(TSubstitutionMode Mode, char& Quote) const {
  std::string Out;
  for (const Cell& Cl : cells_) {
    if (Cl.Value < 0) {
      Out += Cl.C;
      if (Mode == smSql) TrackQuotes(std::string(1, Cl.C), Quote);
      continue;
    }
    const std::string& V = values_[Cl.Value];
    if (Mode == smText)
      Out += V;
    else if (Quote != 0)
      Out += DoubleChar(V, Quote);
    else if (IsPlainNumber(V)) {
      // "-" followed by a negative number would open a comment.
      if (V[0] == '-' && !Out.empty() && Out.back() == '-') Out += ' ';
      Out += V;
    } else
      Out += "'" + DoubleChar(V, '\'') + "'";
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
                       char& Quote) {
  // Every item, the last included, ends with a comma.
  std::string List = Values.empty() ? "" : ShortString(Values + ",");
  MarkedLine L(Line);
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
      L.Cut(MaxShortString);
    }
    if (Count >= 1 && Count <= 6) RememberedParameters[Count] = Value;
    Count = Integer(Count + 1);
    if (!All) break;
  }
  std::string Out = L.Render(Mode, Quote);
  if (MaxLength < 0) MaxLength = 0;
  if (Out.size() > size_t(MaxLength)) Out.resize(size_t(MaxLength));
  return Out;
}

// The state at the end of the line as it finally reads (after the cut).
std::string SubstituteTracked(const std::string& Line, const std::string& Values, Integer& Count,
                              bool UseDefaults, bool All, TSubstitutionMode Mode, char& Quote) {
  char Start = Quote;
  std::string Out =
      Substitute(Line, int(MaxShortString), Values, Count, UseDefaults, All, Mode, Start);
  if (Mode == smSql) TrackQuotes(Out, Quote);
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
  char Quote = 0;
  Out = Substitute(Line, MaxLength, Values, Count, UseDefaults, true, Mode, Quote);
}

void SubstituteOneParameter(const std::string& Line, std::string& Out, int MaxLength,
                            const std::string& Values, Integer& Count, bool UseDefaults,
                            TSubstitutionMode Mode) {
  char Quote = 0;
  Out = Substitute(Line, MaxLength, Values, Count, UseDefaults, false, Mode, Quote);
}

void SubstituteParametersInList(TStrings* Source, TStrings* Dest, const std::string& Values,
                                bool UseDefaults, TSubstitutionMode Mode) {
  CopyLines(Source, Dest);
  Integer Count = 1;
  // One pass: inserted values are never searched again, so none is left after it.
  if (!ListContains(Dest, kMarker)) return;
  char Quote = 0;
  for (int i = 0; i < Dest->Count(); ++i)
    Dest->SetStrings(
        i, SubstituteTracked(Dest->Strings(i), Values, Count, UseDefaults, true, Mode, Quote));
}

void SubstituteFirstParameterInList(TStrings* Source, TStrings* Dest, const std::string& Values,
                                    bool UseDefaults, TSubstitutionMode Mode) {
  CopyLines(Source, Dest);
  Integer Count = 1;
  if (!ListContains(Dest, kMarker)) return;
  char Quote = 0;
  for (int i = 0; i < Dest->Count(); ++i) {
    const bool Held = Dest->Strings(i).find(kMarker) != std::string::npos;
    Dest->SetStrings(
        i, SubstituteTracked(Dest->Strings(i), Values, Count, UseDefaults, false, Mode, Quote));
    if (Held) break;
  }
}

bool ListContains(TStrings* Lines, const std::string& Text) {
  for (int i = 0; i < Lines->Count(); ++i)
    if (Lines->Strings(i).find(Text) != std::string::npos) return true;
  return false;
}
