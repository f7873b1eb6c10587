#pragma once
// The session and its aliases, database connections, tables and queries.
//
// Aliases live in aliases.ini in the Windows directory, one section per alias:
//   [DEMO]
//   Driver=SQLITE
//   Path=demo.db                 (relative paths from the Windows directory)
// or
//   Driver=POSTGRESQL
//   Host=localhost  Port=5432  Database=shop  User=report
// A password is never kept there: it comes from the login prompt, from a
// PASSWORD= line of the database's Params, or from the user's own PostgreSQL
// password file.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/DB.h"

class TDatabase;
class TDBDataSet;

// Asks for a user name and password; false when the user cancels. Set by the
// window layer; with none set, a connection that needs a password fails.
extern std::function<bool(const std::string& DatabaseName, std::string& UserName,
                          std::string& Password)>
    LoginDialogHook;

// What an alias says.
struct TAliasInfo {
  std::string Name;
  std::string Driver;  // "SQLITE" or "POSTGRESQL", upper-cased
  std::string Path;    // SQLite: the database file, made absolute
  std::string Host;
  int Port = 0;
  std::string Database;
  std::string User;
};

class TSession : public TComponent {
  VARTO_CLASS(TSession)
 public:
  explicit TSession(TComponent* AOwner);
  ~TSession() override;

  // The alias file: aliases.ini in the Windows directory.
  std::string AliasFileName() const;
  void GetAliasNames(TStrings* List);
  bool IsAlias(const std::string& Name);
  // Raises EDatabaseError "Alias '%s' not found".
  TAliasInfo GetAliasInfo(const std::string& Name);
  // Table names of a database (an alias or the name of a TDatabase), sorted.
  // SQL tables have no extensions, so Extensions changes nothing. Pattern
  // takes "*" and "?"; "*.*" matches every name.
  void GetTableNames(const std::string& DatabaseName, const std::string& Pattern, bool Extensions,
                     bool SystemTables, TStrings* List);

  // The connected TDatabase of that name, or a temporary one for an alias;
  // every call is paired with CloseDatabase.
  TDatabase* OpenDatabase(const std::string& DatabaseName);
  void CloseDatabase(TDatabase* Database);
  TDatabase* FindDatabase(const std::string& DatabaseName) const;
  int DatabaseCount() const { return int(databases_.size()); }
  TDatabase* Databases(int Index) const;

 private:
  friend class TDatabase;
  std::vector<TDatabase*> databases_;
};

// The default session.
TSession* Session();

enum TTransIsolation { tiDirtyRead, tiReadCommitted, tiRepeatableRead };

class TDatabase : public TComponent {
  VARTO_CLASS(TDatabase)
 public:
  explicit TDatabase(TComponent* AOwner);
  ~TDatabase() override;
  void Loaded() override;

  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const std::string& Value);
  const std::string& AliasName() const { return aliasName_; }
  void SetAliasName(const std::string& Value);
  // Lines NAME=value; USER NAME and PASSWORD are applied to the connection.
  TStrings* Params() const { return params_; }
  void SetParams(TStrings* Value) { params_->Assign(Value); }
  bool LoginPrompt() const { return loginPrompt_; }
  void SetLoginPrompt(bool Value) { loginPrompt_ = Value; }
  // Off: the connection closes when its last data set closes.
  bool KeepConnection() const { return keepConnection_; }
  void SetKeepConnection(bool Value) { keepConnection_ = Value; }
  TTransIsolation TransIsolation() const { return transIsolation_; }
  void SetTransIsolation(TTransIsolation Value) { transIsolation_ = Value; }
  bool Connected() const { return !connectionName_.empty(); }
  void SetConnected(bool Value);
  void Open() { SetConnected(true); }
  void Close() { SetConnected(false); }
  bool Temporary() const { return temporary_; }
  // Name of the Qt connection while connected; unique per database.
  const std::string& ConnectionName() const { return connectionName_; }
  const std::string& DriverName() const { return driver_; }
  int DataSetCount() const { return int(dataSets_.size()); }

 private:
  friend class TSession;
  friend class TDBDataSet;
  void connect();
  void disconnect();
  std::string databaseName_;
  std::string aliasName_;
  TStrings* params_;
  bool loginPrompt_ = true;
  bool keepConnection_ = true;
  TTransIsolation transIsolation_ = tiReadCommitted;
  bool temporary_ = false;
  bool streamedConnected_ = false;
  int refCount_ = 0;  // OpenDatabase calls not yet closed
  std::string connectionName_;
  std::string driver_;
  std::vector<TDBDataSet*> dataSets_;
};

// A data set that reads through a database. Table, field and index names
// match the database's without regard to case, as they did on the file
// databases the report files were written for: the exact name first, else the
// one name that differs only in case. Statements name them as the database
// spells them. Over SQLite a walk reads row by row; a server's result is held
// whole by the client, so that other statements may run while it is walked.
class TDBDataSet : public TDataSet {
  VARTO_CLASS(TDBDataSet)
 public:
  explicit TDBDataSet(TComponent* AOwner);
  ~TDBDataSet() override;

  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const std::string& Value);
  TDatabase* Database() const { return database_; }

 protected:
  void InternalClose() override;
  // Connects (or finds the connection) for the whole of Fn; a temporary
  // connection is dropped again unless the data set stays open.
  void withDatabase(bool KeepOpen, const std::function<void()>& Fn);
  void releaseDatabase();

 private:
  friend class TDatabase;
  std::string databaseName_;
  TDatabase* database_ = nullptr;
};

class TTable : public TDBDataSet {
  VARTO_CLASS(TTable)
 public:
  explicit TTable(TComponent* AOwner);
  ~TTable() override;

  const std::string& TableName() const { return tableName_; }
  void SetTableName(const std::string& Value);
  // Fields separated by ";", the order of the rows; the fields a detail
  // table matches with its master's fields.
  const std::string& IndexFieldNames() const { return indexFieldNames_; }
  void SetIndexFieldNames(const std::string& Value);
  TIndexDefs* IndexDefs() { return &indexDefs_; }
  TDataSource* MasterSource() const;
  void SetMasterSource(TDataSource* Value);
  const std::string& MasterFields() const { return masterFields_; }
  void SetMasterFields(const std::string& Value);

 protected:
  void InternalOpen() override;
  void InternalInitFieldDefs() override;
  void InternalInitIndexDefs() override;
  Longint InternalRecordCount() override;
  void InternalRequery() override;

 private:
  class MasterLink;
  friend class MasterLink;
  void masterChanged();
  friend struct TableSql;  // builds its statements
  std::string tableName_;
  std::string indexFieldNames_;
  std::string masterFields_;
  std::string primaryKey_;  // the default order
  // The table as the server's catalogue spells it, and its number there.
  std::string serverName_;
  long long serverOid_ = 0;
  std::unique_ptr<MasterLink> masterLink_;
};

class TQuery : public TDBDataSet {
  VARTO_CLASS(TQuery)
 public:
  explicit TQuery(TComponent* AOwner);
  ~TQuery() override;

  // Run as written.
  TStrings* SQL() const { return sql_; }
  void SetSQL(TStrings* Value) { sql_->Assign(Value); }

 protected:
  void InternalOpen() override;
  void InternalInitFieldDefs() override;
  Longint InternalRecordCount() override;

 private:
  void sqlChanged(TObject* Sender);
  TStringList* sql_;
};

// Registers the database classes that form descriptions and streams create by
// class name: TDatabase, TTable, TQuery and TDataSource.
void RegisterDataClasses();
