#pragma once
// Routines shared by the report engine and the designer: the program-wide
// settings, object lists, short strings and components on streams, band type
// names, value formatting and memo tokens, report parameters, the expression
// evaluator, message boxes, grid snapping and the colour palette.

#include <string>

#include "platform/classes/Classes.h"
#include "platform/forms/Buttons.h"
#include "platform/graphics/Graphics.h"

class TTable;
class TQuery;
class TDatabase;
class TDataSource;
class TQRController;

// ---------------------------------------------------------------------------
// Program-wide settings

// Regional texts from win.ini [intl]; empty until ReadRegionalTexts runs.
extern std::string DecimalText;
extern std::string CurrencyText;
// Grid of the design surface; the designer's frame sets them.
extern bool GridEnabled;
extern Integer GridStepX;
extern Integer GridStepY;
// Values given to the first six markers of a substitution call, numbered 1 to 6
// (index 0 is not used). Kept for the whole program, shared by runs and the designer.
extern std::string RememberedParameters[7];

// DecimalText := [intl] sdecimal (default "."), CurrencyText := [intl] scurrency
// (default "$"), from the Windows directory's win.ini.
void ReadRegionalTexts();

// ---------------------------------------------------------------------------
// Object lists: created by the first add, freed when the last entry leaves.

void AddToObjectList(TList*& List, TObject* Obj);
// Removes the first entry equal to Obj; frees the list and clears List when it is
// then empty. A List without a list is left alone.
void RemoveFromObjectList(TList*& List, TObject* Obj);
// Removes every entry without freeing it; the list itself stays.
void EmptyList(TList*& List);
// Entry I of an object list as a T, or nullptr when it is of another class.
template <class T>
T* ObjectAt(TList* List, int I) {
  auto* Obj = static_cast<TObject*>(List->Items(I));
  return Is<T>(Obj) ? static_cast<T*>(Obj) : nullptr;
}

// ---------------------------------------------------------------------------
// Short strings and components on streams

// A length byte L and L characters; S gets the first MaxLen of them. A stream that
// ends early raises EReadError "Stream read error".
void ReadShortString(TStream* Stream, std::string& S, int MaxLen);
// The length byte and the characters of S, cut to 255.
void WriteShortString(TStream* Stream, const std::string& S);
void SaveComponent(TStream* Stream, TComponent* Component, bool AsText);
// An unsigned 16-bit byte count, then the component's text form. A text form of
// 65536 bytes or more cannot be counted: EWriteError with SComponentTextTooLong,
// raised before anything is written to Stream.
void SaveComponentAsText(TStream* Stream, TComponent* Component);
// A component with children fails with "Invalid stream format", one with an event
// binding with "Error reading %s.%s: Invalid property value", before either is made.
void LoadComponent(TStream* Stream, TComponent* Component, bool AsText);
// Reads the 16-bit count N and exactly N bytes of text, then the component from them.
void LoadComponentFromText(TStream* Stream, TComponent* Component);

inline constexpr const char* SComponentTextTooLong =
    "The text form of %s is too long to be saved (%d bytes, at most 65535)";

// ---------------------------------------------------------------------------
// Bands

// "Title", "Page Header" ... "Summary" for 0 to 9, "????" for any other code.
std::string BandTypeName(Integer Code);
// A band's caption on the design surface: "Detail (4) CUSTNO", the type
// name, the band number in parentheses and the data field, cut to 255.
std::string BandCaption(Integer Code, Integer Number, const std::string& DataField);

// ---------------------------------------------------------------------------
// Value formatting and memo tokens

std::string KeepNumberChars(const std::string& Text);
std::string NormalizeDecimalPoint(const std::string& Text);
// Plain format: Format(Fmt, [Value]); "L//pattern": C money, N number, D date and time.
std::string FormatValue(const std::string& Value, const std::string& Fmt);
// Names (upper-cased) and formats of the "[name;format]" tokens of Lines, in order.
void CollectTokenNames(TStrings* Lines, TStrings* Names);
void CollectTokenFormats(TStrings* Lines, TStrings* Formats);
// Key is "[" + name + ";". Each token of that name becomes FormatValue(Value, Fmt);
// the inserted text is not searched again, and a token without its "]" stays.
std::string SubstituteTokenInLine(const std::string& Line, const std::string& Key,
                                  const std::string& Fmt, const std::string& Value);
void SubstituteTokens(TStrings* Lines, const std::string& Name, const std::string& Fmt,
                      const std::string& Value);

// ---------------------------------------------------------------------------
// Report parameters: "A_PARAM" markers with optional "##prompt;default##" blocks.

// How a value goes in place of a marker. smText inserts it as it is (range texts).
// smSql reads the statement as the database does, across lines: inside a string
// literal or quoted identifier the value's closing characters are doubled (and its
// backslashes in E'...'); inside a comment nothing in it can end the comment;
// elsewhere a plain number ("-"? digits ["." digits]) goes in as it is, with a
// blank after a "-" so that no "--" comment opens, and any other value as a '...'
// string literal. A line is never cut in smSql: one that grows past 255
// characters, a value with "$" inside a dollar-quoted string and a marker inside
// nested block comments raise ESqlParameterError.
VARTO_DECLARE_EXCEPTION(ESqlParameterError, Exception);
enum TSubstitutionMode { smText, smSql };

// Asks the user for a marker's value (the parameter dialog sets it). False, or no
// asker at all, gives an empty value, as a cancelled dialog does.
extern bool (*AskParameterValue)(const std::string& Prompt, const std::string& Default,
                                 std::string& Value);

// Inserted values are never searched again for markers or prompt blocks.
void SubstituteParameters(const std::string& Line, std::string& Out, int MaxLength,
                          const std::string& Values, Integer& Count, bool UseDefaults,
                          TSubstitutionMode Mode = smText);
void SubstituteOneParameter(const std::string& Line, std::string& Out, int MaxLength,
                            const std::string& Values, Integer& Count, bool UseDefaults,
                            TSubstitutionMode Mode = smText);
// Dest (an existing list) becomes a copy of Source with every marker replaced; in
// smSql a literal that runs on over several lines is followed from line to line.
void SubstituteParametersInList(TStrings* Source, TStrings* Dest, const std::string& Values,
                                bool UseDefaults, TSubstitutionMode Mode = smText);
// The same for the first marker of the first line that holds one.
void SubstituteFirstParameterInList(TStrings* Source, TStrings* Dest, const std::string& Values,
                                    bool UseDefaults, TSubstitutionMode Mode = smText);
bool ListContains(TStrings* Lines, const std::string& Text);

// ---------------------------------------------------------------------------
// Expression evaluator: + - * / ^, signs, parentheses and numbers. Errors are
// Exception "Syntax error in expression" / "Parenthesis mismatch in expression"; a
// power of a base of 0 or below raises EInvalidOp and results beyond a double
// EOverflow, so no NaN or infinity is returned.

inline constexpr const char* SExprSyntaxError = "Syntax error in expression";
inline constexpr const char* SExprParenthesisMismatch = "Parenthesis mismatch in expression";

double EvaluateExpression(const std::string& Text);
// Each "[name]" becomes the field's text ("0" when empty); inserted values are not
// searched again.
std::string ReplaceTableFieldReferences(TTable* Table, const std::string& Text);
std::string ReplaceQueryFieldReferences(TQuery* Query, const std::string& Text);
double EvaluateTableExpression(TTable* Table, const std::string& Text);
double EvaluateQueryExpression(TQuery* Query, const std::string& Text);

// ---------------------------------------------------------------------------
// Messages, texts, grid and palette

// A message box "Message" with Yes and No, No the default; true for Yes.
bool AskYesNo(const std::string& Text);
// A warning dialog with an OK button.
void ShowWarning(const std::string& Text);
// S with the first Find replaced by Repl, cut to 255. Exact false searches the
// upper-cased S (Find is taken as written).
std::string ReplaceFirst(const std::string& S, const std::string& Find, const std::string& Repl,
                         bool Exact);
// Snaps to the grid when it is on; an axis whose step is 0 is not snapped.
void SnapPoint(Integer X, Integer Y, Integer& OutX, Integer& OutY);

extern const TColor ColorPalette[16];
// The last palette entry equal to Color (black gives 4); 15 when none is.
Integer ColorToIndex(TColor Color);
// The palette entry; white for an index outside 0 to 15.
TColor IndexToColor(Integer Index);

// ---------------------------------------------------------------------------
// Data-object bases: speed buttons that hold a data object's settings and,
// during a run only, links to the live data and report objects, which they
// never own. Both sides' data-object classes derive from them; the string
// lists are created and freed by those classes.

class TVartoSource : public TSpeedButton {
  VARTO_CLASS(TVartoSource)
 public:
  explicit TVartoSource(TComponent* AOwner) : TSpeedButton(AOwner) {}
  std::string VartoDataSet;
  std::string VartoName;
  TDataSource* VartoDataSource = nullptr;
};

class TVartoTable : public TSpeedButton {
  VARTO_CLASS(TVartoTable)
 public:
  explicit TVartoTable(TComponent* AOwner) : TSpeedButton(AOwner) {}
  std::string VartoDatabaseName;
  std::string VartoName;
  std::string VartoTableName;
  std::string VartoIndexfieldnames;
  TTable* VartoTable = nullptr;
  std::string VartoMasterfields;
  std::string VartoMasterSourceName;
  TDataSource* VartoMasterSource = nullptr;
};

class TVartoQuery : public TSpeedButton {
  VARTO_CLASS(TVartoQuery)
 public:
  explicit TVartoQuery(TComponent* AOwner) : TSpeedButton(AOwner) {}
  std::string VartoName;
  TQuery* VartoQuery = nullptr;
  TStringList* VartoSQL = nullptr;
  std::string VartoDatabaseName;
  // Reading copies lines into the list; the list itself stays the object's.
  void SetVartoSQL(TStringList* Value);
};

class TVartoDataBase : public TSpeedButton {
  VARTO_CLASS(TVartoDataBase)
 public:
  explicit TVartoDataBase(TComponent* AOwner) : TSpeedButton(AOwner) {}
  std::string VartoName;
  std::string VartoAliasName;
  bool VartoConnected = false;
  bool VartoKeepConnection = false;
  bool VartoLoginPrompt = false;
  Integer VartoTransIsolation = 0;
  TStringList* VartoParams = nullptr;
  TDatabase* VartoDataBase = nullptr;
  std::string VartoDatabaseName;
  void SetVartoParams(TStringList* Value);
};

class TVartoDetail : public TSpeedButton {
  VARTO_CLASS(TVartoDetail)
 public:
  explicit TVartoDetail(TComponent* AOwner) : TSpeedButton(AOwner) {}
  TQRController* VartoMaster = nullptr;
  std::string VartoName;
  Integer VartoDetailBand = 0;
  Integer VartoHeaderBand = 0;
  Integer VartoFooterBand = 0;
  std::string VartoDataSourceName;
  std::string VartoMasterName;
  TDataSource* VartoDataSource = nullptr;
};
