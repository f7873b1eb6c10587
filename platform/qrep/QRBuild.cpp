// The page builder: walks the report's data and bands and fills stored pages.

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "platform/graphics/QtBridge.h"
#include "platform/graphics/TextLayout.h"
#include "platform/qrep/QRCtrls.h"
#include "platform/qrep/QuickRpt.h"

namespace {

// Thrown when the progress hook cancels; Prepare turns it into false.
struct BuildCancelled {};

// Converts design pixels to the units that pages are stored in; positions and sizes taken from
// controls pass through here before they reach a page.
int px(int Pixels) {
  return Pixels * QRUnitsPerPixel;
}

// The order matters: the kinds up to SysData are the TQRCustomLabel descendants, and planFor and
// measure test for them with k <= Kind::SysData. A new label kind belongs before SysData, any
// other kind after it.
enum class Kind : uint8_t { Label, DBText, Calc, SysData, Memo, Shape, Image, DBImage };

// One printable control of a band, with what the build keeps for it.
struct Entry {
  Kind kind;
  TControl* control;
  // The lines a stretching text was wrapped into when the band was measured.
  std::vector<std::string> lines;
  // Set by measure when lines holds this printing's text. The emit methods move the lines out, so
  // a stretching band has to be measured again before it is emitted again.
  bool wrapped = false;
  // The font last printed with and its index.
  int font = -1;
  // A copy of the font's attributes when the index was looked up; fontOf compares them to notice a
  // font that an event handler changed between two bands.
  TColor fontColor = 0;
  Integer fontHeight = 0;
  TFontStyles fontStyle = 0;
  std::string fontName;
};

// The printable controls of a band in their Controls order, which is also the drawing order. When
// stretches is false, no control can grow and measure returns the design height at once.
struct BandPlan {
  std::vector<Entry> entries;
  bool stretches = false;
};

// A group's break state: last is the field's text when the header was last due. A group whose
// field is null never starts a break by itself.
struct GroupState {
  TQRGroup* group;
  TField* field = nullptr;
  std::string last;
};

// The band types that flow through the columns of a multi-column report; the others take the full
// content width.
bool isColumnBand(TQRBandType t) {
  return t == rbDetail || t == rbSubDetail || t == rbGroupHeader || t == rbGroupFooter;
}

TDataSet* dataSetOf(TDataSource* s) {
  return s ? s->DataSet() : nullptr;
}

}  // namespace

// Builds the pages of one report in a single run. walkMain and printLinks decide which band is
// due, printBand finds its place and breaks pages, and emitBand writes its controls to the current
// page. The run's counters are kept in the report, where event handlers can read them.
class TQRBuilder {
 public:
  explicit TQRBuilder(TQuickReport* Report) : r_(Report) {}
  std::unique_ptr<TQRPages> Run();

 private:
  // Set-up
  void setUp();
  BandPlan& planFor(TQRBand* b);
  // Pages
  void newPage();
  void startPage();
  void endPage();
  // Bands
  bool printBand(TQRBand* b, bool atPageStart = false);
  int measure(TQRBand* b, BandPlan& plan);
  void emitBand(TQRBand* b, BandPlan& plan, int x0, int y0, int width, int height);
  void printColumnHeader();
  // Data
  void walkMain(TDataSet* ds);
  void printLinks(TQRController* master);
  void printLink(TQRDetailLink* link);
  void accumulate(TDataSet* ds);
  void resetCalcs(TQRBand* b);
  void freeze(TDataSet* ds);
  // Controls
  std::string rawText(const Entry& e);
  void emitLabel(Entry& e, int bx, int by, int bandWidth, TColor bandColor);
  // A label's own colour behind its box, where it is not transparent and
  // differs from the band's.
  void fillBehind(const Entry& e, int x, int y, int w, int h, TColor bandColor);
  void emitMemo(Entry& e, int bx, int by);
  void emitShape(Entry& e, int bx, int by);
  void emitImage(Entry& e, int bx, int by);
  void emitDBImage(Entry& e, int bx, int by);
  void drawLine(Entry& e, const std::string& s, int boxX, int boxW, int y, int boxH, bool clip,
                TAlignment align);
  int fontOf(Entry& e, const TFont& f);
  double widthOf(int font, const std::string& s);
  int lineHeight(int font);

  TQuickReport* r_;
  std::unique_ptr<TQRPages> pages_;
  // The page being filled; it belongs to pages_ and is null until the first startPage.
  TQRPage* page_ = nullptr;

  // Geometry in stored units.
  int pageW_ = 0, pageH_ = 0, left_ = 0, top_ = 0, bottom_ = 0, contentW_ = 0;
  // Column geometry: column c starts at left_ + c * (colW_ + colGap_).
  int columns_ = 1, colW_ = 0, colGap_ = 0;
  // The layout cursor. y_ is the top of the next band and col_ its column; colTop_ is where the
  // columns begin, colBottom_ the lowest point any of them reached, and rowBottom_ the foot of the
  // present row when printing row by row.
  int y_ = 0, col_ = 0, colTop_ = 0, colBottom_ = 0, rowBottom_ = 0;
  // True once a body band stands on the page. It keeps a band that is taller than a whole page
  // from asking for new pages without end.
  bool pageHasBody_ = false;
  // The title took room that a next page would not lose.
  bool titleOnPage_ = false;

  TQRBand *title_ = nullptr, *pageHeader_ = nullptr, *pageFooter_ = nullptr,
          *columnHeader_ = nullptr, *overlay_ = nullptr, *detail_ = nullptr, *summary_ = nullptr;
  std::vector<GroupState> groups_;
  std::vector<TQRDetailLink*> links_;
  std::vector<TQRDBCalc*> calcs_;
  // The aggregates each band resets when it has printed, in the order of calcs_.
  std::unordered_map<const TQRBand*, std::vector<TQRDBCalc*>> resets_;
  // printBand holds a reference to a plan while newPage adds plans for other bands. That works
  // because an unordered_map keeps its elements in place when it grows.
  std::unordered_map<TQRBand*, BandPlan> plans_;
  // Texts of data fields in footers as their last record had them: a footer
  // prints after its data set has moved on.
  std::vector<TQRDBText*> footerTexts_;
  std::unordered_map<const TQRDBText*, std::string> frozen_;
  bool useFrozen_ = false;

  struct Metrics {
    QFontMetricsF m;
    int lineHeight;
  };
  // Indexed by font index. The pointers keep each Metrics at its address when the vector is
  // resized.
  std::vector<std::unique_ptr<Metrics>> metrics_;
  Metrics& metricsOf(int font);

  std::string time_, date_, dateTime_;
};

// ---------------------------------------------------------------------------

std::unique_ptr<TQRPages> TQRBuilder::Run() {
  // The records come from one of three sources: the report's data set, the OnNeedData handler, or,
  // with neither, a single pass that prints the detail band once.
  pages_ = std::make_unique<TQRPages>();
  r_->recordNumber_ = 0;
  r_->recordCount_ = 0;
  r_->pageNumber_ = 0;
  // Bands, groups and aggregates are gathered before BeforePrint runs, so a handler that adds a
  // band or a control to a band at that point is too late for the lists made here.
  setUp();
  if (r_->BeforePrint) r_->BeforePrint(r_);
  newPage();
  TDataSet* ds = dataSetOf(r_->DataSource());
  if (ds) {
    walkMain(ds);
  } else if (r_->OnNeedData) {
    for (;;) {
      // Starts as false for each call, so a handler that leaves it alone ends the report.
      bool more = false;
      r_->OnNeedData(r_, more);
      if (!more) break;
      ++r_->recordNumber_;
      if (r_->BeforeDetail) r_->BeforeDetail(r_);
      printBand(detail_);
      printLinks(r_);
      if (r_->AfterDetail) r_->AfterDetail(r_);
    }
  } else {
    r_->recordNumber_ = 1;
    printBand(detail_);
    printLinks(r_);
  }
  printBand(summary_);
  endPage();
  if (r_->AfterPrint) r_->AfterPrint(r_);
  pages_->SetPagesPerSheet(QRPrinter()->PagesPerSheet());
  // Hands the pages over and leaves the builder empty, so a builder serves for one run.
  return std::move(pages_);
}

void TQRBuilder::setUp() {
  int length = 0, width = 0;
  r_->PaperTenthMM(length, width);
  pageW_ = QRUnitsFromTenthMM(width);
  pageH_ = QRUnitsFromTenthMM(length);
  // The left margin is also used on the right. It is held between 0 and a third of the page width,
  // so at least about a third remains for content: on a page 3000 wide a margin of 1400 becomes
  // 1000 and contentW_ is 1000.
  left_ = std::min(QRUnitsFromTenthMM(int(std::lround(r_->leftMarginMM_ * 10))), pageW_ / 3);
  left_ = std::max(left_, 0);
  contentW_ = pageW_ - 2 * left_;
  top_ = 0;
  bottom_ = pageH_;
  columns_ = std::max<int>(1, r_->Columns());
  colGap_ = std::max(0, QRUnitsFromTenthMM(int(std::lround(r_->columnMarginMM_ * 10))));
  // Gaps that would use up the whole width are dropped: three columns with gaps of 500 in a
  // content width of 1000 need 2 * 500, so the gap becomes 0 and each column gets 333.
  if (columns_ > 1 && colGap_ * (columns_ - 1) >= contentW_) colGap_ = 0;
  colW_ = (contentW_ - colGap_ * (columns_ - 1)) / columns_;

  for (TQRBand* b : r_->Bands()) {
    TQRBand** slot = nullptr;
    switch (b->BandType()) {
      case rbTitle:
        slot = &title_;
        break;
      case rbPageHeader:
        slot = &pageHeader_;
        break;
      case rbDetail:
        slot = &detail_;
        break;
      case rbPageFooter:
        slot = &pageFooter_;
        break;
      case rbSummary:
        slot = &summary_;
        break;
      case rbColumnHeader:
        slot = &columnHeader_;
        break;
      case rbOverlay:
        slot = &overlay_;
        break;
      default:
        break;
    }
    // The first band of each type is used. A later one of the same type gets no slot, though its
    // aggregates are still collected below.
    if (slot && !*slot) *slot = b;
    for (int i = 0; i < b->ControlCount(); ++i)
      if (auto* c = dynamic_cast<TQRDBCalc*>(b->Controls(i))) {
        // Clears what an earlier run of the same report left in the aggregate.
        c->Reset();
        calcs_.push_back(c);
      }
  }

  for (TQRDBCalc* c : calcs_)
    if (c->ResetBand()) resets_[c->ResetBand()].push_back(c);

  if (TComponent* form = r_->Owner()) {
    for (int i = 0; i < form->ComponentCount(); ++i) {
      TComponent* c = form->Components(i);
      if (auto* g = dynamic_cast<TQRGroup*>(c)) {
        groups_.push_back({g});
      } else if (auto* l = dynamic_cast<TQRDetailLink*>(c)) {
        links_.push_back(l);
      }
    }
  }
  // Lowest level first, since walkMain treats a lower index as an outer group. Groups of equal
  // level keep the order in which the form holds them.
  std::stable_sort(groups_.begin(), groups_.end(), [](const GroupState& a, const GroupState& b) {
    return a.group->Level() < b.group->Level();
  });
  for (GroupState& g : groups_) {
    if (g.group->DataField().empty()) continue;
    // A group without a data source of its own watches the report's main data set.
    TDataSet* ds = dataSetOf(g.group->DataSource() ? g.group->DataSource() : r_->DataSource());
    if (ds) g.field = ds->FieldByName(g.group->DataField());
  }

  // Group and link footers are the bands printed with useFrozen_ set, so their field texts are the
  // ones freeze has to remember.
  auto collectFooter = [&](TQRBand* b) {
    if (!b) return;
    for (int i = 0; i < b->ControlCount(); ++i)
      if (auto* t = dynamic_cast<TQRDBText*>(b->Controls(i))) footerTexts_.push_back(t);
  };
  for (GroupState& g : groups_) collectFooter(g.group->FooterBand());
  for (TQRDetailLink* l : links_) collectFooter(l->FooterBand());

  // The clock is read once, so the time and date are the same on every page.
  TDateTime now = Now();
  time_ = TimeToStr(now);
  date_ = DateToStr(now);
  dateTime_ = DateTimeToStr(now);
}

// Makes the plan on the band's first use and returns the same one afterwards. Controls of other
// types are left out and do not print.
BandPlan& TQRBuilder::planFor(TQRBand* b) {
  auto it = plans_.find(b);
  if (it != plans_.end()) return it->second;
  BandPlan& plan = plans_[b];
  for (int i = 0; i < b->ControlCount(); ++i) {
    TControl* c = b->Controls(i);
    Kind k;
    // The specific label kinds are tested before TQRCustomLabel, their base, so that a field or an
    // aggregate is not taken for a plain label.
    if (Is<TQRDBText>(c))
      k = Kind::DBText;
    else if (Is<TQRDBCalc>(c))
      k = Kind::Calc;
    else if (Is<TQRSysData>(c))
      k = Kind::SysData;
    else if (Is<TQRCustomLabel>(c))
      k = Kind::Label;
    else if (Is<TQRMemo>(c))
      k = Kind::Memo;
    else if (Is<TQRShape>(c))
      k = Kind::Shape;
    else if (Is<TImage>(c))
      k = Kind::Image;
    else if (Is<TDBImage>(c))
      k = Kind::DBImage;
    else
      continue;
    plan.entries.push_back({k, c});
    if (k == Kind::Memo) {
      if (static_cast<TQRMemo*>(c)->AutoStretch()) plan.stretches = true;
    } else if (k <= Kind::SysData) {
      if (static_cast<TQRCustomLabel*>(c)->AutoStretch()) plan.stretches = true;
    }
  }
  return plan;
}

// ---------------------------------------------------------------------------
// Pages

void TQRBuilder::newPage() {
  // There is no page to finish before the first one.
  if (page_) endPage();
  startPage();
}

// Opens a page and prints its fixed bands. They are printed with atPageStart set, which skips the
// fit test in printBand; otherwise a header that does not fit would start another page from within
// this one.
void TQRBuilder::startPage() {
  ++r_->pageNumber_;
  page_ = pages_->AddPage(pageW_, pageH_);
  y_ = top_;
  col_ = 0;
  rowBottom_ = colBottom_ = y_;
  pageHasBody_ = false;
  titleOnPage_ = false;
  // Asked once for each page before any band is printed. Refusal throws past Run, so AfterPrint is
  // not called for a cancelled report.
  if (r_->ShowProgress() && r_->ProgressHandler && !r_->ProgressHandler(r_, r_->pageNumber_))
    throw BuildCancelled{};
  if (r_->OnStartPage) r_->OnStartPage(r_);
  bool first = r_->pageNumber_ == 1;
  if (first && r_->TitleBeforeHeader()) titleOnPage_ = printBand(title_, true);
  printBand(pageHeader_, true);
  if (first && !r_->TitleBeforeHeader()) titleOnPage_ = printBand(title_, true);
  printColumnHeader();
  // The body begins below the headers: each further column on this page starts again at this
  // height.
  colTop_ = colBottom_ = rowBottom_ = y_;
}

void TQRBuilder::endPage() {
  if (pageFooter_ && pageFooter_->Enabled()) {
    // The footer sits at the foot of the page whatever it printed above.
    int h = measure(pageFooter_, planFor(pageFooter_));
    int saved = y_;
    // With the page's bottom at 3000 and a footer 200 high, the footer goes to 2800. If the body
    // already reaches 2850, the footer follows it there instead of covering it.
    y_ = std::max(y_, bottom_ - h);
    col_ = 0;
    printBand(pageFooter_, true);
    y_ = saved;
  }
  if (overlay_ && overlay_->Enabled()) {
    // Over everything else, from the top of the page.
    int saved = y_;
    y_ = top_;
    printBand(overlay_, true);
    y_ = saved;
  }
  const TQRFrame* f = r_->PageFrame();
  if (f->AnySide()) {
    int pen =
        pages_->PenIndex({f->Color(), px(std::max<int>(f->Width(), 0)), f->Mode(), f->Style()});
    int x1 = left_, x2 = left_ + contentW_, y1 = top_, y2 = bottom_;
    if (f->DrawTop()) page_->AddLine(x1, y1, x2 - x1, 0, pen);
    if (f->DrawBottom()) page_->AddLine(x1, y2, x2 - x1, 0, pen);
    if (f->DrawLeft()) page_->AddLine(x1, y1, 0, y2 - y1, pen);
    if (f->DrawRight()) page_->AddLine(x2, y1, 0, y2 - y1, pen);
  }
  if (r_->OnEndPage) r_->OnEndPage(r_);
}

// ---------------------------------------------------------------------------
// Bands

int TQRBuilder::measure(TQRBand* b, BandPlan& plan) {
  int h = px(std::max<int>(b->Height(), 0));
  if (!plan.stretches) return h;
  for (Entry& e : plan.entries) {
    e.wrapped = false;
    TControl* c = e.control;
    if (e.kind == Kind::Memo) {
      auto* m = static_cast<TQRMemo*>(c);
      if (!m->AutoStretch()) continue;
      e.lines.clear();
      for (int i = 0; i < m->Lines()->Count(); ++i) {
        std::string line = m->Lines()->Strings(i);
        if (m->WordWrap()) {
          auto w = WrapText(*m->Font(), line, px(m->Width()));
          // An empty memo line wraps to nothing but must still take up one line of height.
          if (w.empty()) w.emplace_back();
          e.lines.insert(e.lines.end(), w.begin(), w.end());
        } else {
          e.lines.push_back(line);
        }
      }
    } else if (e.kind <= Kind::SysData) {
      auto* l = static_cast<TQRCustomLabel*>(c);
      if (!l->AutoStretch() || !l->Visible()) continue;
      // The text is cut to the short string length before wrapping, as emitLabel also cuts it.
      e.lines = WrapText(*l->Font(), ShortString(rawText(e)), px(l->Width()));
    } else {
      continue;
    }
    e.wrapped = true;
    int lh = lineHeight(fontOf(e, *c->Font()));
    // In a band 400 high, a control at 50 with five lines of 90 ends at 50 + 450, so the band
    // grows to 500. With three lines it ends at 320 and the band stays at 400.
    h = std::max(h, px(c->Top()) + int(e.lines.size()) * lh);
  }
  return h;
}

// Prints one band at the cursor, starting a column or page first where needed, and tells whether
// it was printed. A null or disabled band is skipped without events, so callers can pass bands the
// report may not have. A band that BeforePrint refuses still gets AfterPrint, with false.
bool TQRBuilder::printBand(TQRBand* b, bool atPageStart) {
  if (!b || !b->Enabled()) return false;
  bool print = true;
  if (b->BeforePrint) b->BeforePrint(b, print);
  if (!print) {
    if (b->AfterPrint) b->AfterPrint(b, false);
    return false;
  }
  BandPlan& plan = planFor(b);
  int h = measure(b, plan);
  const bool inColumns = columns_ > 1 && isColumnBand(b->BandType()) && !atPageStart;
  int need = h;
  if (!atPageStart) {
    // The linked band's design height is reserved too, so that the two stay together. A band of
    // 300 with a link of 200 at 2600 needs 3100; with a limit of 3000 both move on.
    if (TQRBand* link = b->LinkBand(); link && link->Enabled())
      need += px(std::max<int>(link->Height(), 0));
    int limit = bottom_;
    if (pageFooter_ && pageFooter_->Enabled()) limit -= px(std::max<int>(pageFooter_->Height(), 0));
    // A full-width band starts below the longest column and below an unfinished row.
    if (!inColumns) {
      y_ = std::max({y_, colBottom_, rowBottom_});
      col_ = 0;
    }
    // On a page without body bands a forced break would only leave an empty page behind.
    if (b->ForceNewPage() && pageHasBody_) {
      newPage();
    } else if ((pageHasBody_ || titleOnPage_) && y_ + need > limit) {
      // Column by column, the free columns of this page are used up before a new page is started.
      if (inColumns && r_->PrintOrder() == qrColByCol && col_ + 1 < columns_) {
        ++col_;
        y_ = colTop_;
      } else {
        newPage();
      }
    }
    // The band may have been measured before a new page changed the data it shows.
    h = measure(b, plan);
  }
  int x0 = left_, width = contentW_;
  if (inColumns) {
    x0 = left_ + col_ * (colW_ + colGap_);
    width = colW_;
  }
  int y0 = y_;
  emitBand(b, plan, x0, y0, width, h);
  // Across a row y_ stays put while rowBottom_ follows the tallest band. With three columns at 500
  // and heights of 100, 150 and 120, the next row starts at 650.
  if (inColumns && r_->PrintOrder() == qrRowByRow) {
    rowBottom_ = std::max(rowBottom_, y0 + h);
    colBottom_ = std::max(colBottom_, y0 + h);
    if (++col_ == columns_) {
      col_ = 0;
      y_ = rowBottom_;
    }
  } else {
    y_ = y0 + h;
    colBottom_ = std::max(colBottom_, y_);
    // After a full-width band the columns begin anew at its foot; a later column must not climb
    // back over it.
    if (!inColumns) colTop_ = rowBottom_ = colBottom_ = y_;
  }
  if (!atPageStart) pageHasBody_ = true;
  if (b->AfterPrint) b->AfterPrint(b, true);
  // Reset after AfterPrint, so the handler can still read the totals the band has just shown.
  resetCalcs(b);
  return true;
}

// Stands apart from printBand because the band is emitted at each column's place at the same
// height, while its events run once and y_ moves down once.
void TQRBuilder::printColumnHeader() {
  TQRBand* b = columnHeader_;
  if (!b || !b->Enabled()) return;
  bool print = true;
  if (b->BeforePrint) b->BeforePrint(b, print);
  if (!print) {
    if (b->AfterPrint) b->AfterPrint(b, false);
    return;
  }
  BandPlan& plan = planFor(b);
  int h = measure(b, plan);
  if (columns_ > 1) {
    for (int c = 0; c < columns_; ++c)
      emitBand(b, plan, left_ + c * (colW_ + colGap_), y_, colW_, h);
  } else {
    emitBand(b, plan, left_, y_, contentW_, h);
  }
  y_ += h;
  if (b->AfterPrint) b->AfterPrint(b, true);
  resetCalcs(b);
}

// Items are added from back to front: the band's background, its controls in order, then its
// frame, which lies over the controls at the edges.
void TQRBuilder::emitBand(TQRBand* b, BandPlan& plan, int x0, int y0, int width, int height) {
  page_->AddBand({b, b->BandType(), y0, height});
  TColor color = b->Color();
  // White is taken as the paper's own colour and adds no item. The overlay is not filled at all,
  // as it would hide the finished page beneath it.
  if (b->BandType() != rbOverlay && ColorToRGB(color) != clWhite) {
    int brush = pages_->BrushIndex({ColorToRGB(color), bsSolid});
    page_->AddShape(TQRItemKind::Rectangle, x0, y0, width, height, -1, brush);
  }
  for (Entry& e : plan.entries) {
    switch (e.kind) {
      case Kind::Label:
      case Kind::DBText:
      case Kind::Calc:
      case Kind::SysData:
        // The overlay has no background of its own, so its labels are compared with white paper to
        // decide whether they need a fill.
        emitLabel(e, x0, y0, width, b->BandType() == rbOverlay ? clWhite : color);
        break;
      case Kind::Memo:
        emitMemo(e, x0, y0);
        break;
      case Kind::Shape:
        emitShape(e, x0, y0);
        break;
      case Kind::Image:
        emitImage(e, x0, y0);
        break;
      case Kind::DBImage:
        emitDBImage(e, x0, y0);
        break;
    }
  }
  const TQRFrame* f = b->Frame();
  if (f->AnySide()) {
    int pen = pages_->PenIndex(
        {ColorToRGB(f->Color()), px(std::max<int>(f->Width(), 0)), f->Mode(), f->Style()});
    int x2 = x0 + width, y2 = y0 + height;
    if (f->DrawTop()) page_->AddLine(x0, y0, width, 0, pen);
    if (f->DrawBottom()) page_->AddLine(x0, y2, width, 0, pen);
    if (f->DrawLeft()) page_->AddLine(x0, y0, 0, height, pen);
    if (f->DrawRight()) page_->AddLine(x2, y0, 0, height, pen);
  }
}

// ---------------------------------------------------------------------------
// Data

void TQRBuilder::walkMain(TDataSet* ds) {
  if (r_->RestartData()) ds->First();
  // The data set's own count, taken before OnFilter has turned any record away.
  r_->recordCount_ = ds->RecordCount();
  bool first = true;
  const size_t n = groups_.size();
  auto printFooters = [&](size_t from) {
    useFrozen_ = true;
    // Innermost group first, down to index from. When from equals n, nothing is printed.
    for (size_t i = n; i-- > from;) printBand(groups_[i].group->FooterBand());
    useFrozen_ = false;
  };
  while (!ds->Eof()) {
    bool take = true;
    if (r_->OnFilter) r_->OnFilter(r_, take);
    if (!take) {
      // The step is needed before continue, or the loop would stay on the refused record. Such a
      // record is not numbered, added to totals or used for group breaks.
      ds->Next();
      continue;
    }
    ++r_->recordNumber_;
    size_t broken = 0;
    if (!first) {
      // Finds the outermost group whose value changed; all groups inside it end as well. If group
      // 1 of groups 0 to 2 changes, footers 2 and 1 print, then the headers from 1 inward. n means
      // no change.
      broken = n;
      for (size_t i = 0; i < n; ++i)
        if (groups_[i].field && groups_[i].field->AsString() != groups_[i].last) {
          broken = i;
          break;
        }
      printFooters(broken);
    }
    for (size_t i = broken; i < n; ++i) {
      if (groups_[i].field) groups_[i].last = groups_[i].field->AsString();
      if (first || groups_[i].field) printBand(groups_[i].group->HeaderBand());
    }
    // After the headers: an aggregate that a group header resets counts the
    // group's first record too.
    accumulate(ds);
    if (r_->BeforeDetail) r_->BeforeDetail(r_);
    printBand(detail_);
    printLinks(r_);
    if (r_->AfterDetail) r_->AfterDetail(r_);
    // Has to come before Next, while the fields still show this record.
    freeze(ds);
    first = false;
    ds->Next();
  }
  // Closes the groups still open after the last record. If no record was taken, none was opened.
  if (!first) printFooters(0);
}

// Prints the links that hang on this master. printLink calls it again with the link itself as
// master, which gives details within details.
void TQRBuilder::printLinks(TQRController* master) {
  for (TQRDetailLink* l : links_)
    if (l->Master() == master) printLink(l);
}

// Runs through the link's data set from its first record for each master record. Header and footer
// are printed even when there are no detail records.
void TQRBuilder::printLink(TQRDetailLink* link) {
  TDataSet* ds = dataSetOf(link->DataSource());
  printBand(link->HeaderBand());
  if (ds) {
    ds->First();
    while (!ds->Eof()) {
      accumulate(ds);
      printBand(link->DetailBand());
      printLinks(link);
      freeze(ds);
      ds->Next();
    }
  }
  useFrozen_ = true;
  printBand(link->FooterBand());
  useFrozen_ = false;
}

void TQRBuilder::accumulate(TDataSet* ds) {
  TDataSet* main = dataSetOf(r_->DataSource());
  for (TQRDBCalc* c : calcs_) {
    TDataSet* own = dataSetOf(c->DataSource());
    // An aggregate without a data set of its own counts the main one's records.
    if ((own ? own : main) == ds) c->Accumulate();
  }
}

void TQRBuilder::resetCalcs(TQRBand* b) {
  if (resets_.empty()) return;
  auto it = resets_.find(b);
  if (it == resets_.end()) return;
  for (TQRDBCalc* c : it->second) c->Reset();
}

void TQRBuilder::freeze(TDataSet* ds) {
  for (TQRDBText* t : footerTexts_)
    if (dataSetOf(t->DataSource()) == ds && t->Field()) {
      TField* f = t->Field();
      // Picks the text form by the same rule as rawText, so a frozen text reads like a live one.
      frozen_[t] = f->DataType() == ftMemo ? f->AsString() : f->DisplayText();
    }
}

// ---------------------------------------------------------------------------
// Controls

std::string TQRBuilder::rawText(const Entry& e) {
  switch (e.kind) {
    case Kind::Label:
      return e.control->Caption();
    case Kind::DBText: {
      auto* t = static_cast<TQRDBText*>(e.control);
      if (useFrozen_) {
        auto it = frozen_.find(t);
        // If no record was frozen for this field, the live field is read below.
        if (it != frozen_.end()) return it->second;
      }
      TField* f = t->Field();
      if (!f) return {};
      return f->DataType() == ftMemo ? f->AsString() : f->DisplayText();
    }
    case Kind::Calc:
      return static_cast<TQRDBCalc*>(e.control)->ValueText();
    case Kind::SysData: {
      auto* s = static_cast<TQRSysData*>(e.control);
      std::string v;
      switch (s->Data()) {
        case qrsTime:
          v = time_;
          break;
        case qrsDate:
          v = date_;
          break;
        case qrsDateTime:
          v = dateTime_;
          break;
        case qrsPageNumber:
          v = IntToStr(r_->PageNumber());
          break;
        case qrsReportTitle:
          v = r_->ReportTitle();
          break;
        case qrsDetailCount:
          v = IntToStr(r_->RecordCount());
          break;
        case qrsDetailNo:
          v = IntToStr(r_->RecordNumber());
          break;
      }
      // The fixed text goes in front of the value: "Page " on the third page gives "Page 3".
      return s->Text() + v;
    }
    default:
      return {};
  }
}

TQRBuilder::Metrics& TQRBuilder::metricsOf(int font) {
  if (size_t(font) >= metrics_.size()) metrics_.resize(size_t(font) + 1);
  auto& m = metrics_[size_t(font)];
  if (!m) {
    QFontMetricsF fm(ReferenceQFont(pages_->Fonts(font)));
    // The height is rounded up so that lines do not overlap: an ascent of 70.4 and a descent of
    // 18.1 give 89. The font's leading is not included.
    m.reset(new Metrics{fm, int(std::ceil(fm.ascent() + fm.descent()))});
  }
  return *m;
}

double TQRBuilder::widthOf(int font, const std::string& s) {
  return metricsOf(font).m.horizontalAdvance(ToQString(s));
}

int TQRBuilder::lineHeight(int font) {
  return metricsOf(font).lineHeight;
}

// Returns the font's index in the stored pages and asks for it again only when an attribute has
// changed. It also sets e.font, which drawLine relies on, so it has to be called before drawLine.
int TQRBuilder::fontOf(Entry& e, const TFont& f) {
  if (e.font < 0 || e.fontColor != f.Color() || e.fontHeight != f.Height() ||
      e.fontStyle != f.Style() || e.fontName != f.Name()) {
    e.font = pages_->FontIndex(f);
    e.fontColor = f.Color();
    e.fontHeight = f.Height();
    e.fontStyle = f.Style();
    e.fontName = f.Name();
  }
  return e.font;
}

// Adds one line of text. A clipped line that begins at or below the foot of its box is dropped.
// Left-aligned text needs no offset and so is not measured.
void TQRBuilder::drawLine(Entry& e, const std::string& s, int boxX, int boxW, int y, int boxH,
                          bool clip, TAlignment align) {
  if (s.empty() || (clip && boxH <= 0)) return;
  int offset = 0;
  if (align != taLeftJustify) {
    int w = int(std::lround(widthOf(e.font, s)));
    // Text 400 wide in a box of 1000 is moved by 600 when right-aligned and by 300 when centred.
    // Text wider than the box gets a negative offset.
    offset = align == taRightJustify ? boxW - w : (boxW - w) / 2;
  }
  page_->AddText(boxX, y, boxW, boxH, offset, e.font, s, clip);
}

// Prints a label of any kind in one of three ways: from the lines measure wrapped, wrapped here
// after OnPrint, or as a single line. The text passes through OnPrint in each case.
void TQRBuilder::emitLabel(Entry& e, int bx, int by, int bandWidth, TColor bandColor) {
  auto* l = static_cast<TQRCustomLabel*>(e.control);
  if (!l->Visible()) return;
  const int font = fontOf(e, *l->Font());
  const int cx = bx + px(l->Left()), cy = by + px(l->Top());
  const int cw = px(l->Width()), ch = px(l->Height());
  // AlignToBand aligns the text within the whole band, while the coloured background stays at the
  // label's own box.
  const int boxX = l->AlignToBand() ? bx : cx, boxW = l->AlignToBand() ? bandWidth : cw;
  const TAlignment align = l->Alignment();
  const bool clip = !l->AutoSize();
  // Cut on both sides of the handler: it receives at most MaxShortString characters, and what it
  // returns is held to the same length.
  auto call = [&](std::string& v) {
    if (v.size() > MaxShortString) v.resize(MaxShortString);
    if (l->OnPrint) {
      l->OnPrint(l, v);
      if (v.size() > MaxShortString) v.resize(MaxShortString);
    }
  };

  std::vector<std::string> lines;
  bool stretched = false;
  if (e.wrapped) {
    stretched = true;
    TField* f = e.kind == Kind::DBText ? static_cast<TQRDBText*>(l)->Field() : nullptr;
    if (f && (f->DataType() == ftString || f->DataType() == ftMemo)) {
      // Each wrapped line goes through OnPrint, then one blank.
      lines = std::move(e.lines);
      lines.emplace_back();
      for (std::string& v : lines) call(v);
      // The extra blank line is kept only if the handler put something into it.
      if (lines.back().empty()) lines.pop_back();
    } else {
      // Here OnPrint gets the whole text once, so wrapping has to wait until the handler has had
      // its say.
      std::string v = rawText(e);
      call(v);
      lines = WrapText(*l->Font(), v, cw);
    }
  } else {
    std::string v = rawText(e);
    call(v);
    if (l->WordWrap() || l->AutoStretch()) {
      lines = WrapText(*l->Font(), v, cw);
    } else {
      // One line, as most fields print: no list of lines for it.
      fillBehind(e, cx, cy, cw, ch, bandColor);
      drawLine(e, v, boxX, boxW, cy, ch, clip, align);
      return;
    }
  }

  const int lh = lines.size() > 1 ? lineHeight(font) : 0;
  fillBehind(e, cx, cy, cw, stretched ? std::max(ch, int(lines.size()) * lineHeight(font)) : ch,
             bandColor);
  for (size_t i = 0; i < lines.size(); ++i) {
    int y = cy + int(i) * lh;
    // Without stretching, each line gets what is left of the box: a box of 250 with lines of 100
    // leaves 250, 150 and 50, and a fourth line at -50 is dropped when clipping.
    drawLine(e, lines[i], boxX, boxW, y, stretched ? lh : ch - (y - cy), clip && !stretched, align);
  }
}

void TQRBuilder::fillBehind(const Entry& e, int x, int y, int w, int h, TColor bandColor) {
  auto* l = static_cast<TQRCustomLabel*>(e.control);
  if (l->Transparent() || ColorToRGB(l->Color()) == ColorToRGB(bandColor)) return;
  int brush = pages_->BrushIndex({ColorToRGB(l->Color()), bsSolid});
  // A pen of -1 draws no outline.
  page_->AddShape(TQRItemKind::Rectangle, x, y, w, h, -1, brush);
}

void TQRBuilder::emitMemo(Entry& e, int bx, int by) {
  auto* m = static_cast<TQRMemo*>(e.control);
  const int font = fontOf(e, *m->Font());
  const int cx = bx + px(m->Left()), cy = by + px(m->Top());
  const int cw = px(m->Width()), ch = px(m->Height());
  std::vector<std::string> lines;
  if (e.wrapped) {
    // Takes the lines from the entry; measure fills them again for the next printing.
    lines = std::move(e.lines);
  } else {
    for (int i = 0; i < m->Lines()->Count(); ++i) {
      std::string line = m->Lines()->Strings(i);
      if (m->WordWrap()) {
        auto w = WrapText(*m->Font(), line, cw);
        if (w.empty()) w.emplace_back();
        lines.insert(lines.end(), w.begin(), w.end());
      } else {
        lines.push_back(std::move(line));
      }
    }
  }
  const int lh = lineHeight(font);
  // The cast holds because the entries of a plan are taken from a band's own Controls.
  TQRBand* band = static_cast<TQRBand*>(m->Parent());
  if (ColorToRGB(m->Color()) != ColorToRGB(band->Color())) {
    int h = e.wrapped ? std::max(ch, int(lines.size()) * lh) : ch;
    int brush = pages_->BrushIndex({ColorToRGB(m->Color()), bsSolid});
    page_->AddShape(TQRItemKind::Rectangle, cx, cy, cw, h, -1, brush);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    int y = cy + int(i) * lh;
    drawLine(e, lines[i], cx, cw, y, e.wrapped ? lh : ch - (y - cy), !e.wrapped, m->Alignment());
  }
}

void TQRBuilder::emitShape(Entry& e, int bx, int by) {
  auto* s = static_cast<TQRShape*>(e.control);
  if (!s->Visible()) return;
  const int x = bx + px(s->Left()), y = by + px(s->Top());
  const int w = px(s->Width()), h = px(s->Height());
  const TPen* p = s->Pen();
  // -1 stands for no pen, and below for no brush. The line shapes consist of the pen alone, so
  // without one they add nothing.
  int pen = p->Style() == psClear
                ? -1
                : pages_->PenIndex({ColorToRGB(p->Color()), px(p->Width()), p->Mode(), p->Style()});
  const TBrush* b = s->Brush();
  int brush = b->Style() == bsClear ? -1 : pages_->BrushIndex({ColorToRGB(b->Color()), b->Style()});
  switch (s->Shape()) {
    case qrsRectangle:
      page_->AddShape(TQRItemKind::Rectangle, x, y, w, h, pen, brush);
      break;
    case qrsCircle:
      page_->AddShape(TQRItemKind::Ellipse, x, y, w, h, pen, brush);
      break;
    case qrsVertLine:
      // The line runs down the middle of the control's box: at x + 50 for a width of 100.
      if (pen >= 0) page_->AddLine(x + w / 2, y, 0, h, pen);
      break;
    case qrsHorLine:
      if (pen >= 0) page_->AddLine(x, y + h / 2, w, 0, pen);
      break;
    case qrsTopAndBottom:
      if (pen >= 0) page_->AddLine(x, y, w, 0, pen), page_->AddLine(x, y + h, w, 0, pen);
      break;
    case qrsRightAndLeft:
      if (pen >= 0) page_->AddLine(x, y, 0, h, pen), page_->AddLine(x + w, y, 0, h, pen);
      break;
  }
}

namespace {
// Lets unique_ptr release a bitmap through Free, so it is not leaked when loading or copying
// raises.
struct BitmapFree {
  void operator()(TBitmap* b) const { b->Free(); }
};
// Names a picture by the addresses of its control and graphic, so finding it again needs no
// comparison of pixels.
std::string pointerKey(const char* kind, const void* a, const void* b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s:%p:%p", kind, a, b);
  return buf;
}
}  // namespace

void TQRBuilder::emitImage(Entry& e, int bx, int by) {
  auto* im = static_cast<TImage*>(e.control);
  TGraphic* g = im->Picture()->Graphic();
  // Bitmaps are the one kind of graphic printed here; an empty or missing picture adds nothing.
  if (!g || g->Empty() || !Is<TBitmap>(g)) return;
  std::string key = pointerKey("image", im, g);
  int index = pages_->FindPicture(key);
  if (index < 0) {
    // The pages get a bitmap of their own, apart from the control's. An image in a band that
    // prints many times is stored once and referred to by index.
    std::unique_ptr<TBitmap, BitmapFree> copy(new TBitmap);
    copy->Assign(g);
    index = pages_->PictureIndex(key, copy.release());
  }
  int x = bx + px(im->Left()), y = by + px(im->Top());
  int w = px(im->Width()), h = px(im->Height());
  if (!im->Stretch()) {
    int gw = px(g->Width()), gh = px(g->Height());
    // A picture larger than its control gets a negative shift and sticks out evenly on both sides:
    // 300 wide in a box of 100 starts 100 to the left.
    if (im->Center()) x += (w - gw) / 2, y += (h - gh) / 2;
    w = gw, h = gh;
  }
  page_->AddPicture(x, y, w, h, index);
}

void TQRBuilder::emitDBImage(Entry& e, int bx, int by) {
  auto* im = static_cast<TDBImage*>(e.control);
  auto* f = dynamic_cast<TBlobField*>(im->Field());
  if (!f || f->IsNull()) return;
  TMemoryStream m;
  f->SaveToStream(&m);
  if (m.Size() == 0) return;
  // The key is the picture's own bytes, so records holding the same image share one stored bitmap.
  std::string key = "field:" + m.Bytes();
  int index = pages_->FindPicture(key);
  if (index < 0) {
    std::unique_ptr<TBitmap, BitmapFree> b(new TBitmap);
    // Writing left the stream at its end; loading has to start from the beginning.
    m.SetPosition(0);
    b->LoadFromStream(&m);
    index = pages_->PictureIndex(key, b.release());
  }
  int x = bx + px(im->Left()), y = by + px(im->Top());
  int w = px(im->Width()), h = px(im->Height());
  if (!im->Stretch()) {
    const TBitmap& b = pages_->PictureAt(index);
    w = std::min(w, px(b.Width()));
    h = std::min(h, px(b.Height()));
  }
  page_->AddPicture(x, y, w, h, index);
}

// ---------------------------------------------------------------------------

bool TQuickReport::Prepare() {
  pages_.reset();
  try {
    TQRBuilder builder(this);
    pages_ = builder.Run();
  } catch (const BuildCancelled&) {
    return false;
  }
  return true;
}
