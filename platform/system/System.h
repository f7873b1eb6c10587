#pragma once
// The window system's folders and profile files on Linux.
//
// The Windows directory holds win.ini, VARTO100.ini and the database aliases:
// $VARTO_WINDIR, else $XDG_CONFIG_HOME/varto, else ~/.config/varto.
// The temporary drive is a folder only the user can reach: $XDG_RUNTIME_DIR/varto,
// else $TMPDIR/varto-<uid>, else /tmp/varto-<uid>.

#include <string>

#include "platform/rtl/SysUtils.h"

// The temporary folder cannot be made or is not safe to write a report into.
VARTO_DECLARE_EXCEPTION(ETempFolderError, Exception);

// The Windows directory, without a trailing "/". Nothing is created.
std::string WindowsDirectory();
// Where a profile file named without a directory lives: the Windows directory's file.
// Nothing is created.
std::string ProfileFileName(const std::string& Name);

// The default printer's device name from win.ini [windows] device=, the text before
// the first comma; empty when none is set.
std::string DefaultPrinterDevice();

// The temporary folder, created with mode 0700 when missing. Raises ETempFolderError
// when it is a symbolic link, not a directory, not the user's own or open to others.
std::string TempDirectory();
// The temporary report file that previews and prints are run from: "<TempDirectory>/~Varto.tmp".
std::string TempReportFileName();

// Hands win.ini [intl] to the run-time library's regional settings.
void LoadRegionalSettings();

// Makes TIniFile place names without a directory in the Windows directory, and loads the
// regional settings. Called once at program start; calling it again does no harm.
void InstallSystemServices();
