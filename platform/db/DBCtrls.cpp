/*
 * Keeps a control's field pointer in step with its data set: an open, close or new name sets or
 * drops it before the callbacks run.
 */
#include "platform/db/DBCtrls.h"

void TFieldDataLink::SetFieldName(const std::string& Value) {
  if (Value == fieldName_) return;
  fieldName_ = Value;
  updateField();
  if (OnDataChange) OnDataChange();
}

void TFieldDataLink::updateField() {
  field_ = nullptr;
  if (Active() && !fieldName_.empty()) field_ = DataSet()->FieldByName(fieldName_);
}

void TFieldDataLink::ActiveChanged() {
  updateField();
  if (OnActiveChange) OnActiveChange();
  if (OnDataChange) OnDataChange();
}

void TFieldDataLink::RecordChanged() {
  if (OnDataChange) OnDataChange();
}
