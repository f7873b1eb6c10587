#pragma once
// The printer object: the list of printers, the chosen one and its settings,
// and the print job whose pages are drawn on Canvas.
//
// The printers are the default device of win.ini ([windows] device=
// "name,driver,port") when its port is a path ending in ".pdf", and the
// system's (CUPS) printers. A ".pdf" port prints into that file: the job is
// written to a temporary file beside it and moved into place by EndDoc, so an
// aborted or failed job leaves nothing half-written. A system printer's job
// is drawn into a private PDF that EndDoc hands to its CUPS queue with the
// copies (collated) and the paper: an aborted job never reaches the queue.
//
// Device pixels are at Resolution dots per inch. A PDF has no unprintable
// margins, so its printable area (HORZRES by VERTRES) is the whole sheet:
// about 2480 by 3508 for A4 at 300 dpi (the toolkit may round a pixel down).
// A system printer's is the area inside the margins it reports.
//
// A job draws on Canvas, or, begun for a document, into a PDF document of
// its own that the page renderer draws stored pages into: the same file, the
// same spool and the same errors, written faster and smaller.

#include <memory>
#include <string>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/graphics/Canvas.h"

VARTO_DECLARE_EXCEPTION(EPrinter, Exception);

namespace consts {
inline constexpr const char* SPrinting = "Printing in progress";
inline constexpr const char* SNotPrinting = "Printer is not currently printing";
inline constexpr const char* SNoDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* SPrinterIndexError = "Printer index out of range";
inline constexpr const char* SInvalidPrinter = "Printer selected is not valid";
}  // namespace consts

enum TPrinterOrientation { poPortrait, poLandscape };

// Indexes of DeviceCaps, as the window system numbers them.
inline constexpr int HORZRES = 8;      // printable width in device pixels
inline constexpr int VERTRES = 10;     // printable height in device pixels
inline constexpr int LOGPIXELSX = 88;  // device pixels per inch across
inline constexpr int LOGPIXELSY = 90;  // device pixels per inch down

// Paper sizes, numbered as the window system's device modes number them.
inline constexpr int DMPAPER_LETTER = 1;  // 8 1/2 x 11 in
inline constexpr int DMPAPER_LEGAL = 5;   // 8 1/2 x 14 in
inline constexpr int DMPAPER_A3 = 8;      // 297 x 420 mm
inline constexpr int DMPAPER_A4 = 9;      // 210 x 297 mm
inline constexpr int DMPAPER_A5 = 11;     // 148 x 210 mm
inline constexpr int DMPAPER_USER = 256;  // PaperWidth x PaperLength

class TPdfDocument;

// What a job's pages are drawn on.
enum class TPrintOutput { Canvas, Document };

class TPrinter : public TObject {
  VARTO_CLASS(TPrinter)
 public:
  TPrinter();
  // A job still in progress is aborted.
  ~TPrinter() override;

  // "name on port" entries; read on first use and again by Refresh.
  TStrings* Printers();
  // Reads the printer list and win.ini's default again and selects the default.
  // Raises "Printing in progress" during a job.
  void Refresh();
  // The chosen printer: -1 selects the default. Reading gives the default's
  // index when -1 was set, and -1 when there is no printer at all.
  int PrinterIndex();
  void SetPrinterIndex(int Value);

  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  // Draws on the job's page while printing; otherwise it draws nowhere but
  // measures text at Resolution.
  TCanvas* Canvas() const { return canvas_; }
  // The job's document, in points from the printable area's corner, while a
  // job begun for TPrintOutput::Document prints; null otherwise.
  TPdfDocument* Document() const;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& Value) { title_ = Value; }
  // A system printer makes the copies; a PDF file holds the document once.
  int Copies() const { return copies_; }
  void SetCopies(int Value) { copies_ = Value < 1 ? 1 : Value; }
  // When not empty, jobs print into this PDF file, whatever printer is chosen.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& Value) { fileName_ = Value; }

  // The page settings below are taken at BeginDoc: a change during a job
  // applies to the next one.
  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation Value) { orientation_ = Value; }
  // A DMPAPER_ value; an unknown one is ignored. DMPAPER_USER keeps the
  // present paper's dimensions.
  int PaperSize() const { return paperSize_; }
  void SetPaperSize(int Value);
  // The paper's portrait dimensions in tenths of a millimetre, for every size.
  // Setting one switches to DMPAPER_USER keeping the other; 0 and below are
  // ignored, as no sheet has them.
  int PaperWidth() const { return paperWidth_; }
  int PaperLength() const { return paperLength_; }
  void SetPaperWidth(int Value);
  void SetPaperLength(int Value);
  // Dots per inch of the device pixels; 0 and below are ignored.
  int Resolution() const { return resolution_; }
  void SetResolution(int Value);

  // The printable area in device pixels: HORZRES and VERTRES.
  int PageWidth();
  int PageHeight();
  // 1 on the job's first page; 0 when not printing.
  int PageNumber() const { return pageNumber_; }

  // HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY of the chosen printer; 0 for any
  // other index. Raises "There is no default printer currently selected"
  // when there is no printer.
  int DeviceCaps(int Index);

  void BeginDoc(TPrintOutput Output = TPrintOutput::Canvas);
  void NewPage();
  void EndDoc();
  // Ends the job and throws its pages away.
  void Abort();

 protected:
  // The system's printers and its default one; tests put a machine's
  // printers aside here.
  virtual std::vector<std::string> SystemPrinterNames() const;
  virtual std::string SystemDefaultPrinter() const;

 private:
  struct Entry {
    std::string Device;
    std::string Port;
    bool System = false;  // a CUPS queue named Device
  };
  struct Impl;
  void ensureList();
  void checkNotPrinting() const;
  void checkPrinting() const;
  const Entry& current();
  std::string outputFile(const Entry& e) const;
  void beginDocument();
  void beginCanvas(const std::string& Target);
  void finishJob(bool keep);

  TStringList* printers_;
  std::vector<Entry> entries_;
  bool listed_ = false;
  int defaultIndex_ = -1;
  int printerIndex_ = -1;
  bool printing_ = false;
  bool aborted_ = false;
  TCanvas* canvas_;
  std::string title_;
  int copies_ = 1;
  std::string fileName_;
  TPrinterOrientation orientation_ = poPortrait;
  int paperSize_ = DMPAPER_A4;
  int paperWidth_ = 2100;
  int paperLength_ = 2970;
  int resolution_ = 300;
  int pageNumber_ = 0;
  std::unique_ptr<Impl> d_;
};

// The program's printer, made on first use and kept until the program ends.
TPrinter* Printer();
