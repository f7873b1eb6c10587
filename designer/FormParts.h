#pragma once
// What the designer's dialogs share: their controls found by name (FindField)
// and the names and numbers of the window's report objects that their lists
// offer.

#include <string>

#include "designer/FormFields.h"
#include "engine/Varto_rp.h"
#include "platform/classes/Classes.h"

// Item I of a report's object list when it is a T, else nullptr.
template <class T>
T* ObjectOf(TList* Objects, int I) {
  auto* Obj = static_cast<TObject*>(Objects->Items(I));
  return Is<T>(Obj) ? static_cast<T*>(Obj) : nullptr;
}

// Adds the VartoName of every T of Objects (none: nothing), in list order.
template <class T>
void AddObjectNames(TList* Objects, TStrings* Items) {
  for (int I = 0; Objects && I < Objects->Count(); ++I)
    if (T* Obj = ObjectOf<T>(Objects, I)) Items->Add(Obj->VartoName);
}

// Adds the number of every band of Objects in decimal, in list order.
inline void AddBandNumbers(TList* Objects, TStrings* Items) {
  for (int I = 0; Objects && I < Objects->Count(); ++I)
    if (auto* Band = ObjectOf<TVartoBand>(Objects, I)) Items->Add(IntToStr(Band->VartoOrdBand));
}
