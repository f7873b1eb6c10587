/*
 * Shows message boxes, file dialogs and font dialogs as modal Qt dialogs and turns the answers
 * into the model's own types. Each entry point first makes sure the application object exists,
 * since Qt widgets cannot be built without one, then blocks in exec() until the user is done. The
 * file plan and the font passed in by reference are written only after the user accepts, so
 * cancelling leaves both as they were.
 */
#include "platform/forms/WidgetSetDialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "platform/forms/WidgetSetApi.h"
#include "platform/graphics/QtBridge.h"
#include "platform/rtl/QtText.h"

namespace widgetset {
namespace {

QMessageBox::Icon boxIcon(TMsgDlgType Type) {
  switch (Type) {
    case mtWarning:
      return QMessageBox::Warning;
    case mtError:
      return QMessageBox::Critical;
    case mtInformation:
      return QMessageBox::Information;
    case mtConfirmation:
      return QMessageBox::Question;
    case mtCustom:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

TModalResult RunMessageBox(const std::string& Caption, const std::string& Text, TMsgDlgType Type,
                           const std::vector<TBoxButton>& Buttons, int Default, int Escape) {
  EnsureApplication();
  QMessageBox box;
  box.setWindowTitle(ToQString(Caption));
  // Left to itself Qt guesses the format, and text that looks like HTML would be rendered instead
  // of shown literally.
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(Text));
  box.setIcon(boxIcon(Type));
  // Kept parallel to Buttons, so a position found in one indexes the other; the box owns the
  // buttons.
  std::vector<QPushButton*> buttons;
  for (const TBoxButton& b : Buttons)
    // One role for all keeps the buttons in the order given.
    buttons.push_back(box.addButton(
        ToQString(b.Text), b.Result == mrNone ? QMessageBox::HelpRole : QMessageBox::ActionRole));
  // Only a negative index means none; any other must be below the size of Buttons.
  if (Default >= 0) box.setDefaultButton(buttons[size_t(Default)]);
  if (Escape >= 0) box.setEscapeButton(buttons[size_t(Escape)]);
  for (;;) {
    box.exec();
    auto it = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // The box can end without one of the listed buttons: that counts as the Escape button's
    // result, or mrCancel when there is none.
    if (it == buttons.end()) return Escape >= 0 ? Buttons[size_t(Escape)].Result : mrCancel;
    // Help closes nothing: there is no help viewer to show.
    TModalResult r = Buttons[size_t(it - buttons.begin())].Result;
    if (r != mrNone) return r;
  }
}

std::optional<std::string> RunFileDialog(TFileDialogPlan& Plan) {
  EnsureApplication();
  QFileDialog dlg(nullptr, ToQString(Plan.Caption));
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(Plan.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(!Plan.Save && Plan.FileMustExist ? QFileDialog::ExistingFile
                                                   : QFileDialog::AnyFile);
  if (Plan.Save && !Plan.OverwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  if (Plan.ReadOnly && !Plan.Save) dlg.setOption(QFileDialog::ReadOnly);
  QStringList filters;
  for (const std::string& f : Plan.Filters) filters << ToQString(f);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    // FilterIndex counts from 1, so 2 selects filters[1]; a value outside the list selects nothing
    // here.
    if (Plan.FilterIndex >= 1 && Plan.FilterIndex <= filters.size())
      dlg.selectNameFilter(filters[Plan.FilterIndex - 1]);
  }
  dlg.setDefaultSuffix(ToQString(Plan.DefaultExt));
  if (!Plan.Directory.empty()) dlg.setDirectory(ToQString(Plan.Directory));
  if (!Plan.FileName.empty()) dlg.selectFile(ToQString(Plan.FileName));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  // With no filters indexOf gives -1 and FilterIndex keeps its value; of two equal filters the
  // first one's number is reported.
  if (int i = int(filters.indexOf(dlg.selectedNameFilter())); i >= 0)
    Plan.FilterIndex = Integer(i + 1);
  return FromQString(dlg.selectedFiles().first());
}

bool RunFontDialog(TFont& Font) {
  EnsureApplication();
  QFontDialog dlg(ToQFont(Font));
  dlg.setWindowTitle("Font");
  dlg.setOption(QFontDialog::DontUseNativeDialog);
  if (dlg.exec() != QDialog::Accepted) return false;
  QFont f = dlg.selectedFont();
  Font.SetName(FromQString(f.family()));
  // Qt gives -1 for a font sized in pixels; the previous size then stays.
  if (f.pointSize() > 0) Font.SetSize(Integer(f.pointSize()));
  // Built up from zero, so a style the user switched off is cleared too.
  TFontStyles s = 0;
  if (f.bold()) s |= FontStyleBit(fsBold);
  if (f.italic()) s |= FontStyleBit(fsItalic);
  if (f.underline()) s |= FontStyleBit(fsUnderline);
  if (f.strikeOut()) s |= FontStyleBit(fsStrikeOut);
  Font.SetStyle(s);
  return true;
}

}  // namespace widgetset
