// The sample reports and the varto-run program, run from outside as a shell would.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Varto.h"
#include "engine/Varto_qr.h"
#include "platform/graphics/TextLayout.h"
#include "platform/qrep/QRPrev.h"
#include "tests/support/DemoDatabase.h"

namespace fs = std::filesystem;

namespace {

// The build folder: the test binary lives in its tests folder.
fs::path BuildDir() {
  // The link leads to the running test binary itself; the first parent_path is its tests folder,
  // the second the build folder, whatever the current folder is.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

struct Outcome {
  int Status;
  std::string Err;
};

class VartoRunTest : public testing::Test {
 protected:
  void SetUp() override {
    char Tmpl[] = "/tmp/varto-run-test-XXXXXX";
    ASSERT_NE(mkdtemp(Tmpl), nullptr);
    Dir = Tmpl;
    Program = BuildDir() / "tools/varto-run/varto-run";
    Samples = BuildDir() / "samples";
    ASSERT_TRUE(fs::exists(Program)) << Program;
    // The third part of the device entry is the port, here a file, so what is printed ends up in
    // out.pdf in the test's folder. The stream is a temporary and closes at the end of the
    // statement, before another program looks at the file.
    std::ofstream(Dir / "win.ini")
        << "[windows]\ndevice=PDF,pdf," << (Dir / "out.pdf").string() << "\n";
    // The samples read the demo database through its alias.
    ASSERT_EQ(std::system(("python3 " VARTO_SOURCE_DIR "/samples/make_demo.py --windir '" +
                           Dir.string() + "' >/dev/null")
                              .c_str()),
              0);
  }
  void TearDown() override { fs::remove_all(Dir); }

  // Runs the program in a Windows directory of its own, by default without a
  // display; what it writes to standard error is kept whole.
  Outcome Run(const std::string& Args,
              const std::string& Display = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM") {
    // The order of the redirections matters: standard error goes to the pipe first, and only then
    // standard output to /dev/null; the other way round both would be lost. The cd lets a case
    // name a file such as short.rpt without its path.
    const std::string Cmd = "cd '" + Dir.string() + "' && env " + Display + " VARTO_WINDIR='" +
                            Dir.string() + "' '" + Program.string() + "' " + Args +
                            " 2>&1 >/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> P(popen(Cmd.c_str(), "r"), pclose);
    Outcome O{-1, {}};
    std::array<char, 512> Buf;
    while (fgets(Buf.data(), int(Buf.size()), P.get())) O.Err += Buf.data();
    // release() takes the pipe from the unique_ptr, so pclose runs just once and its result is at
    // hand. That result is a wait status, not the exit status: an exit with 3 has to be unpacked
    // by WEXITSTATUS.
    const int Raw = pclose(P.release());
    O.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    return O;
  }
  static std::string Shell(const std::string& Cmd) {
    std::unique_ptr<FILE, int (*)(FILE*)> P(popen(Cmd.c_str(), "r"), pclose);
    std::string Out;
    std::array<char, 512> Buf;
    while (fgets(Buf.data(), int(Buf.size()), P.get())) Out += Buf.data();
    return Out;
  }

  fs::path Dir, Program, Samples;
};

TEST_F(VartoRunTest, PrintsEachSampleIntoThePdfPort) {
  struct Case {
    const char* Name;
    const char* Args;
    int Pages;
    std::vector<std::string> Lines;  // in this order in the text of the PDF
  };
  const Case Cases[] = {
      {"customers.rpt",
       "",
       3,
       {"Customer list", "Atlantic Divers Bristol GB", "Xtreme Depths", "Customers: 60", "Page 3"}},
      {"orders.rpt",
       "",
       13,
       {"Orders by customer", "Atlantic Divers", "7 06.12.2021 10,562.33",
        "4 orders Customer total 33,226.29", "All orders"}},
      {"customer.rpt",
       "--sql 'Orders;1001'",
       1,
       {"Orders of Atlantic Divers", "Atlantic Divers in customer.rpt of",
        "7 06.12.2021 10,562.33 12,674.80", "4 orders Total 33,226.29"}},
      {"invoice.rpt",
       "",
       1,
       {"Invoice for Atlantic Divers Bristol", "199 18.08.2023 3,674.21", "Amount due 33,226.29",
        "Invoice for Blue Lagoon"}},
      {"products.rpt", "", 1, {"Products", "Anchor 399.05", "Whistle"}},
  };
  for (const Case& C : Cases) {
    const Outcome O =
        Run(std::string("--print ") + C.Args + " '" + (Samples / C.Name).string() + "'");
    EXPECT_EQ(O.Status, 0) << C.Name << ": " << O.Err;
    EXPECT_EQ(O.Err, "") << C.Name;
    ASSERT_TRUE(fs::exists(Dir / "out.pdf")) << C.Name;
    // The line break after the number keeps 1 from matching 13.
    EXPECT_NE(Shell("pdfinfo '" + (Dir / "out.pdf").string() + "'")
                  .find("Pages:           " + std::to_string(C.Pages) + "\n"),
              std::string::npos)
        << C.Name;
    // The text with its runs of blanks made one.
    std::string Text;
    // A blank is dropped after another blank or a line break, and a blank before a line break is
    // taken off again. So a line "   7   06.12.2021  " becomes "7 06.12.2021", and the expected
    // lines need not know pdftotext's columns.
    for (char Ch : Shell("pdftotext -layout '" + (Dir / "out.pdf").string() + "' -")) {
      if (Ch == ' ' && !Text.empty() && (Text.back() == ' ' || Text.back() == '\n')) continue;
      if (Ch == '\n' && !Text.empty() && Text.back() == ' ') Text.pop_back();
      Text += Ch;
    }
    // Each search starts behind the last hit, which checks the order too. After a miss At stays
    // where it was, so the remaining lines are still looked for from there.
    size_t At = 0;
    for (const std::string& Line : C.Lines) {
      const size_t Found = Text.find(Line, At);
      EXPECT_NE(Found, std::string::npos) << C.Name << ": " << Line;
      if (Found != std::string::npos) At = Found + Line.size();
    }
    // All cases print to the same file; without this a run that printed nothing would pass the
    // exists check on the PDF of the case before.
    fs::remove(Dir / "out.pdf");
  }
}

TEST_F(VartoRunTest, ExitStatusAndMessages) {
  // The length byte announces 9 characters but 6 follow, so reading runs off the end. old.rpt has
  // all 9, but in capitals, and is refused for its name instead: the comparison heeds case.
  std::ofstream(Dir / "short.rpt") << "\x09Qz_Rep";
  std::ofstream(Dir / "old.rpt") << "\x09QZ_REPORT";
  fs::create_directory(Dir / "folder.rpt");
  struct Case {
    std::string Args;
    int Status;
    std::string Err;  // the whole of standard error
  };
  const std::string Missing = (Dir / "missing.rpt").string();
  const std::string Customer = (Samples / "customer.rpt").string();
  const std::string Orders = (Samples / "orders.rpt").string();
  // Status 1 stands for a file whose contents cannot be read as a report, 2 for a wrong option or
  // a path that is no file, and 3 for a run that lacks something it would have to ask for: a file
  // name, a print dialog or a query value.
  const Case Cases[] = {
      {"'" + (Samples / "customers.rpt").string() + "'", 0, ""},  // the preview closes at once
      {"'" + Missing + "'", 2, "varto-run: " + Missing + ": not found (DOS error 2)\n"},
      {"folder.rpt", 2, "varto-run: folder.rpt: is a folder, not a report file\n"},
      {"short.rpt", 1, "varto-run: short.rpt: Stream read error\n"},
      {"old.rpt", 1, "varto-run: old.rpt: No or Old Beta Varto format file \n"},
      {"", 3, "varto-run: no report file given, and without a display none can be chosen\n"},
      {"--print --dialog '" + Orders + "'", 3,
       "varto-run: " + Orders + ": the print dialog needs a display: leave out --dialog\n"},
      {"--print '" + Customer + "'", 3,
       "varto-run: " + Customer +
           ": the report asks for Customer number: give it with --sql QUERY;VALUE, or for the "
           "index range with --range-start and --range-end\n"},
      {"--range-start", 2,
       "varto-run: --range-start needs a value (varto-run --help explains the options)\n"},
      {"--bogus x.rpt", 2,
       "varto-run: unknown option --bogus (varto-run --help explains the options)\n"},
  };
  for (const Case& C : Cases) {
    const Outcome O = Run(C.Args);
    EXPECT_EQ(O.Status, C.Status) << C.Args;
    EXPECT_EQ(O.Err, C.Err) << C.Args;
  }
  // Nothing was printed by a run that ended without printing.
  EXPECT_FALSE(fs::exists(Dir / "out.pdf"));
}

TEST_F(VartoRunTest, ASqlLineThatNamesNoQueryWarnsWithTheQueries) {
  // The misspelt Order brings the warning but does not stop the run; the second --sql gives Orders
  // its value, so the report prints and the status stays 0.
  const std::string Customer = (Samples / "customer.rpt").string();
  const Outcome O = Run("--print --sql 'Order;1001' --sql 'Orders;1001' '" + Customer + "'");
  EXPECT_EQ(O.Err, "varto-run: " + Customer +
                       ": warning: --sql 'Order;1001' names no query of the report; its "
                       "queries: Orders\n");
  EXPECT_EQ(O.Status, 0);
  EXPECT_TRUE(fs::exists(Dir / "out.pdf"));
}

TEST_F(VartoRunTest, PrintingNeedsNoDisplay) {
  // A display that is not there (a stale DISPLAY) does not stop a print.
  const Outcome O = Run("--print '" + (Samples / "customers.rpt").string() + "'",
                        "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97");
  EXPECT_EQ(O.Status, 0) << O.Err;
  EXPECT_EQ(O.Err, "");
  EXPECT_TRUE(fs::exists(Dir / "out.pdf"));
}

TEST_F(VartoRunTest, HelpExplainsTheOptionsAndThePrinter) {
  for (const char* Flag : {"--help", "-h"}) {
    const std::string Out = Shell("'" + Program.string() + "' " + Flag);
    EXPECT_EQ(Out.rfind("usage: varto-run [--print] [--dialog] [--no-vcl-dialog]", 0), 0u);
    for (const char* Text :
         {"--range-start V", "--no-vcl-dialog   let the report's own setting", "$VARTO_WINDIR",
          "~/.config/varto", "[windows]", "device=NAME,DRIVER,PORT", "\".pdf\"",
          "varto-run --print --sql 'Orders;1001' customer.rpt", "Exit status: 0"})
      EXPECT_NE(Out.find(Text), std::string::npos) << Flag << ": " << Text;
  }
}

// The samples' bands come out on the page in the report's order.
TEST(SampleReports, PreviewTheirBandsInOrder) {
  const std::string SavedWinDir = getenv("VARTO_WINDIR") ? getenv("VARTO_WINDIR") : "";
  ASSERT_FALSE(demo::MakeWindowsDirectory("varto-samples").empty());
  struct Case {
    const char* Name;
    std::vector<TQRBandType> Bands;  // how the first page begins
  };
  const Case Cases[] = {
      {"customers.rpt", {rbPageHeader, rbDetail, rbDetail}},
      // The page header comes before the title (TitleBeforeHeader is never copied).
      {"orders.rpt",
       {rbPageHeader, rbTitle, rbGroupHeader, rbDetail, rbDetail, rbDetail, rbDetail, rbGroupFooter,
        rbGroupHeader}},
      {"customer.rpt", {rbTitle, rbDetail, rbDetail, rbDetail, rbDetail, rbSummary}},
      {"invoice.rpt",
       {rbDetail, rbSubDetail, rbSubDetail, rbSubDetail, rbSubDetail, rbGroupFooter, rbDetail}},
  };
  TComponent Owner(nullptr);
  auto* Report = new TVartoReport(&Owner);
  Report->SQLparameters()->Add("Orders;1001");
  for (const Case& C : Cases) {
    std::vector<TQRBandType> Printed;
    // The hook stands in for a user at the preview: it notes the bands of the first page and sets
    // a modal result, so Execute comes back. It holds references to this turn's locals, so it is
    // set anew for each sample and cleared after the loop.
    PreviewWindowHook = [&](TQuickReport* R, TQRPreview* W) {
      ASSERT_GE(R->QRPages()->PageCount(), 1);
      for (const TQRBandRecord& B : R->QRPages()->Pages(0)->Bands()) Printed.push_back(B.BandType);
      W->SetModalResult(mrOk);
    };
    Report->SetFilename((BuildDir() / "samples" / C.Name).string());
    EXPECT_EQ(Report->Execute(), 0);
    // Only the beginning is compared. A page with fewer bands than expected is left as it is and
    // fails the comparison.
    if (Printed.size() > C.Bands.size()) Printed.resize(C.Bands.size());
    EXPECT_EQ(Printed, C.Bands) << C.Name;
  }
  PreviewWindowHook = nullptr;
  EXPECT_EQ(ReportQR, nullptr);
  // The variable goes back before InstallSystemServices runs, so the services are installed under
  // the restored value for the tests that follow.
  setenv("VARTO_WINDIR", SavedWinDir.c_str(), 1);
  InstallSystemServices();
}

// Every text of every sample prints whole, and amounts line up on the right.
TEST(SampleReports, PrintTheirFieldsWhole) {
  const std::string SavedWinDir = getenv("VARTO_WINDIR") ? getenv("VARTO_WINDIR") : "";
  ASSERT_FALSE(demo::MakeWindowsDirectory("varto-samples").empty());
  TComponent Owner(nullptr);
  auto* Report = new TVartoReport(&Owner);
  Report->SQLparameters()->Add("Orders;1001");
  for (const char* Name :
       {"customers.rpt", "orders.rpt", "customer.rpt", "invoice.rpt", "products.rpt"}) {
    std::vector<std::string> Cut;
    std::map<int32_t, int> RightEdges;  // of the texts that end in two decimals
    int Pictures = 0, SquarePictures = 0;
    PreviewWindowHook = [&](TQuickReport* R, TQRPreview* W) {
      for (int P = 0; P < R->QRPages()->PageCount(); ++P) {
        const TQRPage* Page = R->QRPages()->Pages(P);
        for (const TQRItem& Item : Page->Items()) {
          if (Item.Kind == TQRItemKind::Picture) {
            ++Pictures;
            SquarePictures += Item.Width == Item.Height;  // the demo's pictures are square
          }
          if (Item.Kind != TQRItemKind::Text) continue;
          const std::string Text(Page->Text(Item));
          const double Width = TextWidth(R->QRPages()->Fonts(Item.Text.Font), Text);
          // A text counts as cut only in a clipping item, if it starts left of the box or ends
          // more than 15 units past it: in a box 600 wide at offset 0, a width of 610 passes and
          // 620 does not.
          if (Item.Clip && (Item.Text.Offset < 0 || Item.Text.Offset + Width > Item.Width + 15))
            Cut.push_back(Text);
          // Takes "399.05" but not "18.08.2023", whose third character from the end is no point.
          // The right edge is rounded in steps of 15 units so that small differences in width fall
          // together; amounts aligned left would end at many different edges and exceed the limit
          // of 3.
          if (Text.size() > 3 && Text[Text.size() - 3] == '.' && isdigit(Text.back()))
            ++RightEdges[int32_t(std::lround((Item.X + Item.Text.Offset + Width) / 15))];
        }
      }
      W->SetModalResult(mrOk);
    };
    Report->SetFilename((BuildDir() / "samples" / Name).string());
    EXPECT_EQ(Report->Execute(), 0);
    EXPECT_EQ(Cut, std::vector<std::string>{}) << Name;
    // One right edge for each column of amounts.
    EXPECT_LE(RightEdges.size(), 3u) << Name;
    EXPECT_EQ(SquarePictures, Pictures) << Name;
  }
  PreviewWindowHook = nullptr;
  setenv("VARTO_WINDIR", SavedWinDir.c_str(), 1);
  InstallSystemServices();
}

}  // namespace
