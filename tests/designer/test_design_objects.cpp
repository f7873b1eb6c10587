// The designer's report objects next to the engine's: the same bytes for the
// same settings in both directions, and what the design surface adds
// (stored transparency and line height that never wait for a paint, the
// icons' pictures, moving within the object list).

#include <functional>

#include "DesignerFixture.h"
#include "designer/F_report_objects.h"
#include "engine/Varto_rf.h"
#include "platform/classes/Classes.h"
#include "tests/designer/EngineObjects.h"

namespace {

// The component's stream, binary or text, as a string, so that two objects can be compared by
// everything they store.
std::string Bytes(TComponent* C, bool AsText) {
  TMemoryStream M;
  SaveComponent(&M, C, AsText);
  return M.Bytes();
}

std::string GlyphBytes(TBitmap* Glyph) {
  TMemoryStream M;
  Glyph->SaveToStream(&M);
  return M.Bytes();
}

void Load(const std::string& Bytes, TComponent* C, bool AsText) {
  TMemoryStream M;
  M.WriteBuffer(Bytes.data(), int64_t(Bytes.size()));
  // Writing leaves the position at the end, and reading must begin at the start.
  M.SetPosition(0);
  LoadComponent(&M, C, AsText);
}

// Settings away from the construction values, as a user's dialogs make them.
void Settle(TControl* Obj) {
  Obj->SetBounds(17, 33, 121, 45);
  // The casts name classes that both sides share, so one routine gives a design object and its
  // engine partner the same values. An object that matches no branch gets the bounds alone.
  if (auto* L = dynamic_cast<TVartoLabel*>(Obj)) {
    L->SetCaption("Total");
    L->VartoBorder = true;
    L->VartoColBorder = 0x0000FF;
    L->Vartothick = 3;
    L->SetVartoTransparent(true);
    L->VartoFormula->Add("[A]+1");
    L->VartoReset = 2;
    // An edit is also a TVartoLabel, so it lands in this branch and gets its own fields on top of
    // the label's.
    if (auto* E = dynamic_cast<TVartoEdit*>(L)) {
      E->VartoFormat = "N//0.00";
      E->VartoDataSourceName = "Src";
    }
  } else if (auto* M = dynamic_cast<TxVartoMemo*>(Obj)) {
    M->Lines()->SetText("one\r\n[AMOUNT;N//0.00]\r\n");
    M->VartoBorder = true;
    M->VartoThick = 2;
  } else if (auto* S = dynamic_cast<TVartoShape*>(Obj)) {
    S->Pen()->SetWidth(2);
    S->Brush()->SetColor(clSilver);
    S->VartoTransparent = true;
    S->SetShape(stEllipse);
  } else if (auto* B = dynamic_cast<TVartoBand*>(Obj)) {
    B->VartoOrdBand = 4;
    B->VartoNumBand = 3;
    B->SetCaption("Detail (4) ");
    B->VartoDataSourceName = "Src";
  } else if (auto* Q = dynamic_cast<TxVartoQuery*>(Obj)) {
    Q->VartoName = "Q";
    Q->VartoSQL->Add("SELECT * FROM orders");
  } else if (auto* D = dynamic_cast<TxVartoDataBase*>(Obj)) {
    D->VartoName = "DB";
    D->VartoParams->Add("USER NAME=me");
  } else if (auto* T = dynamic_cast<TxVartoTable*>(Obj)) {
    T->VartoName = "Cust";
    T->VartoTableName = "customers";
  }
}

// Holds one design window and one engine host form, the parents for the two sides of each
// comparison.
class DesignObjects : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    OpenFrame();
    Window = NewWindow();
    // Made without an owner, so TearDown has to free it.
    Host = new TVartoReportForm(nullptr);
  }
  void TearDown() override {
    Host->Free();
    DesignerTest::TearDown();
  }
  // One object of a code on each side, with equal settings; the engine's
  // icon gets the picture the design side copies from its template.
  std::pair<TControl*, TControl*> Pair(Integer Code) {
    TControl* D = CreateReportObject(Code, Window);
    TControl* E = NewEngineObject(Code, Host);
    D->SetParent(Window);
    E->SetParent(Host);
    Settle(D);
    Settle(E);
    // Codes without an icon have no template, and the engine object is treated as a speed button
    // just when there is one. Without the shared picture the stored glyphs would differ and the
    // byte comparison would fail.
    if (TSpeedButton* Template = Window->IconTemplate(Code))
      static_cast<TSpeedButton*>(E)->SetGlyph(Template->Glyph());
    return {D, E};
  }
  Tfrm_Report* Window = nullptr;
  TVartoReportForm* Host = nullptr;
};

TEST_F(DesignObjects, BothSidesWriteTheSameBytesAndReadEachOthers) {
  for (bool AsText : {false, true}) {
    // Runs through the type codes as a range of numbers, so a code outside otLabel to otDataBase
    // would not be compared.
    for (Integer Code = otLabel; Code <= otDataBase; ++Code) {
      auto [D, E] = Pair(Code);
      const std::string Design = Bytes(D, AsText), Engine = Bytes(E, AsText);
      EXPECT_EQ(Design, Engine) << Code;
      // Each side reads the other's into a fresh object and writes it back unchanged.
      TControl* D2 = CreateReportObject(Code, Window);
      D2->SetParent(Window);
      // D2 still has its construction values, so the settings it writes back must have come from
      // the stream read here.
      Load(Engine, D2, AsText);
      EXPECT_EQ(Bytes(D2, AsText), Engine) << Code;
      TControl* E2 = NewEngineObject(Code, Host);
      E2->SetParent(Host);
      Load(Design, E2, AsText);
      EXPECT_EQ(Bytes(E2, AsText), Design) << Code;
      EXPECT_STREQ(D->ClassName(), E->ClassName());
    }
  }
}

TEST_F(DesignObjects, ALabelStoresItsTransparencyAndALineItsPenWidthUnpainted) {
  auto* Label = static_cast<TVartoLabel*>(CreateReportObject(otLabel, Window));
  Label->SetParent(Window);
  Label->SetVartoTransparent(true);
  EXPECT_TRUE(Label->Transparent());
  Label->SetVartoTransparent(false);
  EXPECT_FALSE(Label->Transparent());
  Label->VartoTransparent = true;  // set behind its back: the file still tells the switch
  EXPECT_NE(Bytes(Label, true).find("Transparent = True"), std::string::npos);

  auto* Line = static_cast<TVartoLine*>(CreateReportObject(otLine, Window));
  Line->SetParent(Window);
  // The height follows the pen and not the caller: 40 becomes 1 with the starting pen, a pen of 3
  // makes it 3, and bounds with a height of 12 leave it at 3. Each check comes straight after the
  // setter, with no paint asked for.
  Line->SetHeight(40);
  EXPECT_EQ(Line->Height(), 1);
  Line->Pen()->SetWidth(3);
  EXPECT_EQ(Line->Height(), 3);
  Line->SetBounds(0, 0, 100, 12);
  EXPECT_EQ(Line->Height(), 3);
}

TEST_F(DesignObjects, IconsShowAndStoreTheirTemplatesPicture) {
  for (Integer Code : {otDataSource, otTable, otQuery, otDetailLink, otDataBase}) {
    auto* Icon = static_cast<TSpeedButton*>(CreateReportObject(Code, Window));
    TSpeedButton* Template = Window->IconTemplate(Code);
    // Two empty pictures would also compare equal, so the template must have one.
    ASSERT_FALSE(Template->Glyph()->Empty());
    EXPECT_EQ(GlyphBytes(Icon->Glyph()), GlyphBytes(Template->Glyph())) << Code;
    EXPECT_NE(Bytes(Icon, true).find("Glyph.Data"), std::string::npos);
    EXPECT_EQ(Icon->Width(), 33);
    EXPECT_EQ(Icon->Height(), 29);
  }
}

TEST_F(DesignObjects, MoveInListTakesAnObjectToTheEndOrTheStart) {
  std::vector<TControl*> O;
  for (Integer Code : {otLine, otLabel, otMemo, otRectangle}) {
    O.push_back(CreateReportObject(Code, Window));
    O.back()->SetParent(Window);
  }
  // Reads the list afresh at each call, so each check sees the effect of the last move.
  auto Order = [this] {
    std::vector<TControl*> L;
    for (int I = 0; I < Window->ObjectList->Count(); ++I)
      L.push_back(static_cast<TControl*>(Window->ObjectList->Items(I)));
    return L;
  };
  // Passing true moves to the end and false to the start, while the rest keep their order: 0 1 2 3
  // becomes 1 2 3 0, and moving 3 to the start then gives 3 1 2 0. Repeating a move changes
  // nothing.
  MoveInList(O[0], true);
  EXPECT_EQ(Order(), (std::vector<TControl*>{O[1], O[2], O[3], O[0]}));
  MoveInList(O[0], true);  // already last
  EXPECT_EQ(Order(), (std::vector<TControl*>{O[1], O[2], O[3], O[0]}));
  MoveInList(O[3], false);
  EXPECT_EQ(Order(), (std::vector<TControl*>{O[3], O[1], O[2], O[0]}));
  MoveInList(O[3], false);  // already first
  EXPECT_EQ(Order(), (std::vector<TControl*>{O[3], O[1], O[2], O[0]}));
}

}  // namespace
