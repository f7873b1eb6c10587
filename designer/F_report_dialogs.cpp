// The design window's property-dialog commands: Object, Dimensions, Bands
// and the five data-object dialogs. Each acts only when the popup menu was
// opened on the selection frame, walks the selection in its order and opens
// one fresh dialog for each selected object of its kind; OK marks the window
// modified, Cancel leaves that object as it was and the walk goes on.

#include <vector>

#include "designer/F_band.h"
#include "designer/F_data.h"
#include "designer/F_detail.h"
#include "designer/F_dim.h"
#include "designer/F_field.h"
#include "designer/F_query.h"
#include "designer/F_report.h"
#include "designer/F_source.h"
#include "designer/F_tables.h"
#include "engine/Varto_rp.h"

namespace {

// EditOne(object) for each selected T, over the selection as it stood when
// the command began; false when the menu was not opened on the frame.
template <class T, class Edit>
bool EachSelected(Tfrm_Report* Window, Edit EditOne) {
  auto* Frame = dynamic_cast<TxStretchHandle*>(Window->Mnu_local->PopupComponent());
  if (!Frame) return false;
  std::vector<TControl*> Controls;
  for (int I = 0; I < Frame->Children()->Count(); ++I)
    Controls.push_back(static_cast<TControl*>(Frame->Children()->Items(I)));
  for (TControl* C : Controls)
    if (auto* Obj = dynamic_cast<T*>(C); Obj && EditOne(Obj)) Window->Modified = true;
  return true;
}

}  // namespace

void Tfrm_Report::Mnu_ObjectClick(TObject*) {
  if (EachSelected<TControl>(this, [this](TControl* C) { return EditObject(C, ObjectList); }))
    StretchHandle->DetachNotify();
}

void Tfrm_Report::Mnu_DimensionClick(TObject*) {
  if (!EachSelected<TControl>(this, [](TControl* C) { return EditDimensions(C); })) return;
  StretchHandle->DetachNotify();
  Repaint();
}

void Tfrm_Report::Mnu_BandClick(TObject*) {
  // The selection stays: the bands may be edited again.
  EachSelected<TVartoBand>(this, [this](TVartoBand* B) { return EditBand(B, ObjectList); });
}

void Tfrm_Report::Mnu_TableClick(TObject*) {
  EachSelected<TxVartoTable>(this, [this](TxVartoTable* T) { return EditTable(T, ObjectList); });
}

void Tfrm_Report::Mnu_DataSourceClick(TObject*) {
  EachSelected<TxVartoSource>(this,
                              [this](TxVartoSource* S) { return EditDataSource(S, ObjectList); });
}

void Tfrm_Report::Mnu_QueryClick(TObject*) {
  EachSelected<TxVartoQuery>(this, [this](TxVartoQuery* Q) { return EditQuery(Q, ObjectList); });
}

void Tfrm_Report::Mnu_DetailClick(TObject*) {
  EachSelected<TxVartoDetail>(this,
                              [this](TxVartoDetail* D) { return EditDetailLink(D, ObjectList); });
}

void Tfrm_Report::Mnu_DataBaseClick(TObject*) {
  EachSelected<TxVartoDataBase>(this, [](TxVartoDataBase* D) { return EditDatabase(D); });
}
