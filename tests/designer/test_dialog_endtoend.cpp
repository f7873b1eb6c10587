// A report set up only through the property dialogs in a design window, as a
// user builds one over the demo database, saved by the frame and printed by
// varto-run into a PDF port: the printed text shows the database's values.

#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "designer/F_band.h"
#include "designer/F_data.h"
#include "designer/F_detail.h"
#include "designer/F_dim.h"
#include "designer/F_field.h"
#include "designer/F_param.h"
#include "designer/F_source.h"
#include "designer/F_tables.h"
#include "engine/Varto_rf.h"
#include "tests/designer/DialogSupport.h"
#include "tests/support/DemoDatabase.h"

namespace fs = std::filesystem;

namespace {

// The build folder: the test binary lives in its tests folder.
fs::path BuildDir() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::string Shell(const std::string& Cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> P(popen(Cmd.c_str(), "r"), pclose);
  std::string Out;
  std::array<char, 512> Buf;
  while (fgets(Buf.data(), int(Buf.size()), P.get())) Out += Buf.data();
  return Out;
}

// 33226.29 as "33,226.29".
std::string Money(double Value) {
  char Buf[64];  // the C library's locale may use a decimal comma
  const auto End = std::to_chars(Buf, Buf + sizeof Buf, Value, std::chars_format::fixed, 2).ptr;
  std::string Digits(Buf, End), Out;
  const size_t Point = Digits.find('.');
  for (size_t I = 0; I < Point; ++I) {
    if (I > 0 && (Point - I) % 3 == 0) Out += ',';
    Out += Digits[I];
  }
  return Out + Digits.substr(Point);
}

// Chooses a list's item as a user picks it from the opened list.
void Pick(TComboBox* Box, const std::string& Item) {
  const Integer At = Box->Items()->IndexOf(Item);
  ASSERT_NE(At, -1) << Item << " not offered in " << Box->Name();
  Box->SetItemIndex(At);
}

class DialogEndToEnd : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    const std::string Script = std::string(VARTO_SOURCE_DIR) + "/samples/make_demo.py";
    ASSERT_EQ(std::system(("python3 " + Script + " --windir '" + WinDir + "' >/dev/null").c_str()),
              0);
    OpenFrame();
    W = NewWindow();
    W->SetBounds(0, 0, 640, 400);
  }

  // Places an object as a user does: its tool button, then a click on the surface.
  template <class T>
  T* Place(TSpeedButton* Tool, Integer X, Integer Y) {
    ClickButton(Tool);
    DeliverMouseInput(W, WM_LBUTTONDOWN, MK_LBUTTON, X, Y);
    DeliverMouseInput(W, WM_LBUTTONUP, 0, X, Y);
    auto* Obj =
        dynamic_cast<T*>(static_cast<TObject*>(W->ObjectList->Items(W->ObjectList->Count() - 1)));
    EXPECT_NE(Obj, nullptr) << Tool->Name();
    return Obj;
  }
  // Selects Obj, opens the popup menu on its selection frame, chooses Item
  // and fills the dialog it opens with Fill, which ends it with OK.
  template <class F>
  void Edit(TControl* Obj, const std::string& Item, std::function<void(F*)> Fill) {
    W->StretchHandle->DetachNotify();
    W->StretchHandle->AttachNotify(Obj);
    TResponder R;
    R.Choose(Item);
    AnswerForm<F>(R, Fill);
    W->StretchHandle->Perform(WM_RBUTTONDOWN, MK_RBUTTON, PointToLParam(2, 2));
    W->StretchHandle->Perform(WM_RBUTTONUP, 0, PointToLParam(2, 2));
    R.Finish();
  }
  TVartoBand* Band(Integer Top, Integer Type, const std::string& Source = "",
                   const std::string& Field = "") {
    auto* B = Place<TVartoBand>(Frame->BtnSpd_Band, 10, Top);
    Edit<TFrm_Band>(B, "Mnu_Band", [&](TFrm_Band* d) {
      d->CmbBand->SetItemIndex(Type);
      d->Cmb_source->SetText(Source);
      d->CmbValue->SetText(Field);
      d->OKBtn->Click();
    });
    return B;
  }
  // A data field (or, with no source, a label) through the label and field
  // dialog, then its width through the dimensions dialog.
  void Text(TSpeedButton* Tool, Integer Left, Integer Top, const std::string& Value,
            const std::string& Source = "", const std::string& Format = "", Integer Reset = 0,
            Integer Width = 90) {
    auto* Obj = Place<TControl>(Tool, Left, Top);
    Edit<TFrm_Field>(Obj, "Mnu_Object", [&](TFrm_Field* d) {
      if (!Source.empty()) {
        d->Cmb_source->SetText(Source);
        d->CmbValueDropDown(d->CmbValue);  // the source's fields
        EXPECT_NE(d->CmbValue->Items()->IndexOf("CustNo"), -1) << Source;
      }
      d->CmbValue->SetText(Value);
      d->Edt_Format->SetText(Format);
      if (Reset) d->Cmb_ResetBand->SetText(IntToStr(Reset));
      d->BtnBit_Ok->Click();
    });
    // After the text: a label fits itself to a new caption.
    Edit<TFrm_Dim>(Obj, "Mnu_Dimension", [&](TFrm_Dim* d) {
      d->Edt_Width->SetText(IntToStr(Width));
      d->OKBtn->Click();
    });
  }
  void Source(Integer Left, const std::string& Name, const std::string& DataSet) {
    auto* S = Place<TxVartoSource>(Frame->btnSpd_source, Left, 300);
    Edit<TFrm_Source>(S, "Mnu_DataSource", [&](TFrm_Source* d) {
      d->edtSourceName->SetText(Name);
      Pick(d->Cmb_source, DataSet);
      d->OKBtn->Click();
    });
  }

  Tfrm_Report* W = nullptr;
};

TEST_F(DialogEndToEnd, AReportMadeThroughTheDialogsPrintsTheDatabasesValues) {
  // The database object, then the customers and their orders through it.
  auto* Db = Place<TxVartoDataBase>(Frame->BtnSpd_DataBase, 200, 300);
  Edit<TFrm_DataBase>(Db, "Mnu_DataBase", [](TFrm_DataBase* d) {
    d->edt_DataBaseName->SetText("Sales");
    Pick(d->Cmb_DataBase, "DEMO");
    d->R_TransIsolation->SetItemIndex(1);
    d->OKBtn->Click();
  });
  auto* Cust = Place<TxVartoTable>(Frame->BtnSpd_Table, 240, 300);
  Edit<TFrm_Tables>(Cust, "Mnu_Table", [](TFrm_Tables* d) {
    d->Edt_NomTable->SetText("TCust");
    Pick(d->Cmb_DataBase, "Sales");
    d->Cmb_TableDropDown(d->Cmb_Table);
    Pick(d->Cmb_Table, "customers");
    d->Cmb_IndexFieldNamesDropDown(d->Cmb_IndexFieldNames);
    Pick(d->Cmb_IndexFieldNames, "CustNo");
    d->OKBtn->Click();
  });
  Source(280, "SrcCust", "TCust");
  auto* Orders = Place<TxVartoTable>(Frame->BtnSpd_Table, 320, 300);
  Edit<TFrm_Tables>(Orders, "Mnu_Table", [](TFrm_Tables* d) {
    d->Edt_NomTable->SetText("TOrders");
    Pick(d->Cmb_DataBase, "Sales");
    d->Cmb_TableDropDown(d->Cmb_Table);
    Pick(d->Cmb_Table, "orders");
    d->Cmb_IndexFieldNamesDropDown(d->Cmb_IndexFieldNames);
    Pick(d->Cmb_IndexFieldNames, "CustNo");
    d->Cmb_SourceMaitreDropDown(d->Cmb_SourceMaitre);
    Pick(d->Cmb_SourceMaitre, "SrcCust");
    d->Cmb_ChampsmaitreDropDown(d->Cmb_Champsmaitre);
    Pick(d->Cmb_Champsmaitre, "CustNo");
    d->OKBtn->Click();
  });
  Source(360, "SrcOrders", "TOrders");

  // The bands, each with its objects below its bar.
  Band(0, btTitle);
  Text(Frame->btnspd_text, 20, 20, "#REPORTTITLE", "", "", 0, 300);
  Band(50, btGroupHeader, "SrcCust", "Company");
  Text(Frame->btnspd_Label, 20, 70, "Customer");
  Text(Frame->btnspd_text, 120, 70, "Company", "SrcCust", "", 0, 200);
  Band(100, btDetail);
  Text(Frame->btnspd_text, 20, 120, "CustNo", "SrcCust");
  Text(Frame->btnspd_text, 120, 120, "City", "SrcCust", "", 0, 200);
  TVartoBand* OrderBand = Band(150, btDetail);
  Text(Frame->btnspd_text, 40, 170, "OrderNo", "SrcOrders");
  Text(Frame->btnspd_text, 300, 170, "Total", "SrcOrders", "N//#,##0.00", 0, 100);
  TVartoBand* Footer = Band(200, btGroupFooter);
  Text(Frame->btnspd_Label, 130, 220, "Amount due", "", "", 0, 150);
  Text(Frame->btnspd_text, 300, 220, "#SUM(Total)", "SrcOrders", "N//#,##0.00",
       Footer->VartoOrdBand, 100);
  auto* Link = Place<TxVartoDetail>(Frame->BtnSpd_QRDetail, 400, 300);
  Edit<TFrm_Detail>(Link, "Mnu_Detail", [&](TFrm_Detail* d) {
    d->Edt_NomDetail->SetText("OrderLines");
    Pick(d->Cmb_DataSource, "SrcOrders");
    Pick(d->Cmb_Master, "Master");
    Pick(d->Cmb_DetailBand, IntToStr(OrderBand->VartoOrdBand));
    Pick(d->Cmb_FooterBand, IntToStr(Footer->VartoOrdBand));
    d->OKBtn->Click();
  });

  // The page: its title, main source, range of customers and paper.
  TResponder R;
  AnswerForm<Tfrm_ControlReport>(R, [](Tfrm_ControlReport* d) {
    d->Edt_titre->SetText("Orders per customer");
    Pick(d->Cmb_source, "SrcCust");
    d->Cmb_source->TextEdited("SrcCust");
    d->Cmb_IndexFieldNames->SetText("CustNo");
    d->Edt_Min->SetText("1001");
    d->Edt_Max->SetText("1003");
    d->btngrp_orientation->SetItemIndex(1);
    Pick(d->Cmb_Papersize, "A4 210 x 297 mm");
    d->Cmb_PapersizeChange(d->Cmb_Papersize);
    d->OKBtn->Click();
  });
  Frame->SpdBtn_Report->Click();
  R.Finish();

  const std::string Rpt = Root + "/orders-per-customer.rpt";
  TResponder S;
  S.File(Rpt);
  Frame->mnu_SaveClick(Frame->mnu_Save);
  S.Finish();
  ASSERT_TRUE(fs::exists(Rpt));
  EXPECT_FALSE(W->Modified);

  // Printed by the runner into a PDF port of the test's Windows directory.
  const std::string Pdf = Root + "/out.pdf";
  std::ofstream(WinDir + "/win.ini", std::ios::app) << "[windows]\ndevice=PDF,pdf," << Pdf << "\n";
  const std::string Run = "cd '" + Root + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                          "QT_QPA_PLATFORM=offscreen VARTO_WINDIR='" + WinDir + "' '" +
                          (BuildDir() / "tools/varto-run/varto-run").string() + "' --print '" +
                          Rpt + "' 2>&1 >/dev/null; echo status $?";
  std::string Said;
  std::istringstream Lines(Shell(Run));
  for (std::string Line; std::getline(Lines, Line);)
    // The toolkit's own notes about the missing display are not the program's.
    if (Line.rfind("QStandardPaths:", 0) != 0 && Line.find("does not support") == std::string::npos)
      Said += Line + "\n";
  ASSERT_EQ(Said, "status 0\n");
  ASSERT_TRUE(fs::exists(Pdf));
  const std::string Info = Shell("pdfinfo '" + Pdf + "'");
  EXPECT_NE(Info.find("Title:           Orders per customer\n"), std::string::npos) << Info;
  EXPECT_NE(Info.find("Page size:       842 x 595 pts (A4)\n"), std::string::npos) << Info;

  // The text with its runs of blanks made one.
  std::string Text;
  for (char Ch : Shell("pdftotext -layout '" + Pdf + "' -")) {
    if (Ch == ' ' && !Text.empty() && (Text.back() == ' ' || Text.back() == '\n')) continue;
    if (Ch == '\n' && !Text.empty() && Text.back() == ' ') Text.pop_back();
    Text += Ch;
  }
  // What the database holds for the three customers, in the printed order.
  std::vector<std::string> Expected = {"Orders per customer"};
  const std::string DbFile = WinDir + "/demo.db";
  for (const auto& C : demo::Direct(DbFile,
                                    "SELECT CustNo, Company, City FROM customers "
                                    "WHERE CustNo BETWEEN 1001 AND 1003 ORDER BY CustNo")) {
    const std::string No = C[0].toString().toStdString();
    Expected.push_back("Customer " + C[1].toString().toStdString());
    Expected.push_back(No + " " + C[2].toString().toStdString());
    double Sum = 0;
    for (const auto& O : demo::Direct(DbFile, "SELECT OrderNo, Total FROM orders WHERE CustNo = " +
                                                  No + " ORDER BY OrderNo")) {
      Expected.push_back(O[0].toString().toStdString() + " " + Money(O[1].toDouble()));
      Sum += O[1].toDouble();
    }
    Expected.push_back("Amount due " + Money(Sum));
  }
  ASSERT_GT(Expected.size(), 10u);
  size_t At = 0;
  for (const std::string& Line : Expected) {
    const size_t Found = Text.find(Line, At);
    EXPECT_NE(Found, std::string::npos) << Line << "\nin\n" << Text;
    if (Found != std::string::npos) At = Found + Line.size();
  }
  const std::string Fourth =
      demo::Direct(DbFile, "SELECT Company FROM customers WHERE CustNo = 1004")[0][0]
          .toString()
          .toStdString();
  EXPECT_EQ(Text.find(Fourth), std::string::npos);  // outside the range
}

}  // namespace
