// Stored pages drawn into a PDF document: what a reader of the file finds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/printers/PdfDocument.h"
#include "platform/qrep/QRRender.h"
#include "tests/platform/printers/PrinterFixture.h"

namespace {

// Builds stored pages in memory and writes them through RenderSheets into a TPdfDocument at out_;
// the printer of the base fixture is not used, only its folder and PDF readers.
class PdfOutputTest : public PrinterTest {
 protected:
  // Two A4 pages, each with a title, an underlined text, a text with a tab,
  // a hatched box, a dashed line and the same picture.
  void MakePages() {
    TFont* font = new TFont;
    font->SetName("Arial");
    font->SetSize(12);
    const int plain = pages_.FontIndex(*font);
    // Changing the style after the first index was taken gives a second entry; the indexes stay
    // usable once the font is freed.
    font->SetStyle(FontStyleBit(fsUnderline));
    const int underlined = pages_.FontIndex(*font);
    font->Free();
    TBitmap* picture = new TBitmap;
    picture->SetSize(16, 16);
    picture->Canvas()->Brush()->SetColor(clRed);
    picture->Canvas()->FillRect(TRect(0, 0, 16, 16));
    // Both pages refer to the picture by this one index, which is what lets it be stored once.
    const int image = pages_.PictureIndex("logo", picture);
    const int pen = pages_.PenIndex({clBlack, 0, pmCopy, psDash});
    const int hatch = pages_.BrushIndex({clBlue, bsDiagCross});
    const int w = QRUnitsFromTenthMM(2100), h = QRUnitsFromTenthMM(2970);
    for (int n = 1; n <= 2; ++n) {
      TQRPage* page = pages_.AddPage(w, h);
      page->AddText(1440, 1440, 4000, 300, 0, plain, "Sales page " + std::to_string(n), true);
      page->AddText(1440, 2000, 4000, 300, 0, underlined, "Underlined total", true);
      page->AddText(1440, 2600, 4000, 300, 0, plain, "Tab\there", false);
      page->AddShape(TQRItemKind::Rectangle, 1440, 3200, 2000, 1000, pen, hatch);
      page->AddLine(1440, 4400, 4000, 0, pen);
      page->AddPicture(6000, 1440, 720, 720, image);
    }
  }
  // Writes every sheet into File; false when the document says it failed.
  bool Write(int Fd) {
    // A4 in whole points; the pages' own size comes from 2100 by 2970 tenths of a millimetre.
    TPdfDocument doc(Fd, 595, 842, "Sales report");
    RenderSheets(&doc, pages_, [&doc] { doc.NewPage(); });
    // Write errors show up in this result; the descriptor stays open for the caller to close.
    return doc.Finish();
  }
  bool Write() {
    int fd = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // bool.
    EXPECT_GE(fd, 0);
    bool ok = Write(fd);
    ::close(fd);
    return ok;
  }
  TQRPages pages_;
};

TEST_F(PdfOutputTest, PagesBecomeSearchableTextInEmbeddedSubsetFonts) {
  MakePages();
  ASSERT_TRUE(Write());
  EXPECT_EQ(PdfPages(out_), 2);
  auto [w, h] = PdfPageSize(out_);
  EXPECT_EQ(w, 595);
  EXPECT_EQ(h, 842);
  EXPECT_NE(Run("pdfinfo '" + out_ + "'").find("Sales report"), std::string::npos);
  for (int n = 1; n <= 2; ++n) {
    const std::string text = PdfText(out_, n);
    // The tab splits its text for the reader, so the words on either side are sought separately.
    for (std::string want : {"Sales page " + std::to_string(n), std::string("Underlined total"),
                             std::string("Tab"), std::string("here")})
      EXPECT_NE(text.find(want), std::string::npos) << n << ": " << want << " in " << text;
  }
  // Every font is embedded and subset: its name has the subset's prefix.
  std::istringstream fonts(Run("pdffonts '" + out_ + "'"));
  std::string line;
  int listed = 0;
  while (std::getline(fonts, line)) {
    if (line.find("Liberation") == std::string::npos) continue;
    ++listed;
    // Six letters and a plus come before the family, as in ABCDEF+LiberationSans, so the plus is
    // at index 6.
    EXPECT_EQ(line[6], '+') << line;
    // The columns are embedded, subset and Unicode map; the last makes the text searchable.
    EXPECT_NE(line.find(" yes yes yes "), std::string::npos) << line;
  }
  EXPECT_GE(listed, 1);
}

TEST_F(PdfOutputTest, APictureOnEveryPageIsWrittenOnce) {
  MakePages();
  ASSERT_TRUE(Write());
  // pdfimages lists each use: page, number, type, ... and the object number.
  std::istringstream list(Run("pdfimages -list '" + out_ + "'"));
  std::string line;
  std::set<std::string> objects;
  int uses = 0;
  while (std::getline(list, line)) {
    std::istringstream cols(line);
    std::vector<std::string> c;
    for (std::string s; cols >> s;) c.push_back(s);
    // Skips the heading and the dashed rule; column 10, counted from zero, is the object number.
    if (c.size() < 12 || c[0] == "page" || c[0][0] == '-') continue;
    ++uses;
    objects.insert(c[10]);
  }
  EXPECT_EQ(uses, 2);
  EXPECT_EQ(objects.size(), 1u);
}

TEST_F(PdfOutputTest, PagesPerSheetPutReducedPagesOnOneSheet) {
  MakePages();
  pages_.SetPagesPerSheet(2);
  ASSERT_TRUE(Write());
  // Two stored pages at two per sheet make a single PDF page.
  EXPECT_EQ(PdfPages(out_), 1);
  const std::string text = PdfText(out_, 1);
  EXPECT_NE(text.find("Sales page 1"), std::string::npos) << text;
  EXPECT_NE(text.find("Sales page 2"), std::string::npos) << text;
}

TEST_F(PdfOutputTest, AFailedWriteIsReported) {
  MakePages();
  // On Linux this device opens normally and fails every write as if the disk were full.
  int fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(Write(fd));
  ::close(fd);
}

}  // namespace
