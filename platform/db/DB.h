#pragma once
// Data sets, fields and their definitions, data sources and data links.
// The classes here know no database; TTable and TQuery (DBTables.h) fill them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Classes.h"

VARTO_DECLARE_EXCEPTION(EDatabaseError, Exception);
// Raised with the database's own message (connection, SQL, missing table).
VARTO_DECLARE_EXCEPTION(EDBEngineError, EDatabaseError);

namespace dbconsts {
inline constexpr const char* SFieldNotFound = "Field '%s' not found";
inline constexpr const char* SFieldAccessError = "Cannot access field '%s' as type %s";
inline constexpr const char* SNotEditing = "Dataset not in edit or insert mode";
inline constexpr const char* SDataSetClosed = "Cannot perform this operation on a closed dataset";
inline constexpr const char* SDataSetOpen = "Cannot perform this operation on an open dataset";
inline constexpr const char* SDatabaseNameMissing = "Database name missing";
inline constexpr const char* SNoTableName = "Missing TableName property";
inline constexpr const char* SNoSQLStatement = "No SQL statement available";
inline constexpr const char* SCircularDataLink = "Circular datalinks are not allowed";
inline constexpr const char* SFieldIndexError = "Field index out of range";
inline constexpr const char* SInvalidBoolValue = "'%s' is not a valid boolean value for field '%s'";
inline constexpr const char* SAliasNotFound = "Alias '%s' not found";
inline constexpr const char* SUnknownDriver = "Unknown driver '%s' for alias '%s'";
inline constexpr const char* SDatabaseFileMissing = "Database file not found: %s";
inline constexpr const char* SLoginError = "Cannot connect to database '%s'";
inline constexpr const char* SNoLoginDialog =
    "Cannot connect to database '%s': a password is needed and no login dialog is available";
inline constexpr const char* STableNotFound = "Table does not exist: %s";
inline constexpr const char* SNoResultSet = "Error creating cursor handle";
inline constexpr const char* SAmbiguousName = "Name '%s' is ambiguous: %s";
}  // namespace dbconsts

// The order is the library's: a graphic field is type 16.
enum TFieldType : uint8_t {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftWord,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftBytes,
  ftVarBytes,
  ftBlob,
  ftMemo,
  ftGraphic,
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };

enum TDataEvent { deDataSetChange, deDataSetScroll, deUpdateState };

class TDataSet;
class TDataSource;
class TField;
struct TDataSetCursor;

// ---------------------------------------------------------------------------
// Definitions read from the database, available on closed data sets.

class TFieldDef {
 public:
  TFieldDef(std::string Name, TFieldType DataType, Word Size, bool Required, int FieldNo)
      : name_(std::move(Name)),
        dataType_(DataType),
        size_(Size),
        required_(Required),
        fieldNo_(FieldNo) {}
  const std::string& Name() const { return name_; }
  TFieldType DataType() const { return dataType_; }
  Word Size() const { return size_; }
  bool Required() const { return required_; }
  int FieldNo() const { return fieldNo_; }  // 1 for the first column

 private:
  std::string name_;
  TFieldType dataType_;
  Word size_;
  bool required_;
  int fieldNo_;
};

class TFieldDefs {
 public:
  explicit TFieldDefs(TDataSet* DataSet) : dataSet_(DataSet) {}
  int Count() const { return int(items_.size()); }
  TFieldDef* Items(int Index) const;  // EListError when out of bounds
  int IndexOf(std::string_view Name) const;
  TFieldDef* Find(std::string_view Name) const;  // "Field '%s' not found"
  // Reads the definitions from the database, opening nothing that stays open.
  void Update();
  void Clear() { items_.clear(); }
  void Add(std::string Name, TFieldType DataType, Word Size, bool Required);

 private:
  TDataSet* dataSet_;
  std::vector<std::unique_ptr<TFieldDef>> items_;
};

enum TIndexOption : uint8_t {
  ixPrimary = 1,
  ixUnique = 2,
  ixDescending = 4,
  ixCaseInsensitive = 8,
  ixExpression = 16,
};

class TIndexDef {
 public:
  TIndexDef(std::string Name, std::string Fields, uint8_t Options)
      : name_(std::move(Name)), fields_(std::move(Fields)), options_(Options) {}
  const std::string& Name() const { return name_; }
  // Field names joined by ";"; empty for an index over an expression.
  const std::string& Fields() const { return fields_; }
  uint8_t Options() const { return options_; }

 private:
  std::string name_;
  std::string fields_;
  uint8_t options_;
};

class TIndexDefs {
 public:
  explicit TIndexDefs(TDataSet* DataSet) : dataSet_(DataSet) {}
  int Count() const { return int(items_.size()); }
  TIndexDef* Items(int Index) const;
  int IndexOf(std::string_view Name) const;
  void Update();
  void Clear() { items_.clear(); }
  void Add(std::string Name, std::string Fields, uint8_t Options);

 private:
  TDataSet* dataSet_;
  std::vector<std::unique_ptr<TIndexDef>> items_;
};

// ---------------------------------------------------------------------------
// Fields. A field reads the current record of its data set when asked; in
// the key state (SetRangeStart, SetRangeEnd) it reads and writes the range bound.

class TField : public TComponent {
  VARTO_CLASS(TField)
 public:
  explicit TField(TComponent* AOwner);
  ~TField() override;

  TDataSet* DataSet() const { return dataSet_; }
  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& Value) { fieldName_ = Value; }
  TFieldType DataType() const { return dataType_; }
  Word Size() const { return size_; }
  int FieldNo() const { return fieldNo_; }
  int Index() const;
  bool IsNull() const;

  std::string AsString() const { return GetAsString(); }
  Longint AsInteger() const { return GetAsInteger(); }
  double AsFloat() const { return GetAsFloat(); }
  bool AsBoolean() const { return GetAsBoolean(); }
  TDateTime AsDateTime() const { return GetAsDateTime(); }
  // The text a data control shows.
  std::string DisplayText() const { return GetDisplayText(); }
  std::string Text() const { return GetAsString(); }

  // Values can be written only into a range bound; the library has no editing here.
  virtual void SetAsString(const std::string& Value);
  virtual void SetAsInteger(Longint Value);
  virtual void SetAsFloat(double Value);
  virtual void SetAsBoolean(bool Value);
  virtual void SetAsDateTime(TDateTime Value);
  void Clear();  // the bound gets no value

 protected:
  virtual std::string GetAsString() const;
  virtual Longint GetAsInteger() const;
  virtual double GetAsFloat() const;
  virtual bool GetAsBoolean() const;
  virtual TDateTime GetAsDateTime() const;
  virtual std::string GetDisplayText() const { return GetAsString(); }
  [[noreturn]] void AccessError(const char* TypeName) const;

 private:
  friend class TDataSet;
  friend struct FieldAccess;
  TDataSet* dataSet_ = nullptr;
  std::string fieldName_;
  TFieldType dataType_ = ftUnknown;
  Word size_ = 0;
  int fieldNo_ = 0;
  int index_ = -1;
};

class TStringField : public TField {
  VARTO_CLASS(TStringField)
 public:
  using TField::TField;
  void SetAsString(const std::string& Value) override;
  void SetAsInteger(Longint Value) override;
  void SetAsFloat(double Value) override;
  void SetAsBoolean(bool Value) override;

 protected:
  std::string GetAsString() const override;
  Longint GetAsInteger() const override;
  double GetAsFloat() const override;
  bool GetAsBoolean() const override;
};

class TIntegerField : public TField {
  VARTO_CLASS(TIntegerField)
 public:
  using TField::TField;
  void SetAsString(const std::string& Value) override;
  void SetAsInteger(Longint Value) override;
  void SetAsFloat(double Value) override;

 protected:
  std::string GetAsString() const override;
  Longint GetAsInteger() const override;
  double GetAsFloat() const override;
};

class TSmallintField : public TIntegerField {
  VARTO_CLASS(TSmallintField)
 public:
  using TIntegerField::TIntegerField;
};

class TWordField : public TIntegerField {
  VARTO_CLASS(TWordField)
 public:
  using TIntegerField::TIntegerField;
};

class TBooleanField : public TField {
  VARTO_CLASS(TBooleanField)
 public:
  using TField::TField;
  void SetAsString(const std::string& Value) override;
  void SetAsBoolean(bool Value) override;

 protected:
  std::string GetAsString() const override;
  bool GetAsBoolean() const override;
};

class TFloatField : public TField {
  VARTO_CLASS(TFloatField)
 public:
  using TField::TField;
  void SetAsString(const std::string& Value) override;
  void SetAsInteger(Longint Value) override;
  void SetAsFloat(double Value) override;

 protected:
  std::string GetAsString() const override;
  Longint GetAsInteger() const override;
  double GetAsFloat() const override;
};

// Shown as money in the regional currency format.
class TCurrencyField : public TFloatField {
  VARTO_CLASS(TCurrencyField)
 public:
  using TFloatField::TFloatField;

 protected:
  std::string GetDisplayText() const override;
};

// Date, time and date-and-time fields; the kind says which part is shown and stored.
class TDateTimeField : public TField {
  VARTO_CLASS(TDateTimeField)
 public:
  using TField::TField;
  void SetAsString(const std::string& Value) override;
  void SetAsDateTime(TDateTime Value) override;

 protected:
  std::string GetAsString() const override;
  double GetAsFloat() const override;
  TDateTime GetAsDateTime() const override;
};

class TDateField : public TDateTimeField {
  VARTO_CLASS(TDateField)
 public:
  using TDateTimeField::TDateTimeField;
};

class TTimeField : public TDateTimeField {
  VARTO_CLASS(TTimeField)
 public:
  using TDateTimeField::TDateTimeField;
};

// Raw bytes: AsString gives them unchanged.
class TBytesField : public TField {
  VARTO_CLASS(TBytesField)
 public:
  using TField::TField;
  void SetAsString(const std::string& Value) override;

 protected:
  std::string GetAsString() const override;
};

class TVarBytesField : public TBytesField {
  VARTO_CLASS(TVarBytesField)
 public:
  using TBytesField::TBytesField;
};

class TBlobField : public TField {
  VARTO_CLASS(TBlobField)
 public:
  using TField::TField;
  void SetAsString(const std::string& Value) override;
  // The whole value, for pictures and documents.
  void SaveToStream(TStream* Stream) const;

 protected:
  std::string GetAsString() const override;
  std::string GetDisplayText() const override;  // "(Blob)", "(Memo)", "(Graphic)"
};

class TMemoField : public TBlobField {
  VARTO_CLASS(TMemoField)
 public:
  using TBlobField::TBlobField;
  void SetAsString(const std::string& Value) override;

 protected:
  std::string GetAsString() const override;  // the text, in Windows-1252
};

class TGraphicField : public TBlobField {
  VARTO_CLASS(TGraphicField)
 public:
  using TBlobField::TBlobField;
};

// Name of a data type, as the access error names it ("String", "Float" ...).
const char* FieldTypeName(TFieldType Type);

// ---------------------------------------------------------------------------
// Data links: how controls and detail tables hear of a data set's moves.

class TDataLink {
 public:
  TDataLink() = default;
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;
  virtual ~TDataLink();

  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* ADataSource);
  TDataSet* DataSet() const;
  bool Active() const;  // the data set exists and is open

 protected:
  friend class TDataSource;
  // Called when the data set opens or closes, or the link moves to another one.
  virtual void ActiveChanged() {}
  // Called when the current record changes: an open, First, Next or a new range.
  virtual void RecordChanged() {}

 private:
  TDataSource* dataSource_ = nullptr;
  bool active_ = false;
  void updateActive();
};

class TDataSource : public TComponent {
  VARTO_CLASS(TDataSource)
 public:
  explicit TDataSource(TComponent* AOwner);
  ~TDataSource() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* ADataSet);
  TDataSetState State() const;

 private:
  friend class TDataSet;
  friend class TDataLink;
  void dataEvent(TDataEvent Event);
  TDataSet* dataSet_ = nullptr;
  std::vector<TDataLink*> links_;
  // Counts each change of links_, so that a notification knows when a link may
  // have gone on the way.
  uint32_t linkChanges_ = 0;
};

// ---------------------------------------------------------------------------

class TDataSet : public TComponent {
  VARTO_CLASS(TDataSet)
 public:
  explicit TDataSet(TComponent* AOwner);
  ~TDataSet() override;
  void BeforeDestruction() override;
  void Loaded() override;

  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool Value);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  TDataSetState State() const { return state_; }

  // Walking. First after Next runs the data set's statement again.
  void First();
  void Next();
  bool Eof() const;
  bool Bof() const;
  bool IsEmpty() const { return Eof() && Bof(); }
  // May count with a statement of its own.
  Longint RecordCount();

  TFieldDefs* FieldDefs() { return &fieldDefs_; }
  int FieldCount() const { return int(fields_.size()); }
  TField* Fields(int Index) const;  // "Field index out of range"
  // Names match exactly, else without regard to case: the one field whose
  // name differs only in case; more than one such field is an error naming them.
  TField* FindField(std::string_view FieldName) const;
  TField* FieldByName(std::string_view FieldName) const;  // "Field '%s' not found"

  // Index range. SetRangeStart and SetRangeEnd put the data set in the key
  // state where field values are the bounds; ApplyRange shows only the
  // records whose fields lie between the bounds that got a value.
  void SetRangeStart();
  void SetRangeEnd();
  void ApplyRange();
  void CancelRange();

 protected:
  // Runs the data set's statement and leaves the result in the cursor.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  // Fills the field definitions from the database; the data set may be closed.
  virtual void InternalInitFieldDefs() = 0;
  virtual void InternalInitIndexDefs() {}
  virtual Longint InternalRecordCount() = 0;
  // Runs the statement again after its bounds or master values changed.
  virtual void InternalRequery();
  // The data set's selection changed while open (a new master record, a range).
  void Refresh();
  void DataEvent(TDataEvent Event);
  void CheckActive() const;
  void CheckInactive() const;
  // Makes one field per definition; InternalOpen may call it early.
  void createFields();

  friend class TFieldDefs;
  friend class TIndexDefs;
  friend class TDataSource;
  friend struct FieldAccess;
  friend struct DataSetAccess;
  std::unique_ptr<TDataSetCursor> cursor_;
  TFieldDefs fieldDefs_{this};
  TIndexDefs indexDefs_{this};

 private:
  void destroyFields();
  void closeNow();
  TDataSetState state_ = dsInactive;
  bool streamedActive_ = false;
  std::vector<TField*> fields_;
  std::vector<TDataSource*> sources_;
  // Counts each change of sources_, as linkChanges_ does for a source's links.
  uint32_t sourceChanges_ = 0;
};
