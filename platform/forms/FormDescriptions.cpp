/*
 * Climbs the class chain to the nearest text description, converts it to the binary component form
 * in memory and has a TReader fill Root from it.
 */
#include "platform/forms/FormDescriptions.h"

#include "platform/classes/Streaming.h"
#include "platform/forms/Controls.h"

bool ReadFormDescription(TComponent* Root) {
  const TClassInfo* cls = &Root->ClassType();
  while (cls && !cls->FormDescription) cls = cls->Parent;
  if (!cls) return false;
  RegisterControlClasses();
  try {
    // Descriptions are kept in UTF-8 in the sources; the program's texts are Windows-1252.
    std::string text = Utf8ToAnsi(cls->FormDescription);
    TMemoryStream in, binary;
    in.WriteBuffer(text.data(), int64_t(text.size()));
    in.SetPosition(0);
    ComponentTextToStream(&in, &binary);
    binary.SetPosition(0);
    TReader reader(&binary);
    reader.ReadRootComponent(Root, true);
  } catch (const Exception& e) {
    // Names the class that holds the description, which may be Root's ancestor.
    throw EFilerError(std::string(cls->Name) + ": " + e.Message());
  }
  return true;
}
