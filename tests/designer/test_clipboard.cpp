// The object clipboard as a user meets it: Copy, Cut and Paste of report
// objects between design windows, Select All, and what the windows and the
// Edit menu show afterwards.

#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "engine/Varto.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/qrep/QRPrev.h"

namespace {

// Opens the frame for each test and offers a user's steps as short calls; the object list and the
// selection come back as vectors that compare with ==.
class Clipboard : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    OpenFrame();
  }
  void TearDown() override {
    // A test may set this global hook to a lambda that refers to its locals. It is cleared before
    // the windows close, so that nothing calls it after those locals are gone.
    PreviewWindowHook = nullptr;
    DesignerTest::TearDown();
  }

  // T must be the class that Code makes, as the cast is unchecked. CreateReportObject enters the
  // object in W's ObjectList, so the order of the Place calls is the order that Objects returns.
  template <class T>
  T* Place(Tfrm_Report* W, Integer Code, Integer Left, Integer Top) {
    auto* Obj = static_cast<T*>(CreateReportObject(Code, W));
    Obj->SetParent(W);
    Obj->SetBounds(Left, Top, 80, 21);
    Obj->SetVisible(true);
    return Obj;
  }
  // A detail band whose caption carries its number, with a space at the end. The renumbering test
  // compares this text, so number and caption must agree from the start.
  TVartoBand* Band(Tfrm_Report* W, Integer Number, Integer Top) {
    auto* B = Place<TVartoBand>(W, otBand, 0, Top);
    B->SetHeight(15);
    B->VartoOrdBand = Number;
    B->VartoNumBand = btDetail;
    B->SetCaption("Detail (" + IntToStr(Number) + ") ");
    return B;
  }
  // Replaces the selection: the old one is detached first, and an empty list leaves nothing
  // selected. Objects are attached in the order given, which is the order Copy and Paste keep.
  void Select(Tfrm_Report* W, std::initializer_list<TControl*> Objects) {
    W->StretchHandle->DetachNotify();
    for (TControl* Obj : Objects) W->StretchHandle->AttachNotify(Obj);
  }
  // Menu commands on the window that the user brings forward first.
  void Copy(Tfrm_Report* W) {
    W->BringToFront();
    Frame->Mnu_CopyClick(Frame->Mnu_Copy);
  }
  void Cut(Tfrm_Report* W) {
    W->BringToFront();
    Frame->Mnu_CutClick(Frame->Mnu_Cut);
  }
  void Paste(Tfrm_Report* W) {
    W->BringToFront();
    Frame->Mnu_PasteClick(Frame->Mnu_Paste);
  }
  static std::vector<TControl*> Objects(Tfrm_Report* W) {
    std::vector<TControl*> V;
    for (int I = 0; W->ObjectList && I < W->ObjectList->Count(); ++I)
      V.push_back(static_cast<TControl*>(W->ObjectList->Items(I)));
    return V;
  }
  static std::vector<TControl*> Selected(Tfrm_Report* W) {
    std::vector<TControl*> V;
    TList* C = W->StretchHandle->Children();
    for (int I = 0; I < C->Count(); ++I) V.push_back(static_cast<TControl*>(C->Items(I)));
    return V;
  }
  static std::string Bytes(TComponent* C) {
    TMemoryStream M;
    SaveComponent(&M, C, false);
    return M.Bytes();
  }
};

TEST_F(Clipboard, PasteIntoAnotherWindowGivesCopiesAtTheirDesignPlaces) {
  Tfrm_Report* A = NewWindow();
  Tfrm_Report* B = NewWindow();
  auto* Label = Place<TxVartoLabel>(A, otLabel, 40, 300);
  Label->SetCaption("Total");
  auto* Memo = Place<TxVartoMemo>(A, otMemo, 40, 340);
  for (const char* Line : {"one", "[AMOUNT;N//0.00]", "three"}) Memo->Lines()->Add(Line);
  A->VertScrollBar()->SetPosition(100);  // both now show 100 higher
  // The memo goes first although the label was placed first, so the order in B shows whether Paste
  // follows the selection or the object list. On screen they now stand at 240 and 200; their
  // design places are still 340 and 300.
  Select(A, {Memo, Label});
  A->Modified = false;
  Copy(A);
  EXPECT_TRUE(Frame->Mnu_Paste->Enabled());
  EXPECT_FALSE(A->Modified);
  EXPECT_EQ(Objects(A).size(), 2u);  // the clones are in no list
  EXPECT_EQ(Selected(A).size(), 2u);

  B->VertScrollBar()->SetPosition(30);
  Paste(B);
  const std::vector<TControl*> Pasted = Objects(B);
  ASSERT_EQ(Pasted.size(), 2u);
  EXPECT_EQ(Selected(B), Pasted);  // in the order they were selected
  EXPECT_TRUE(B->Modified);
  auto* MemoCopy = dynamic_cast<TxVartoMemo*>(Pasted[0]);
  ASSERT_NE(MemoCopy, nullptr);
  EXPECT_EQ(MemoCopy->Lines()->Count(), 3);
  EXPECT_EQ(MemoCopy->Lines()->Strings(1), "[AMOUNT;N//0.00]");
  EXPECT_EQ(static_cast<TxVartoLabel*>(Pasted[1])->Caption(), "Total");
  for (TControl* C : Pasted) {
    EXPECT_EQ(C->Parent(), B);
    EXPECT_TRUE(C->Visible());
  }
  // Design places 340 and 300, shown 30 higher in B.
  EXPECT_EQ(MemoCopy->Top(), 340 - 30);
  EXPECT_EQ(Pasted[1]->Top(), 300 - 30);
  EXPECT_EQ(Pasted[1]->Left(), 40);
}

// Both copies start from the label's design place, 40 and 60, and land at 45 and 65. The second
// Paste doesn't step on to 50 and 70, so the two copies lie on one another.
TEST_F(Clipboard, PasteIntoItsOwnWindowOffsetsByFiveEveryTime) {
  Tfrm_Report* A = NewWindow();
  auto* Label = Place<TxVartoLabel>(A, otLabel, 40, 60);
  Select(A, {Label});
  Copy(A);
  Paste(A);
  Paste(A);
  const std::vector<TControl*> All = Objects(A);
  ASSERT_EQ(All.size(), 3u);
  for (TControl* C : {All[1], All[2]}) {
    EXPECT_EQ(C->Left(), 45);
    EXPECT_EQ(C->Top(), 65);
  }
  EXPECT_EQ(Selected(A), std::vector<TControl*>{All[2]});
  // Scrolled at Paste: the copies still land 5 off the design place.
  A->HorzScrollBar()->SetPosition(20);
  // The design place is 45 again; with the window scrolled by 20 that shows as 25.
  Paste(A);
  EXPECT_EQ(Objects(A).back()->Left(), 45 - 20);
}

// Pastes a band together with objects that refer to bands by number. A copy's reference follows
// when the band it names was copied along with it, and otherwise stays as it was.
TEST_F(Clipboard, APastedBandTakesTheNextFreeNumberAndItsObjectsFollow) {
  Tfrm_Report* A = NewWindow();
  TVartoBand* B1 = Band(A, 1, 0);
  TVartoBand* B2 = Band(A, 2, 100);
  B2->VartoLinkBand = 1;
  auto* Sum = Place<TVartoEdit>(A, otDataField, 20, 120);
  Sum->SetCaption("#COUNT(X)");
  Sum->VartoReset = 1;
  auto* Detail = Place<TxVartoDetail>(A, otDetailLink, 700, 0);
  Detail->VartoDetailBand = 1;
  Detail->VartoHeaderBand = 2;
  Detail->VartoFooterBand = 7;
  auto* Label = Place<TxVartoLabel>(A, otLabel, 20, 20);
  Label->SetCaption("Title");
  Select(A, {B1, Sum, Detail, Label});
  Copy(A);
  Paste(A);
  Paste(A);
  const std::vector<TControl*> All = Objects(A);
  ASSERT_EQ(All.size(), 5u + 8u);
  struct Expected {
    Integer Band, Reset, DetailBand, HeaderBand, FooterBand;
  };
  // Band 1 becomes 3, then 4; band 2 was not copied and keeps its number in
  // the copies that name it; 7 names no band of the window.
  const Expected E[] = {{3, 3, 3, 2, 7}, {4, 4, 4, 2, 7}};
  // Each set keeps the selection order: band, sum, detail link, label. After the five originals
  // the first set begins at index 5 and the second at 5 + 4 = 9; the label at offset 3 isn't
  // looked at.
  for (int Set = 0; Set < 2; ++Set) {
    auto* PB = static_cast<TVartoBand*>(All[size_t(5 + 4 * Set)]);
    auto* PSum = static_cast<TVartoEdit*>(All[size_t(6 + 4 * Set)]);
    auto* PDetail = static_cast<TxVartoDetail*>(All[size_t(7 + 4 * Set)]);
    EXPECT_EQ(PB->VartoOrdBand, E[Set].Band);
    EXPECT_EQ(PB->Caption(), "Detail (" + IntToStr(E[Set].Band) + ") ");
    EXPECT_EQ(PSum->VartoReset, E[Set].Reset);
    EXPECT_EQ(PDetail->VartoDetailBand, E[Set].DetailBand);
    EXPECT_EQ(PDetail->VartoHeaderBand, E[Set].HeaderBand);
    EXPECT_EQ(PDetail->VartoFooterBand, E[Set].FooterBand);
  }
  // The originals keep theirs.
  EXPECT_EQ(B1->VartoOrdBand, 1);
  EXPECT_EQ(Sum->VartoReset, 1);
  EXPECT_EQ(Detail->VartoDetailBand, 1);
}

TEST_F(Clipboard, AReportWithABandPastedTwiceRuns) {
  Tfrm_Report* A = NewWindow();
  TVartoBand* B1 = Band(A, 1, 0);
  B1->VartoNumBand = btTitle;
  B1->SetCaption("Title (1) ");
  auto* Label = Place<TxVartoLabel>(A, otLabel, 20, 20);
  Label->SetCaption("Hello");
  Select(A, {B1, Label});
  Copy(A);
  Paste(A);
  Paste(A);
  int Previews = 0;
  PreviewWindowHook = [&](TQuickReport*, TQRPreview* P) {
    ++Previews;
    P->SetModalResult(mrOk);
  };
  Frame->Mnu_PreviewClick(Frame->Mnu_Preview);
  EXPECT_EQ(Previews, 1);
}

// The clipboard holds copies of its own, so the label can be pasted after the original has left
// the window. It returns 5 off its old place, at 45 and 65, as after Copy.
TEST_F(Clipboard, CutMarksTheWindowAndPasteBringsTheObjectsBack) {
  Tfrm_Report* A = NewWindow();
  auto* Label = Place<TxVartoLabel>(A, otLabel, 40, 60);
  Label->SetCaption("Gone");
  auto* Other = Place<TxVartoLabel>(A, otLabel, 40, 100);
  Select(A, {Label});
  A->Modified = false;
  Cut(A);
  EXPECT_EQ(Objects(A), std::vector<TControl*>{Other});
  EXPECT_TRUE(Selected(A).empty());
  EXPECT_FALSE(Frame->Mnu_Cut->Enabled());
  EXPECT_TRUE(A->Modified);
  EXPECT_TRUE(Frame->Mnu_Paste->Enabled());
  Paste(A);
  ASSERT_EQ(Objects(A).size(), 2u);
  EXPECT_EQ(static_cast<TxVartoLabel*>(Objects(A)[1])->Caption(), "Gone");
  EXPECT_EQ(Objects(A)[1]->Left(), 45);
  EXPECT_EQ(Objects(A)[1]->Top(), 65);
}

TEST_F(Clipboard, CtrlDelWithNothingSelectedKeepsTheClipboard) {
  Tfrm_Report* A = NewWindow();
  auto* Label = Place<TxVartoLabel>(A, otLabel, 40, 60);
  Select(A, {Label});
  Copy(A);
  Select(A, {});
  A->BringToFront();
  // The message goes to the frame's window and not through the Cut menu item, which is disabled
  // when nothing is selected. A Cut arriving this way must leave the clipboard as it is, or the
  // Paste below would bring nothing.
  SendMessage(FrameHandle, WM_CUT, 0, 0);
  EXPECT_EQ(Objects(A).size(), 1u);
  // The list has one entry before the clones, so one copied object makes 2 and three make 4.
  ASSERT_EQ(Frame->ObjectClipboard->Count(), 2);
  Paste(A);
  EXPECT_EQ(Objects(A).size(), 2u);
}

// A clone is a component of the window it was copied from. That is why the window's component
// count rises by one here, and why the clipboard empties when that window closes.
TEST_F(Clipboard, ClonesGoWhenReplacedAndTheClipboardWhenItsWindowCloses) {
  Tfrm_Report* A = NewWindow();
  Tfrm_Report* B = NewWindow();
  auto* Label = Place<TxVartoLabel>(A, otLabel, 40, 60);
  Select(A, {Label});
  const int Components = A->ComponentCount();
  Copy(A);
  EXPECT_EQ(A->ComponentCount(), Components + 1);
  Copy(A);  // the first clone goes at once
  EXPECT_EQ(A->ComponentCount(), Components + 1);

  // Closing another window keeps it.
  B->Modified = false;
  B->Close();
  // Lets the work that Close has posted run, so that the checks see the window's end.
  Application->ProcessMessages();
  EXPECT_TRUE(Frame->Mnu_Paste->Enabled());
  EXPECT_EQ(Frame->ObjectClipboard->Count(), 2);

  A->Modified = false;
  A->Close();
  Application->ProcessMessages();
  EXPECT_FALSE(Frame->Mnu_Paste->Enabled());
  EXPECT_EQ(Frame->ObjectClipboard->Count(), 0);
}

// A band that holds a control of its own cannot be read back from its stream.
TEST_F(Clipboard, AFailedCopyLeavesNoHalfMadeObject) {
  Tfrm_Report* A = NewWindow();
  auto* First = Place<TxVartoLabel>(A, otLabel, 40, 60);
  TVartoBand* Broken = Band(A, 1, 0);
  // Owned by the band and placed on it, the label goes into the band's stream, and that makes the
  // reading fail.
  auto* Inner = new TLabel(Broken);
  Inner->SetParent(Broken);
  auto* Last = Place<TxVartoLabel>(A, otLabel, 40, 100);
  Select(A, {First, Broken, Last});
  const std::vector<TControl*> Before = Objects(A);
  const int Components = A->ComponentCount();
  A->BringToFront();
  try {
    Frame->Mnu_CopyClick(Frame->Mnu_Copy);
    // Records a failure but doesn't leave the test, as FAIL would, so the state checks below still
    // run.
    ADD_FAILURE() << "copied";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Invalid stream format");
  }
  EXPECT_EQ(Objects(A), Before);
  // The clone made before the failure stays in the clipboard; nothing else remains.
  EXPECT_EQ(Frame->ObjectClipboard->Count(), 2);
  // The one extra component is First's clone: the band's half-read clone is gone, and Last, which
  // comes after it, was not cloned.
  EXPECT_EQ(A->ComponentCount(), Components + 1);
}

// The same for Paste: a clone that no longer reads back ends the Paste.
TEST_F(Clipboard, AFailedPasteLeavesTheObjectsPastedBeforeAndNoHalfMadeOne) {
  Tfrm_Report* A = NewWindow();
  Tfrm_Report* B = NewWindow();
  auto* First = Place<TxVartoLabel>(A, otLabel, 40, 60);
  TVartoBand* Bar = Band(A, 1, 0);
  auto* Last = Place<TxVartoLabel>(A, otLabel, 40, 100);
  Select(A, {First, Bar, Last});
  Copy(A);
  ASSERT_EQ(Frame->ObjectClipboard->Count(), 4);
  // Entry 0 comes before the clones, so First is at 1, Bar at 2 and Last at 3.
  auto* Clone = static_cast<TVartoBand*>(Frame->ObjectClipboard->Items(2));
  auto* Inner = new TLabel(Clone);  // written with the band, refused on reading
  Inner->SetParent(Clone);
  B->BringToFront();
  const int Components = B->ComponentCount();
  try {
    Frame->Mnu_PasteClick(Frame->Mnu_Paste);
    ADD_FAILURE() << "pasted";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Invalid stream format");
  }
  const std::vector<TControl*> Pasted = Objects(B);
  ASSERT_EQ(Pasted.size(), 1u);
  // The selection is brought up to date even though Paste ended in an exception.
  EXPECT_EQ(Selected(B), Pasted);
  EXPECT_EQ(Pasted[0]->Parent(), B);
  EXPECT_EQ(B->ComponentCount(), Components + 1);
}

// An empty Copy still counts as one: Paste becomes available, and running it clears the target's
// selection and sets Modified although the object list doesn't change.
TEST_F(Clipboard, CopyOfNothingPastesNothingButMarksTheTarget) {
  Tfrm_Report* A = NewWindow();
  Tfrm_Report* B = NewWindow();
  auto* Label = Place<TxVartoLabel>(B, otLabel, 40, 60);
  Copy(A);
  EXPECT_TRUE(Frame->Mnu_Paste->Enabled());
  Select(B, {Label});
  B->Modified = false;
  Paste(B);
  EXPECT_EQ(Objects(B).size(), 1u);
  EXPECT_TRUE(Selected(B).empty());
  EXPECT_TRUE(B->Modified);
}

TEST_F(Clipboard, SelectAllSelectsEveryObjectInListOrder) {
  Tfrm_Report* A = NewWindow();
  Frame->Mnu_AllClick(Frame->Mnu_All);
  EXPECT_TRUE(Selected(A).empty());
  EXPECT_FALSE(Frame->Mnu_Cut->Enabled());
  EXPECT_FALSE(Frame->Mnu_Copy->Enabled());
  TVartoBand* B1 = Band(A, 1, 0);
  auto* Label = Place<TxVartoLabel>(A, otLabel, 40, 60);
  auto* Source = Place<TxVartoSource>(A, otDataSource, 700, 0);
  Select(A, {Label});
  Frame->Mnu_AllClick(Frame->Mnu_All);
  // The label was selected beforehand, yet it comes once and in its list place: the old selection
  // is replaced, not added to.
  EXPECT_EQ(Selected(A), (std::vector<TControl*>{B1, Label, Source}));
  EXPECT_TRUE(Frame->Mnu_Cut->Enabled());
  EXPECT_TRUE(Frame->Mnu_Copy->Enabled());
}

}  // namespace
