/*
 * Defines the designer's shared globals with the values they hold until they are assigned, and
 * copies the default font settings into a given font.
 */
#include "designer/Varto_vars.h"

HWND FrameHandle = 0;
Integer ToolCode = tcNone;
bool LockEnabled = false;
bool AppClosing = false;

std::string DefaultFontName = "Arial";
Integer DefaultFontSize = 10;
TColor DefaultFontColor = 0;
bool DefaultFontBold = false;
bool DefaultFontItalic = false;
bool DefaultFontUnderline = false;

void ApplyDefaultFont(TFont* Font) {
  Font->SetName(DefaultFontName);
  Font->SetColor(DefaultFontColor);
  Font->SetSize(DefaultFontSize);
  // Built from empty, so a style the font had before is dropped unless its default is on.
  TFontStyles Style = 0;
  if (DefaultFontBold) Style |= FontStyleBit(fsBold);
  if (DefaultFontItalic) Style |= FontStyleBit(fsItalic);
  if (DefaultFontUnderline) Style |= FontStyleBit(fsUnderline);
  Font->SetStyle(Style);
}

std::string SettingsBaseName = "VARTO100";
Tfrm_Report* LastReportWindow = nullptr;
