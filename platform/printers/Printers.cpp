/*
 * Lists the printers, keeps the page settings and runs one print job at a time. A job is always
 * drawn as a PDF, through the canvas and Qt's writer or through a TPdfDocument, and goes either
 * into a file replacing the target or into a temporary file for a CUPS queue. BeginDoc opens the
 * output, NewPage separates the pages, and EndDoc or Abort closes the job through finishJob, which
 * delivers or discards it. Calls that do not fit the state raise EPrinter, and the printer cannot
 * be changed while a job runs.
 */
#include "platform/printers/Printers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/classes/IniFiles.h"
#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"
#include "platform/printers/PdfDocument.h"
#include "platform/system/System.h"

namespace {

struct Paper {
  int Code;
  QPageSize::PageSizeId Id;
  int Width, Length;  // tenths of a millimetre, portrait
};

// SetPaperSize copies these measures into the printer's settings, and pageSizeOf takes the Qt
// size. A5 with 1480 by 2100 is 148 by 210 mm.
constexpr Paper kPapers[] = {
    {DMPAPER_LETTER, QPageSize::Letter, 2159, 2794}, {DMPAPER_LEGAL, QPageSize::Legal, 2159, 3556},
    {DMPAPER_A3, QPageSize::A3, 2970, 4200},         {DMPAPER_A4, QPageSize::A4, 2100, 2970},
    {DMPAPER_A5, QPageSize::A5, 1480, 2100},
};

// Null for DMPAPER_USER and for codes not in the table; pageSizeOf then goes by the measures
// instead.
const Paper* findPaper(int code) {
  for (const Paper& p : kPapers)
    if (p.Code == code) return &p;
  return nullptr;
}

std::string trimmed(std::string s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// More than four characters are asked for, so a bare ".pdf" with no name before it does not count.
bool isPdfPath(const std::string& port) {
  return port.size() > 4 && SameText(port.substr(port.size() - 4), ".pdf");
}

constexpr const char* kSystemPort = "CUPS";

}  // namespace

// The job under way, and a system printer kept for its device capabilities.
struct TPrinter::Impl {
  // A PDF job: the new file that takes the target's place when the job ends well.
  std::unique_ptr<TReplaceFileStream> output;
  // Wraps the descriptor of output for Qt without owning it. A document job writes to the
  // descriptor directly and leaves this null.
  std::unique_ptr<QFile> file;
  std::unique_ptr<QPdfWriter> pdf;
  // A system printer's job: drawn into a private PDF that EndDoc hands to the
  // queue, so that an aborted or failed job never reaches it.
  std::unique_ptr<QTemporaryFile> spool;
  // Set only for a job that goes to a system printer.
  std::string queue;
  QPainter painter;
  // A job begun for a document draws into this instead of pdf.
  std::unique_ptr<TPdfDocument> document;
  // The page of the job under way, fixed in BeginDoc; later changes of paper or orientation do not
  // touch it.
  QPageLayout layout;

  // Null in a document job, which is how DeviceCaps tells the two kinds apart.
  QPagedPaintDevice* device() const { return pdf.get(); }
  // The file descriptor the job writes to.
  int handle() const { return spool ? int(spool->handle()) : output->Handle(); }

  std::unique_ptr<QPrinter> capsPrinter;
  // The settings that capsPrinter was built for; a different key makes DeviceCaps build it anew.
  std::string capsKey;
};

const TClassInfo& TPrinter::StaticClass() {
  static const TClassInfo info{"TPrinter", &TObject::StaticClass(), nullptr, {}, {}};
  return info;
}

TPrinter::TPrinter() : printers_(new TStringList), canvas_(new TCanvas), d_(new Impl) {
  // Between jobs the canvas draws nowhere but still has a resolution.
  BindCanvas(canvas_, static_cast<QPainter*>(nullptr), resolution_);
}

TPrinter::~TPrinter() {
  // An unfinished job is discarded. With false, finishJob returns before the places where it
  // raises EPrinter, and it takes the canvas off the painter before the canvas is freed.
  if (printing_) finishJob(false);
  canvas_->Free();
  printers_->Free();
}

// ---------------------------------------------------------------------------
// Printer list

std::vector<std::string> TPrinter::SystemPrinterNames() const {
  std::vector<std::string> names;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(FromQString(n));
  return names;
}

std::string TPrinter::SystemDefaultPrinter() const {
  return FromQString(QPrinterInfo::defaultPrinterName());
}

void TPrinter::ensureList() {
  if (listed_) return;
  listed_ = true;
  entries_.clear();
  printers_->Clear();
  defaultIndex_ = -1;

  // win.ini names the default as "name,driver,port".
  std::string device = TIniFile(ProfileFileName("win.ini")).ReadString("windows", "device", "");
  // From "Reports,driver,/tmp/out.pdf" the name is "Reports" and the port, after the second comma,
  // "/tmp/out.pdf". Without a comma the whole text is the name and the port stays empty.
  std::string name = trimmed(device.substr(0, device.find(',')));
  std::string port;
  size_t c1 = device.find(',');
  size_t c2 = c1 == std::string::npos ? c1 : device.find(',', c1 + 1);
  if (c2 != std::string::npos) port = trimmed(device.substr(c2 + 1));
  // Only a port that names a PDF file makes an entry of its own; otherwise the name just picks
  // among the system printers below.
  if (isPdfPath(port)) {
    entries_.push_back({name, port, false});
    defaultIndex_ = 0;
  }

  std::string systemDefault = SystemDefaultPrinter();
  int systemDefaultIndex = -1;
  for (const std::string& n : SystemPrinterNames()) {
    if (defaultIndex_ < 0 && !name.empty() && SameText(n, name))
      defaultIndex_ = int(entries_.size());
    // The size before the push is the entry's index, which counts the PDF printer in front if
    // there is one.
    if (n == systemDefault) systemDefaultIndex = int(entries_.size());
    entries_.push_back({n, kSystemPort, true});
  }
  if (defaultIndex_ < 0) defaultIndex_ = systemDefaultIndex;

  // Same order as entries_, so one index serves both lists.
  for (const Entry& e : entries_) printers_->Add(e.Device + " on " + e.Port);
}

TStrings* TPrinter::Printers() {
  ensureList();
  return printers_;
}

void TPrinter::Refresh() {
  checkNotPrinting();
  listed_ = false;
  // The choice goes back to the default, since an old index may point to another printer in the
  // new list.
  printerIndex_ = -1;
  d_->capsPrinter.reset();
  ensureList();
}

int TPrinter::PrinterIndex() {
  ensureList();
  // -1 in printerIndex_ stands for the default. The result is negative only when there is no
  // default either.
  return printerIndex_ >= 0 ? printerIndex_ : defaultIndex_;
}

void TPrinter::SetPrinterIndex(int Value) {
  checkNotPrinting();
  ensureList();
  // -1 is accepted and returns to the default printer.
  if (Value < -1 || Value >= int(entries_.size())) throw EPrinter(consts::SPrinterIndexError);
  printerIndex_ = Value;
}

// The reference points into entries_ and holds until the list is rebuilt. Refresh is refused
// during a job.
const TPrinter::Entry& TPrinter::current() {
  int i = PrinterIndex();
  if (i < 0) throw EPrinter(consts::SNoDefaultPrinter);
  return entries_[size_t(i)];
}

// A file name that was set wins over either kind of printer. An empty result means that the job
// goes to a queue.
std::string TPrinter::outputFile(const Entry& e) const {
  if (!fileName_.empty()) return fileName_;
  return e.System ? std::string() : e.Port;
}

// ---------------------------------------------------------------------------
// Settings

void TPrinter::SetPaperSize(int Value) {
  // Custom paper keeps the measures of the last size as its start, and an unknown code changes
  // nothing.
  if (Value == DMPAPER_USER) {
    paperSize_ = Value;
  } else if (const Paper* p = findPaper(Value)) {
    paperSize_ = Value;
    paperWidth_ = p->Width;
    paperLength_ = p->Length;
  }
}

void TPrinter::SetPaperWidth(int Value) {
  if (Value <= 0) return;
  // One changed measure makes the paper custom and leaves the other: A4 with a width set to 2000
  // becomes 200 by 297 mm.
  paperSize_ = DMPAPER_USER;
  paperWidth_ = Value;
}

void TPrinter::SetPaperLength(int Value) {
  if (Value <= 0) return;
  paperSize_ = DMPAPER_USER;
  paperLength_ = Value;
}

void TPrinter::SetResolution(int Value) {
  if (Value > 0) resolution_ = Value;
  // During a job this would take the canvas off the job's painter, so it waits; finishJob binds
  // with the new value.
  if (!printing_) BindCanvas(canvas_, static_cast<QPainter*>(nullptr), resolution_);
}

namespace {

QPageSize pageSizeOf(int code, int width, int length) {
  if (const Paper* p = findPaper(code)) return QPageSize(p->Id);
  // Tenths become millimetres, 2000 giving 200. ExactMatch keeps Qt from turning a size close to a
  // standard one into that standard size.
  return QPageSize(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter, QString(),
                   QPageSize::ExactMatch);
}

QPageLayout::Orientation qtOrientation(TPrinterOrientation o) {
  return o == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A system printer set up for this job's page; its margins are the printer's own.
std::unique_ptr<QPrinter> systemPrinter(const std::string& name, const QPageSize& size,
                                        TPrinterOrientation orientation, int resolution) {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setPrinterName(ToQString(name));
  // A printer in another format than the native one would write a file instead of describing the
  // queue's device.
  if (!p->isValid() || p->outputFormat() != QPrinter::NativeFormat)
    throw EPrinter(consts::SInvalidPrinter);
  p->setResolution(resolution);
  p->setPageSize(size);
  p->setPageOrientation(qtOrientation(orientation));
  // Width, height and origin then refer to the area inside the margins, which DeviceCaps and
  // BeginDoc rely on.
  p->setFullPage(false);
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------
// Device capabilities

int TPrinter::DeviceCaps(int Index) {
  // Raises EPrinter when there is no printer, even for an index that would give 0.
  const Entry& e = current();
  switch (Index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return resolution_;
    case HORZRES:
    case VERTRES:
      break;
    default:
      return 0;
  }
  QSize area;
  // A running job answers from its own page: a canvas job from its writer, a document job from the
  // stored layout. Without a job the answer comes from the page that the present settings would
  // give.
  if (printing_ && d_->device()) {
    area = {d_->device()->width(), d_->device()->height()};
  } else if (printing_) {
    area = d_->layout.paintRectPixels(resolution_).size();
  } else if (!outputFile(e).empty()) {
    // A page that goes to a file has no margins, so its area is the whole sheet, turned for
    // landscape.
    QPageLayout layout(pageSizeOf(paperSize_, paperWidth_, paperLength_),
                       qtOrientation(orientation_), QMarginsF());
    area = layout.paintRectPixels(resolution_).size();
  } else {
    std::string key = e.Device + "|" + std::to_string(paperSize_) + "|" +
                      std::to_string(paperWidth_) + "x" + std::to_string(paperLength_) + "|" +
                      std::to_string(orientation_) + "|" + std::to_string(resolution_);
    if (!d_->capsPrinter || d_->capsKey != key) {
      // Emptied first: if systemPrinter throws, no old printer is left under a key that could
      // match later, and the next call tries again.
      d_->capsPrinter.reset();
      d_->capsPrinter = systemPrinter(e.Device, pageSizeOf(paperSize_, paperWidth_, paperLength_),
                                      orientation_, resolution_);
      d_->capsKey = key;
    }
    area = {d_->capsPrinter->width(), d_->capsPrinter->height()};
  }
  return Index == HORZRES ? area.width() : area.height();
}

int TPrinter::PageWidth() {
  return DeviceCaps(HORZRES);
}

int TPrinter::PageHeight() {
  return DeviceCaps(VERTRES);
}

namespace {

// The queue's name for a paper size.
std::string mediaName(int code, int width, int length) {
  switch (code) {
    case DMPAPER_LETTER:
      return "Letter";
    case DMPAPER_LEGAL:
      return "Legal";
    case DMPAPER_A3:
      return "A3";
    case DMPAPER_A4:
      return "A4";
    case DMPAPER_A5:
      return "A5";
    default: {
      char buf[48];
      // %g drops needless zeros: 2000 by 2970 gives "Custom.200x297mm", and a width of 1485 is
      // written as 148.5.
      std::snprintf(buf, sizeof buf, "Custom.%gx%gmm", width / 10.0, length / 10.0);
      return buf;
    }
  }
}

// Hands a finished document to a queue with the job's copies and paper; its
// pages already lie in the job's orientation.
void submit(QTemporaryFile& Document, const std::string& Queue, const std::string& Title,
            int Copies, const std::string& Media) {
  // CUPS reads the file by its name, so bytes still held in Qt's buffer have to be on disk before.
  if (!Document.flush()) throw EPrinter(consts::SInvalidPrinter);
  cups_option_t* options = nullptr;
  // cupsAddOption returns the new count, which each later call needs as its input.
  int count = cupsAddOption("copies", std::to_string(Copies).c_str(), 0, &options);
  count = cupsAddOption("collate", "true", count, &options);
  count = cupsAddOption("media", Media.c_str(), count, &options);
  int job = cupsPrintFile(Queue.c_str(), QFile::encodeName(Document.fileName()).constData(),
                          ToQString(Title).toUtf8().constData(), count, options);
  // Freed before the result is looked at, so the exception below leaves no options behind. A job
  // number of 0 means failure.
  cupsFreeOptions(count, options);
  if (job == 0) throw EPrinter(std::string(cupsLastErrorString()));
}

}  // namespace

// ---------------------------------------------------------------------------
// The job

void TPrinter::checkNotPrinting() const {
  if (printing_) throw EPrinter(consts::SPrinting);
}

void TPrinter::checkPrinting() const {
  if (!printing_) throw EPrinter(consts::SNotPrinting);
}

void TPrinter::BeginDoc(TPrintOutput Output) {
  checkNotPrinting();
  const Entry& e = current();
  Impl& d = *d_;
  QPageSize size = pageSizeOf(paperSize_, paperWidth_, paperLength_);
  // From here on an empty target means a queue job and any other a file.
  std::string target = outputFile(e);
  if (!target.empty()) {
    try {
      d.output = std::make_unique<TReplaceFileStream>(target);
    } catch (const EStreamError&) {
      throw EPrinter(FmtMsg(consts::SFCreateError, target));
    }
    // A file gets the whole sheet without margins.
    d.layout = QPageLayout(size, qtOrientation(orientation_), QMarginsF());
  } else {
    // The page inside the margins that the printer reports.
    d.layout = systemPrinter(e.Device, size, orientation_, resolution_)->pageLayout();
    // Qt fills in the X's with characters that make the name unique, and removes the file when the
    // object is destroyed.
    d.spool = std::make_unique<QTemporaryFile>(
        QDir(ToQString(TempDirectory())).filePath(QStringLiteral("print-XXXXXX.pdf")));
    if (!d.spool->open()) {
      d.spool.reset();
      throw EPrinter(consts::SInvalidPrinter);
    }
    d.queue = e.Device;
  }
  if (Output == TPrintOutput::Document)
    beginDocument();
  else
    beginCanvas(target);
  // Set only after output and drawing are open, so a BeginDoc that throws leaves the printer idle.
  printing_ = true;
  aborted_ = false;
  pageNumber_ = 1;
}

// The sheet in whole points, as the toolkit's PDF writer gives it.
void TPrinter::beginDocument() {
  Impl& d = *d_;
  const QSizeF sheet = d.layout.fullRectPoints().size();
  // The corner inside the margins becomes the origin of drawing: margins of 18 points give (18,
  // 18), a file job (0, 0).
  const QPointF corner = d.layout.paintRect(QPageLayout::Point).topLeft();
  d.document =
      std::make_unique<TPdfDocument>(d.handle(), std::round(sheet.width()),
                                     std::round(sheet.height()), title_, corner.x(), corner.y());
}

void TPrinter::beginCanvas(const std::string& Target) {
  Impl& d = *d_;
  if (d.output) {
    d.file = std::make_unique<QFile>();
    // The descriptor belongs to output, which still needs it when the job is committed; closing
    // the QFile must not close it.
    if (!d.file->open(d.output->Handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
      d.file.reset();
      d.output.reset();
      throw EPrinter(FmtMsg(consts::SFCreateError, Target));
    }
    d.pdf = std::make_unique<QPdfWriter>(d.file.get());
  } else {
    d.pdf = std::make_unique<QPdfWriter>(d.spool.get());
  }
  d.pdf->setResolution(resolution_);
  // Resolution and layout go in before the painter begins, because that opens the first page.
  d.pdf->setPageLayout(d.layout);
  d.pdf->setTitle(ToQString(title_));
  if (!d.painter.begin(d.device())) {
    // The writer goes first, as it refers to the file it writes to; the empty members leave room
    // for the next BeginDoc.
    d.pdf.reset();
    d.spool.reset();
    d.file.reset();
    d.output.reset();
    if (Target.empty()) throw EPrinter(consts::SInvalidPrinter);
    throw EPrinter(FmtMsg(consts::SFCreateError, Target));
  }
  BindCanvas(canvas_, &d.painter, resolution_);
}

// Null when idle and in a canvas job, so a caller can tell from it which way to draw.
TPdfDocument* TPrinter::Document() const {
  return printing_ ? d_->document.get() : nullptr;
}

void TPrinter::NewPage() {
  checkPrinting();
  if (d_->document)
    d_->document->NewPage();
  else
    d_->device()->newPage();
  ++pageNumber_;
}

// May raise EPrinter when the file or the queue does not take the job. The job is over even so,
// and a new BeginDoc is possible.
void TPrinter::EndDoc() {
  checkPrinting();
  finishJob(true);
}

void TPrinter::Abort() {
  checkPrinting();
  finishJob(false);
  // Stays set until the next BeginDoc clears it.
  aborted_ = true;
}

// Ends the painting and either puts the document in its place or discards it;
// the printer is idle afterwards whatever fails.
void TPrinter::finishJob(bool keep) {
  Impl& d = *d_;
  // Ending the painter makes Qt write the rest of the PDF, so it comes before the output is
  // flushed or handed on. A document job never started it.
  if (d.painter.isActive()) d.painter.end();
  BindCanvas(canvas_, static_cast<QPainter*>(nullptr), resolution_);
  printing_ = false;
  pageNumber_ = 0;
  if (!d.pdf && !d.document) return;
  bool written = true;
  if (d.document) {
    // Without Finish the document's destructor throws away what is still buffered.
    if (keep) written = d.document->Finish();
    d.document.reset();
  }
  // Destroyed while spool or file still exists, since it writes to one of them.
  d.pdf.reset();
  if (d.spool) {
    // Held locally so that the temporary file goes away on each way out, whether by return or by
    // exception.
    std::unique_ptr<QTemporaryFile> spool = std::move(d.spool);
    if (!keep) return;
    if (!written) throw EPrinter(consts::SInvalidPrinter);
    submit(*spool, d.queue, title_, copies_, mediaName(paperSize_, paperWidth_, paperLength_));
    return;
  }
  if (d.file) {
    // Only a canvas job into a file comes here; a document job keeps the result of Finish. The
    // error is asked for again after closing, which can fail too.
    written = d.file->flush() && d.file->error() == QFileDevice::NoError;
    d.file->close();
    written = written && d.file->error() == QFileDevice::NoError;
    d.file.reset();
  }
  std::unique_ptr<TReplaceFileStream> output = std::move(d.output);
  if (!keep) return;
  try {
    // Commit is reached only when the writing succeeded, so a file cut short by a full disk does
    // not take the target's place.
    if (!written) throw EWriteError(consts::SWriteError);
    output->Commit();
  } catch (const EStreamError&) {
    throw EPrinter(FmtMsg(consts::SFCreateError, output->FileName()));
  }
}

// One printer, made on the first call and shared, so what the print dialog sets here holds for the
// job begun later.
TPrinter* Printer() {
  // Never freed: the report layer keeps it for the whole run of the program.
  static TPrinter* printer = new TPrinter;
  return printer;
}
