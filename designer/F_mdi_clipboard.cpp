// The frame's Edit commands: Cut, Copy, Paste and Select All on the object clipboard.
//
// The clipboard is ObjectClipboard: entry 0 the window copied from, then one
// clone of each object copied, owned by that window but without a parent and
// in no object list, so never shown, saved or run. A clone keeps the design
// position of its object (as on the unscrolled surface).

#include <algorithm>
#include <map>
#include <vector>

#include "designer/F_mdi.h"
#include "designer/F_report.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/rtl/Finally.h"

namespace {

// Paste into the window copied from puts the copies this far right and down.
constexpr Integer PasteOffset = 5;

// Writes Obj's properties to Stream. A memo is written while it sits on a
// window, as its lines are kept there.
void SaveObject(TStream* Stream, TControl* Obj, Tfrm_Report* Window) {
  const bool Lent = ObjectTypeCode(Obj) == otMemo && !Obj->Parent();
  if (Lent) Obj->SetParent(Window);
  Finally GiveBack([&] {
    if (Lent) Obj->SetParent(nullptr);
  });
  SaveComponent(Stream, Obj, false);
}

// A new object of Obj's kind owned by Window, which holds Obj's properties.
// Window's object list gains it at its end. A failure leaves no trace of the
// new object.
TControl* CloneInto(TControl* Obj, Tfrm_Report* Window) {
  TMemoryStream* Stream = new TMemoryStream;
  Finally Done([&] { Stream->Free(); });
  SaveObject(Stream, Obj, Window);
  TControl* Copy = CreateReportObject(ObjectTypeCode(Obj), Window);
  try {
    Stream->SetPosition(0);
    Copy->SetParent(Window);
    if (ObjectTypeCode(Obj) == otMemo) Copy->SetVisible(false);
    LoadComponent(Stream, Copy, false);
  } catch (...) {
    DiscardReportObject(Copy, Window);
    throw;
  }
  return Copy;
}

// Frees the clones that the clipboard holds and empties it.
void DropClipboard(TList* Clipboard) {
  for (int I = 1; I < Clipboard->Count(); ++I) static_cast<TControl*>(Clipboard->Items(I))->Free();
  Clipboard->Clear();
}

Integer LargestBandNumber(TList* List) {
  Integer Largest = 0;
  for (int I = 0; List && I < List->Count(); ++I) {
    auto* Obj = static_cast<TObject*>(List->Items(I));
    if (ObjectTypeCode(Obj) == otBand)
      Largest = std::max(Largest, static_cast<TVartoBand*>(Obj)->VartoOrdBand);
  }
  return Largest;
}

void Renumber(Integer& Band, const std::map<Integer, Integer>& NewNumbers) {
  auto It = NewNumbers.find(Band);
  if (It != NewNumbers.end()) Band = It->second;
}

// Pasted bands whose number the window held already take the next free
// number, and the pasted objects that name them follow; otherwise every run
// of the report would fail on the two bands of one name.
void RenumberPastedBands(Tfrm_Report* Window, const std::vector<TControl*>& Pasted) {
  std::vector<Integer> Held;
  TList* List = Window->ObjectList;
  for (int I = 0; List && I < List->Count(); ++I) {
    auto* Obj = static_cast<TControl*>(List->Items(I));
    if (ObjectTypeCode(Obj) == otBand &&
        std::find(Pasted.begin(), Pasted.end(), Obj) == Pasted.end())
      Held.push_back(static_cast<TVartoBand*>(Obj)->VartoOrdBand);
  }
  std::map<Integer, Integer> NewNumbers;
  for (TControl* Obj : Pasted) {
    if (ObjectTypeCode(Obj) != otBand) continue;
    auto* Band = static_cast<TVartoBand*>(Obj);
    if (std::find(Held.begin(), Held.end(), Band->VartoOrdBand) != Held.end()) {
      const Integer Number = Integer(LargestBandNumber(List) + 1);
      NewNumbers[Band->VartoOrdBand] = Number;
      Band->VartoOrdBand = Number;
      Band->SetCaption(BandTypeName(Band->VartoNumBand) + " (" + IntToStr(Number) + ") " +
                       Band->VartoDataField);
    }
    Held.push_back(Band->VartoOrdBand);
  }
  if (NewNumbers.empty()) return;
  for (TControl* Obj : Pasted) {
    switch (ObjectTypeCode(Obj)) {
      case otBand:
        Renumber(static_cast<TVartoBand*>(Obj)->VartoLinkBand, NewNumbers);
        break;
      case otDetailLink: {
        auto* Detail = static_cast<TxVartoDetail*>(Obj);
        Renumber(Detail->VartoDetailBand, NewNumbers);
        Renumber(Detail->VartoHeaderBand, NewNumbers);
        Renumber(Detail->VartoFooterBand, NewNumbers);
        break;
      }
      case otLabel:
      case otDataField:
        Renumber(static_cast<TVartoLabel*>(Obj)->VartoReset, NewNumbers);
        break;
      default:
        break;
    }
  }
}

}  // namespace

void TFrm_Mdi::Mnu_CopyClick(TObject*) {
  Tfrm_Report* Window = ActiveReportWindow();
  if (!Window || !ObjectClipboard) return;
  DropClipboard(ObjectClipboard);
  Mnu_Paste->SetEnabled(true);
  ObjectClipboard->Add(Window);
  const Integer HorzPos = Window->HorzScrollBar()->Position();
  const Integer VertPos = Window->VertScrollBar()->Position();
  TList* Selection = Window->StretchHandle->Children();
  // Each clone decodes its pictures again.
  TPictureCostLimit Pictures;
  for (int I = 0; I < Selection->Count(); ++I) {
    auto* Obj = static_cast<TControl*>(Selection->Items(I));
    if (ObjectTypeCode(Obj) == otNone) continue;
    TControl* Clone = CloneInto(Obj, Window);
    Clone->SetParent(nullptr);
    RemoveFromObjectList(Window->ObjectList, Clone);
    Clone->SetLeft(Integer(Clone->Left() + HorzPos));
    Clone->SetTop(Integer(Clone->Top() + VertPos));
    ObjectClipboard->Add(Clone);
  }
}

void TFrm_Mdi::Mnu_CutClick(TObject* Sender) {
  Tfrm_Report* Window = ActiveReportWindow();
  // Nothing selected, nothing cut: the clipboard keeps what it holds.
  if (!Window || !Window->StretchHandle->Attached()) return;
  Mnu_CopyClick(Sender);
  DeleteSelection(Window->StretchHandle);
  Window->StretchHandle->DetachNotify();
  Window->Modified = true;
  Window->Repaint();
}

void TFrm_Mdi::Mnu_PasteClick(TObject*) {
  Tfrm_Report* Target = ActiveReportWindow();
  if (!Target || !ObjectClipboard || ObjectClipboard->Count() == 0) return;
  Target->Modified = true;
  Target->StretchHandle->DetachNotify();
  auto* Source = static_cast<Tfrm_Report*>(ObjectClipboard->First());
  const Integer DX =
      Integer((Source == Target ? PasteOffset : 0) - Target->HorzScrollBar()->Position());
  const Integer DY =
      Integer((Source == Target ? PasteOffset : 0) - Target->VertScrollBar()->Position());
  std::vector<TControl*> Pasted;
  // What was pasted before a failure stays, numbered like the rest.
  Finally Renumber([&] { RenumberPastedBands(Target, Pasted); });
  // As many pictures as a report file may hold, for one paste.
  TPictureCostLimit Pictures;
  for (int I = 1; I < ObjectClipboard->Count(); ++I) {
    TControl* Copy = CloneInto(static_cast<TControl*>(ObjectClipboard->Items(I)), Target);
    Copy->SetTop(Integer(Copy->Top() + DY));
    Copy->SetLeft(Integer(Copy->Left() + DX));
    Pasted.push_back(Copy);
    Target->StretchHandle->AttachNotify(Copy);
    Copy->SetVisible(true);
  }
}

void TFrm_Mdi::Mnu_AllClick(TObject*) {
  Tfrm_Report* Window = ActiveReportWindow();
  if (!Window) return;
  Window->StretchHandle->DetachNotify();
  TList* List = Window->ObjectList;
  for (int I = 0; List && I < List->Count(); ++I)
    Window->StretchHandle->AttachNotify(static_cast<TControl*>(List->Items(I)));
  Window->Repaint();
}
