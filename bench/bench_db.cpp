// Walks the million items of the large demo database through TTable, TQuery
// and a raw Qt SQL loop, reading three fields per row, and prints rows per second.
//   samples/make_demo.py --large   (once), then   build/bench/bench_db
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <functional>

#include "platform/classes/IniFiles.h"
#include "platform/db/DBTables.h"

namespace {

// An unset or empty variable falls through to the next choice, so XDG_CONFIG_HOME=/tmp/c with no
// VARTO_WINDIR gives /tmp/c/varto.
std::string windowsDir() {
  if (const char* w = std::getenv("VARTO_WINDIR"); w && *w) return w;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/varto";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/varto";
}

struct Result {
  long rows;
  double checksum;
  double seconds;
};

// The walk adds into counters that start at zero here, so repeated runs don't accumulate. Whatever
// the walk opens and closes counts towards its time.
Result timed(const std::function<void(long&, double&)>& walk) {
  long rows = 0;
  double sum = 0;
  auto t0 = std::chrono::steady_clock::now();
  walk(rows, sum);
  std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
  return {rows, sum, d.count()};
}

// Fields are looked up by name once, after Open, and the same pointers are read on each row, which
// keeps name lookups out of the loop.
void walkDataSet(TDataSet* d, long& rows, double& sum) {
  d->Open();
  TField* order = d->FieldByName("OrderNo");
  TField* qty = d->FieldByName("Qty");
  TField* discount = d->FieldByName("Discount");
  for (; !d->Eof(); d->Next()) {
    sum += order->AsInteger() + qty->AsInteger() + discount->AsFloat();
    ++rows;
  }
  d->Close();
}

void report(const char* what, const Result& r, const Result* raw) {
  std::printf("%-8s %8ld rows %7.3f s %12.0f rows/s", what, r.rows, r.seconds, r.rows / r.seconds);
  if (raw) std::printf("   %.2fx raw", r.seconds / raw->seconds);
  std::printf("   (checksum %.1f)\n", r.checksum);
}

}  // namespace

int main() {
  std::string dir = windowsDir();
  IniFileNameResolver = [dir](const std::string& n) { return dir + "/" + n; };
  if (!Session()->IsAlias("DEMOLARGE")) {
    std::fprintf(stderr, "No DEMOLARGE alias in %s: run samples/make_demo.py --large\n",
                 Session()->AliasFileName().c_str());
    return 1;
  }
  std::string path = Session()->GetAliasInfo("DEMOLARGE").Path;

  auto raw = [&](long& rows, double& sum) {
    {
      // The inner block destroys the query and the connection handle before removeDatabase, as Qt
      // requires. Removing the name lets this lambda run twice.
      QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "raw");
      c.setDatabaseName(QString::fromStdString(path));
      c.open();
      QSqlQuery q(c);
      // Must precede exec; it spares Qt from caching rows already passed.
      q.setForwardOnly(true);
      q.exec("SELECT * FROM items");
      while (q.next()) {
        // Read by position: the checksum matches walkDataSet's only while columns 1, 3 and 4 are
        // OrderNo, Qty and Discount.
        sum += q.value(1).toInt() + q.value(3).toInt() + q.value(4).toDouble();
        ++rows;
      }
    }
    QSqlDatabase::removeDatabase("raw");
  };
  auto table = [](long& rows, double& sum) {
    TTable t(nullptr);
    t.SetDatabaseName("DEMOLARGE");
    t.SetTableName("items");
    walkDataSet(&t, rows, sum);
  };
  auto query = [](long& rows, double& sum) {
    TQuery q(nullptr);
    q.SetDatabaseName("DEMOLARGE");
    q.SQL()->SetText("SELECT * FROM items");
    walkDataSet(&q, rows, sum);
  };

  timed(raw);  // warms the file cache
  Result r = timed(raw);
  Result t = timed(table);
  Result q = timed(query);
  report("raw Qt", r, nullptr);
  report("TTable", t, &r);
  report("TQuery", q, &r);
  // Exit status 2 means too slow, 1 a missing alias. With raw at 0.8 s, TTable and TQuery may each
  // take up to 1.2 s.
  return (t.seconds <= 1.5 * r.seconds && q.seconds <= 1.5 * r.seconds) ? 0 : 2;
}
