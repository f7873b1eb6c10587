#pragma once
// Inside the database layer only: the Qt SQL side of a data set.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/rtl/QtText.h"

// The message of a failed statement or connection, as the database gave it.
std::string SqlErrorText(const QSqlError& E);

// Identifiers the layer puts into its own statements, quoted and escaped.
QString QuoteIdent(std::string_view Name);

// Column kinds from declared SQLite types and from PostgreSQL's type numbers.
TFieldType FieldTypeFromDecl(std::string_view DeclaredType, Word& Size);
TFieldType FieldTypeFromPgOid(int Oid, int Length, Word& Size);
// A column without a declared type: from the value's Qt type.
TFieldType FieldTypeFromMeta(int MetaTypeId);

// Dates: SQLite keeps ISO 8601 text, PostgreSQL its own types.
bool VariantToDateTime(const QVariant& V, TDateTime& Out);
QVariant DateTimeToVariant(TDateTime Value, TFieldType Kind, bool Sqlite);

// Of several names, the one that is Name exactly, else the one that differs
// from it only in case; nullptr when none. More than one of the latter raises
// "Name '%s' is ambiguous: ...".
const std::string* MatchName(std::string_view Name, const std::vector<const std::string*>& Names);

struct TDataSetCursor {
  QSqlQuery query;
  // The statement; with Prepared the Binds go to its placeholders.
  QString sql;
  std::vector<QVariant> binds;
  bool prepared = false;
  bool sqlite = true;

  bool onRecord = false;
  bool eof = true;
  bool moved = false;  // Next was called since the statement last ran

  // Range bounds by field index; an invalid variant has no value.
  std::vector<QVariant> keys[2];
  int keyIndex = 0;
  bool rangeActive = false;
  std::vector<QVariant> range[2];

  // Runs the statement again and stands on its first record.
  void run();
};

// Which Qt connection a data set reads through, and whether it is SQLite.
struct DataSetAccess {
  static TDataSetCursor* cursor(TDataSet* D) { return D->cursor_.get(); }
  static TFieldDefs& fieldDefs(TDataSet* D) { return D->fieldDefs_; }
};
