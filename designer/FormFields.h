#pragma once
// Published fields of a form, found among the components its description made.

#include <string>

#include "platform/classes/Classes.h"

// Field := the component Name of Root; a description without it, or with it
// of another class, raises EComponentError.
template <class T>
void FindField(TComponent* Root, T*& Field, const char* Name) {
  Field = dynamic_cast<T*>(Root->FindComponent(Name));
  if (!Field) throw EComponentError(std::string("Component ") + Name + " is missing");
}
