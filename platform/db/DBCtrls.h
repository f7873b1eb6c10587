#pragma once
// The data side of data-aware controls: a link to one field of a data source.
// TDBImage of the report layer holds one for its graphic field and draws the
// field's picture (TBlobField::SaveToStream gives its bytes).

#include <functional>
#include <string>

#include "platform/db/DB.h"

class TFieldDataLink : public TDataLink {
 public:
  const std::string& FieldName() const { return fieldName_; }
  // On an open data set the name is looked up at once: "Field '%s' not found".
  void SetFieldName(const std::string& Value);
  // The linked field; none while the data set is closed or no name is set.
  TField* Field() const { return field_; }

  std::function<void()> OnDataChange;    // the current record changed
  std::function<void()> OnActiveChange;  // the data set opened, closed or changed

 protected:
  void ActiveChanged() override;
  void RecordChanged() override;

 private:
  void updateField();
  std::string fieldName_;
  TField* field_ = nullptr;
};
