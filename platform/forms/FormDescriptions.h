#pragma once
// Form descriptions: a form class's layout as a text form description,
// compiled into the program (its TClassInfo's FormDescription) and read into
// each new instance by the component reader.

#include "platform/classes/Classes.h"

// Reads the description of Root's class (the nearest class in its chain that
// has one) into Root: its properties, its children created by class name, its
// events bound by name to Root's published methods. The form takes the name
// the description gives it (made unique among its owner's components). A
// description that does not parse or names an unknown class, property or
// handler fails with the reader's message, preceded by the form's class name.
// Returns false when no class in the chain has a description.
bool ReadFormDescription(TComponent* Root);
