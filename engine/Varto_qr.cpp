/*
 * Describes the report pack's derived classes to the streaming system and manages the string lists
 * that some of them own. The page object, the data text and the memo each make their list in the
 * constructor and free it in the destructor. The run form is the owner under which a run creates
 * its components.
 */
#include "engine/Varto_qr.h"

TReportQR* ReportQR = nullptr;

// The quoted names are matched against those stored in a report file, so they must stay as they
// are for existing files to load. The setter of VartoFilter copies the lines and leaves the
// object's own list in place.
const TClassInfo& TVartoQuickReport::StaticClass() {
  using P = Props<TVartoQuickReport>;
  using C = TVartoQuickReport;
  static const TClassInfo info{
      "TVartoQuickReport",
      &TQuickReport::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TVartoQuickReport(owner); },
      {
          P::Str<&C::VartoProgressCaption, &C::VartoProgressCaption>("VartoProgressCaption"),
          P::Obj<&C::VartoFilter, &C::SetVartoFilter>("VartoFilter", types::TStrings),
          P::Str<&C::VartoRangeStart, &C::VartoRangeStart>("VartoRangeStart"),
          P::Str<&C::VartoRangeEnd, &C::VartoRangeEnd>("VartoRangeEnd"),
          P::Str<&C::VartoIndexfieldnames, &C::VartoIndexfieldnames>("VartoIndexfieldnames"),
          P::Ord<&C::Vartothumbs, &C::Vartothumbs>("Vartothumbs", types::Integer),
      },
      {}};
  return info;
}

TVartoQuickReport::TVartoQuickReport(TComponent* AOwner)
    : TQuickReport(AOwner), VartoFilter(new TStringList) {}

TVartoQuickReport::~TVartoQuickReport() {
  FreeAndNil(VartoFilter);
}

// The property lists are empty, so fields such as FormatText are not streamed.
#define VARTO_PLAIN_CLASS(Class, Base)                                     \
  const TClassInfo& Class::StaticClass() {                                 \
    static const TClassInfo info{                                          \
        #Class,                                                            \
        &Base::StaticClass(),                                              \
        [](TComponent* owner) -> TComponent* { return new Class(owner); }, \
        {},                                                                \
        {}};                                                               \
    return info;                                                           \
  }

VARTO_PLAIN_CLASS(TVartoQrBand, TQRBand)
VARTO_PLAIN_CLASS(TVartoQRLabel, TQRLabel)
VARTO_PLAIN_CLASS(TVartoQRdbCalc, TQRDBCalc)
VARTO_PLAIN_CLASS(TVartoQRSysData, TQRSysData)
VARTO_PLAIN_CLASS(TVartoQRdbText, TQRDBText)
VARTO_PLAIN_CLASS(TVartoQRMemo, TQRMemo)

#undef VARTO_PLAIN_CLASS

TVartoQRdbText::TVartoQRdbText(TComponent* AOwner)
    : TQRDBText(AOwner), FormulaLines(new TStringList) {}

TVartoQRdbText::~TVartoQRdbText() {
  FreeAndNil(FormulaLines);
}

TVartoQRMemo::TVartoQRMemo(TComponent* AOwner) : TQRMemo(AOwner), TemplateLines(new TStringList) {}

TVartoQRMemo::~TVartoQRMemo() {
  FreeAndNil(TemplateLines);
}

const TClassInfo& TReportQR::StaticClass() {
  static const TClassInfo info{
      "TReportQR",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TReportQR(owner); },
      {},
      {},
      {},
#include "engine/Varto_qr.dfm.inc"
  };
  return info;
}

// Creation is completed in the body because the nullptr initializers of the fields run after the
// TForm constructor and would wipe out references set there.
TReportQR::TReportQR(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  CompleteCreation();
}
