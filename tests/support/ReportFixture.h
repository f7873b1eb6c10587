#pragma once
// One fixture for the engine's runs: a report definition laid out on a host
// form in code (with the report layout helper), run into the preview hook, its stored pages
// captured as the user would read them. Tests show a layout and the pages expected.
// DemoReportFixture adds the demo database in a Windows directory of its own.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Varto_in.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/qrep/QRPrev.h"
#include "platform/system/System.h"
#include "samples/ReportWriter.h"
#include "tests/support/DemoDatabase.h"
#include "tests/support/TempFolder.h"

// What the preview showed: each band of each page, each text with the band
// it landed in, and the items that are not texts.
struct CapturedBand {
  int Page;
  std::string Name;
  TQRBandType Type;
  bool operator==(const CapturedBand&) const = default;
};

struct CapturedText {
  std::string Text;
  int32_t X, Y, Width;  // Y inside its band
  std::string Band;     // empty: in no band
};

struct CapturedPages {
  int Previews = 0;
  std::vector<CapturedBand> Bands;
  std::vector<CapturedText> Texts;
  std::vector<TQRItem> Shapes;

  void Capture(TQuickReport* Report) {
    ++Previews;
    for (int P = 0; P < Report->QRPages()->PageCount(); ++P) {
      const TQRPage* Page = Report->QRPages()->Pages(P);
      for (const TQRBandRecord& B : Page->Bands()) Bands.push_back({P, B.Band->Name(), B.BandType});
      for (const TQRItem& Item : Page->Items()) {
        if (Item.Kind != TQRItemKind::Text) {
          Shapes.push_back(Item);
          continue;
        }
        CapturedText T{std::string(Page->Text(Item)), Item.X, Item.Y, Item.Width, ""};
        for (const TQRBandRecord& B : Page->Bands())
          if (Item.Y >= B.Top && Item.Y < B.Top + B.Height) {
            T.Band = B.Band->Name();
            T.Y = Item.Y - B.Top;
          }
        Texts.push_back(T);
      }
    }
  }
  // Every text in page order.
  std::vector<std::string> AllTexts() const {
    std::vector<std::string> Out;
    for (const CapturedText& T : Texts) Out.push_back(T.Text);
    return Out;
  }
  std::vector<std::string> TextsOf(const std::string& BandName) const {
    std::vector<std::string> Out;
    for (const CapturedText& T : Texts)
      if (T.Band == BandName) Out.push_back(T.Text);
    return Out;
  }
  const CapturedText* Find(const std::string& Text) const {
    for (const CapturedText& T : Texts)
      if (T.Text == Text) return &T;
    return nullptr;
  }
  // The band types in page order.
  std::vector<TQRBandType> BandTypes() const {
    std::vector<TQRBandType> Out;
    for (const CapturedBand& B : Bands) Out.push_back(B.Type);
    return Out;
  }
};

class ReportFixture : public testing::Test {
 protected:
  void SetUp() override {
    PreviewWindowHook = [this](TQuickReport* R, TQRPreview* W) {
      ASSERT_EQ(R, ReportQR->Report);
      Pages.Capture(R);
      if (OnPreview) OnPreview();
      W->SetModalResult(mrOk);
    };
  }
  void TearDown() override {
    PreviewWindowHook = nullptr;
    AskParameterValue = nullptr;
  }

  // An object placed on the definition as the designer places it: parented
  // and visible, at its class's size or at the bounds given.
  template <class T>
  T* Place() {
    T* Obj = new T(Def);
    Obj->SetParent(Def);
    Obj->SetVisible(true);
    return Obj;
  }
  template <class T>
  T* Place(Integer Left, Integer Top, Integer Width = 100, Integer Height = 20) {
    return Layout.Place<T>(Left, Top, Width, Height);
  }
  // Type is a band type code (an Integer, so that codes outside the table can
  // be laid out too).
  TVartoBand* Band(Integer Number, Integer Type, Integer Top) {
    return Layout.Band(Number, Type, Top);
  }
  TxVartoLabel* Label(const std::string& Caption, Integer Left, Integer Top) {
    return Layout.Label(Caption, Left, Top, 100);
  }
  TVartoEdit* Field(const std::string& Caption, const std::string& Source, Integer Left,
                    Integer Top, const std::string& Format = "") {
    return Layout.Field(Caption, Source, Left, Top, 150, Format);
  }
  TxVartoTable* Table(const std::string& Name, const std::string& TableName,
                      const std::string& Index = "", const std::string& Database = "DEMO") {
    return Layout.Table(Name, TableName, Index, Database);
  }
  TxVartoQuery* Query(const std::string& Name, const std::string& Sql) {
    return Layout.Query(Name, {Sql});
  }
  TxVartoSource* Source(const std::string& Name, const std::string& DataSet) {
    return Layout.Source(Name, DataSet);
  }
  // A table of the demo database behind a data source of the same name plus "Src".
  void Data(const std::string& Name, const std::string& TableName, const std::string& Index = "") {
    Table(Name, TableName, Index);
    Source(Name + "Src", Name);
  }

  // Runs the definition into the preview; the message of the error it
  // raised, or "(no error)".
  std::string Failure() {
    try {
      Def->RunReport();
    } catch (const Exception& E) {
      return E.Message();
    }
    return "(no error)";
  }
  // The first object of class T that the run made on its run form.
  template <class T>
  static T* Made() {
    for (int C = 0; C < ReportQR->ComponentCount(); ++C)
      if (Is<T>(ReportQR->Components(C))) return static_cast<T*>(ReportQR->Components(C));
    return nullptr;
  }

  TComponent Owner{nullptr};
  reportwriter::TLayout Layout{&Owner};
  TVartoReportForm*& Def = Layout.Def;  // a test may lay out a fresh one
  TempFolder Dir;                       // scratch files, gone with the test
  CapturedPages Pages;
  std::function<void()> OnPreview;  // after the pages are captured
};

// The same over the demo database, built once for the test suite in a Windows
// directory of its own; the binary's own directory is given back afterwards
// and the suite's is removed.
class DemoReportFixture : public ReportFixture {
 protected:
  static void SetUpTestSuite() {
    const char* Current = getenv("VARTO_WINDIR");
    SavedWinDir() = Current ? Current : "";
    WinDir() = demo::MakeWindowsDirectory("varto-engine");
  }
  static void TearDownTestSuite() {
    setenv("VARTO_WINDIR", SavedWinDir().c_str(), 1);
    InstallSystemServices();
    std::error_code Ignored;
    if (!WinDir().empty()) std::filesystem::remove_all(WinDir(), Ignored);
  }
  void SetUp() override {
    ASSERT_FALSE(WinDir().empty());
    ReportFixture::SetUp();
    Def->Preview = true;
  }

  static std::string& WinDir() {
    static std::string Dir;
    return Dir;
  }
  // The first column of a statement run on the demo database outside the engine.
  static std::vector<std::string> Column(const std::string& Sql) {
    std::vector<std::string> Out;
    for (const auto& Row : demo::Direct(WinDir() + "/demo.db", Sql))
      Out.push_back(Row[0].toString().toStdString());
    return Out;
  }

 private:
  static std::string& SavedWinDir() {
    static std::string Dir;
    return Dir;
  }
};
