// The frame's Edit commands: Cut, Copy, Paste and Select All on the object clipboard.

#include "designer/F_mdi.h"
#include "designer/F_report.h"

// The object clipboard's commands come with the clipboard itself.

void TFrm_Mdi::Mnu_CutClick(TObject*) {}

void TFrm_Mdi::Mnu_CopyClick(TObject*) {}

void TFrm_Mdi::Mnu_PasteClick(TObject*) {}

void TFrm_Mdi::Mnu_AllClick(TObject*) {}
