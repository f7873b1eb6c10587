#pragma once
// The common dialogs (open, save, font) and the message dialogs and boxes.
// Each is a modal window; while a scripted responder is active (Responder.h)
// it answers them instead of the user.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/forms/Controls.h"

enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : uint8_t {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbHelp,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll
};

// A set of TMsgDlgBtn: MessageDlg(..., {mbYes, mbNo}, 0).
struct TMsgDlgButtons {
  uint16_t Bits = 0;
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> Buttons) {
    for (TMsgDlgBtn b : Buttons) Bits = uint16_t(Bits | (1u << b));
  }
  constexpr bool Contains(TMsgDlgBtn b) const { return (Bits >> b) & 1; }
};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// Shows Msg with the caption and icon of its type ("Warning", "Error",
// "Information", "Confirm"; a custom one takes the application's title) and
// the buttons in the set, in the order of TMsgDlgBtn. OK is the default
// button, else Yes, else Retry; Cancel, else No, else OK answers Escape.
// Returns the modal result (mrYes ...) of the button pressed.
Word MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                Longint HelpCtx);
// Msg with the application's title and an OK button.
void ShowMessage(const std::string& Msg);
// The window system's message box: the buttons, icon and default button of
// Flags (MB_...), the answer as IDOK ... IDNO. Application.MessageBox shows it.
int MessageBoxDlg(const std::string& Text, const std::string& Caption, int Flags);
// Makes Application.MessageBox show MessageBoxDlg.
void InitDialogs();

// ---------------------------------------------------------------------------

enum TOpenOption : uint8_t {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
};
using TOpenOptions = uint16_t;  // a set of TOpenOption
inline constexpr TOpenOptions OpenOptionBit(TOpenOption o) {
  return TOpenOptions(1u << o);
}

enum TFontDialogOption : uint8_t {
  fdAnsiOnly,
  fdTrueTypeOnly,
  fdEffects,
  fdFixedPitchOnly,
  fdForceFontExist,
  fdNoFaceSel,
  fdNoOEMFonts,
  fdNoSimulations,
  fdNoSizeSel,
  fdNoStyleSel,
  fdNoVectorFonts,
  fdShowHelp,
  fdWysiwyg,
  fdLimitSize,
};
using TFontDialogOptions = uint16_t;  // a set of TFontDialogOption
enum TFontDialogDevice : uint8_t { fdScreen, fdPrinter, fdBoth };

namespace types {
extern const TTypeInfo TOpenOption;
extern const TTypeInfo TOpenOptions;
extern const TTypeInfo TFontDialogOption;
extern const TTypeInfo TFontDialogOptions;
extern const TTypeInfo TFontDialogDevice;
}  // namespace types

class TCommonDialog : public TComponent {
  VARTO_CLASS(TCommonDialog)
 public:
  explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}

  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v) { ctl3D_ = v; }
  Longint HelpContext() const { return helpContext_; }
  void SetHelpContext(Longint v) { helpContext_ = v; }

  // Shows the dialog modally; true when the user confirmed it.
  virtual bool Execute() = 0;

 private:
  bool ctl3D_ = true;
  Longint helpContext_ = 0;
};

class TOpenDialog : public TCommonDialog {
  VARTO_CLASS(TOpenDialog)
 public:
  explicit TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}

  // Added to a name chosen without an extension.
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& v) { defaultExt_ = v; }
  // Offered when the dialog opens (a name with "*" or "?" only filters the
  // list); after Execute the full path chosen.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& v) { fileName_ = v; }
  // Pairs of a description and its patterns: "Report files (*.rpt)|*.rpt|Text|*.txt;*.asc".
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& v) { filter_ = v; }
  // The pair in use, from 1; after Execute the one the user chose.
  Integer FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(Integer v) { filterIndex_ = v; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& v) { initialDir_ = v; }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions v) { options_ = v; }
  bool HasOption(TOpenOption o) const { return options_ & OpenOptionBit(o); }
  // Empty: the window system's own ("Open", "Save As").
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v) { title_ = v; }

  bool Execute() override;

 protected:
  virtual bool IsSaveDialog() const { return false; }

 private:
  std::string defaultExt_;
  std::string fileName_;
  std::string filter_;
  Integer filterIndex_ = 1;
  std::string initialDir_;
  TOpenOptions options_ = 0;
  std::string title_;
};

class TSaveDialog : public TOpenDialog {
  VARTO_CLASS(TSaveDialog)
 public:
  explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}

 protected:
  bool IsSaveDialog() const override { return true; }
};

class TFontDialog : public TCommonDialog {
  VARTO_CLASS(TFontDialog)
 public:
  explicit TFontDialog(TComponent* AOwner);
  ~TFontDialog() override;

  // Offered when the dialog opens; after Execute the font chosen.
  TFont* Font() const { return font_; }
  void SetFont(TFont* v) { font_->Assign(v); }
  TFontDialogDevice Device() const { return device_; }
  void SetDevice(TFontDialogDevice v) { device_ = v; }
  // Both 0: no limit.
  Integer MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(Integer v) { minFontSize_ = v; }
  Integer MaxFontSize() const { return maxFontSize_; }
  void SetMaxFontSize(Integer v) { maxFontSize_ = v; }
  TFontDialogOptions Options() const { return options_; }
  void SetOptions(TFontDialogOptions v) { options_ = v; }

  bool Execute() override;

 private:
  TFont* font_;
  TFontDialogDevice device_ = fdScreen;
  Integer minFontSize_ = 0;
  Integer maxFontSize_ = 0;
  TFontDialogOptions options_ = TFontDialogOptions(1u << fdEffects);
};
