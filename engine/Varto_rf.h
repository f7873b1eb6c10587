#pragma once
// The layout of report files, kept in one place for every program that reads
// or writes them: the object type codes and band type codes, the 16-bit words
// and decimal numbers of the two forms, and the writer of both forms (the
// binary report file and the text export).
//
// The engine's report objects and the designer's carry the same class names,
// so the code table names classes and each side creates its own objects.

#include <span>
#include <string>

#include "engine/Varto_un.h"
#include "platform/qrep/QuickRpt.h"

// The signature that both forms begin with, as a short string.
inline constexpr const char* ReportFileSignature = "Qz_Report";
// The warning of a reader that finds no signature.
inline constexpr const char* NotAReportFileText = "No or Old Beta Varto format file ";
// The version written; 100 marks a file without the default format.
inline constexpr Integer ReportFileVersion = 110;
inline constexpr Integer ReportFileVersionWithoutFormat = 100;

// ---------------------------------------------------------------------------
// Object type codes: the word stored before each report object.

enum TObjectTypeCode : Integer {
  otNone = 0,  // no report object: never written, refused by the readers
  otLabel = 1,
  otDataField = 2,
  otRectangle = 3,
  otLine = 4,
  otImage = 5,
  otMemo = 6,
  otBand = 7,
  otDataSource = 8,
  otTable = 9,
  otQuery = 10,
  otDetailLink = 11,
  otDataBase = 12,
};

struct TObjectTypeEntry {
  TObjectTypeCode Code;
  const char* ClassName;
  // Memos, bands and data objects get their parent before they are read;
  // the others after.
  bool ParentBeforeReading;
};

// The twelve report-object classes in code order, 1 first.
extern const TObjectTypeEntry ObjectTypes[12];

// The entry of Code, nullptr for a code outside 1 to 12.
const TObjectTypeEntry* FindObjectType(Integer Code);
// A side's class of a report object. The engine and the designer each list
// their own twelve, made with ReportObjectClass<T>(), in any order: the code
// table says which code each is stored under.
struct TReportObjectClass {
  const TClassInfo& (*Info)();
  TControl* (*New)(TComponent* Owner);
};
template <class T>
constexpr TReportObjectClass ReportObjectClass() {
  return {&T::StaticClass, [](TComponent* Owner) -> TControl* { return new T(Owner); }};
}
// A new object, owned by Owner, of the class among Classes that Type names;
// EClassNotFound when there is none.
TControl* NewReportObject(std::span<const TReportObjectClass> Classes, const TObjectTypeEntry& Type,
                          TComponent* Owner);

// The code of Obj: the first of the twelve classes, in code order, that Obj's
// class is or derives from (compared by class name, so either side's objects
// are found); otNone for any other object.
TObjectTypeCode ObjectTypeCode(const TObject* Obj);

// ---------------------------------------------------------------------------
// Band type codes (a band's VartoNumBand)

enum TBandTypeCode : Integer {
  btTitle = 0,
  btPageHeader = 1,
  btColumnHeader = 2,
  btDetail = 3,
  btPageFooter = 4,
  btOverlay = 5,
  btGroupHeader = 6,
  btSubDetail = 7,
  btGroupFooter = 8,
  btSummary = 9,
};

struct TBandTypeEntry {
  TBandTypeCode Code;
  const char* Name;  // as the band's caption and the band dialog show it
  TQRBandType QRType;
};

// The ten band types in code order, 0 first.
extern const TBandTypeEntry BandTypes[10];

// The entry of Code, nullptr for a code outside 0 to 9.
const TBandTypeEntry* FindBandType(Integer Code);

// ---------------------------------------------------------------------------
// Numbers in the two forms

// A 16-bit little-endian word, the low 16 bits of Value.
void WriteWord(TStream* Stream, Integer Value);
// "Stream read error" when the stream ends first.
Integer ReadWord(TStream* Stream);
// A word in the binary form; in the text export a short string holding the
// number in decimal.
void WriteReportNumber(TStream* Stream, Integer Value, bool AsText);
// The reverse: a text export's short string is read as a whole number
// (leading blanks, a sign, decimal digits or "$" and hexadecimal digits);
// any other text, an empty one included, is 0. The low 16 bits are kept.
Integer ReadReportNumber(TStream* Stream, bool AsText);

// ---------------------------------------------------------------------------
// The writer

// What a report file holds, as a host form or a design window keeps it.
struct TReportFileContent {
  TComponent* PageObject = nullptr;
  std::string MainSourceName;
  std::string DefaultFormat;    // written only for version 110
  TList* ObjectList = nullptr;  // nullptr: no object
  Integer Version = ReportFileVersion;
};

// Signature, page object, main data source name, version, default format,
// object count, then each object of ObjectList behind its type code, in the
// binary form or as a text export. An object of none of the twelve classes
// raises EWriteError before anything is written; a failing component leaves
// what was written so far on Stream.
void WriteReportFile(TStream* Stream, const TReportFileContent& Content, bool AsText);

inline constexpr const char* SNotAReportObject = "%s cannot be saved in a report file";
