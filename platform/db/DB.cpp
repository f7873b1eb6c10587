/*
 * Presents the result of a Qt SQL query as a forward-only data set with typed fields. Opening
 * builds one field object per field definition; the fields hold no values, but read the current
 * record, or the range key being edited, through FieldAccess on each call. Writes go into range
 * keys alone, so they are accepted only after SetRangeStart or SetRangeEnd has put the data set in
 * dsSetKey, and ApplyRange then copies the keys and requeries. Events run from the data set to its
 * data sources and on to their links; change counters on both lists let a dispatch notice that a
 * handler has altered them.
 */
#include "platform/db/DB.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/db/DBImpl.h"
#include "platform/rtl/FormatSettings.h"

// ---------------------------------------------------------------------------
// The Qt boundary

std::string SqlErrorText(const QSqlError& E) {
  // The database's own message is preferred; the driver's text is used only when that is blank,
  // and the result is empty when both are.
  QString t = E.databaseText().trimmed();
  if (t.isEmpty()) t = E.driverText().trimmed();
  return FromQString(t);
}

QString QuoteIdent(std::string_view Name) {
  QString s = ToQString(Name);
  // An embedded quote is doubled so that it cannot end the identifier early: a"b becomes "a""b".
  s.replace(u'"', QStringLiteral("\"\""));
  return u'"' + s + u'"';
}

namespace {

// Strips every byte up to and including the space, so tabs and control characters go too. The
// uint8_t casts matter where char is signed: bytes of non-ASCII UTF-8 text would otherwise compare
// as negative and be stripped.
std::string upperTrim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && uint8_t(s[b]) <= ' ') ++b;
  while (e > b && uint8_t(s[e - 1]) <= ' ') --e;
  return UpperCase(s.substr(b, e - b));
}

}  // namespace

// Splits a declaration into its first word and an optional length, then decides on the word alone:
// "varchar(30)" gives ftString with Size 30, and "double precision" gives ftFloat. An unlisted
// word gives ftUnknown with Size 0.
TFieldType FieldTypeFromDecl(std::string_view DeclaredType, Word& Size) {
  std::string d = upperTrim(DeclaredType);
  Size = 0;
  bool sized = false;
  size_t open = d.find('(');
  std::string base = d.substr(0, open);
  if (open != std::string::npos) {
    long n = 0;
    size_t i = open + 1;
    while (i < d.size() && d[i] == ' ') ++i;
    bool digits = false;
    // The test on n stops the loop once the value has passed 65535, so n stays below 655360 and
    // cannot overflow however many digits follow; the result is then clamped to what a Word holds.
    while (i < d.size() && d[i] >= '0' && d[i] <= '9' && n <= 65535) {
      n = n * 10 + (d[i++] - '0');
      digits = true;
    }
    if (digits) {
      sized = true;
      Size = Word(std::min(n, 65535L));
    }
  }
  // A second trim is needed because the text before the parenthesis may end in a tab, which would
  // stay in the first word, as that ends only at a space.
  base = upperTrim(base);
  std::string word = base.substr(0, base.find(' '));
  auto is = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (word == n) return true;
    return false;
  };
  // TEXT counts as a string only when it has a length: TEXT(40) is ftString, while plain TEXT
  // falls through to ftMemo. CHAR or VARCHAR without a length gets 255.
  if (is({"CHAR", "VARCHAR"}) || (word == "TEXT" && sized)) {
    if (!sized) Size = 255;
    return ftString;
  }
  if (is({"BYTES"})) return ftBytes;
  if (is({"VARBYTES"})) return ftVarBytes;
  // From here on a length in the declaration means nothing to the field, so DECIMAL(10,2), read as
  // 10 above, ends up with Size 0.
  Size = 0;
  if (is({"SMALLINT"})) return ftSmallint;
  if (is({"INTEGER", "INT"})) return ftInteger;
  if (is({"WORD"})) return ftWord;
  if (is({"BOOLEAN", "BOOL", "LOGICAL"})) return ftBoolean;
  if (is({"FLOAT", "REAL", "DOUBLE", "NUMERIC", "DECIMAL"})) return ftFloat;
  if (is({"CURRENCY", "MONEY"})) return ftCurrency;
  if (is({"DATE"})) return ftDate;
  if (is({"TIME"})) return ftTime;
  if (is({"DATETIME", "TIMESTAMP"})) return ftDateTime;
  if (is({"MEMO", "TEXT"})) return ftMemo;
  if (is({"GRAPHIC", "IMAGE"})) return ftGraphic;
  if (is({"BLOB"})) return ftBlob;
  return ftUnknown;
}

// Length is looked at for two of the ids only. An id not listed gives ftUnknown, for which
// createFields makes a plain TField that can be read as text and nothing else.
TFieldType FieldTypeFromPgOid(int Oid, int Length, Word& Size) {
  Size = 0;
  switch (Oid) {
    case 16:
      return ftBoolean;
    case 17:
      return ftBlob;
    case 18:
      Size = 1;
      return ftString;
    case 19:
      Size = 64;
      return ftString;
    case 20:
    case 23:
      return ftInteger;
    case 21:
      return ftSmallint;
    case 25:
      return ftMemo;
    case 700:
    case 701:
    case 1700:
      return ftFloat;
    case 790:
      return ftCurrency;
    case 1042:
    case 1043:
      // A length of zero or less means none is known and gives 255. The clamp comes before the
      // cast because a Word would wrap: 70000 would turn into 4464.
      Size = Length > 0 ? Word(std::min(Length, 65535)) : 255;
      return ftString;
    case 1082:
      return ftDate;
    case 1083:
      return ftTime;
    case 1114:
    case 1184:
      return ftDateTime;
    default:
      return ftUnknown;
  }
}

// The fallback is ftString, not ftUnknown as in the two functions above, so a value of an unlisted
// type still gets a field with the string accessors.
TFieldType FieldTypeFromMeta(int MetaTypeId) {
  switch (MetaTypeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return ftInteger;
    case QMetaType::Double:
      return ftFloat;
    case QMetaType::Bool:
      return ftBoolean;
    case QMetaType::QByteArray:
      return ftBlob;
    case QMetaType::QDate:
      return ftDate;
    case QMetaType::QTime:
      return ftTime;
    case QMetaType::QDateTime:
      return ftDateTime;
    default:
      return ftString;
  }
}

namespace {

// Reads up to Width digits; false when none.
bool digitsAt(std::string_view s, size_t& i, size_t width, int& out) {
  // i moves past the digits taken, and out is 0 when there are none. Callers ask for at most four
  // digits, so out cannot overflow.
  size_t start = i;
  out = 0;
  while (i < s.size() && i - start < width && s[i] >= '0' && s[i] <= '9')
    out = out * 10 + (s[i++] - '0');
  return i > start;
}

// Reads hours and minutes with optional seconds and fraction, starting at i, and leaves i on the
// first character it did not use; the caller decides whether anything may follow. One-digit parts
// are accepted, so "9:5" is five past nine. frac is written only on success.
bool parseTime(std::string_view s, size_t& i, double& frac) {
  int h, m, sec = 0, ms = 0;
  if (!digitsAt(s, i, 2, h) || i >= s.size() || s[i++] != ':' || !digitsAt(s, i, 2, m))
    return false;
  if (i < s.size() && s[i] == ':') {
    ++i;
    if (!digitsAt(s, i, 2, sec)) return false;
    if (i < s.size() && s[i] == '.') {
      ++i;
      size_t start = i;
      int f;
      if (!digitsAt(s, i, 3, f)) return false;
      // Scales a short fraction to milliseconds: ".5" reads as 5 with one digit and is multiplied
      // by ten twice, giving 500. Digits after the third are skipped without rounding, so ".1239"
      // is 123.
      for (size_t k = i - start; k < 3; ++k) f *= 10;
      ms = f;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    }
  }
  if (h > 23 || m > 59 || sec > 59) return false;
  frac = EncodeTime(Word(h), Word(m), Word(sec), Word(ms));
  return true;
}

// Accepts a time alone, a date alone, or a date and a time joined by a blank or a T. A trailing Z
// is skipped without shifting the time, and an offset such as +02 makes the whole text invalid.
// Empty text returns false.
bool parseIso(std::string_view s, TDateTime& out) {
  size_t i = 0;
  double time = 0;
  // A colon in third place can only be a time, since a date has a digit of its year or a dash
  // there.
  if (s.size() >= 5 && s[2] == ':') {
    if (!parseTime(s, i, time) || i != s.size()) return false;
    out = time;
    return true;
  }
  int y, mo, d;
  if (!digitsAt(s, i, 4, y) || i >= s.size() || s[i++] != '-' || !digitsAt(s, i, 2, mo) ||
      i >= s.size() || s[i++] != '-' || !digitsAt(s, i, 2, d))
    return false;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31) return false;
  if (i < s.size()) {
    if (s[i] != ' ' && s[i] != 'T') return false;
    ++i;
    if (!parseTime(s, i, time)) return false;
    if (i < s.size() && s[i] == 'Z') ++i;
    if (i != s.size()) return false;
  }
  try {
    double date = EncodeDate(Word(y), Word(mo), Word(d));
    // The fraction of a TDateTime counts away from zero even for negative days, so the time is
    // subtracted there: day -2 at 06:00 is -2.25, not -1.75.
    out = date < 0 ? date - time : date + time;
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

TDateTime fromQTime(const QTime& t) {
  return EncodeTime(Word(t.hour()), Word(t.minute()), Word(t.second()), Word(t.msec()));
}

}  // namespace

// Returns false, leaving Out as it was, for an invalid Qt date or time and for text that parseIso
// refuses. Callers test for null first, because a null would end up as unreadable text here.
bool VariantToDateTime(const QVariant& V, TDateTime& Out) {
  switch (V.typeId()) {
    case QMetaType::QDate: {
      QDate d = V.toDate();
      if (!d.isValid()) return false;
      Out = EncodeDate(Word(d.year()), Word(d.month()), Word(d.day()));
      return true;
    }
    case QMetaType::QTime: {
      QTime t = V.toTime();
      if (!t.isValid()) return false;
      Out = fromQTime(t);
      return true;
    }
    case QMetaType::QDateTime: {
      QDateTime dt = V.toDateTime();
      if (!dt.isValid()) return false;
      QDate d = dt.date();
      double date = EncodeDate(Word(d.year()), Word(d.month()), Word(d.day()));
      double time = fromQTime(dt.time());
      Out = date < 0 ? date - time : date + time;
      return true;
    }
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
      // A number is taken as a TDateTime as it stands: whole days before the point, part of the
      // day after it.
      Out = V.toDouble();
      return true;
    default: {
      std::string s = FromQString(V.toString().trimmed());
      return parseIso(s, Out);
    }
  }
}

// The reverse of VariantToDateTime. SQLite has no date type of its own, so it gets text in the
// form parseIso reads; other databases get Qt date and time values. Kind decides which half is
// kept: ftDate drops the time, ftTime drops the date.
QVariant DateTimeToVariant(TDateTime Value, TFieldType Kind, bool Sqlite) {
  Word y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
  DecodeDate(Value, y, mo, d);
  DecodeTime(Value, h, mi, s, ms);
  if (!Sqlite) {
    QTime t(h, mi, s, ms);
    if (Kind == ftTime) return t;
    if (Kind == ftDate) return QDate(y, mo, d);
    return QDateTime(QDate(y, mo, d), t);
  }
  char buf[48];
  char tbuf[32];
  // Milliseconds are written only when there are any, so half past ten is "10:30:00" and half a
  // second later is "10:30:00.500". The zero padding keeps text order equal to time order.
  if (ms)
    std::snprintf(tbuf, sizeof tbuf, "%02u:%02u:%02u.%03u", h, mi, s, ms);
  else
    std::snprintf(tbuf, sizeof tbuf, "%02u:%02u:%02u", h, mi, s);
  if (Kind == ftTime) return QString::fromLatin1(tbuf);
  std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", y, mo, d);
  if (Kind == ftDate) return QString::fromLatin1(buf);
  return QString::fromLatin1(buf) + u' ' + QString::fromLatin1(tbuf);
}

// Executes the statement from the start and fetches the first record, so after a successful run
// the cursor is on a record or at eof. This is the only way back to the beginning.
void TDataSetCursor::run() {
  // The flags describe an empty result until the query has succeeded, so an exception below leaves
  // the cursor at eof with no current record.
  moved = false;
  onRecord = false;
  eof = true;
  bool ok;
  if (prepared) {
    for (size_t i = 0; i < binds.size(); ++i) query.bindValue(int(i), binds[i]);
    ok = query.exec();
  } else {
    ok = query.exec(sql);
  }
  if (!ok) throw EDBEngineError(SqlErrorText(query.lastError()));
  if (!query.isSelect()) throw EDatabaseError(dbconsts::SNoResultSet);
  onRecord = query.next();
  eof = !onRecord;
}

// ---------------------------------------------------------------------------
// Field values

struct FieldAccess {
  // The one read path for all fields. In dsSetKey it returns the key value being edited, otherwise
  // the column of the current record. An invalid QVariant, which the accessors treat as null,
  // covers a field without a data set, a cursor past the end and a key not yet filled.
  static QVariant value(const TField* f) {
    TDataSet* ds = f->dataSet_;
    if (!ds) return {};
    TDataSetCursor& c = *ds->cursor_;
    if (ds->state_ == dsSetKey) {
      const auto& k = c.keys[c.keyIndex];
      return size_t(f->index_) < k.size() ? k[size_t(f->index_)] : QVariant();
    }
    if (!c.onRecord) return {};
    // fieldNo_ counts from 1 in the order the definitions were added, while query columns count
    // from 0. Keys are indexed by index_ instead, the position in fields_.
    return c.query.value(f->fieldNo_ - 1);
  }
  // The one write path for all fields. Outside dsSetKey it throws, so records themselves cannot be
  // edited through a field.
  static void setKey(TField* f, QVariant v) {
    TDataSet* ds = f->dataSet_;
    if (!ds || ds->state_ != dsSetKey) throw EDatabaseError(dbconsts::SNotEditing);
    auto& k = ds->cursor_->keys[ds->cursor_->keyIndex];
    if (k.size() < ds->fields_.size()) k.resize(ds->fields_.size());
    k[size_t(f->index_)] = std::move(v);
  }
  static bool sqlite(const TField* f) { return !f->dataSet_ || f->dataSet_->cursor_->sqlite; }
};

namespace {
bool isNull(const QVariant& v) {
  return !v.isValid() || v.isNull();
}

// PostgreSQL's money arrives as text in the session's monetary format, which
// the connection sets to C: "$1,234.50", "-$0.25".
double numberOf(const QVariant& v) {
  if (v.typeId() != QMetaType::QString) return v.toDouble();
  QString text = v.toString();
  bool ok = false;
  // Plain numeric text, including forms such as "1e5", is settled here; only text that fails is
  // picked apart below.
  double d = text.toDouble(&ok);
  if (ok) return d;
  QString digits;
  bool negative = false;
  // Collects digits and points and drops currency signs and group commas; a minus or an opening
  // parenthesis makes the result negative. "($1,234.50)" leaves 1234.50 and yields -1234.5.
  for (QChar ch : text) {
    if (ch.isDigit() || ch == u'.')
      digits += ch;
    else if (ch == u'-' || ch == u'(')
      negative = true;
  }
  d = digits.toDouble();
  return negative ? -d : d;
}
}  // namespace

const char* FieldTypeName(TFieldType Type) {
  // Indexed by the enum value, so the order must match TFieldType, with ftGraphic last; larger
  // values are caught by the test below.
  static const char* const names[] = {
      "Unknown", "String", "Smallint", "Integer", "Word",     "Boolean", "Float", "Currency", "BCD",
      "Date",    "Time",   "DateTime", "Bytes",   "VarBytes", "Blob",    "Memo",  "Graphic"};
  return Type <= ftGraphic ? names[Type] : "Unknown";
}

TField::TField(TComponent* AOwner) : TComponent(AOwner) {}
TField::~TField() = default;

int TField::Index() const {
  return index_;
}

bool TField::IsNull() const {
  return isNull(FieldAccess::value(this));
}

// Always throws, which is why the getters that end in it have no return statement. A field class
// overrides just the conversions it supports.
void TField::AccessError(const char* TypeName) const {
  throw EDatabaseError(FmtMsg(dbconsts::SFieldAccessError, fieldName_, TypeName));
}

std::string TField::GetAsString() const {
  QVariant v = FieldAccess::value(this);
  return isNull(v) ? std::string() : FromQString(v.toString());
}
Longint TField::GetAsInteger() const {
  AccessError("Integer");
}
double TField::GetAsFloat() const {
  AccessError("Float");
}
bool TField::GetAsBoolean() const {
  AccessError("Boolean");
}
TDateTime TField::GetAsDateTime() const {
  AccessError("DateTime");
}
void TField::SetAsString(const std::string&) {
  AccessError("String");
}
void TField::SetAsInteger(Longint) {
  AccessError("Integer");
}
void TField::SetAsFloat(double) {
  AccessError("Float");
}
void TField::SetAsBoolean(bool) {
  AccessError("Boolean");
}
void TField::SetAsDateTime(TDateTime) {
  AccessError("DateTime");
}
void TField::Clear() {
  // Stores a null in the key being edited, and like any other write it throws outside dsSetKey.
  FieldAccess::setKey(this, QVariant());
}

// String

std::string TStringField::GetAsString() const {
  QVariant v = FieldAccess::value(this);
  return isNull(v) ? std::string() : FromQString(v.toString());
}
Longint TStringField::GetAsInteger() const {
  // A null arrives here as an empty string and goes to StrToInt as such, whereas TIntegerField
  // turns a null into 0 itself.
  return StrToInt(GetAsString());
}
double TStringField::GetAsFloat() const {
  return StrToFloat(GetAsString());
}
bool TStringField::GetAsBoolean() const {
  std::string s = GetAsString();
  // Only the first letter counts, so "Yes" and "true" are true. "1" is false here, although
  // TBooleanField reads it as true.
  return !s.empty() && (s[0] == 'T' || s[0] == 't' || s[0] == 'Y' || s[0] == 'y');
}
void TStringField::SetAsString(const std::string& Value) {
  FieldAccess::setKey(this, ToQString(Value));
}
void TStringField::SetAsInteger(Longint Value) {
  SetAsString(IntToStr(Value));
}
void TStringField::SetAsFloat(double Value) {
  SetAsString(FloatToStr(Value));
}
void TStringField::SetAsBoolean(bool Value) {
  SetAsString(Value ? "T" : "F");
}

// Integer, small integer, word

std::string TIntegerField::GetAsString() const {
  QVariant v = FieldAccess::value(this);
  return isNull(v) ? std::string() : IntToStr(v.toLongLong());
}
Longint TIntegerField::GetAsInteger() const {
  QVariant v = FieldAccess::value(this);
  // Null reads as 0, so a caller that must tell the two apart has to ask IsNull.
  return isNull(v) ? 0 : Longint(v.toLongLong());
}
double TIntegerField::GetAsFloat() const {
  QVariant v = FieldAccess::value(this);
  return isNull(v) ? 0 : double(v.toLongLong());
}
void TIntegerField::SetAsString(const std::string& Value) {
  if (Value.empty())
    Clear();
  else
    SetAsInteger(StrToInt(Value));
}
void TIntegerField::SetAsInteger(Longint Value) {
  FieldAccess::setKey(this, qlonglong(Value));
}
void TIntegerField::SetAsFloat(double Value) {
  // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  SetAsInteger(Longint(std::nearbyint(Value)));
}

// Boolean

std::string TBooleanField::GetAsString() const {
  QVariant v = FieldAccess::value(this);
  if (isNull(v)) return {};
  return GetAsBoolean() ? "True" : "False";
}
bool TBooleanField::GetAsBoolean() const {
  QVariant v = FieldAccess::value(this);
  if (isNull(v)) return false;
  // Some values arrive as text. Anything starting with T or Y is true, and so is text starting
  // with a digit unless it is exactly "0"; "f", "no" and empty text are false.
  if (v.typeId() == QMetaType::QString) {
    QString s = v.toString().trimmed().toUpper();
    return s.startsWith(u'T') || s.startsWith(u'Y') ||
           (!s.isEmpty() && s != u"0" && s[0].isDigit());
  }
  return v.toBool();
}
void TBooleanField::SetAsString(const std::string& Value) {
  // This test must come first: an empty string is a prefix of TRUE and would otherwise set the
  // field to true.
  if (Value.empty()) return Clear();
  std::string u = UpperCase(Value);
  // Any leading part of the word will do, in either case: "t", "Tru" and "TRUE" are all accepted,
  // while "yes" throws.
  if (std::string_view("TRUE").starts_with(u)) return SetAsBoolean(true);
  if (std::string_view("FALSE").starts_with(u)) return SetAsBoolean(false);
  throw EDatabaseError(FmtMsg(dbconsts::SInvalidBoolValue, Value, FieldName()));
}
void TBooleanField::SetAsBoolean(bool Value) {
  FieldAccess::setKey(this, Value);
}

// Float, currency

std::string TFloatField::GetAsString() const {
  QVariant v = FieldAccess::value(this);
  return isNull(v) ? std::string() : FloatToStr(numberOf(v));
}
Longint TFloatField::GetAsInteger() const {
  return Longint(std::nearbyint(GetAsFloat()));
}
double TFloatField::GetAsFloat() const {
  QVariant v = FieldAccess::value(this);
  return isNull(v) ? 0 : numberOf(v);
}
void TFloatField::SetAsString(const std::string& Value) {
  if (Value.empty())
    Clear();
  else
    SetAsFloat(StrToFloat(Value));
}
void TFloatField::SetAsInteger(Longint Value) {
  SetAsFloat(Value);
}
void TFloatField::SetAsFloat(double Value) {
  FieldAccess::setKey(this, Value);
}

// Only the display text carries the currency format; GetAsString is inherited and gives the plain
// number, which SetAsString can be given back.
std::string TCurrencyField::GetDisplayText() const {
  QVariant v = FieldAccess::value(this);
  return isNull(v) ? std::string() : FloatToStrF(numberOf(v), ffCurrency, 15, CurrencyDecimals);
}

// Date, time, date and time

TDateTime TDateTimeField::GetAsDateTime() const {
  QVariant v = FieldAccess::value(this);
  // Null reads as 0, which is also a real TDateTime; this is why GetAsString checks IsNull before
  // it formats anything.
  if (isNull(v)) return 0;
  TDateTime r;
  if (!VariantToDateTime(v, r))
    throw EConvertError(FmtMsg(consts::SInvalidDateTime, FromQString(v.toString())));
  return r;
}
double TDateTimeField::GetAsFloat() const {
  return GetAsDateTime();
}
std::string TDateTimeField::GetAsString() const {
  if (IsNull()) return {};
  TDateTime v = GetAsDateTime();
  switch (DataType()) {
    case ftDate:
      return DateToStr(v);
    case ftTime:
      return TimeToStr(v);
    default:
      return DateTimeToStr(v);
  }
}
void TDateTimeField::SetAsString(const std::string& Value) {
  if (Value.empty()) return Clear();
  switch (DataType()) {
    case ftDate:
      return SetAsDateTime(StrToDate(Value));
    case ftTime:
      return SetAsDateTime(StrToTime(Value));
    default:
      return SetAsDateTime(StrToDateTime(Value));
  }
}
void TDateTimeField::SetAsDateTime(TDateTime Value) {
  // The key takes the form the database expects, text for SQLite and Qt values otherwise, cut down
  // to the date or the time when the field holds only that.
  FieldAccess::setKey(this, DateTimeToVariant(Value, DataType(), FieldAccess::sqlite(this)));
}

// Bytes and blobs

namespace {
// Text becomes its UTF-8 bytes and null becomes an empty string. The explicit length keeps zero
// bytes inside the data, where a C string would stop at the first.
std::string rawBytes(const QVariant& v) {
  if (isNull(v)) return {};
  QByteArray b = v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
  return std::string(b.constData(), size_t(b.size()));
}
}  // namespace

std::string TBytesField::GetAsString() const {
  return rawBytes(FieldAccess::value(this));
}
void TBytesField::SetAsString(const std::string& Value) {
  FieldAccess::setKey(this, QByteArray(Value.data(), qsizetype(Value.size())));
}

std::string TBlobField::GetAsString() const {
  return rawBytes(FieldAccess::value(this));
}
// Shows a fixed label for the kind of blob, without reading the value, so it looks the same for a
// null.
std::string TBlobField::GetDisplayText() const {
  switch (DataType()) {
    case ftMemo:
      return "(Memo)";
    case ftGraphic:
      return "(Graphic)";
    default:
      return "(Blob)";
  }
}
void TBlobField::SetAsString(const std::string& Value) {
  FieldAccess::setKey(this, QByteArray(Value.data(), qsizetype(Value.size())));
}
// Writes the bytes with no length in front. Memo fields inherit this, so their text goes out as
// UTF-8; for a null the length is 0.
void TBlobField::SaveToStream(TStream* Stream) const {
  std::string b = rawBytes(FieldAccess::value(this));
  Stream->WriteBuffer(b.data(), int64_t(b.size()));
}

std::string TMemoField::GetAsString() const {
  QVariant v = FieldAccess::value(this);
  return isNull(v) ? std::string() : FromQString(v.toString());
}
void TMemoField::SetAsString(const std::string& Value) {
  // Unlike the base class, which stores a QByteArray, a memo puts text into the key.
  FieldAccess::setKey(this, ToQString(Value));
}

// ---------------------------------------------------------------------------
// Definitions

TFieldDef* TFieldDefs::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(consts::SListIndexError);
  return items_[size_t(Index)].get();
}

// MatchName returns one of the pointers it was given, so comparing addresses finds the very
// definition it chose. When nothing matches, n is null and the result is -1; an ambiguous name
// throws.
int TFieldDefs::IndexOf(std::string_view Name) const {
  std::vector<const std::string*> names;
  names.reserve(items_.size());
  for (const auto& d : items_) names.push_back(&d->Name());
  const std::string* n = MatchName(Name, names);
  for (size_t i = 0; i < items_.size(); ++i)
    if (&items_[i]->Name() == n) return int(i);
  return -1;
}

TFieldDef* TFieldDefs::Find(std::string_view Name) const {
  int i = IndexOf(Name);
  if (i < 0) throw EDatabaseError(FmtMsg(dbconsts::SFieldNotFound, Name));
  return items_[size_t(i)].get();
}

void TFieldDefs::Update() {
  dataSet_->InternalInitFieldDefs();
}

void TFieldDefs::Add(std::string Name, TFieldType DataType, Word Size, bool Required) {
  // Numbers start at 1 and follow the order of the calls, so definitions must be added in the
  // column order of the query: FieldAccess uses the number to pick the column.
  int no = Count() + 1;
  items_.push_back(std::make_unique<TFieldDef>(std::move(Name), DataType, Size, Required, no));
}

TIndexDef* TIndexDefs::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(consts::SListIndexError);
  return items_[size_t(Index)].get();
}

// Returns the first match regardless of case. Two index names that differ only in case are not
// reported as ambiguous, as field names are.
int TIndexDefs::IndexOf(std::string_view Name) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (SameText(items_[i]->Name(), Name)) return int(i);
  return -1;
}

void TIndexDefs::Update() {
  dataSet_->InternalInitIndexDefs();
}

void TIndexDefs::Add(std::string Name, std::string Fields, uint8_t Options) {
  items_.push_back(std::make_unique<TIndexDef>(std::move(Name), std::move(Fields), Options));
}

// ---------------------------------------------------------------------------
// Data links and data sources

TDataLink::~TDataLink() {
  // A link may be destroyed by a handler while its source is sending an event. Raising the counter
  // tells that loop to check the list before it touches another link.
  if (dataSource_) {
    auto& l = dataSource_->links_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    ++dataSource_->linkChanges_;
  }
}

TDataSet* TDataLink::DataSet() const {
  return dataSource_ ? dataSource_->DataSet() : nullptr;
}

bool TDataLink::Active() const {
  TDataSet* d = DataSet();
  return d && d->Active();
}

void TDataLink::SetDataSource(TDataSource* ADataSource) {
  if (ADataSource == dataSource_) return;
  if (dataSource_) {
    auto& l = dataSource_->links_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    ++dataSource_->linkChanges_;
  }
  dataSource_ = ADataSource;
  if (dataSource_) {
    dataSource_->links_.push_back(this);
    ++dataSource_->linkChanges_;
  }
  // active_ is brought up to date before the handler runs. ActiveChanged is called even when the
  // link was active before and still is, because its records now come from a different source.
  active_ = Active();
  ActiveChanged();
}

// Calls ActiveChanged only when the state really differs from the one last seen, so repeated
// deUpdateState events stay silent.
void TDataLink::updateActive() {
  bool a = Active();
  if (a == active_) return;
  active_ = a;
  ActiveChanged();
}

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
  if (dataSet_) {
    auto& s = dataSet_->sources_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    ++dataSet_->sourceChanges_;
  }
  // Links are not owned and may outlive the source, so they are detached here; they get no
  // ActiveChanged call.
  for (TDataLink* l : links_) {
    l->dataSource_ = nullptr;
    l->active_ = false;
  }
}

void TDataSource::SetDataSet(TDataSet* ADataSet) {
  if (ADataSet == dataSet_) return;
  if (dataSet_) {
    auto& s = dataSet_->sources_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    ++dataSet_->sourceChanges_;
  }
  dataSet_ = ADataSet;
  if (dataSet_) {
    dataSet_->sources_.push_back(this);
    ++dataSet_->sourceChanges_;
  }
  // Works on a copy because an ActiveChanged handler may attach or detach links, which would
  // invalidate iterators into links_.
  std::vector<TDataLink*> links = links_;
  for (TDataLink* l : links) {
    l->active_ = l->Active();
    l->ActiveChanged();
  }
}

TDataSetState TDataSource::State() const {
  return dataSet_ ? dataSet_->State() : dsInactive;
}

void TDataSource::dataEvent(TDataEvent Event) {
  // A link removed by a handler on the way hears nothing more; while links_
  // has not changed, every link of the copy is still there.
  const std::vector<TDataLink*> links = links_;
  const uint32_t changes = linkChanges_;
  for (TDataLink* l : links) {
    if (linkChanges_ != changes && std::find(links_.begin(), links_.end(), l) == links_.end())
      continue;
    // A change of state goes to every link, since an inactive one may have to wake up. Record
    // events go only to links already marked active.
    if (Event == deUpdateState)
      l->updateActive();
    else if (l->active_)
      l->RecordChanged();
  }
}

// ---------------------------------------------------------------------------
// Data sets

TDataSet::TDataSet(TComponent* AOwner)
    : TComponent(AOwner), cursor_(std::make_unique<TDataSetCursor>()) {}

TDataSet::~TDataSet() {
  closeNow();
  std::vector<TDataSource*> sources = sources_;
  // The list is emptied and the counter raised before any source is told, so a dispatch still
  // under way finds none of them listed.
  sources_.clear();
  ++sourceChanges_;
  for (TDataSource* s : sources) {
    // The pointer is cleared before the event, so Active() answers false and a link still marked
    // active gets its ActiveChanged call.
    s->dataSet_ = nullptr;
    s->dataEvent(deUpdateState);
  }
}

void TDataSet::BeforeDestruction() {
  // Closes while the object is still whole; once ~TDataSet runs, the derived part is gone and
  // virtual calls no longer reach it.
  Close();
  TComponent::BeforeDestruction();
}

void TDataSet::Loaded() {
  TComponent::Loaded();
  if (streamedActive_) {
    streamedActive_ = false;
    SetActive(true);
  }
}

void TDataSet::SetActive(bool Value) {
  // While the component is being loaded, other properties may not have been read yet, so the wish
  // is only remembered; Loaded carries it out afterwards.
  if (HasState(csLoading)) {
    streamedActive_ = Value;
    return;
  }
  if (Value == Active()) return;
  if (Value) {
    try {
      InternalOpen();
      // InternalOpen may already have made the fields; they are built from the definitions only
      // when it has not.
      if (fields_.empty()) createFields();
      state_ = dsBrowse;
    } catch (...) {
      // A failed open is rolled back to the closed state and the error passed on. No event is
      // sent, as the data set never became active for its links.
      closeNow();
      throw;
    }
  } else {
    closeNow();
  }
  DataEvent(deUpdateState);
}

// Resets everything that belongs to an open cursor. It also serves a failed open and the
// destructor, so it has to cope with a data set that is only partly open. It sends no event;
// SetActive does that.
void TDataSet::closeNow() {
  state_ = dsInactive;
  destroyFields();
  TDataSetCursor& c = *cursor_;
  // Assigning an empty query lets go of the old result before InternalClose is called.
  c.query = QSqlQuery();
  c.sql.clear();
  c.binds.clear();
  c.prepared = false;
  c.onRecord = false;
  c.eof = true;
  c.moved = false;
  for (auto& k : c.keys) k.clear();
  for (auto& r : c.range) r.clear();
  c.rangeActive = false;
  InternalClose();
}

// Builds the fields in definition order, so index_ equals the position both in fields_ and in the
// key vectors. The fields have no owner component; fields_ is what keeps them, and destroyFields
// frees them.
void TDataSet::createFields() {
  destroyFields();
  for (int i = 0; i < fieldDefs_.Count(); ++i) {
    TFieldDef* d = fieldDefs_.Items(i);
    TField* f;
    switch (d->DataType()) {
      case ftString:
        f = new TStringField(nullptr);
        break;
      case ftSmallint:
        f = new TSmallintField(nullptr);
        break;
      case ftInteger:
        f = new TIntegerField(nullptr);
        break;
      case ftWord:
        f = new TWordField(nullptr);
        break;
      case ftBoolean:
        f = new TBooleanField(nullptr);
        break;
      case ftFloat:
      case ftBCD:
        f = new TFloatField(nullptr);
        break;
      case ftCurrency:
        f = new TCurrencyField(nullptr);
        break;
      case ftDate:
        f = new TDateField(nullptr);
        break;
      case ftTime:
        f = new TTimeField(nullptr);
        break;
      case ftDateTime:
        f = new TDateTimeField(nullptr);
        break;
      case ftBytes:
        f = new TBytesField(nullptr);
        break;
      case ftVarBytes:
        f = new TVarBytesField(nullptr);
        break;
      case ftBlob:
        f = new TBlobField(nullptr);
        break;
      case ftMemo:
        f = new TMemoField(nullptr);
        break;
      case ftGraphic:
        f = new TGraphicField(nullptr);
        break;
      default:
        f = new TField(nullptr);
        break;
    }
    f->dataSet_ = this;
    f->fieldName_ = d->Name();
    f->dataType_ = d->DataType();
    f->size_ = d->Size();
    f->fieldNo_ = d->FieldNo();
    f->index_ = i;
    fields_.push_back(f);
  }
}

void TDataSet::destroyFields() {
  std::vector<TField*> f;
  // The list is emptied first, so nothing reached from Free can find a field that is half
  // destroyed through fields_.
  f.swap(fields_);
  for (TField* x : f) x->Free();
}

void TDataSet::CheckActive() const {
  if (!Active()) throw EDatabaseError(dbconsts::SDataSetClosed);
}

void TDataSet::CheckInactive() const {
  if (Active()) throw EDatabaseError(dbconsts::SDataSetOpen);
}

void TDataSet::DataEvent(TDataEvent Event) {
  // The same scheme as in TDataSource::dataEvent: a copy is walked, and the live list is searched
  // only once the counter shows that a handler has changed it.
  const std::vector<TDataSource*> sources = sources_;
  const uint32_t changes = sourceChanges_;
  for (TDataSource* s : sources)
    if (sourceChanges_ == changes ||
        std::find(sources_.begin(), sources_.end(), s) != sources_.end())
      s->dataEvent(Event);
}

void TDataSet::InternalRequery() {
  cursor_->run();
}

// Runs the query again and therefore ends on the first record, not on the one that was current. A
// key being edited is left without being applied. On a closed data set it does nothing, where
// First throws.
void TDataSet::Refresh() {
  if (!Active()) return;
  if (state_ == dsSetKey) state_ = dsBrowse;
  InternalRequery();
  DataEvent(deDataSetChange);
}

void TDataSet::First() {
  CheckActive();
  if (state_ == dsSetKey) state_ = dsBrowse;
  // The query only steps forward, so going back means executing it again. That is skipped, and no
  // event sent, while Next has not been called since the last run.
  if (!cursor_->moved) return;
  cursor_->run();
  DataEvent(deDataSetChange);
}

void TDataSet::Next() {
  CheckActive();
  if (state_ == dsSetKey) state_ = dsBrowse;
  TDataSetCursor& c = *cursor_;
  if (c.eof) return;
  // Set even when there is no further record: after one Next on a single-record result, both Bof
  // and the current record are gone and Eof is true.
  c.moved = true;
  c.onRecord = c.query.next();
  if (!c.onRecord) {
    // Past the end the fields read as null, and no scroll event is sent.
    c.eof = true;
    return;
  }
  if (!sources_.empty()) DataEvent(deDataSetScroll);
}

bool TDataSet::Eof() const {
  // A closed data set reports both Eof and Bof, as an empty result does, so a loop that runs until
  // Eof ends at once.
  return !Active() || cursor_->eof;
}

bool TDataSet::Bof() const {
  return !Active() || !cursor_->moved;
}

Longint TDataSet::RecordCount() {
  CheckActive();
  return InternalRecordCount();
}

TField* TDataSet::Fields(int Index) const {
  if (Index < 0 || Index >= int(fields_.size())) throw EDatabaseError(dbconsts::SFieldIndexError);
  return fields_[size_t(Index)];
}

// An exact match wins wherever it stands in the list; otherwise a single match that ignores case
// is taken. With the names Id and ID, asking for "ID" returns the second, while "id" throws and
// lists both. Returns null when nothing matches.
const std::string* MatchName(std::string_view Name, const std::vector<const std::string*>& Names) {
  const std::string* found = nullptr;
  std::string all;
  int similar = 0;
  for (const std::string* n : Names) {
    if (*n == Name) return n;
    if (!SameText(*n, Name)) continue;
    found = n;
    all += (similar++ ? ", " : "") + *n;
  }
  if (similar > 1) throw EDatabaseError(FmtMsg(dbconsts::SAmbiguousName, Name, all));
  return found;
}

// Returns null for an unknown name, but still throws for an ambiguous one; FieldByName throws in
// both cases.
TField* TDataSet::FindField(std::string_view FieldName) const {
  std::vector<const std::string*> names;
  names.reserve(fields_.size());
  for (TField* f : fields_) names.push_back(&f->fieldName_);
  const std::string* n = MatchName(FieldName, names);
  for (TField* f : fields_)
    if (&f->fieldName_ == n) return f;
  return nullptr;
}

TField* TDataSet::FieldByName(std::string_view FieldName) const {
  TField* f = FindField(FieldName);
  if (!f) throw EDatabaseError(FmtMsg(dbconsts::SFieldNotFound, FieldName));
  return f;
}

void TDataSet::SetRangeStart() {
  CheckActive();
  // Every field of the bound starts as null, so values from an earlier range do not linger in
  // fields the caller leaves unset. From dsSetKey on, reading and writing a field means this key.
  cursor_->keys[0].assign(fields_.size(), QVariant());
  cursor_->keyIndex = 0;
  state_ = dsSetKey;
}

void TDataSet::SetRangeEnd() {
  CheckActive();
  // Only the upper bound is reset; a lower bound set just before stays in keys[0].
  cursor_->keys[1].assign(fields_.size(), QVariant());
  cursor_->keyIndex = 1;
  state_ = dsSetKey;
}

void TDataSet::ApplyRange() {
  CheckActive();
  state_ = dsBrowse;
  TDataSetCursor& c = *cursor_;
  // keys are the drafts being edited and range is what was applied, so starting a new bound does
  // not disturb the range in force. Refresh then requeries and notifies the links.
  c.range[0] = c.keys[0];
  c.range[1] = c.keys[1];
  c.rangeActive = true;
  Refresh();
}

void TDataSet::CancelRange() {
  CheckActive();
  state_ = dsBrowse;
  // Only the flag is dropped. The bounds keep their values until they are overwritten or the data
  // set is closed.
  cursor_->rangeActive = false;
  Refresh();
}

// ---------------------------------------------------------------------------
// Metadata

namespace {
// Holds the address of StaticClass and not its result, so setting up this constant does not depend
// on any class table existing yet.
const TTypeInfo kDataSetRef{"TDataSet", TTypeKind::Class, {},
                            nullptr,    nullptr,          &TDataSet::StaticClass};
}  // namespace

// Defines the class table of a field type that adds no properties of its own. The table is built
// on the first call, and the parent is given as a function address, so the order of the lines
// below does not matter. The null stands where TDataSource passes its create function.
#define VARTO_DB_FIELD_CLASS(Class, Parent)                                        \
  const TClassInfo& Class::StaticClass() {                                         \
    static const TClassInfo info{#Class, &Parent::StaticClass(), nullptr, {}, {}}; \
    return info;                                                                   \
  }

const TClassInfo& TField::StaticClass() {
  static const TClassInfo info{
      "TField",
      &TComponent::StaticClass(),
      nullptr,
      {Props<TField>::Str<&TField::FieldName, &TField::SetFieldName>("FieldName")},
      {}};
  return info;
}
VARTO_DB_FIELD_CLASS(TStringField, TField)
VARTO_DB_FIELD_CLASS(TIntegerField, TField)
VARTO_DB_FIELD_CLASS(TSmallintField, TIntegerField)
VARTO_DB_FIELD_CLASS(TWordField, TIntegerField)
VARTO_DB_FIELD_CLASS(TBooleanField, TField)
VARTO_DB_FIELD_CLASS(TFloatField, TField)
VARTO_DB_FIELD_CLASS(TCurrencyField, TFloatField)
VARTO_DB_FIELD_CLASS(TDateTimeField, TField)
VARTO_DB_FIELD_CLASS(TDateField, TDateTimeField)
VARTO_DB_FIELD_CLASS(TTimeField, TDateTimeField)
VARTO_DB_FIELD_CLASS(TBytesField, TField)
VARTO_DB_FIELD_CLASS(TVarBytesField, TBytesField)
VARTO_DB_FIELD_CLASS(TBlobField, TField)
VARTO_DB_FIELD_CLASS(TMemoField, TBlobField)
VARTO_DB_FIELD_CLASS(TGraphicField, TBlobField)

namespace {
TComponent* createDataSource(TComponent* owner) {
  return new TDataSource(owner);
}
}  // namespace

const TClassInfo& TDataSource::StaticClass() {
  static const TClassInfo info{
      "TDataSource",
      &TComponent::StaticClass(),
      &createDataSource,
      {Props<TDataSource>::Obj<&TDataSource::DataSet, &TDataSource::SetDataSet>("DataSet",
                                                                                kDataSetRef)},
      {}};
  return info;
}

const TClassInfo& TDataSet::StaticClass() {
  // Loading sets Active through SetActive, possibly before other properties have arrived, which is
  // the case its csLoading branch handles. There is no create function here, so this table alone
  // offers no way to make a plain TDataSet.
  static const TClassInfo info{"TDataSet",
                               &TComponent::StaticClass(),
                               nullptr,
                               {Props<TDataSet>::Ord<&TDataSet::Active, &TDataSet::SetActive>(
                                   "Active", types::Boolean, {.Default = 0})},
                               {}};
  return info;
}
