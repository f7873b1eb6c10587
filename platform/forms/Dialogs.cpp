/*
 * Shows message boxes, file dialogs and the font dialog, each by one of two routes: an active
 * TResponder answers without any window, otherwise the widget set runs the real dialog. MessageDlg
 * and MessageBoxDlg both reduce their arguments to a BoxPlan, which runBox hands to one route or
 * the other. The Execute methods take the same fork and change the component's fields after an
 * accepted answer, so a cancelled dialog leaves them as they were. InitDialogs must have run
 * before MessageBoxHook leads here. The StaticClass tables publish the dialogs' properties and
 * tell streams how to create them.
 */
#include "platform/forms/Dialogs.h"

#include <filesystem>
#include <vector>

#include "platform/classes/Streaming.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/WidgetSetDialogs.h"

namespace types {
const TTypeInfo TOpenOption{
    "TOpenOption",
    TTypeKind::Enumeration,
    {"ofReadOnly", "ofOverwritePrompt", "ofHideReadOnly", "ofNoChangeDir", "ofShowHelp",
     "ofNoValidate", "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist",
     "ofFileMustExist", "ofCreatePrompt", "ofShareAware", "ofNoReadOnlyReturn",
     "ofNoTestFileCreate"}};
const TTypeInfo TOpenOptions{"TOpenOptions", TTypeKind::Set, {}, &TOpenOption};
const TTypeInfo TFontDialogOption{
    "TFontDialogOption",
    TTypeKind::Enumeration,
    {"fdAnsiOnly", "fdTrueTypeOnly", "fdEffects", "fdFixedPitchOnly", "fdForceFontExist",
     "fdNoFaceSel", "fdNoOEMFonts", "fdNoSimulations", "fdNoSizeSel", "fdNoStyleSel",
     "fdNoVectorFonts", "fdShowHelp", "fdWysiwyg", "fdLimitSize"}};
const TTypeInfo TFontDialogOptions{"TFontDialogOptions", TTypeKind::Set, {}, &TFontDialogOption};
const TTypeInfo TFontDialogDevice{
    "TFontDialogDevice", TTypeKind::Enumeration, {"fdScreen", "fdPrinter", "fdBoth"}};
}  // namespace types

// ---------------------------------------------------------------------------
// Message boxes

namespace {
using BoxButton = widgetset::TBoxButton;

// A box as it is to be shown, whoever answers it.
struct BoxPlan {
  // Goes to the responder alone; the widget set is not told which call the box came from.
  TModalKind Kind;
  std::string Caption;
  std::string Text;
  // Like Escape, used by the widget set alone; a responder sees neither.
  TMsgDlgType Icon = mtCustom;  // mtCustom: none
  std::vector<BoxButton> Buttons;
  int Default = -1;  // index into Buttons; -1: the first takes Enter
  int Escape = -1;   // -1: Escape and the close button do nothing
};

// Returns the Result value of the chosen button, not its index, so callers can use their own
// numbering (mr... or ID...) as long as the plan's buttons carry it.
TModalResult runBox(const BoxPlan& Plan) {
  if (TResponder* r = TResponder::Active()) {
    TBoxButtons b;
    // A button with mrNone, such as Help, does not answer the box and is not offered to the
    // responder. Positions can therefore shift, which is why the default travels as a result: for
    // {Help, Retry} with Default 1, Results is {mrRetry} and b.Default is mrRetry.
    for (const BoxButton& bb : Plan.Buttons)
      if (bb.Result != mrNone) b.Results.push_back(bb.Result);
    int def = Plan.Default >= 0 ? Plan.Default : 0;
    // A plan without buttons has nothing to index; b.Default then keeps its initial value.
    if (def < int(Plan.Buttons.size())) b.Default = Plan.Buttons[size_t(def)].Result;
    return r->AnswerButtons({Plan.Kind, Plan.Caption, Plan.Text, {}}, b);
  }
  return widgetset::RunMessageBox(Plan.Caption, Plan.Text, Plan.Icon, Plan.Buttons, Plan.Default,
                                  Plan.Escape);
}

// The first match wins. The -1 for a missing button is what BoxPlan's Default and Escape take as
// "none", so the result can be stored there unchecked.
int indexOf(const std::vector<BoxButton>& Buttons, TModalResult Result) {
  for (size_t i = 0; i < Buttons.size(); ++i)
    if (Buttons[i].Result == Result) return int(i);
  return -1;
}

// Empty while there is no Application object. Without a title the program's file name serves, less
// folder and last extension: "/opt/ledger.exe" gives "ledger".
std::string applicationTitle() {
  if (!Application) return {};
  if (!Application->Title().empty()) return Application->Title();
  std::filesystem::path exe(Application->ExeName());
  return exe.stem().string();
}
}  // namespace

Word MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                Longint HelpCtx) {
  (void)HelpCtx;  // no help viewer
  // Indexed by TMsgDlgBtn, so the entries must stay in the order of that enumeration, from mbYes
  // at 0 to mbAll.
  static const BoxButton kButtons[] = {
      {"&Yes", mrYes},      {"&No", mrNo},         {"OK", mrOk},
      {"Cancel", mrCancel}, {"&Help", mrNone},     {"&Abort", mrAbort},
      {"&Retry", mrRetry},  {"&Ignore", mrIgnore}, {"&All", mrAll},
  };
  BoxPlan s{TModalKind::MessageDlg, {}, Msg, DlgType};
  switch (DlgType) {
    case mtWarning:
      s.Caption = "Warning";
      break;
    case mtError:
      s.Caption = "Error";
      break;
    case mtInformation:
      s.Caption = "Information";
      break;
    case mtConfirmation:
      s.Caption = "Confirm";
      break;
    case mtCustom:
      s.Caption = applicationTitle();
      break;
  }
  // Walks the enumeration, not the caller's list: buttons appear in table order however the set
  // was written.
  for (int b = mbYes; b <= mbAll; ++b)
    if (Buttons.Contains(TMsgDlgBtn(b))) s.Buttons.push_back(kButtons[b]);
  // OK takes Enter before Yes, and Yes before Retry. {mbYes, mbNo, mbCancel} gives Default 0 and,
  // below, Escape 2; {mbAbort, mbIgnore} has none of the candidates and gives -1 for both.
  s.Default = indexOf(s.Buttons, Buttons.Contains(mbOK)    ? mrOk
                                 : Buttons.Contains(mbYes) ? mrYes
                                                           : mrRetry);
  // Escape means the mildest answer present: Cancel, else No, else OK. A box with OK alone thus
  // closes with mrOk either way.
  s.Escape = indexOf(s.Buttons, Buttons.Contains(mbCancel) ? mrCancel
                                : Buttons.Contains(mbNo)   ? mrNo
                                                           : mrOk);
  return runBox(s);
}

// mtCustom gives a box without an icon, captioned with the application's title.
void ShowMessage(const std::string& Msg) {
  MessageDlg(Msg, mtCustom, {mbOK}, 0);
}

// Flags packs three choices, four bits each: the buttons lowest, then the icon, then the default
// button. The buttons carry ID... values as their results, so runBox's answer is already what the
// caller expects.
int MessageBoxDlg(const std::string& Text, const std::string& Caption, int Flags) {
  BoxPlan s{TModalKind::MessageBox, Caption, Text};
  switch (Flags & 0x0F) {
    case MB_OKCANCEL:
      s.Buttons = {{"OK", IDOK}, {"Cancel", IDCANCEL}};
      break;
    case MB_ABORTRETRYIGNORE:
      s.Buttons = {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      s.Buttons = {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}};
      break;
    case MB_YESNO:
      s.Buttons = {{"&Yes", IDYES}, {"&No", IDNO}};
      break;
    case MB_RETRYCANCEL:
      s.Buttons = {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
      break;
    // Any button code not listed above also ends up here, so the box has at least one button.
    default:
      s.Buttons = {{"OK", IDOK}};
  }
  // An icon code without a case leaves mtCustom, a box without an icon.
  switch (Flags & 0xF0) {
    case MB_ICONHAND:
      s.Icon = mtError;
      break;
    case MB_ICONQUESTION:
      s.Icon = mtConfirmation;
      break;
    case MB_ICONEXCLAMATION:
      s.Icon = mtWarning;
      break;
    case MB_ICONASTERISK:
      s.Icon = mtInformation;
      break;
  }
  // Counts from 0: 0x100 gives 1, the second button. A number past the last button falls back to
  // the first, as 0x200 does in a Yes/No box.
  int def = (Flags >> 8) & 0x0F;
  s.Default = def < int(s.Buttons.size()) ? def : 0;
  s.Escape = indexOf(s.Buttons, IDCANCEL);
  // A lone OK button also takes Escape. Yes/No and Abort/Retry/Ignore boxes keep -1 and have to be
  // answered by a button; unlike in MessageDlg, No does not stand in for Cancel.
  if (s.Escape < 0 && s.Buttons.size() == 1) s.Escape = 0;
  return runBox(s);
}

void InitDialogs() {
  MessageBoxHook = MessageBoxDlg;
}

// ---------------------------------------------------------------------------
// Common dialogs

const TClassInfo& TCommonDialog::StaticClass() {
  using P = Props<TCommonDialog>;
  // Built on the first call and shared from then on. Naming the parent through its StaticClass()
  // builds that table first, whatever the order of initialisation between units. The null stands
  // where the descendants have a creating function.
  static const TClassInfo info{
      "TCommonDialog",
      &TComponent::StaticClass(),
      nullptr,
      {
          P::Ord<&TCommonDialog::Ctl3D, &TCommonDialog::SetCtl3D>("Ctl3D", types::Boolean,
                                                                  {.Default = true}),
          P::Ord<&TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext>(
              "HelpContext", types::Longint, {.Default = 0}),
      },
      {}};
  return info;
}

const TClassInfo& TOpenDialog::StaticClass() {
  using P = Props<TOpenDialog>;
  static const TClassInfo info{
      "TOpenDialog",
      &TCommonDialog::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TOpenDialog(owner); },
      {
          P::Str<&TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt>("DefaultExt"),
          P::Str<&TOpenDialog::FileName, &TOpenDialog::SetFileName>("FileName"),
          P::Str<&TOpenDialog::Filter, &TOpenDialog::SetFilter>("Filter"),
          P::Ord<&TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex>(
              "FilterIndex", types::Integer, {.Default = 1}),
          P::Str<&TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir>("InitialDir"),
          P::Ord<&TOpenDialog::Options, &TOpenDialog::SetOptions>("Options", types::TOpenOptions,
                                                                  {.Default = 0}),
          P::Str<&TOpenDialog::Title, &TOpenDialog::SetTitle>("Title"),
      },
      {}};
  return info;
}

// Publishes nothing of its own; the file properties come from the TOpenDialog table.
const TClassInfo& TSaveDialog::StaticClass() {
  static const TClassInfo info{
      "TSaveDialog",
      &TOpenDialog::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TSaveDialog(owner); },
      {},
      {}};
  return info;
}

namespace {
namespace fs = std::filesystem;

// The components hold ANSI text while paths are built from UTF-8, so names cross through this
// function and ansiOf; skipping one would garble names with non-ASCII letters.
fs::path pathOf(const std::string& Ansi) {
  return fs::path(AnsiToUtf8(Ansi));
}
std::string ansiOf(const fs::path& Path) {
  return Utf8ToAnsi(Path.string());
}

bool hasWildcard(const std::string& Name) {
  return Name.find_first_of("*?") != std::string::npos;
}

// "Report|*.rpt|Text|*.txt;*.asc" as the toolkit's filters: "Report (*.rpt)",
// "Text (*.txt *.asc)". A description that lists its patterns already keeps its text.
std::vector<std::string> nameFilters(const std::string& Filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar; (bar = Filter.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(Filter.substr(start, bar - start));
  // The piece after the last bar has no bar to end it, so the loop leaves it over.
  parts.push_back(Filter.substr(start));
  std::vector<std::string> out;
  // Takes description and pattern in pairs. A last piece without a partner is dropped, so the
  // empty one after "Report|*.rpt|" adds no filter.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    const std::string& desc = parts[i];
    std::string listed = "(" + patterns + ")";
    // The length test comes first because the sizes are unsigned and the subtraction would wrap
    // for a short description. "Report (*.rpt)" has 14 characters and "(*.rpt)" 7, so the
    // comparison starts at 7, matches, and the text is kept.
    bool lists = desc.size() >= listed.size() &&
                 desc.compare(desc.size() - listed.size(), listed.size(), listed) == 0;
    out.push_back(lists ? desc : desc + " " + listed);
  }
  return out;
}

// The name chosen in the dialog, as the dialog hands it back: a full path,
// with the default extension when none was typed.
std::string completeName(const std::string& Typed, const std::string& InitialDir,
                         const std::string& DefaultExt) {
  fs::path p = pathOf(Typed);
  // An absolute name ignores InitialDir; a relative one starts there, or in the current directory
  // when it is empty.
  if (p.is_relative()) p = (InitialDir.empty() ? fs::current_path() : pathOf(InitialDir)) / p;
  // DefaultExt is expected without its dot. Anything after a dot in the last part counts as an
  // extension, so "report.v2" stays as typed.
  if (!p.has_extension() && !DefaultExt.empty()) p += "." + AnsiToUtf8(DefaultExt);
  // Folds "." and ".." by text alone, without looking at the disk: "../out/sum" with InitialDir
  // "/data/in" and extension "txt" becomes "/data/out/sum.txt".
  return ansiOf(p.lexically_normal());
}
}  // namespace

bool TOpenDialog::Execute() {
  bool save = IsSaveDialog();
  std::string caption = !title_.empty() ? title_ : save ? "Save As" : "Open";
  if (TResponder* r = TResponder::Active()) {
    TModalRecord w{save ? TModalKind::SaveDialog : TModalKind::OpenDialog, caption, fileName_,
                   filter_};
    std::optional<std::string> typed = r->AnswerFile(w);
    // No value means the dialog was cancelled.
    if (!typed) return false;
    std::string name = completeName(*typed, initialDir_, defaultExt_);
    // With an error code the file checks return false instead of throwing, so a path that can't be
    // examined counts as missing.
    std::error_code ec;
    // The dialog would not close on such a name.
    if (HasOption(ofFileMustExist) && !fs::exists(pathOf(name), ec))
      r->Fail("The " + std::string(ModalKindName(w.Kind)) + " '" + caption +
              "' needs an existing file: " + name);
    if (HasOption(ofPathMustExist) && !fs::is_directory(pathOf(name).parent_path(), ec))
      r->Fail("The " + std::string(ModalKindName(w.Kind)) + " '" + caption +
              "' needs an existing folder: " + name);
    // Stored after the checks above. filterIndex_ stays as it was, since a responder picks no
    // filter.
    fileName_ = name;
    return true;
  }
  widgetset::TFileDialogPlan plan{caption, save};
  plan.FileMustExist = HasOption(ofFileMustExist);
  plan.OverwritePrompt = HasOption(ofOverwritePrompt);
  plan.ReadOnly = HasOption(ofReadOnly);
  if (!filter_.empty()) plan.Filters = nameFilters(filter_);
  // Goes both ways: the filter offered first, and read back below once a file is chosen.
  plan.FilterIndex = filterIndex_;
  plan.DefaultExt = defaultExt_;
  fs::path offered = pathOf(fileName_);
  // InitialDir wins over the folder in FileName. With "/docs/a.rpt" and no InitialDir the dialog
  // opens in "/docs" and offers "a.rpt"; with InitialDir "/tmp" it offers the same name there.
  if (!initialDir_.empty())
    plan.Directory = initialDir_;
  else if (offered.has_parent_path())
    plan.Directory = ansiOf(offered.parent_path());
  // A FileName such as "*.rpt" is a pattern, not a file to suggest, so no name is offered; its
  // folder still counts above.
  if (!fileName_.empty() && !hasWildcard(fileName_)) plan.FileName = ansiOf(offered.filename());
  std::optional<std::string> chosen = widgetset::RunFileDialog(plan);
  if (!chosen) return false;
  // Taken as returned, without completeName: the plan already gave the widget set the default
  // extension.
  fileName_ = *chosen;
  filterIndex_ = plan.FilterIndex;
  return true;
}

// ---------------------------------------------------------------------------

const TClassInfo& TFontDialog::StaticClass() {
  using P = Props<TFontDialog>;
  // The default of Options is a set as a bit mask, one bit per option, here with fdEffects alone.
  static const TClassInfo info{
      "TFontDialog",
      &TCommonDialog::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFontDialog(owner); },
      {
          P::Obj<&TFontDialog::Font, &TFontDialog::SetFont>("Font", types::TFont),
          P::Ord<&TFontDialog::Device, &TFontDialog::SetDevice>("Device", types::TFontDialogDevice,
                                                                {.Default = fdScreen}),
          P::Ord<&TFontDialog::MinFontSize, &TFontDialog::SetMinFontSize>(
              "MinFontSize", types::Integer, {.Default = 0}),
          P::Ord<&TFontDialog::MaxFontSize, &TFontDialog::SetMaxFontSize>(
              "MaxFontSize", types::Integer, {.Default = 0}),
          P::Ord<&TFontDialog::Options, &TFontDialog::SetOptions>(
              "Options", types::TFontDialogOptions, {.Default = 1 << fdEffects}),
      },
      {}};
  return info;
}

// The dialog owns this font from construction to destruction, so Execute can use it without a null
// check.
TFontDialog::TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner), font_(new TFont) {}

TFontDialog::~TFontDialog() {
  FreeAndNil(font_);
}

bool TFontDialog::Execute() {
  if (TResponder* r = TResponder::Active()) {
    // The responder works on a copy; when it declines, font_ has not been touched. Accepting
    // copies the values back into the same TFont object, so pointers to it stay valid.
    TFont chosen;
    chosen.Assign(font_);
    if (!r->AnswerFont({TModalKind::FontDialog, "Font", font_->Name(), {}}, &chosen)) return false;
    font_->Assign(&chosen);
    return true;
  }
  // The toolkit's dialog offers no colour: the font keeps its own.
  return widgetset::RunFontDialog(*font_);
}
