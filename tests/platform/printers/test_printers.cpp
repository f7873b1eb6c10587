/*
 * Runs whole print jobs through TTestPrinter and judges them by the file they leave, read back
 * with pdfinfo and pdftotext. A job goes from BeginDoc through drawing and NewPage to EndDoc,
 * which puts the finished PDF at the port's path, or to Abort, which leaves that path as it was.
 * Other tests cover paper and resolution, the printer list and its default, and the errors raised
 * as EPrinter. A printer is made or refreshed after win.ini is written, so that it reads the
 * device meant for it.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "PrinterFixture.h"

namespace {

// Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Greedy lines of at most Width device pixels, measured by the canvas.
std::vector<std::string> BreakLines(TCanvas* Canvas, const std::string& Text, int Width) {
  std::vector<std::string> lines;
  std::istringstream words(Text);
  std::string word, line;
  while (words >> word) {
    std::string tried = line.empty() ? word : line + " " + word;
    // A word wider than Width still gets a line of its own, because an empty line takes any word.
    // At 96 pixels per inch and three inches, a line is closed when the next word would take it
    // past 288 pixels.
    if (!line.empty() && Canvas->TextWidth(tried) > Width) {
      lines.push_back(line);
      line = word;
    } else {
      line = tried;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

TEST_F(PrinterTest, TwoPagesWithLinesShapesAndTextBecomeATwoPagePdf) {
  TTestPrinter p;
  p.SetTitle("Sales report");
  p.BeginDoc();
  EXPECT_TRUE(p.Printing());
  EXPECT_EQ(p.PageNumber(), 1);
  // One canvas serves the whole job; the pointer taken here is still drawn on after NewPage.
  TCanvas* c = p.Canvas();
  c->Font()->SetSize(12);
  c->MoveTo(100, 100);
  c->LineTo(2000, 100);
  c->Rectangle(100, 200, 1200, 600);
  c->TextOut(150, 300, "First page of sales");
  p.NewPage();
  EXPECT_EQ(p.PageNumber(), 2);
  c->Ellipse(100, 100, 600, 600);
  c->TextOut(150, 800, "Second page totals");
  // Nothing is in place before the job ends.
  EXPECT_FALSE(std::filesystem::exists(out_));
  p.EndDoc();
  EXPECT_FALSE(p.Printing());
  EXPECT_FALSE(p.Aborted());
  EXPECT_EQ(p.PageNumber(), 0);

  EXPECT_EQ(Files(), std::vector<std::string>{"out.pdf"});
  EXPECT_EQ(PdfPages(out_), 2);
  EXPECT_NE(PdfText(out_, 1).find("First page of sales"), std::string::npos);
  EXPECT_EQ(PdfText(out_, 1).find("Second page"), std::string::npos);
  EXPECT_NE(PdfText(out_, 2).find("Second page totals"), std::string::npos);
  EXPECT_NE(Run("pdfinfo '" + out_ + "'").find("Sales report"), std::string::npos);
}

TEST_F(PrinterTest, PaperSizeAndOrientationGiveThePdfPageInPoints) {
  struct Case {
    int Paper;
    TPrinterOrientation Orientation;
    double Width, Height;
  };
  // A point is 1/72 inch: A4's 210 mm is 210 / 25.4 * 72 = 595.28 and its 297 mm is 841.89.
  // Landscape swaps the two.
  const Case cases[] = {
      {DMPAPER_A4, poPortrait, 595.28, 841.89},  {DMPAPER_A4, poLandscape, 841.89, 595.28},
      {DMPAPER_LETTER, poPortrait, 612, 792},    {DMPAPER_LETTER, poLandscape, 792, 612},
      {DMPAPER_LEGAL, poPortrait, 612, 1008},    {DMPAPER_A5, poPortrait, 419.53, 595.28},
      {DMPAPER_A3, poLandscape, 1190.55, 841.89}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "paper " << k.Paper << " orientation " << k.Orientation);
    TTestPrinter p;
    p.SetPaperSize(k.Paper);
    p.SetOrientation(k.Orientation);
    p.BeginDoc();
    p.Canvas()->TextOut(10, 10, "x");
    p.EndDoc();
    auto [w, h] = PdfPageSize(out_);
    // Half a point leaves room for a sheet rounded to whole points: 419.53 written as 420 is off
    // by 0.47.
    EXPECT_NEAR(w, k.Width, 0.5);
    EXPECT_NEAR(h, k.Height, 0.5);
  }
}

TEST_F(PrinterTest, CustomPaperInTenthsOfAMillimetre) {
  TTestPrinter p;
  EXPECT_EQ(p.PaperSize(), DMPAPER_A4);
  EXPECT_EQ(p.PaperWidth(), 2100);
  EXPECT_EQ(p.PaperLength(), 2970);
  p.SetPaperSize(DMPAPER_LETTER);
  EXPECT_EQ(p.PaperWidth(), 2159);
  EXPECT_EQ(p.PaperLength(), 2794);
  // One dimension makes a custom sheet that keeps the other.
  p.SetPaperLength(1500);
  EXPECT_EQ(p.PaperSize(), DMPAPER_USER);
  EXPECT_EQ(p.PaperWidth(), 2159);
  p.SetPaperWidth(1000);
  // No sheet is empty, and an unknown size changes nothing.
  p.SetPaperWidth(0);
  p.SetPaperLength(-5);
  p.SetPaperSize(4711);
  // The three refused calls above leave the sheet at 100 by 150 mm.
  EXPECT_EQ(p.PaperSize(), DMPAPER_USER);
  EXPECT_EQ(p.PaperWidth(), 1000);
  EXPECT_EQ(p.PaperLength(), 1500);

  p.BeginDoc();
  p.EndDoc();
  auto [w, h] = PdfPageSize(out_);
  // 1000 tenths are 100 mm, or 283.46 points; 1500 are 425.20.
  EXPECT_NEAR(w, 100 / 25.4 * 72, 0.5);
  EXPECT_NEAR(h, 150 / 25.4 * 72, 0.5);
}

// A PDF has no unprintable margins: the printable area is the whole sheet.
TEST_F(PrinterTest, DeviceCapsGiveTheWholeSheetAtTheResolution) {
  struct Case {
    int Paper;
    TPrinterOrientation Orientation;
    int Resolution, HorzRes, VertRes;
  };
  // A4 at 300 per inch is 210 / 25.4 * 300 = 2480.3 by 3507.9 pixels; Letter's 8.5 inches give
  // 2550, and twice that at 600.
  const Case cases[] = {{DMPAPER_A4, poPortrait, 300, 2480, 3508},
                        {DMPAPER_A4, poLandscape, 300, 3508, 2480},
                        {DMPAPER_LETTER, poPortrait, 300, 2550, 3300},
                        {DMPAPER_LETTER, poPortrait, 600, 5100, 6600}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "paper " << k.Paper << " at " << k.Resolution);
    TTestPrinter p;
    p.SetPaperSize(k.Paper);
    p.SetOrientation(k.Orientation);
    p.SetResolution(k.Resolution);
    // The toolkit rounds a sheet of whole millimetres down to a pixel.
    EXPECT_NEAR(p.DeviceCaps(HORZRES), k.HorzRes, 1);
    EXPECT_NEAR(p.DeviceCaps(VERTRES), k.VertRes, 1);
    EXPECT_EQ(p.DeviceCaps(LOGPIXELSX), k.Resolution);
    EXPECT_EQ(p.DeviceCaps(LOGPIXELSY), k.Resolution);
    // An index other than the four above: the answer here is zero, not an exception.
    EXPECT_EQ(p.DeviceCaps(12), 0);
    // Between jobs the canvas still measures for the printer.
    EXPECT_EQ(p.Canvas()->PixelsPerInch(), k.Resolution);
    // The job's page is the area the capabilities promised.
    int w = p.PageWidth(), h = p.PageHeight();
    p.BeginDoc();
    EXPECT_EQ(p.PageWidth(), w);
    EXPECT_EQ(p.PageHeight(), h);
    EXPECT_EQ(p.Canvas()->PixelsPerInch(), k.Resolution);
    p.Abort();
  }
}

TEST_F(PrinterTest, NoPrinterFailsClearlyAndWritesNothing) {
  // No device at all, and a device whose port is neither a PDF file nor a printer.
  for (const char* device : {"", "Laser,HPPCL,LPT1:"}) {
    SCOPED_TRACE(device);
    WriteDevice(device);
    TTestPrinter p;
    EXPECT_EQ(p.Printers()->Count(), 0);
    EXPECT_EQ(p.PrinterIndex(), -1);
    // The unary plus turns each lambda into a plain function pointer, which gives the braced list
    // a single element type.
    for (auto action :
         {+[](TPrinter& q) { q.BeginDoc(); }, +[](TPrinter& q) { (void)q.DeviceCaps(HORZRES); }}) {
      try {
        action(p);
        ADD_FAILURE() << "no error";
      } catch (const EPrinter& e) {
        EXPECT_EQ(e.Message(), "There is no default printer currently selected");
      }
    }
    EXPECT_FALSE(p.Printing());
    EXPECT_TRUE(Files().empty());
  }
}

TEST_F(PrinterTest, AbortLeavesNoFileAndKeepsAnEarlierOne) {
  TTestPrinter p;
  p.BeginDoc();
  p.Canvas()->TextOut(10, 10, "thrown away");
  p.Abort();
  EXPECT_TRUE(p.Aborted());
  EXPECT_FALSE(p.Printing());
  EXPECT_TRUE(Files().empty());

  { std::ofstream(out_) << "earlier"; }
  // The stream above is a temporary closed at its semicolon, so the old contents are on disk
  // before the job begins.
  p.BeginDoc();
  p.NewPage();
  p.Abort();
  // The old contents survive a job that had reached its second page, so printing does not touch
  // the port's path before the job ends.
  EXPECT_EQ(ReadFile(out_), "earlier");
  EXPECT_EQ(Files(), std::vector<std::string>{"out.pdf"});
  // The next job starts afresh and replaces it.
  p.BeginDoc();
  EXPECT_FALSE(p.Aborted());
  p.EndDoc();
  EXPECT_EQ(PdfPages(out_), 1);
}

// A job begun for a document gives the same file as a canvas job: its
// pages, paper, title and safe replace; the document is there only meanwhile.
TEST_F(PrinterTest, ADocumentJobWritesTheSameFileSafely) {
  TTestPrinter p;
  p.SetTitle("Stored pages");
  p.SetOrientation(poLandscape);
  const int width = p.PageWidth(), height = p.PageHeight();
  p.BeginDoc();
  EXPECT_EQ(p.Document(), nullptr);
  p.Abort();
  EXPECT_EQ(p.Document(), nullptr);

  p.BeginDoc(TPrintOutput::Document);
  ASSERT_NE(p.Document(), nullptr);
  EXPECT_EQ(p.PageWidth(), width);
  EXPECT_EQ(p.PageHeight(), height);
  p.NewPage();
  p.NewPage();
  // BeginDoc opens page 1 and each NewPage adds one.
  EXPECT_EQ(p.PageNumber(), 3);
  p.EndDoc();
  EXPECT_EQ(p.Document(), nullptr);
  EXPECT_EQ(PdfPages(out_), 3);
  // A landscape A4 of 841.89 by 595.28 points comes out in whole points, so the sizes can be
  // compared exactly.
  EXPECT_EQ(PdfPageSize(out_), std::make_pair(842.0, 595.0));
  EXPECT_NE(Run("pdfinfo '" + out_ + "'").find("Stored pages"), std::string::npos);

  { std::ofstream(out_) << "earlier"; }
  p.BeginDoc(TPrintOutput::Document);
  p.NewPage();
  p.Abort();
  EXPECT_EQ(ReadFile(out_), "earlier");
  EXPECT_EQ(Files(), std::vector<std::string>{"out.pdf"});
  {
    TTestPrinter left;
    // The earlier file is removed first, so that an empty folder proves the destructor aborted the
    // open document job.
    std::filesystem::remove(out_);
    left.BeginDoc(TPrintOutput::Document);
  }
  EXPECT_TRUE(Files().empty());
}

TEST_F(PrinterTest, AJobLeftOpenIsAbortedWithThePrinter) {
  {
    TTestPrinter p;
    p.BeginDoc();
  }
  EXPECT_TRUE(Files().empty());
}

TEST_F(PrinterTest, JobStateIsChecked) {
  TTestPrinter p;
  struct Case {
    bool Printing;
    void (*Action)(TPrinter&);
    const char* Message;
  };
  const Case cases[] = {
      {true, [](TPrinter& q) { q.BeginDoc(); }, "Printing in progress"},
      {true, [](TPrinter& q) { q.SetPrinterIndex(0); }, "Printing in progress"},
      {true, [](TPrinter& q) { q.Refresh(); }, "Printing in progress"},
      {false, [](TPrinter& q) { q.NewPage(); }, "Printer is not currently printing"},
      {false, [](TPrinter& q) { q.EndDoc(); }, "Printer is not currently printing"},
      {false, [](TPrinter& q) { q.Abort(); }, "Printer is not currently printing"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Message);
    // The first three actions need a job running and the last three need none; the job is ended
    // below for the next case.
    if (k.Printing) p.BeginDoc();
    try {
      k.Action(p);
      ADD_FAILURE() << "no error";
    } catch (const EPrinter& e) {
      EXPECT_EQ(e.Message(), k.Message);
    }
    // The job in progress goes on unharmed.
    EXPECT_EQ(p.Printing(), k.Printing);
    if (k.Printing) p.EndDoc();
  }
  // The three jobs that met an error each finished; the last one's single page is what the file
  // holds.
  EXPECT_EQ(PdfPages(out_), 1);
}

TEST_F(PrinterTest, AFolderThatCannotBeWrittenFailsAtTheStart) {
  std::string target = dir_ + "/missing/out.pdf";
  WriteDevice("PDF,pdf," + target);
  TTestPrinter p;
  try {
    p.BeginDoc();
    ADD_FAILURE() << "no error";
  } catch (const EPrinter& e) {
    EXPECT_EQ(e.Message(), "Cannot create file " + target);
  }
  EXPECT_FALSE(p.Printing());
  // Files() lists folders too, so this also shows that the missing folder was not created.
  EXPECT_TRUE(Files().empty());
}

TEST_F(PrinterTest, FileNameTakesTheJobWhateverThePort) {
  TTestPrinter p;
  std::string other = dir_ + "/other.pdf";
  p.SetFileName(other);
  p.BeginDoc();
  p.Canvas()->TextOut(10, 10, "elsewhere");
  p.EndDoc();
  // The file name wins over the port in win.ini: out.pdf does not appear.
  EXPECT_EQ(Files(), std::vector<std::string>{"other.pdf"});
  EXPECT_NE(PdfText(other, 1).find("elsewhere"), std::string::npos);
}

TEST_F(PrinterTest, ListHoldsThePdfDeviceAndTheSystemPrinters) {
  struct Case {
    std::string Device;
    std::string SystemDefault;
    std::vector<std::string> List;
    int Index;
  };
  // A PDF port is known by its extension in either case and comes first in the list. The win.ini
  // device decides the default ahead of the system's, matched without regard to case or blanks:
  // "laser, cups" picks Laser at 0 although the system prefers Inkjet. With no device line the
  // system default counts, Inkjet at 1, and with neither the index is -1.
  const Case cases[] = {
      {"PDF,pdf,/x/out.PDF", "Inkjet", {"PDF on /x/out.PDF", "Laser on CUPS", "Inkjet on CUPS"}, 0},
      {"laser, cups, whatever", "Inkjet", {"Laser on CUPS", "Inkjet on CUPS"}, 0},
      {"", "Inkjet", {"Laser on CUPS", "Inkjet on CUPS"}, 1},
      {"", "", {"Laser on CUPS", "Inkjet on CUPS"}, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Device);
    WriteDevice(k.Device);
    TTestPrinter p;
    p.Names = {"Laser", "Inkjet"};
    p.Default = k.SystemDefault;
    std::vector<std::string> list;
    for (int i = 0; i < p.Printers()->Count(); ++i) list.push_back(p.Printers()->Strings(i));
    EXPECT_EQ(list, k.List);
    EXPECT_EQ(p.PrinterIndex(), k.Index);
  }
}

TEST_F(PrinterTest, PrinterIndexSelectsAndRefreshGoesBackToTheDefault) {
  TTestPrinter p;
  p.Names = {"Laser"};
  // The list is the PDF device at 0 and Laser at 1; -1 asks for the default, here 0, so the bad
  // values lie just outside -1 to 1.
  p.SetPrinterIndex(1);
  EXPECT_EQ(p.PrinterIndex(), 1);
  p.SetPrinterIndex(-1);
  EXPECT_EQ(p.PrinterIndex(), 0);
  for (int bad : {-2, 2}) {
    try {
      p.SetPrinterIndex(bad);
      ADD_FAILURE() << bad;
    } catch (const EPrinter& e) {
      EXPECT_EQ(e.Message(), "Printer index out of range");
    }
  }
  p.SetPrinterIndex(1);
  WriteDevice("");
  p.Refresh();
  // The PDF entry went with the device line; Laser remains but is nobody's default.
  EXPECT_EQ(p.Printers()->Count(), 1);
  EXPECT_EQ(p.PrinterIndex(), -1);
}

// Text is measured at one resolution and scaled, so a paragraph broken on
// the screen breaks at the same words on paper, and prints so.
TEST_F(PrinterTest, TextWrapsAtTheSameWordsAtEveryResolution) {
  const std::string text =
      "Quarterly figures for the northern region show steady growth in every branch, "
      "while the western offices kept their earlier level despite the long winter and "
      "the delayed deliveries of spare parts from abroad.";
  TCanvas screen;  // unbound: measures at the screen's resolution
  screen.Font()->SetName("Arial");
  screen.Font()->SetSize(10);
  ASSERT_EQ(screen.PixelsPerInch(), 96);
  // Three inches in the screen's pixels, 288; the printer gets 3 * dpi, such as 900 at 300.
  std::vector<std::string> onScreen = BreakLines(&screen, text, 3 * 96);
  // More than two lines, so there are at least two breaks to compare.
  ASSERT_GT(onScreen.size(), 2u);

  for (int dpi : {300, 600, 1200}) {
    SCOPED_TRACE(dpi);
    TTestPrinter p;
    p.SetResolution(dpi);
    p.BeginDoc();
    TCanvas* c = p.Canvas();
    c->Font()->SetName("Arial");
    c->Font()->SetSize(10);
    std::vector<std::string> onPaper = BreakLines(c, text, 3 * dpi);
    EXPECT_EQ(onPaper, onScreen);
    int y = dpi;
    for (const std::string& line : onPaper) {
      c->TextOut(dpi, y, line);
      // Double spacing keeps the lines apart for pdftotext, so each can be sought with its own
      // line end.
      y += c->TextHeight(line) * 2;
    }
    p.EndDoc();
    std::string printed = PdfText(out_, 1);
    for (const std::string& line : onScreen)
      EXPECT_NE(printed.find(line + "\n"), std::string::npos) << line;
  }
}

TEST(PrinterGlobal, OneObjectForTheProgram) {
  EXPECT_EQ(Printer(), Printer());
  // The comparison above would also hold for two null pointers.
  EXPECT_NE(Printer(), nullptr);
}
