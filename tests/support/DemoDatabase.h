#pragma once
// The demo database in a temporary Windows directory, for tests that read data.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/System.h"

namespace demo {

// Makes a fresh Windows directory named after Prefix, points VARTO_WINDIR at
// it and builds demo.db with its DEMO alias there; empty when that failed.
inline std::string MakeWindowsDirectory(const char* Prefix) {
  std::string tmpl = std::string("/tmp/") + Prefix + "-XXXXXX";
  if (!mkdtemp(tmpl.data())) return "";
  setenv("VARTO_WINDIR", tmpl.c_str(), 1);
  InstallSystemServices();
  std::string script = std::string(VARTO_SOURCE_DIR) + "/samples/make_demo.py";
  if (std::system(("python3 " + script + " --windir " + tmpl + " >/dev/null").c_str()) != 0)
    return "";
  return tmpl;
}

// Rows of a statement run on a database file outside the layer, for expected values.
inline std::vector<std::vector<QVariant>> Direct(const std::string& DbFile,
                                                 const std::string& Sql) {
  std::vector<std::vector<QVariant>> rows;
  {
    QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "direct");
    c.setDatabaseName(QString::fromStdString(DbFile));
    if (!c.open()) return rows;
    QSqlQuery q(c);
    if (q.exec(QString::fromStdString(Sql)))
      while (q.next()) {
        std::vector<QVariant> r;
        for (int i = 0; i < q.record().count(); ++i) r.push_back(q.value(i));
        rows.push_back(r);
      }
  }
  QSqlDatabase::removeDatabase("direct");
  return rows;
}

}  // namespace demo
