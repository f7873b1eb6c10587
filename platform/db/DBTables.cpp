/*
 * Connects data sets to SQLite and PostgreSQL through Qt SQL. One session reads aliases from an
 * ini file and keeps the list of databases; data sets borrow a database by name, and a use count
 * decides when its connection goes. TTable writes its own SELECT from the table name, master
 * values, range and index order, while TQuery runs the text it was given. Both open through
 * withDatabase, which borrows the database, runs the step and gives the database back on failure.
 * A table's fields must exist before its statement is built, because the statement looks names up
 * among them.
 */
#include "platform/db/DBTables.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlResult>
#include <algorithm>
#include <atomic>

#include "platform/classes/IniFiles.h"
#include "platform/db/DBImpl.h"
#include "platform/rtl/Finally.h"

// Gets the database name, then the user and password as references it can fill in. A false result
// makes connect raise the login error. While no hook is set, a PostgreSQL database with its login
// prompt on cannot connect.
std::function<bool(const std::string&, std::string&, std::string&)> LoginDialogHook;

namespace {

constexpr const char* kAliasFile = "aliases.ini";

std::string trim(std::string_view s) {
  // Everything up to the space character counts as blank, control characters included. The cast to
  // uint8_t keeps bytes from 0x80 up, as in UTF-8 letters, from comparing as negative and being
  // cut as well.
  size_t b = 0, e = s.size();
  while (b < e && uint8_t(s[b]) <= ' ') ++b;
  while (e > b && uint8_t(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(b, e - b));
}

// "A;B; C" to its names.
std::vector<std::string> splitNames(std::string_view s) {
  std::vector<std::string> out;
  size_t start = 0;
  // Empty names are dropped: "A;;B" gives A and B, and "A;" gives just A. The last piece ends at
  // the end of the text, after which start passes size() and the loop stops.
  while (start <= s.size()) {
    size_t semi = s.find(';', start);
    if (semi == std::string_view::npos) semi = s.size();
    std::string n = trim(s.substr(start, semi - start));
    if (!n.empty()) out.push_back(std::move(n));
    start = semi + 1;
  }
  return out;
}

// Value of a NAME=value line, names compared without regard to case.
std::string paramValue(TStrings* params, std::string_view name) {
  for (int i = 0; i < params->Count(); ++i) {
    std::string line = params->Get(i);
    size_t eq = line.find('=');
    // The first matching line wins. The name is trimmed, but the value is returned as it stands,
    // blanks included. A missing name and an empty value both give an empty string.
    if (eq != std::string::npos && SameText(trim(std::string_view(line).substr(0, eq)), name))
      return line.substr(eq + 1);
  }
  return {};
}

// DOS-style name patterns: "*" any run, "?" one character; "*.*" matches all.
bool matchPattern(std::string_view pat, std::string_view name) {
  if (pat.empty() || pat == "*" || pat == "*.*") return true;
  // On a mismatch the search goes back to the latest "*" and lets it take one character more. With
  // "*AB" and "AAB" the star first takes nothing, B fails against the second A, then the star
  // takes one A and the rest fits. Only the letters a to z are compared without regard to case.
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  auto up = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || up(pat[p]) == up(name[n]))) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

QSqlDatabase connectionOf(const TDatabase* db) {
  // Passing false keeps Qt from opening the connection as a side effect. The result is a handle
  // that shares the connection, so it has to be gone before removeDatabase is called for that
  // name.
  return QSqlDatabase::database(QString::fromStdString(db->ConnectionName()), false);
}

bool isSqlite(const TDatabase* db) {
  return db->DriverName() == "SQLITE";
}

// The declared type of a result column, from SQLite itself: Qt keeps only
// its own value types.
const char* sqliteDeclType(const QSqlQuery& q, int column) {
  if (!q.result()) return nullptr;
  QVariant h = q.result()->handle();
  // The type name is checked before the cast because each Qt driver puts its own pointer type into
  // the handle. The variant holds the pointer itself, so constData points to a pointer.
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0) return nullptr;
  auto* stmt = *static_cast<sqlite3_stmt* const*>(h.constData());
  // The answer is null for a column that is an expression, such as a sum. The text belongs to the
  // statement, so it has to be used while the statement still exists.
  return stmt ? sqlite3_column_decltype(stmt, column) : nullptr;
}

// Field definitions of an executed statement's result.
void defsFromResult(const QSqlQuery& q, bool sqlite, TFieldDefs& defs) {
  defs.Clear();
  QSqlRecord rec = q.record();
  for (int i = 0; i < rec.count(); ++i) {
    QSqlField f = rec.field(i);
    Word size = 0;
    TFieldType t;
    if (sqlite) {
      const char* decl = sqliteDeclType(q, i);
      if (decl && *decl)
        t = FieldTypeFromDecl(decl, size);
      else {
        // An expression has no declared type, so the value's Qt type decides. Text then has no
        // declared length either and gets 255.
        t = FieldTypeFromMeta(f.metaType().id());
        if (t == ftString) size = 255;
      }
    } else {
      t = FieldTypeFromPgOid(f.typeID(), f.length(), size);
    }
    // Qt may not know whether a column is required; that state counts as not required here.
    defs.Add(FromQString(f.name()), t, size, f.requiredStatus() == QSqlField::Required);
  }
}

[[noreturn]] void engineError(const QSqlError& e) {
  // Never returns, so callers need no return or else after it.
  throw EDBEngineError(SqlErrorText(e));
}

}  // namespace

// ---------------------------------------------------------------------------
// Session

TSession* Session() {
  // The session is held by a pointer, so no destructor runs for it at program exit, and databases
  // destroyed late can still take themselves off its list.
  static TSession* session = new TSession(nullptr);
  return session;
}

TSession::TSession(TComponent* AOwner) : TComponent(AOwner) {}

// The loop ends because ~TDatabase takes each database off the shared session's list. Walking the
// vector with an iterator would break on that removal.
TSession::~TSession() {
  while (!databases_.empty()) databases_.back()->Free();
}

std::string TSession::AliasFileName() const {
  return TIniFile(kAliasFile).Path();
}

void TSession::GetAliasNames(TStrings* List) {
  List->Clear();
  TIniFile(kAliasFile).ReadSections(List);
}

bool TSession::IsAlias(const std::string& Name) {
  return !Name.empty() && TIniFile(kAliasFile).SectionExists(Name);
}

// Reads an alias's section and fills in defaults: SQLITE when no driver is named, port 0 when none
// is given. An unknown alias or driver raises, so a caller gets one of two driver names and can
// test for "SQLITE" alone.
TAliasInfo TSession::GetAliasInfo(const std::string& Name) {
  TIniFile ini(kAliasFile);
  if (Name.empty() || !ini.SectionExists(Name))
    throw EDatabaseError(FmtMsg(dbconsts::SAliasNotFound, Name));
  TAliasInfo a;
  a.Name = Name;
  a.Driver = UpperCase(trim(ini.ReadString(Name, "Driver", "SQLITE")));
  if (a.Driver == "POSTGRES" || a.Driver == "PSQL") a.Driver = "POSTGRESQL";
  if (a.Driver != "SQLITE" && a.Driver != "POSTGRESQL")
    throw EDatabaseError(FmtMsg(dbconsts::SUnknownDriver, a.Driver, Name));
  a.Path = ini.ReadString(Name, "Path", "");
  // A relative path counts from the folder of the alias file, not from the working directory: with
  // the file at /cfg/aliases.ini, "data/a.db" becomes /cfg/data/a.db. An empty path stays empty,
  // and connect refuses it.
  if (!a.Path.empty() && a.Path[0] != '/') {
    std::string dir = ini.Path();
    size_t slash = dir.rfind('/');
    a.Path = (slash == std::string::npos ? std::string() : dir.substr(0, slash + 1)) + a.Path;
  }
  a.Host = ini.ReadString(Name, "Host", "");
  a.Port = ini.ReadInteger(Name, "Port", 0);
  a.Database = ini.ReadString(Name, "Database", "");
  a.User = ini.ReadString(Name, "User", "");
  return a;
}

void TSession::GetTableNames(const std::string& DatabaseName, const std::string& Pattern,
                             bool Extensions, bool SystemTables, TStrings* List) {
  (void)Extensions;
  List->Clear();
  TDatabase* db = OpenDatabase(DatabaseName);
  std::vector<std::string> names;
  {
    // Gives the database back even when listing throws. The handle c is declared after Done and so
    // is destroyed before it; closing may remove the connection, and no handle may be left by
    // then.
    Finally Done([&] { CloseDatabase(db); });
    QSqlDatabase c = connectionOf(db);
    QSql::TableType types = QSql::TableType(QSql::Tables | QSql::Views);
    if (SystemTables) types = QSql::TableType(types | QSql::SystemTables);
    for (const QString& t : c.tables(types)) {
      std::string n = FromQString(t);
      // SQLite's own tables begin with this prefix and are left out unless system tables were
      // asked for. The substr is cut short for shorter names, so these need no test of their own.
      if (!SystemTables && isSqlite(db) && SameText(n.substr(0, 7), "sqlite_")) continue;
      if (matchPattern(Pattern, n)) names.push_back(n);
    }
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    int c = CompareText(a, b);
    return c != 0 ? c < 0 : a < b;  // names that differ only in case: capitals first
  });
  for (const std::string& n : names) List->Add(n);
}

TDatabase* TSession::FindDatabase(const std::string& DatabaseName) const {
  // Names compare without regard to case, and of several databases with the same name the one
  // registered first is found.
  for (TDatabase* d : databases_)
    if (SameText(d->DatabaseName(), DatabaseName)) return d;
  return nullptr;
}

TDatabase* TSession::Databases(int Index) const {
  if (Index < 0 || Index >= int(databases_.size())) throw EListError(consts::SListIndexError);
  return databases_[size_t(Index)];
}

// Finds or makes the database, opens it and counts one more user; each successful call needs one
// CloseDatabase. A registered database of this name goes before an alias, and a temporary one is
// found again by later callers, who then share its connection.
TDatabase* TSession::OpenDatabase(const std::string& DatabaseName) {
  if (DatabaseName.empty()) throw EDatabaseError(dbconsts::SDatabaseNameMissing);
  TDatabase* db = FindDatabase(DatabaseName);
  if (!db) {
    // An alias named directly: a connection of its own that goes with its last user.
    // It takes its password from the user's password file, never from a prompt.
    db = new TDatabase(nullptr);
    db->temporary_ = true;
    db->databaseName_ = DatabaseName;
    db->aliasName_ = DatabaseName;
    db->loginPrompt_ = false;
  }
  try {
    db->Open();
  } catch (...) {
    // A temporary database that could not open has no user yet, so it is freed here; otherwise it
    // would stay on the session's list. One that belongs to someone else is left alone.
    if (db->temporary_) db->Free();
    throw;
  }
  // Counted only after Open succeeded, so a failed call needs no CloseDatabase.
  ++db->refCount_;
  return db;
}

void TSession::CloseDatabase(TDatabase* Database) {
  if (!Database) return;
  // The count stops at zero. When the last user goes, a temporary database is destroyed, one
  // without KeepConnection is closed, and the others stay connected for the next user. After this
  // call the pointer may no longer be valid.
  if (Database->refCount_ > 0) --Database->refCount_;
  if (Database->refCount_ > 0) return;
  if (Database->temporary_)
    Database->Free();
  else if (!Database->keepConnection_)
    Database->Close();
}

// ---------------------------------------------------------------------------
// Database

TDatabase::TDatabase(TComponent* AOwner) : TComponent(AOwner), params_(new TStringList) {
  // Registering here is what lets data sets find the database by its name.
  Session()->databases_.push_back(this);
}

TDatabase::~TDatabase() {
  // Disconnecting comes first because it closes the data sets that still use this database, and
  // they come back to it through the session as they let go.
  disconnect();
  auto& d = Session()->databases_;
  d.erase(std::remove(d.begin(), d.end(), this), d.end());
  delete params_;
}

void TDatabase::Loaded() {
  TComponent::Loaded();
  // Properties arrive one by one from the stream, so Connected may be read before the alias or the
  // parameters. The wish is kept and carried out here, after the base call has ended the loading
  // state; before that, SetConnected would merely record it again.
  if (streamedConnected_) {
    streamedConnected_ = false;
    SetConnected(true);
  }
}

void TDatabase::SetDatabaseName(const std::string& Value) {
  // The name cannot change under a live connection, but setting the same value again is accepted.
  if (Connected() && Value != databaseName_) throw EDatabaseError(dbconsts::SDataSetOpen);
  databaseName_ = Value;
}

void TDatabase::SetAliasName(const std::string& Value) {
  if (Connected() && Value != aliasName_) throw EDatabaseError(dbconsts::SDataSetOpen);
  aliasName_ = Value;
}

void TDatabase::SetConnected(bool Value) {
  if (HasState(csLoading)) {
    streamedConnected_ = Value;
    return;
  }
  // Asking for the present state does nothing, so repeated calls open no second connection.
  if (Value == Connected()) return;
  if (Value)
    connect();
  else
    disconnect();
}

// Opens a connection under a name of its own and sends the session settings. connectionName_ and
// driver_ are set only after all of that worked; on a failure the Qt connection is removed and the
// object is left as it was, disconnected.
void TDatabase::connect() {
  if (databaseName_.empty()) throw EDatabaseError(dbconsts::SDatabaseNameMissing);
  // Without an alias name the database name itself is taken as the alias, which is also how a user
  // name falls back: the parameters first, then the alias.
  TAliasInfo a = Session()->GetAliasInfo(aliasName_.empty() ? databaseName_ : aliasName_);
  std::string user = paramValue(params_, "USER NAME");
  if (user.empty()) user = a.User;
  std::string password = paramValue(params_, "PASSWORD");
  bool sqlite = a.Driver == "SQLITE";
  if (sqlite) {
    // SQLite would create a missing file on opening and give an empty database, so a wrong path is
    // caught here first.
    if (a.Path.empty() || !QFileInfo::exists(ToQString(a.Path)))
      throw EDatabaseError(FmtMsg(dbconsts::SDatabaseFileMissing, a.Path));
  } else if (loginPrompt_) {
    if (!LoginDialogHook) throw EDatabaseError(FmtMsg(dbconsts::SNoLoginDialog, databaseName_));
    if (!LoginDialogHook(databaseName_, user, password))
      throw EDatabaseError(FmtMsg(dbconsts::SLoginError, databaseName_));
  }

  // Qt keeps connections by name, and adding one under a name in use would replace the older one.
  // The counter gives varto_db_1, varto_db_2 and so on, and being atomic gives no number twice
  // across threads.
  static std::atomic<unsigned> counter{0};
  QString name = QStringLiteral("varto_db_%1").arg(++counter);
  std::string message;
  {
    QSqlDatabase c = QSqlDatabase::addDatabase(
        sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    bool ok = c.isValid();
    // An invalid connection means that Qt could not load the driver, which is a different failure
    // from a database that refuses to open.
    if (!ok) {
      message = SqlErrorText(c.lastError());
    } else {
      if (sqlite) {
        c.setDatabaseName(ToQString(a.Path));
      } else {
        c.setHostName(ToQString(a.Host));
        if (a.Port > 0) c.setPort(a.Port);
        c.setDatabaseName(ToQString(a.Database));
        c.setUserName(ToQString(user));
        c.setPassword(ToQString(password));
      }
      ok = c.open();
      if (!ok) message = SqlErrorText(c.lastError());
      // The password stays nowhere once the connection stands.
      c.setPassword(QString());
      password.assign(password.size(), '\0');
    }
    if (ok) {
      static const char* const sqliteLevels[] = {"PRAGMA read_uncommitted = 1",
                                                 "PRAGMA read_uncommitted = 0",
                                                 "PRAGMA read_uncommitted = 0"};
      static const char* const pgLevels[] = {
          "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ UNCOMMITTED",
          "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED",
          "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ"};
      // The isolation level is the index into both tables, so their rows have to stay in the order
      // dirty read, read committed, repeatable read.
      std::vector<QString> setup{
          QString::fromLatin1((sqlite ? sqliteLevels : pgLevels)[transIsolation_])};
      if (!sqlite) {
        // Money in a format the fields read; backslashes in literals stay themselves.
        setup.push_back(QStringLiteral("SET lc_monetary TO 'C'"));
        setup.push_back(QStringLiteral("SET standard_conforming_strings TO on"));
      }
      QSqlQuery q(c);
      // After the first failing statement the rest are skipped, so the message kept is that of the
      // first failure.
      for (const QString& statement : setup)
        if (ok && !q.exec(statement)) {
          ok = false;
          message = SqlErrorText(q.lastError());
        }
    }
    if (!ok) {
      c.close();
      // Assigning an empty handle lets go of the connection, and the query above is already gone.
      // Only then can removeDatabase, outside this block, drop it without Qt finding it still in
      // use.
      c = QSqlDatabase();
    } else {
      connectionName_ = name.toStdString();
      driver_ = a.Driver;
      return;
    }
  }
  QSqlDatabase::removeDatabase(name);
  throw EDBEngineError(message.empty() ? FmtMsg(dbconsts::SLoginError, databaseName_) : message);
}

void TDatabase::disconnect() {
  // Works on a copy, because each data set that closes takes itself out of dataSets_.
  std::vector<TDBDataSet*> sets = dataSets_;
  for (TDBDataSet* d : sets) d->Close();
  // Closing the last data set can lead back here through CloseDatabase when KeepConnection is off.
  // The name is then already empty and nothing is left to do.
  if (connectionName_.empty()) return;
  QString name = QString::fromStdString(connectionName_);
  connectionName_.clear();
  {
    // The block ends the life of the local handle before removeDatabase runs.
    QSqlDatabase c = QSqlDatabase::database(name, false);
    c.close();
  }
  QSqlDatabase::removeDatabase(name);
}

// ---------------------------------------------------------------------------
// Data sets over a database

TDBDataSet::TDBDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

// The second call returns at once when Close has already given the database back.
TDBDataSet::~TDBDataSet() {
  Close();
  releaseDatabase();
}

void TDBDataSet::SetDatabaseName(const std::string& Value) {
  // The name is read only when a database is borrowed, so it may not change while the data set is
  // open.
  CheckInactive();
  databaseName_ = Value;
}

void TDBDataSet::InternalClose() {
  releaseDatabase();
}

// The data set forgets the database and leaves its list before CloseDatabase, since that call may
// close or destroy the database. If it were still listed, disconnect would try to close it again.
void TDBDataSet::releaseDatabase() {
  TDatabase* db = database_;
  if (!db) return;
  database_ = nullptr;
  auto& d = db->dataSets_;
  d.erase(std::remove(d.begin(), d.end(), this), d.end());
  Session()->CloseDatabase(db);
}

// Runs Fn with a database borrowed. When one is already held, Fn just runs on it and KeepOpen has
// no effect, so only the outermost call decides: InternalInitFieldDefs passes false, yet called
// from InternalOpen it does not release the open table's database. On an exception the outermost
// call gives the database back and passes the error on.
void TDBDataSet::withDatabase(bool KeepOpen, const std::function<void()>& Fn) {
  if (database_) {
    Fn();
    return;
  }
  database_ = Session()->OpenDatabase(databaseName_);
  database_->dataSets_.push_back(this);
  // Set before Fn runs, as the steps inside choose the forward-only mode and the way to read
  // column types by it.
  cursor_->sqlite = isSqlite(database_);
  try {
    Fn();
  } catch (...) {
    releaseDatabase();
    throw;
  }
  if (!KeepOpen) releaseDatabase();
}

// ---------------------------------------------------------------------------
// Tables

class TTable::MasterLink : public TDataLink {
 public:
  explicit MasterLink(TTable* t) : table_(t) {}

 protected:
  // Opening, closing and moving the master all change the values that the detail rows depend on,
  // so both events end in the same call.
  void ActiveChanged() override { table_->masterChanged(); }
  void RecordChanged() override { table_->masterChanged(); }

 private:
  TTable* table_;
};

// The statements a table runs: every name quoted, every value bound.
struct TableSql {
  static std::vector<TField*> orderFields(TTable& t, const std::string& names) {
    std::vector<TField*> out;
    // Going through FieldByName turns a misspelt name into an error that names it, before a
    // statement is sent.
    for (const std::string& n : splitNames(names)) out.push_back(t.FieldByName(n));
    return out;
  }

  // Builds the SELECT, or the COUNT over the same rows, and collects the values in the order of
  // their placeholders: master values first, then the lower bounds, then the upper ones. A
  // condition added here has to push its value at the same point, or later values go to the wrong
  // places.
  static void build(TTable& t, bool count, QString& sql, std::vector<QVariant>& binds) {
    TDataSetCursor& c = *t.cursor_;
    binds.clear();
    sql = count ? QStringLiteral("SELECT COUNT(*) FROM ") : QStringLiteral("SELECT * FROM ");
    // PostgreSQL takes quoted names by exact case, so the spelling found in its catalogue is used.
    // For SQLite serverName_ is empty and the name is used as it was set.
    sql += QuoteIdent(t.serverName_.empty() ? t.tableName_ : t.serverName_);
    QStringList where;

    TDataSet* master = t.masterLink_->DataSet();
    if (master && !t.masterFields_.empty()) {
      std::vector<std::string> masterNames = splitNames(t.masterFields_);
      std::vector<std::string> detailNames = splitNames(t.indexFieldNames_);
      for (size_t i = 0; i < masterNames.size(); ++i) {
        // Names pair up by position, and a master field beyond the index fields uses its own name:
        // with masters "CustNo;Line" and index "Cust", Cust is compared to CustNo and Line to
        // Line.
        std::string detail = i < detailNames.size() ? detailNames[i] : masterNames[i];
        // Looked up to get the column's own spelling, which the quoted name needs.
        detail = t.FieldByName(detail)->FieldName();
        // Stays invalid when the master is closed or has no current record. It is then bound as
        // NULL, and since "= NULL" is true for no row, the detail table is empty rather than
        // unfiltered. FieldNo counts from 1 and Qt's columns from 0.
        QVariant v;
        if (master->Active()) {
          TField* mf = master->FieldByName(masterNames[i]);
          v = DataSetAccess::cursor(master)->onRecord
                  ? DataSetAccess::cursor(master)->query.value(mf->FieldNo() - 1)
                  : QVariant();
        }
        where << QuoteIdent(detail) + QStringLiteral(" = ?");
        binds.push_back(v);
      }
    }

    if (c.rangeActive) {
      // Bound fields in the order of the index, then of the table.
      std::vector<TField*> order = orderFields(t, t.indexFieldNames_);
      for (int i = 0; i < t.FieldCount(); ++i)
        if (std::find(order.begin(), order.end(), t.Fields(i)) == order.end())
          order.push_back(t.Fields(i));
      static const char* const ops[] = {" >= ", " <= "};
      for (int side = 0; side < 2; ++side) {
        QStringList cols, marks;
        for (TField* f : order) {
          size_t k = size_t(f->Index());
          // Only fields that got a value take part, so a bound may cover the first index field
          // alone.
          if (k < c.range[side].size() && c.range[side][k].isValid()) {
            cols << QuoteIdent(f->FieldName());
            marks << QStringLiteral("?");
            binds.push_back(c.range[side][k]);
          }
        }
        // A side without values adds no condition, which leaves the range open at that end.
        if (cols.isEmpty()) continue;
        // Several bounds are compared as one row value, field by field from the left. With lower
        // bounds A=1 and B=2, the rows (1,2), (1,5) and (2,0) are in and (1,1) is out; separate
        // conditions on A and B would lose (2,0).
        if (cols.size() == 1)
          where << cols[0] + QLatin1String(ops[side]) + marks[0];
        else
          where << u'(' + cols.join(u',') + u')' + QLatin1String(ops[side]) + u'(' +
                       marks.join(u',') + u')';
      }
    }
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // A count gives one row and needs no order.
    if (!count) {
      // Rows of equal index values follow in key order, as in a file
      // database's index, whatever order the server would give them.
      std::vector<std::string> order = splitNames(t.indexFieldNames_);
      for (std::string& n : splitNames(t.primaryKey_)) order.push_back(std::move(n));
      QStringList cols;
      for (const std::string& n : order) {
        QString col = QuoteIdent(t.FieldByName(n)->FieldName());
        // A key column already among the index fields is not repeated: index "Name;Id" with key
        // "Id" orders by Name, then Id.
        if (!cols.contains(col)) cols << col;
      }
      if (!cols.isEmpty()) sql += QStringLiteral(" ORDER BY ") + cols.join(QStringLiteral(", "));
    }
  }

  // Puts the statement into the cursor, preparing it again only when its text changed.
  static void prepare(TTable& t) {
    TDataSetCursor& c = *t.cursor_;
    QString sql;
    std::vector<QVariant> binds;
    build(t, false, sql, binds);
    // With nothing to bind the statement is kept as plain text. Clearing prepared makes the next
    // statement with values prepare afresh.
    if (binds.empty()) {
      c.prepared = false;
      c.sql = sql;
      c.binds.clear();
      return;
    }
    // A move of the master usually changes just the values, so the text stays equal and the
    // prepared statement is used again with new binds. The flag and the text are stored after
    // prepare succeeded.
    if (!c.prepared || sql != c.sql) {
      if (!c.query.prepare(sql)) engineError(c.query.lastError());
      c.prepared = true;
      c.sql = sql;
    }
    c.binds = std::move(binds);
  }
};

// What PostgreSQL's catalogue says of a table. Names are bound as values.
struct PgCatalogue {
  // Runs one catalogue statement with its single value. The result stands before its first row, so
  // callers begin with next().
  static QSqlQuery run(const QSqlDatabase& c, const char* sql, const QVariant& value) {
    QSqlQuery q(c);
    q.setForwardOnly(true);
    if (!q.prepare(QString::fromLatin1(sql))) engineError(q.lastError());
    q.addBindValue(value);
    if (!q.exec()) engineError(q.lastError());
    return q;
  }

  // The visible table or view whose name matches Name; 0 when there is none.
  static long long findTable(const QSqlDatabase& c, const std::string& name, std::string& spelled) {
    // The statement fetches every visible spelling, and MatchName then chooses. With tables
    // "Orders" and "orders", asking for "orders" gives the exact one, while "ORDERS" fits both and
    // raises the ambiguity error.
    QSqlQuery q =
        run(c,
            "SELECT c.oid::int8, c.relname FROM pg_class c "
            "WHERE c.relkind IN ('r', 'v', 'm', 'p', 'f') AND "
            "pg_table_is_visible(c.oid) AND lower(c.relname) = lower(?) ORDER BY c.relname",
            ToQString(name));
    std::vector<std::pair<long long, std::string>> found;
    while (q.next())
      found.emplace_back(q.value(0).toLongLong(), FromQString(q.value(1).toString()));
    std::vector<const std::string*> names;
    for (auto& f : found) names.push_back(&f.second);
    const std::string* match = MatchName(name, names);
    if (!match) return 0;
    // Compares addresses, not text: match points into found, which must not grow after the
    // pointers were collected.
    for (auto& f : found)
      if (&f.second == match) {
        spelled = f.second;
        return f.first;
      }
    return 0;
  }

  // A column's kind from its type's name first, so that a domain such as
  // GRAPHIC over bytea keeps its meaning, else from the type it stands for.
  static void fields(const QSqlDatabase& c, long long oid, TFieldDefs& defs) {
    // Adds to defs without clearing it; the caller does that first. Numbers above zero leave out
    // system columns, and a column counts as required when either it or its domain forbids nulls.
    QSqlQuery q = run(c,
                      "SELECT a.attname, t.typname, t.typtype = 'd', "
                      "(CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE t.oid END)::int, "
                      "(CASE WHEN a.atttypmod > 0 THEN a.atttypmod ELSE t.typtypmod END), "
                      "a.attnotnull OR (t.typtype = 'd' AND t.typnotnull) "
                      "FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid "
                      "WHERE a.attrelid = ? AND a.attnum > 0 AND NOT a.attisdropped "
                      "ORDER BY a.attnum",
                      oid);
    while (q.next()) {
      Word size = 0;
      TFieldType t = ftUnknown;
      if (q.value(2).toBool()) t = FieldTypeFromDecl(FromQString(q.value(1).toString()), size);
      // Reached for ordinary types and for domains whose name says nothing known; the latter then
      // go by their base type.
      if (t == ftUnknown) {
        int mod = q.value(4).toInt();
        // The type modifier of a varchar is its length plus 4: varchar(30) has 34, which gives 30.
        // Without a usable modifier the length is passed as -1.
        t = FieldTypeFromPgOid(q.value(3).toInt(), mod > 4 ? mod - 4 : -1, size);
      }
      defs.Add(FromQString(q.value(0).toString()), t, size, q.value(5).toBool());
    }
  }

  static std::string primaryKey(const QSqlDatabase& c, long long oid) {
    // The columns come in the order of the key, which may differ from their order in the table. A
    // table without a primary key gives an empty string.
    QSqlQuery q = run(c,
                      "SELECT a.attname FROM pg_index ix, "
                      "unnest(ix.indkey) WITH ORDINALITY AS k(attnum, ord), pg_attribute a "
                      "WHERE ix.indrelid = ? AND ix.indisprimary AND a.attrelid = ix.indrelid "
                      "AND a.attnum = k.attnum ORDER BY k.ord",
                      oid);
    std::string key;
    while (q.next()) key += (key.empty() ? "" : ";") + FromQString(q.value(0).toString());
    return key;
  }
};

TTable::TTable(TComponent* AOwner)
    : TDBDataSet(AOwner), masterLink_(std::make_unique<MasterLink>(this)) {}

TTable::~TTable() {
  // The link goes first, so that no event of the master reaches a table that is being destroyed.
  // Close follows while the overrides of TTable are still in place.
  masterLink_.reset();
  Close();
}

void TTable::SetTableName(const std::string& Value) {
  CheckInactive();
  tableName_ = Value;
}

void TTable::SetIndexFieldNames(const std::string& Value) {
  if (Value == indexFieldNames_) return;
  indexFieldNames_ = Value;
  // The index fields decide the order, the pairing with master fields and the order of range
  // bounds, so an open table has to run its statement again.
  if (Active()) Refresh();
}

void TTable::SetMasterFields(const std::string& Value) {
  if (Value == masterFields_) return;
  masterFields_ = Value;
  if (Active()) Refresh();
}

TDataSource* TTable::MasterSource() const {
  return masterLink_->DataSource();
}

void TTable::SetMasterSource(TDataSource* Value) {
  // A table that followed itself would run its statement again because of its own moves. The test
  // comes before the link changes, so a refused source leaves the old one in place.
  if (Value && Value->DataSet() == this) throw EDatabaseError(dbconsts::SCircularDataLink);
  masterLink_->SetDataSource(Value);
}

void TTable::masterChanged() {
  // Without master fields the statement holds no master value, and the master's moves leave its
  // rows as they are.
  if (Active() && !masterFields_.empty()) Refresh();
}

// Runs in a fixed order on one borrowed database: definitions, fields, statement, first record. An
// error at any step releases the database through withDatabase.
void TTable::InternalOpen() {
  if (tableName_.empty()) throw EDatabaseError(dbconsts::SNoTableName);
  withDatabase(true, [this] {
    InternalInitFieldDefs();
    TDataSetCursor& c = *cursor_;
    c.query = QSqlQuery(connectionOf(Database()));
    // Read row by row, a server's result ends when the connection runs another
    // statement (a count, a detail table): there the client holds it whole.
    c.query.setForwardOnly(c.sqlite);
    // The statement names fields, so they come first.
    createFields();
    TableSql::prepare(*this);
    c.run();
  });
}

void TTable::InternalRequery() {
  // Rebuilding picks up the current master values and range; the query object itself is kept, so a
  // prepared statement can be used again.
  TableSql::prepare(*this);
  cursor_->run();
}

// Besides the definitions this fills primaryKey_, serverName_ and serverOid_, on which the SELECT
// and the index definitions rely. All four are reset first, so a missing table leaves nothing of
// the previous one behind.
void TTable::InternalInitFieldDefs() {
  if (tableName_.empty()) throw EDatabaseError(dbconsts::SNoTableName);
  withDatabase(false, [this] {
    QSqlDatabase c = connectionOf(Database());
    fieldDefs_.Clear();
    primaryKey_.clear();
    serverName_.clear();
    serverOid_ = 0;
    // A missing table: the database's own message.
    auto missing = [&] {
      QSqlQuery probe(c);
      // Selecting from a missing table fails with the message wanted. If this statement works all
      // the same, the layer's own message is raised, so the lambda never returns.
      if (!probe.exec(QStringLiteral("SELECT * FROM ") + QuoteIdent(tableName_) +
                      QStringLiteral(" WHERE 1 = 0")))
        engineError(probe.lastError());
      throw EDBEngineError(FmtMsg(dbconsts::STableNotFound, tableName_));
    };
    if (isSqlite(Database())) {
      QSqlQuery q(c);
      q.setForwardOnly(true);
      if (!q.exec(QStringLiteral("PRAGMA table_info(") + QuoteIdent(tableName_) + u')'))
        engineError(q.lastError());
      std::vector<std::pair<int, std::string>> pk;
      while (q.next()) {
        Word size = 0;
        std::string name = FromQString(q.value(1).toString());
        TFieldType t = FieldTypeFromDecl(FromQString(q.value(2).toString()), size);
        fieldDefs_.Add(name, t, size, q.value(3).toInt() != 0);
        // The place is 0 for a column outside the key and otherwise counts from 1. With B at place
        // 2 and A at place 1, the sort below gives "A;B" whatever the order of the table's
        // columns.
        if (int k = q.value(5).toInt(); k > 0) pk.emplace_back(k, name);
      }
      if (fieldDefs_.Count() == 0) missing();
      std::sort(pk.begin(), pk.end());
      for (auto& [k, n] : pk) primaryKey_ += (primaryKey_.empty() ? "" : ";") + n;
    } else {
      serverOid_ = PgCatalogue::findTable(c, tableName_, serverName_);
      if (!serverOid_) missing();
      PgCatalogue::fields(c, serverOid_, fieldDefs_);
      primaryKey_ = PgCatalogue::primaryKey(c, serverOid_);
    }
  });
}

void TTable::InternalInitIndexDefs() {
  if (tableName_.empty()) throw EDatabaseError(dbconsts::SNoTableName);
  // Runs first, since primaryKey_ and serverOid_ are used below and may be empty or stale on a
  // closed table.
  InternalInitFieldDefs();
  withDatabase(false, [this] {
    QSqlDatabase c = connectionOf(Database());
    indexDefs_.Clear();
    // The primary key is listed under an empty name, ahead of the others. The index behind it is
    // left out in both branches below, so it does not appear twice.
    if (!primaryKey_.empty()) indexDefs_.Add("", primaryKey_, ixPrimary | ixUnique);
    struct Index {
      std::string name, fields;
      uint8_t options;
    };
    std::vector<Index> found;
    QSqlQuery q(c);
    q.setForwardOnly(true);
    if (isSqlite(Database())) {
      if (!q.exec(QStringLiteral("PRAGMA index_list(") + QuoteIdent(tableName_) + u')'))
        engineError(q.lastError());
      std::vector<std::pair<std::string, bool>> list;
      while (q.next())
        if (q.value(3).toString() != u"pk")
          list.emplace_back(FromQString(q.value(1).toString()), q.value(2).toInt() != 0);
      // The list was read to its end before this loop starts a query for each index.
      for (auto& [name, unique] : list) {
        QSqlQuery cols(c);
        cols.setForwardOnly(true);
        if (!cols.exec(QStringLiteral("PRAGMA index_info(") + QuoteIdent(name) + u')'))
          engineError(cols.lastError());
        std::string fields;
        bool expression = false;
        while (cols.next()) {
          // SQLite gives no column name for an expression. One such part is enough to empty the
          // field list and mark the whole index, because the remaining names alone would describe
          // a different index.
          if (cols.value(2).isNull()) expression = true;
          fields += (fields.empty() ? "" : ";") + FromQString(cols.value(2).toString());
        }
        uint8_t o = unique ? ixUnique : 0;
        if (expression) {
          fields.clear();
          o |= ixExpression;
        }
        found.push_back({name, fields, o});
      }
    } else {
      // The inner array keeps the index's own column order, and the names are joined by semicolons
      // as in TIndexDef::Fields.
      q.prepare(QStringLiteral(
          "SELECT i.relname, ix.indisunique, ix.indexprs IS NOT NULL, "
          "array_to_string(ARRAY(SELECT a.attname FROM unnest(ix.indkey) WITH ORDINALITY "
          "AS k(attnum, ord) JOIN pg_attribute a ON a.attrelid = ix.indrelid AND "
          "a.attnum = k.attnum ORDER BY k.ord), ';') "
          "FROM pg_index ix JOIN pg_class i ON i.oid = ix.indexrelid "
          "WHERE ix.indrelid = ? AND NOT ix.indisprimary"));
      q.addBindValue(serverOid_);
      if (!q.exec()) engineError(q.lastError());
      while (q.next()) {
        bool expression = q.value(2).toBool();
        uint8_t o = q.value(1).toBool() ? ixUnique : 0;
        if (expression) o |= ixExpression;
        found.push_back({FromQString(q.value(0).toString()),
                         expression ? "" : FromQString(q.value(3).toString()), o});
      }
    }
    // Sorts only the collected indexes; the primary key was added before and stays first.
    std::sort(found.begin(), found.end(),
              [](const Index& a, const Index& b) { return CompareText(a.name, b.name) < 0; });
    for (Index& i : found) indexDefs_.Add(i.name, i.fields, i.options);
  });
}

// Counts with the same conditions as the open statement but in a query of its own, so the cursor
// keeps its place. The values are bound by position, in the order in which build collected them.
Longint TTable::InternalRecordCount() {
  QString sql;
  std::vector<QVariant> binds;
  TableSql::build(*this, true, sql, binds);
  QSqlQuery q(connectionOf(Database()));
  q.setForwardOnly(true);
  if (!q.prepare(sql)) engineError(q.lastError());
  for (size_t i = 0; i < binds.size(); ++i) q.bindValue(int(i), binds[i]);
  if (!q.exec()) engineError(q.lastError());
  return q.next() ? Longint(q.value(0).toLongLong()) : 0;
}

// ---------------------------------------------------------------------------
// Queries

TQuery::TQuery(TComponent* AOwner) : TDBDataSet(AOwner), sql_(new TStringList) {
  // Any change of the text closes the query, so an open result always belongs to the present text.
  sql_->OnChange = [this](TObject*) { Close(); };
}

TQuery::~TQuery() {
  // Closed before the text is deleted and while the overrides of TQuery are still in place.
  Close();
  delete sql_;
}

namespace {
QString statementOf(TStrings* sql) {
  std::string text = trim(sql->Text());
  // A text of nothing but blanks counts as no statement.
  if (text.empty()) throw EDatabaseError(dbconsts::SNoSQLStatement);
  return ToQString(text);
}
}  // namespace

namespace {

// Listing the fields of a closed query must never change the database, so
// SQLite compiles the statement first and only a read-only one that yields
// columns is run.
void refuseUnlessReadOnly(const QSqlDatabase& c, const QString& sql) {
  QVariant h = c.driver()->handle();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
  auto* db = *static_cast<sqlite3* const*>(h.constData());
  QByteArray text = sql.toUtf8();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
    return;  // running it reports the error and changes nothing
  // Both tests are needed: an INSERT with RETURNING yields columns but writes, and some read-only
  // statements yield none. A text of comments alone compiles to a null statement and is refused
  // too.
  bool rows = stmt && sqlite3_column_count(stmt) > 0 && sqlite3_stmt_readonly(stmt);
  // Finalized before the throw so that the compiled statement is not leaked; a null pointer is
  // accepted here.
  sqlite3_finalize(stmt);
  if (!rows) throw EDatabaseError(dbconsts::SNoResultSet);
}

// A server describes the statement's columns from a wrapper that fetches no
// row, inside a read-only transaction that is rolled back: a statement that
// writes cannot stand in a subquery, and nothing it calls may write.
void defsFromServer(QSqlDatabase& c, const QString& sql, TFieldDefs& defs) {
  // A closing semicolon would end the statement inside the brackets, so "SELECT 1 ; " is cut to
  // "SELECT 1".
  QString body = sql;
  while (body.endsWith(u';') || (!body.isEmpty() && body.back().isSpace())) body.chop(1);
  QSqlQuery q(c);
  q.setForwardOnly(true);
  bool ownTransaction = q.exec(QStringLiteral("START TRANSACTION READ ONLY"));
  bool ok = q.exec(QStringLiteral("SELECT * FROM (") + body +
                   QStringLiteral(") AS varto_fields LIMIT 0"));
  // The error is copied now and raised after the rollback. Raising it at once would leave the
  // connection inside the failed transaction, where PostgreSQL refuses further statements.
  QSqlError error = q.lastError();
  if (ok) defsFromResult(q, false, defs);
  if (ownTransaction) QSqlQuery(c).exec(QStringLiteral("ROLLBACK"));
  if (!ok) engineError(error);
}

}  // namespace

void TQuery::InternalOpen() {
  // Read before a database is borrowed, so an empty text raises without connecting.
  QString sql = statementOf(sql_);
  withDatabase(true, [&] {
    TDataSetCursor& c = *cursor_;
    c.query = QSqlQuery(connectionOf(Database()));
    c.query.setForwardOnly(c.sqlite);  // as for tables
    c.sql = sql;
    c.prepared = false;
    c.run();
    // The result itself describes the columns, so the definitions come after the run, where a
    // table reads them before it.
    defsFromResult(c.query, c.sqlite, fieldDefs_);
  });
}

void TQuery::InternalInitFieldDefs() {
  // An open query already has a result to read from; its statement is not run a second time.
  if (Active()) {
    defsFromResult(cursor_->query, cursor_->sqlite, fieldDefs_);
    return;
  }
  QString sql = statementOf(sql_);
  withDatabase(false, [&] {
    QSqlDatabase c = connectionOf(Database());
    if (isSqlite(Database())) {
      // Has to come before exec, which really runs the statement.
      refuseUnlessReadOnly(c, sql);
      QSqlQuery q(c);
      q.setForwardOnly(true);
      if (!q.exec(sql)) engineError(q.lastError());
      defsFromResult(q, true, fieldDefs_);
      return;
    }
    defsFromServer(c, sql, fieldDefs_);
  });
}

Longint TQuery::InternalRecordCount() {
  QSqlDatabase c = connectionOf(Database());
  // Counts the statement the cursor was opened with. A closing semicolon is cut because the text
  // goes into brackets.
  QString sql = cursor_->sql;
  while (sql.endsWith(u';') || (!sql.isEmpty() && sql.back().isSpace())) sql.chop(1);
  QSqlQuery q(c);
  q.setForwardOnly(true);
  if (q.exec(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(") AS varto_count")) &&
      q.next())
    return Longint(q.value(0).toLongLong());
  // A statement that cannot be wrapped is counted by walking it.
  QSqlQuery walk(c);
  walk.setForwardOnly(true);
  if (!walk.exec(sql)) engineError(walk.lastError());
  Longint n = 0;
  while (walk.next()) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// Metadata

namespace {

// The names stand in the same order as the statements in connect, which are chosen by this value.
const TTypeInfo kTransIsolation{"TTransIsolation",
                                TTypeKind::Enumeration,
                                {"tiDirtyRead", "tiReadCommitted", "tiRepeatableRead"}};
const TTypeInfo kStringsRef{"TStrings", TTypeKind::Class, {},
                            nullptr,    nullptr,          &TStrings::StaticClass};
const TTypeInfo kDataSourceRef{"TDataSource", TTypeKind::Class, {},
                               nullptr,       nullptr,          &TDataSource::StaticClass};

// Plain functions with one signature, so that each class description can hold a pointer to its
// creator.
TComponent* createDatabase(TComponent* o) {
  return new TDatabase(o);
}
TComponent* createTable(TComponent* o) {
  return new TTable(o);
}
TComponent* createQuery(TComponent* o) {
  return new TQuery(o);
}

}  // namespace

// Being a local static, each description is built at its first use, and asking for the parent's
// description builds that one first, whatever the order in which files are initialized. The null
// creator means that this class cannot be made from its description.
const TClassInfo& TSession::StaticClass() {
  static const TClassInfo info{"TSession", &TComponent::StaticClass(), nullptr, {}, {}};
  return info;
}

const TClassInfo& TDatabase::StaticClass() {
  using P = Props<TDatabase>;
  static const TClassInfo info{
      "TDatabase",
      &TComponent::StaticClass(),
      &createDatabase,
      {
          P::Str<&TDatabase::AliasName, &TDatabase::SetAliasName>("AliasName"),
          P::Ord<&TDatabase::Connected, &TDatabase::SetConnected>("Connected", types::Boolean,
                                                                  {.Default = 0}),
          P::Str<&TDatabase::DatabaseName, &TDatabase::SetDatabaseName>("DatabaseName"),
          P::Ord<&TDatabase::KeepConnection, &TDatabase::SetKeepConnection>(
              "KeepConnection", types::Boolean, {.Default = 1}),
          P::Ord<&TDatabase::LoginPrompt, &TDatabase::SetLoginPrompt>("LoginPrompt", types::Boolean,
                                                                      {.Default = 1}),
          P::Obj<&TDatabase::Params, &TDatabase::SetParams>("Params", kStringsRef),
          P::Ord<&TDatabase::TransIsolation, &TDatabase::SetTransIsolation>(
              "TransIsolation", kTransIsolation, {.Default = tiReadCommitted}),
      },
      {}};
  return info;
}

// Holds DatabaseName once for tables and queries, which both name this description as their
// parent.
const TClassInfo& TDBDataSet::StaticClass() {
  static const TClassInfo info{
      "TDBDataSet",
      &TDataSet::StaticClass(),
      nullptr,
      {Props<TDBDataSet>::Str<&TDBDataSet::DatabaseName, &TDBDataSet::SetDatabaseName>(
          "DatabaseName")},
      {}};
  return info;
}

const TClassInfo& TTable::StaticClass() {
  using P = Props<TTable>;
  static const TClassInfo info{
      "TTable",
      &TDBDataSet::StaticClass(),
      &createTable,
      {
          P::Str<&TTable::IndexFieldNames, &TTable::SetIndexFieldNames>("IndexFieldNames"),
          P::Str<&TTable::MasterFields, &TTable::SetMasterFields>("MasterFields"),
          P::Obj<&TTable::MasterSource, &TTable::SetMasterSource>("MasterSource", kDataSourceRef),
          P::Str<&TTable::TableName, &TTable::SetTableName>("TableName"),
      },
      {}};
  return info;
}

const TClassInfo& TQuery::StaticClass() {
  static const TClassInfo info{
      "TQuery",
      &TDBDataSet::StaticClass(),
      &createQuery,
      {Props<TQuery>::Obj<&TQuery::SQL, &TQuery::SetSQL>("SQL", kStringsRef)},
      {}};
  return info;
}

// Registers the classes that can be created by name. TDataSource is among them, as a table's
// MasterSource refers to one; TSession and TDBDataSet have no creator and are left out.
void RegisterDataClasses() {
  RegisterClass(TDatabase::StaticClass());
  RegisterClass(TTable::StaticClass());
  RegisterClass(TQuery::StaticClass());
  RegisterClass(TDataSource::StaticClass());
}
