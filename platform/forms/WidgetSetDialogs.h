#pragma once
// What the message boxes and common dialogs ask of the toolkit: each runs
// modally until the user answers it. Implemented over Qt in
// WidgetSetDialogs.cpp; the model decides what a dialog offers and what its
// answer means, and answers it itself while a scripted responder is active.

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Dialogs.h"
#include "platform/forms/StdCtrls.h"  // TModalResult

namespace widgetset {

struct TBoxButton {
  const char* Text;
  TModalResult Result;  // mrNone: a help button, which closes nothing
};

// Shows a message box with the icon of Type (mtCustom: none) and the
// buttons in the order given until a button other than help is pressed; its
// result. Default is the button Enter presses (an index into Buttons; -1: the
// first), Escape the one Escape and the close button press (-1: none).
TModalResult RunMessageBox(const std::string& Caption, const std::string& Text, TMsgDlgType Type,
                           const std::vector<TBoxButton>& Buttons, int Default, int Escape);

struct TFileDialogPlan {
  std::string Caption;
  bool Save = false;
  bool FileMustExist = false;    // an open dialog takes only an existing file
  bool OverwritePrompt = false;  // a save dialog asks before it replaces a file
  bool ReadOnly = false;
  std::vector<std::string> Filters;  // as shown: "Report files (*.rpt)"
  Integer FilterIndex = 1;           // from 1, in Filters
  std::string DefaultExt;
  std::string Directory;  // empty: the current folder
  std::string FileName;   // selected in Directory; empty: none
};
// Shows a file dialog; the full path chosen, with FilterIndex set to the
// filter in use, or none when the user cancelled.
std::optional<std::string> RunFileDialog(TFileDialogPlan& Plan);

// Shows the toolkit's font dialog offering Font; true, with the face, size
// and styles chosen set on Font (its colour stays), when the user confirmed.
bool RunFontDialog(TFont& Font);

}  // namespace widgetset
