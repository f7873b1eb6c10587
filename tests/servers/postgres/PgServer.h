#pragma once
// The private PostgreSQL server that ctest starts for these tests (scripts/pg-server),
// and a Windows directory whose alias PG names it beside the SQLite alias DEMO.

#include <sys/stat.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "tests/support/DemoDatabase.h"

namespace pg {

inline std::string gProblem = "the PostgreSQL test set-up did not run";
inline bool gReady = false;
inline std::string gWinDir, gHost, gPort, gDatabase, gUser, gPassword;

inline std::string PasswordFile() {
  return gWinDir + "/pgpass";
}

// The user's password file, which libpq reads when no password is given; none when empty.
inline void WritePasswordFile(const std::string& Word) {
  std::filesystem::remove(PasswordFile());
  if (Word.empty()) return;
  std::ofstream(PasswordFile()) << gHost << ':' << gPort << ':' << gDatabase << ':' << gUser << ':'
                                << Word << '\n';
  chmod(PasswordFile().c_str(), 0600);
}

// Reads the server's settings and makes the Windows directory; false, with
// gProblem saying why, when there is no server.
inline bool Start(const char* Prefix) {
  const char* dir = std::getenv("VARTO_PG_DIR");
  std::ifstream env(std::string(dir ? dir : "") + "/server.env");
  if (!dir || !env) {
    gProblem =
        "no PostgreSQL server for these tests: ctest starts one before them "
        "(the pg_server_start test, scripts/pg-server); run them through ctest";
    return false;
  }
  for (std::string line; std::getline(env, line);) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "HOST") gHost = value;
    if (key == "PORT") gPort = value;
    if (key == "DATABASE") gDatabase = value;
    if (key == "USER") gUser = value;
    if (key == "PASSWORD") gPassword = value;
  }
  gWinDir = demo::MakeWindowsDirectory(Prefix);
  if (gWinDir.empty()) {
    gProblem = "the demo database could not be built";
    return false;
  }
  // No password in the alias: it comes from the login dialog or the password file.
  std::ofstream(gWinDir + "/aliases.ini", std::ios::app)
      << "[PG]\nDriver=POSTGRESQL\nHost=" << gHost << "\nPort=" << gPort
      << "\nDatabase=" << gDatabase << "\nUser=" << gUser << "\n";
  setenv("PGPASSFILE", PasswordFile().c_str(), 1);
  unsetenv("PGPASSWORD");
  WritePasswordFile(gPassword);
  return true;
}

inline void Finish() {
  if (!gWinDir.empty()) std::filesystem::remove_all(gWinDir);
}

// Runs statements outside the layer; the first error's text, else empty.
inline std::string Run(const QString& Driver, const std::vector<std::string>& Statements) {
  std::string error;
  {
    QSqlDatabase c = QSqlDatabase::addDatabase(Driver, "pg-direct");
    if (Driver == "QPSQL") {
      c.setHostName(QString::fromStdString(gHost));
      c.setPort(std::stoi(gPort));
      c.setDatabaseName(QString::fromStdString(gDatabase));
      c.setUserName(QString::fromStdString(gUser));
      c.setPassword(QString::fromStdString(gPassword));
    } else {
      c.setDatabaseName(QString::fromStdString(gWinDir + "/demo.db"));
    }
    if (!c.open()) error = c.lastError().text().toStdString();
    QSqlQuery q(c);
    for (const std::string& s : Statements)
      if (error.empty() && !q.exec(QString::fromStdString(s)))
        error = s + ": " + q.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase("pg-direct");
  return error;
}
inline std::string OnServer(const std::vector<std::string>& Statements) {
  return Run("QPSQL", Statements);
}
// Runs statements on the server unless an earlier test process did: the
// first to hold the lock finds no table CUST and runs them.
inline std::string OnServerOnce(const std::vector<std::string>& Statements) {
  std::string error;
  {
    QSqlDatabase c = QSqlDatabase::addDatabase("QPSQL", "pg-once");
    c.setHostName(QString::fromStdString(gHost));
    c.setPort(std::stoi(gPort));
    c.setDatabaseName(QString::fromStdString(gDatabase));
    c.setUserName(QString::fromStdString(gUser));
    c.setPassword(QString::fromStdString(gPassword));
    if (!c.open()) error = c.lastError().text().toStdString();
    QSqlQuery q(c);
    bool made = false;
    if (error.empty() && q.exec("BEGIN") && q.exec("SELECT pg_advisory_xact_lock(1919)") &&
        q.exec("SELECT to_regclass('cust') IS NOT NULL") && q.next())
      made = q.value(0).toBool();
    else if (error.empty())
      error = q.lastError().text().toStdString();
    for (const std::string& s : Statements)
      if (!made && error.empty() && !q.exec(QString::fromStdString(s)))
        error = s.substr(0, 60) + ": " + q.lastError().text().toStdString();
    if (error.empty() && !q.exec("COMMIT")) error = q.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase("pg-once");
  return error;
}
inline std::string OnSqlite(const std::vector<std::string>& Statements) {
  return Run("QSQLITE", Statements);
}

inline std::string Message(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(no error)";
}

// Files of the Windows directory (the password file aside) that hold Text.
inline std::string FilesHolding(const std::string& Text) {
  std::string found;
  for (const auto& e : std::filesystem::recursive_directory_iterator(gWinDir)) {
    if (!e.is_regular_file() || e.path() == PasswordFile()) continue;
    std::stringstream s;
    s << std::ifstream(e.path(), std::ios::binary).rdbuf();
    if (s.str().find(Text) != std::string::npos) found += e.path().string() + " ";
  }
  return found;
}

}  // namespace pg
