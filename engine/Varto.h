#pragma once
// The report component: a form holds it, sets the report file and the run
// options, and calls Execute to preview or print the report.

#include <string>

#include "platform/classes/Classes.h"

class TVartoReportForm;

class TVartoReport : public TComponent {
  VARTO_CLASS(TVartoReport)
 public:
  explicit TVartoReport(TComponent* AOwner);
  ~TVartoReport() override;

  // Used whole: a name cut to 255 characters could name another file.
  const std::string& Filename() const { return filename_; }
  void SetFilename(const std::string& Value) { filename_ = Value; }
  bool Preview() const { return preview_; }
  void SetPreview(bool Value) { preview_ = Value; }
  bool DialogBox() const { return dialogBox_; }
  void SetDialogBox(bool Value) { dialogBox_ = Value; }
  bool VCLControlDialog() const { return vclControlDialog_; }
  void SetVCLControlDialog(bool Value) { vclControlDialog_ = Value; }
  TStringList* SQLparameters() const { return sqlParameters_; }
  // Replaces the lines by those of Value; the caller keeps its list.
  void SetSQLparameters(TStrings* Value);
  const std::string& RangeStart() const { return rangeStart_; }
  void SetRangeStart(const std::string& Value) { rangeStart_ = ShortString(Value); }
  const std::string& RangeEnd() const { return rangeEnd_; }
  void SetRangeEnd(const std::string& Value) { rangeEnd_ = ShortString(Value); }

  // Runs the report: 0 after a run, also one that printed nothing; the negated
  // DOS code of the file search when Filename names nothing that exists. An
  // exception of the run goes on to the caller once the run's forms are freed.
  Integer Execute();

 private:
  std::string filename_;
  bool preview_ = true;
  bool dialogBox_ = false;
  bool vclControlDialog_ = true;
  TStringList* sqlParameters_;
  std::string rangeStart_;
  std::string rangeEnd_;
  TVartoReportForm* ReportForm = nullptr;
};
