// The sample reports run by varto-run over the PostgreSQL copy of the demo
// database print the same text as over SQLite.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/servers/postgres/PgServer.h"

namespace fs = std::filesystem;

namespace {

std::string Shell(const std::string& Cmd, int* Status = nullptr) {
  std::unique_ptr<FILE, int (*)(FILE*)> P(popen(Cmd.c_str(), "r"), pclose);
  std::string Out;
  std::array<char, 512> Buf;
  while (fgets(Buf.data(), int(Buf.size()), P.get())) Out += Buf.data();
  const int Raw = pclose(P.release());
  if (Status) *Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
  return Out;
}

class PgReportTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pg::gReady) << pg::gProblem;
    // Two Windows directories whose DEMO alias is the SQLite file and the server.
    Sqlite = fs::path(pg::gWinDir) / "on-sqlite";
    Server = fs::path(pg::gWinDir) / "on-server";
    for (const fs::path& D : {Sqlite, Server}) {
      fs::create_directories(D);
      std::ofstream(D / "win.ini")
          << "[windows]\ndevice=PDF,pdf," << (D / "out.pdf").string() << "\n";
    }
    std::ofstream(Sqlite / "aliases.ini")
        << "[DEMO]\nDriver=SQLITE\nPath=" << pg::gWinDir << "/demo.db\n";
    std::ofstream(Server / "aliases.ini")
        << "[DEMO]\nDriver=POSTGRESQL\nHost=" << pg::gHost << "\nPort=" << pg::gPort
        << "\nDatabase=" << pg::gDatabase << "\nUser=" << pg::gUser << "\n";
  }

  // The text of the PDF that varto-run prints, runs of blanks made one; the
  // program's messages when it fails.
  std::string Print(const fs::path& WinDir, const fs::path& Report, const std::string& Args,
                    int& Status) {
    fs::remove(WinDir / "out.pdf");
    std::string Err = Shell("cd '" + WinDir.string() +
                                "' && env -u DISPLAY QT_QPA_PLATFORM=offscreen VARTO_WINDIR='" +
                                WinDir.string() + "' '" + VARTO_RUN + "' --print " + Args + " '" +
                                Report.string() + "' 2>&1 >/dev/null",
                            &Status);
    if (!fs::exists(WinDir / "out.pdf")) return "no PDF: " + Err;
    std::string Text;
    for (char Ch : Shell("pdftotext -layout '" + (WinDir / "out.pdf").string() + "' -")) {
      if (Ch == ' ' && !Text.empty() && (Text.back() == ' ' || Text.back() == '\n')) continue;
      Text += Ch;
    }
    return Text;
  }

  fs::path Sqlite, Server;
};

// A copy of a sample whose table names are in capitals, as in files written
// for the file databases; the names keep their length, so the file stays whole.
fs::path InCapitals(const fs::path& Sample, const fs::path& Dir) {
  std::stringstream In;
  In << std::ifstream(Sample, std::ios::binary).rdbuf();
  std::string Bytes = In.str();
  for (const char* Name : {"customers", "orders", "products", "items"}) {
    std::string Upper = Name;
    for (char& C : Upper) C = char(C - 32);
    for (size_t At = Bytes.find(Name); At != std::string::npos; At = Bytes.find(Name, At))
      Bytes.replace(At, Upper.size(), Upper);
  }
  fs::path Out = Dir / ("CAPS-" + Sample.filename().string());
  std::ofstream(Out, std::ios::binary) << Bytes;
  return Out;
}

TEST_F(PgReportTest, EverySamplePrintsTheSameTextAsOverSqlite) {
  struct Case {
    const char* Name;
    const char* Args;
    const char* Shows;  // a line that only a whole walk prints
  } Cases[] = {
      {"customers.rpt", "", "Customers: 60"},
      {"orders.rpt", "", "Customer total 33,226.29"},
      {"customer.rpt", "--sql 'Orders;1001'", "Total 33,226.29"},
      {"invoice.rpt", "", "Invoice for Café Lumière"},
      {"products.rpt", "", "Whistle"},
  };
  for (const Case& C : Cases)
    for (bool Capitals : {false, true}) {
      fs::path Report = fs::path(VARTO_SAMPLES) / C.Name;
      if (Capitals) Report = InCapitals(Report, pg::gWinDir);
      int SqliteStatus = -1, ServerStatus = -1;
      const std::string Expected = Print(Sqlite, Report, C.Args, SqliteStatus);
      const std::string Got = Print(Server, Report, C.Args, ServerStatus);
      EXPECT_EQ(SqliteStatus, 0) << Report << Expected;
      EXPECT_EQ(ServerStatus, 0) << Report << Got;
      EXPECT_NE(Expected.find(AnsiToUtf8(Utf8ToAnsi(C.Shows))), std::string::npos)
          << Report << Expected;
      EXPECT_EQ(Got, Expected) << Report;
    }
  // What the program wrote holds no password.
  EXPECT_EQ(pg::FilesHolding(pg::gPassword), "");
}

// A parameter value that would end its literal and add a statement stays a value.
TEST_F(PgReportTest, HostileParameterValueStaysAValue) {
  const char* const Values[] = {
      "1001; DROP TABLE orders",
      "1001' OR '1'='1",
      "1001\\' OR 1=1; DROP TABLE orders; --",
      "$$; DROP TABLE orders; --",
  };
  const fs::path Report = fs::path(VARTO_SAMPLES) / "customer.rpt";
  for (const char* Value : Values) {
    for (const fs::path& D : {Sqlite, Server}) {
      int Status = -1;
      std::string Arg = std::string("--sql \"Orders;") + Value + "\"";
      const std::string Text = Print(D, Report, Arg, Status);
      EXPECT_EQ(Text.find("10,562.33"), std::string::npos) << D << " " << Value << Text;
    }
  }
  ASSERT_EQ(pg::OnServer({"SELECT 1 FROM orders"}), "");
  ASSERT_EQ(pg::OnSqlite({"SELECT 1 FROM orders"}), "");
}

}  // namespace
