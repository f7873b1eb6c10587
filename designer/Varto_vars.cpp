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

std::string SettingsBaseName = "VARTO100";
Tfrm_Report* LastReportWindow = nullptr;
