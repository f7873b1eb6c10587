// The design window's popup menu as a user meets it: a right press on the
// selection frame opens it with the items that fit the selection, and its
// layout commands change the selected objects and empty the selection.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "designer/F_adjust.h"
#include "designer/F_align.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "tests/designer/DialogSupport.h"

namespace {

// Exercises the popup menu of one design window. Objects are placed on the window and attached to
// its selection frame, then a right press on that frame opens the menu. A TResponder picks the
// item and answers the dialog behind it, so its answers are queued before the press. Most tests
// then read the objects' bounds, fonts, order or alignment and check whether the selection was
// emptied. The last tests call the command handlers directly, without opening the menu. The names
// below are in the order in which VisibleItems reports them.
const std::vector<std::string> AllItems = {"Mnu_Object",
                                           "Mnu_Font",
                                           "Mnu_Dimension",
                                           "N1",
                                           "Mnu_Left",
                                           "Mnu_Center",
                                           "Mnu_Right",
                                           "N4",
                                           "Mnu_Align",
                                           "Mnu_Size",
                                           "N3",
                                           "Mnu_Band",
                                           "Mnu_Detail",
                                           "N5",
                                           "Mnu_DataBase",
                                           "Mnu_DataSource",
                                           "Mnu_Table",
                                           "Mnu_Query",
                                           "N2",
                                           "Mnu_Front",
                                           "Mnu_Back"};

// Gives each test its own frame with one design window, W, and the helpers to place, select and
// act on objects there. The two parameterized fixtures further down build on it.
class Popup : public DesignerTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first; an override does not run the base's SetUp by
    // itself.
    DesignerTest::SetUp();
    OpenFrame();
    W = NewWindow();
  }

  // Creates an object of the given type code and puts it visibly on W. Some tests rely on the
  // default size of 80 by 21, such as the cancel test, which expects the width to be 80 still.
  TControl* Place(Integer Code, Integer Left, Integer Top, Integer Width = 80,
                  Integer Height = 21) {
    TControl* Obj = CreateReportObject(Code, W);
    Obj->SetParent(W);
    Obj->SetBounds(Left, Top, Width, Height);
    Obj->SetVisible(true);
    return Obj;
  }
  void Select(std::initializer_list<TControl*> Objects) {
    // Detaching first makes the selection exactly the objects given. Their order counts: the font
    // dialog offers the first one's font, the size dialog the last one's size, and Front and Back
    // work through them in turn.
    W->StretchHandle->DetachNotify();
    for (TControl* Obj : Objects) W->StretchHandle->AttachNotify(Obj);
  }
  // A right press on the selection frame; R answers the menu.
  void RightPress() {
    // The point is in the selection frame's own coordinates, near its top left corner. A press and
    // a release are both sent, as a real click would do.
    W->StretchHandle->Perform(WM_RBUTTONDOWN, MK_RBUTTON, PointToLParam(2, 2));
    W->StretchHandle->Perform(WM_RBUTTONUP, 0, PointToLParam(2, 2));
  }
  // Chooses Item from the popup menu, then answers its dialog with Then.
  void Choose(const std::string& Item, const std::function<void(TResponder&)>& Then = {}) {
    TResponder R;
    R.Choose(Item);
    // The answers are used in the order queued, so the dialog's answer comes after the menu
    // choice. Commands without a dialog leave Then empty, and calling an empty function would
    // throw.
    if (Then) Then(R);
    RightPress();
    R.Finish();
  }
  // Reads the flags that the last opening of the menu left behind. Each name in AllItems must
  // exist on W, since the component found is used without a check.
  std::vector<std::string> VisibleItems() const {
    std::vector<std::string> V;
    for (const std::string& Name : AllItems)
      if (static_cast<TMenuItem*>(W->FindComponent(Name))->Visible()) V.push_back(Name);
    return V;
  }
  // The window's object list in its own order. The list pointer may be null, which gives an empty
  // result.
  std::vector<TControl*> Objects() const {
    std::vector<TControl*> V;
    for (int I = 0; W->ObjectList && I < W->ObjectList->Count(); ++I)
      V.push_back(static_cast<TControl*>(W->ObjectList->Items(I)));
    return V;
  }
  // True when the selection frame is attached to nothing, the state in which the commands are
  // expected to leave it.
  bool Empty() const { return !W->StretchHandle->Attached(); }
  // Where Obj stands in the window's stacking order, bottom first.
  int StackIndex(TControl* Obj) const {
    for (int I = 0; I < W->ControlCount(); ++I)
      if (W->Controls(I) == Obj) return I;
    // Marks a control that is not on the window; it is lower than any real position.
    return -1;
  }

  Tfrm_Report* W = nullptr;
};

TEST_F(Popup, ASingleObjectShowsTheItemsOfItsKind) {
  // Shared by the three kinds that carry text: label, data field and memo.
  const std::vector<std::string> Text = {"Mnu_Object", "Mnu_Font",   "Mnu_Dimension", "N1",
                                         "Mnu_Left",   "Mnu_Center", "Mnu_Right",     "N4",
                                         "Mnu_Front",  "Mnu_Back"};
  // The items must be listed in the order of AllItems, because whole vectors are compared.
  // Separators count as items: a line shows N4 after Mnu_Dimension, although Mnu_Align and
  // Mnu_Size are hidden for a single object.
  const std::map<Integer, std::vector<std::string>> Expected = {
      {otImage, {"Mnu_Front", "Mnu_Back"}},
      {otLine, {"Mnu_Dimension", "N4", "Mnu_Front", "Mnu_Back"}},
      {otRectangle, {"Mnu_Dimension", "N4", "Mnu_Front", "Mnu_Back"}},
      {otLabel, Text},
      {otDataField, Text},
      {otMemo, Text},
      {otBand, {"Mnu_Band", "N5", "Mnu_Front", "Mnu_Back"}},
      {otDetailLink, {"Mnu_Detail", "N5", "Mnu_Front", "Mnu_Back"}},
      {otDataSource, {"Mnu_DataSource", "N2", "Mnu_Front", "Mnu_Back"}},
      {otTable, {"Mnu_Table", "N2", "Mnu_Front", "Mnu_Back"}},
      {otQuery, {"Mnu_Query", "N2", "Mnu_Front", "Mnu_Back"}},
      {otDataBase, {"Mnu_DataBase", "N2", "Mnu_Front", "Mnu_Back"}},
  };
  for (const auto& [Code, Items] : Expected) {
    SCOPED_TRACE(FindObjectType(Code)->ClassName);
    TControl* Obj = Place(Code, 40, 100);
    Select({Obj});
    // Cleared in each round, as the previous opening has already set it.
    W->Modified = false;
    TResponder R;
    // Closes the menu without choosing, so only the opening itself can have an effect.
    R.Cancel();
    RightPress();
    ASSERT_EQ(R.Log().size(), 1u);
    EXPECT_EQ(R.Log()[0].Kind, TModalKind::PopupMenu);
    EXPECT_EQ(VisibleItems(), Items);
    EXPECT_TRUE(W->Modified);  // opening the menu marks the window
    EXPECT_FALSE(Empty());
  }
  // Several objects: every item.
  Select({Place(otLabel, 10, 10), Place(otImage, 10, 50)});
  TResponder R;
  R.Cancel();
  RightPress();
  // An image alone shows two items, but together with a label it shows the whole menu.
  EXPECT_EQ(VisibleItems(), AllItems);
}

TEST_F(Popup, FontChangesTheTextObjectsOnly) {
  auto* Field = static_cast<TVartoEdit*>(Place(otDataField, 10, 10));
  auto* Rect = Place(otRectangle, 10, 50);
  auto* Memo = static_cast<TxVartoMemo*>(Place(otMemo, 100, 50));
  // Only the first selected object gets this name, so that the font offered by the dialog tells
  // where it came from.
  Field->Font()->SetName("Arial");
  // The rectangle stands between the two text objects to show that passing over it does not keep
  // the command from reaching the memo.
  Select({Field, Rect, Memo});
  std::string Offered;
  Choose("Mnu_Font", [&](TResponder& R) {
    R.Font([&](TFont* F) {
      Offered = F->Name();
      F->SetName("Courier New");
      F->SetSize(14);
      F->SetStyle(FontStyleBit(fsBold));
      F->SetColor(0x0000FF);
    });
  });
  EXPECT_EQ(Offered, "Arial");  // the first selected object's font
  // Both text objects must take all four properties, though the dialog was filled from the field
  // alone.
  for (TFont* F : {Field->Font(), Memo->Font()}) {
    EXPECT_EQ(F->Name(), "Courier New");
    EXPECT_EQ(F->Size(), 14);
    EXPECT_EQ(F->Style(), FontStyleBit(fsBold));
    EXPECT_EQ(F->Color(), TColor(0x0000FF));
  }
  EXPECT_TRUE(Empty());
}

TEST_F(Popup, FrontAndBackRestackAndReorderTheSaveOrder) {
  TControl* L1 = Place(otLabel, 10, 10);
  TControl* Img = Place(otImage, 10, 40);
  TControl* L2 = Place(otLabel, 10, 70);
  TControl* Rect = Place(otRectangle, 10, 100);
  Select({Rect, L1});
  // Each selected object moves to the end in turn. From L1, Img, L2, Rect the rectangle goes last,
  // where it already was, and then L1 goes behind it, which gives Img, L2, Rect, L1.
  Choose("Mnu_Front");
  EXPECT_EQ(Objects(), (std::vector<TControl*>{Img, L2, Rect, L1}));
  EXPECT_GT(StackIndex(L1), StackIndex(Rect));
  EXPECT_GT(StackIndex(Rect), StackIndex(L2));
  EXPECT_TRUE(Empty());

  Select({L2, Img});
  // L2 moves to the head of the list. Had the image moved there after it, the list would begin
  // with Img.
  Choose("Mnu_Back");
  // The image goes to the back on the surface but keeps its place in the list.
  EXPECT_EQ(Objects(), (std::vector<TControl*>{L2, Img, Rect, L1}));
  // The image is handled after L2 and so ends up below it.
  EXPECT_LT(StackIndex(Img), StackIndex(L2));
  EXPECT_TRUE(Empty());
}

TEST_F(Popup, TextAlignmentChangesLabelsFieldsAndMemos) {
  auto* Label = static_cast<TVartoLabel*>(Place(otLabel, 10, 10));
  auto* Field = static_cast<TVartoLabel*>(Place(otDataField, 10, 40));
  auto* Memo = static_cast<TxVartoMemo*>(Place(otMemo, 100, 10));
  TControl* Rect = Place(otRectangle, 200, 10);
  // Left comes last, after Center, so that finding it proves a change and not just an untouched
  // starting value.
  const struct {
    const char* Item;
    TAlignment Value;
  } Cases[] = {
      {"Mnu_Right", taRightJustify}, {"Mnu_Center", taCenter}, {"Mnu_Left", taLeftJustify}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Item);
    // Selected anew in each round because every command empties the selection. The rectangle has
    // no text to align and must not disturb the others.
    Select({Label, Field, Memo, Rect});
    Choose(C.Item);
    EXPECT_EQ(Label->Alignment(), C.Value);
    EXPECT_EQ(Field->Alignment(), C.Value);
    EXPECT_EQ(Memo->Alignment(), C.Value);
    EXPECT_TRUE(Empty());
  }
}

// Places of the objects after Align objects with the choices given.
struct AlignCase {
  const char* What;
  const char* Across;                             // R_H1, R_H2 or R_H4
  const char* Down;                               // R_V1, R_V2 or R_V4
  std::vector<std::array<int, 4>> Before, After;  // left, top, width, height
};

// Runs the test below once for each AlignCase, each time with a fresh window.
class PopupAlign : public Popup, public testing::WithParamInterface<AlignCase> {};

TEST_P(PopupAlign, LinesUpOnTheOutermostEdge) {
  const AlignCase& C = GetParam();
  std::vector<TControl*> Objs;
  for (const auto& B : C.Before)
    Objs.push_back(Place(otRectangle, Integer(B[0]), Integer(B[1]), Integer(B[2]), Integer(B[3])));
  // Selected along with the rectangles but expected neither to move nor to count as an edge. Its
  // left of 0 would otherwise beat the 15 expected in the first case.
  TControl* Band = Place(otBand, 0, 500, 4000, 15);
  W->StretchHandle->DetachNotify();
  // Attached one by one because Select takes an initializer list, which cannot be made from a
  // vector.
  for (TControl* O : Objs) W->StretchHandle->AttachNotify(O);
  W->StretchHandle->AttachNotify(Band);
  W->Modified = false;
  Choose("Mnu_Align", [&](TResponder& R) {
    AnswerForm<TFrm_Align>(R, [&](TFrm_Align* D) {
      // Across and Down hold component names, so one test body covers all choices. R_H1 and R_V1
      // leave their direction unchanged.
      static_cast<TRadioButton*>(D->FindComponent(C.Across))->SetChecked(true);
      static_cast<TRadioButton*>(D->FindComponent(C.Down))->SetChecked(true);
      D->OKBtn->Click();
    });
  });
  for (size_t I = 0; I < Objs.size(); ++I) {
    EXPECT_EQ(Objs[I]->Left(), C.After[I][0]) << I;
    EXPECT_EQ(Objs[I]->Top(), C.After[I][1]) << I;
    EXPECT_EQ(Objs[I]->Width(), C.After[I][2]) << I;
    EXPECT_EQ(Objs[I]->Height(), C.After[I][3]) << I;
  }
  EXPECT_EQ(Band->Left(), 0);
  EXPECT_EQ(Band->Top(), 500);
  EXPECT_TRUE(Empty());
}

// For left sides the smallest left wins: 15 out of 40, 15 and 2100. For right sides the largest
// left plus width wins: 40 + 80 = 120, so a width of 50 gives left 70 and a width of 30 gives 90.
// Bottoms work alike: 100 + 20 = 120 puts the object 30 high at top 90. Two cases guard the
// search's starting value: lefts that all exceed 2000, and right edges of -80 and -40, where the
// result must be -40 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, PopupAlign,
    testing::Values(AlignCase{"left sides",
                              "R_H2",
                              "R_V1",
                              {{40, 10, 80, 21}, {15, 40, 50, 21}, {2100, 70, 30, 21}},
                              {{15, 10, 80, 21}, {15, 40, 50, 21}, {15, 70, 30, 21}}},
                    AlignCase{"left sides beyond 2000",
                              "R_H2",
                              "R_V1",
                              {{2100, 10, 80, 21}, {2300, 40, 50, 21}},
                              {{2100, 10, 80, 21}, {2100, 40, 50, 21}}},
                    AlignCase{"right sides",
                              "R_H4",
                              "R_V1",
                              {{40, 10, 80, 21}, {15, 40, 50, 21}, {-10, 70, 30, 21}},
                              {{40, 10, 80, 21}, {70, 40, 50, 21}, {90, 70, 30, 21}}},
                    AlignCase{"right sides left of 0",
                              "R_H4",
                              "R_V1",
                              {{-100, 10, 20, 21}, {-50, 40, 10, 21}},
                              {{-60, 10, 20, 21}, {-50, 40, 10, 21}}},
                    AlignCase{"tops and bottoms",
                              "R_H1",
                              "R_V4",
                              {{10, 100, 80, 20}, {100, 40, 80, 30}},
                              {{10, 100, 80, 20}, {100, 90, 80, 30}}},
                    AlignCase{"tops",
                              "R_H1",
                              "R_V2",
                              {{10, 100, 80, 20}, {100, 40, 80, 30}},
                              {{10, 40, 80, 20}, {100, 40, 80, 30}}}));

// Bands do not take part in aligning or sizing, so a selection made only of them gives neither
// command anything to measure.
TEST_F(Popup, AlignOrSizeOfBandsAloneChangesNothing) {
  TControl* B1 = Place(otBand, 0, 0, 4000, 15);
  TControl* B2 = Place(otBand, 0, 100, 4000, 15);
  Select({B1, B2});
  Choose("Mnu_Align", [&](TResponder& R) {
    AnswerForm<TFrm_Align>(R, [&](TFrm_Align* D) {
      // Counting the bands would move the second one from 100 up to 0, the top of the first.
      D->R_V2->SetChecked(true);
      D->OKBtn->Click();
    });
  });
  EXPECT_EQ(B2->Top(), 100);
  Select({B1, B2});
  Choose("Mnu_Size", [&](TResponder& R) {
    AnswerForm<TFrm_Ajust>(R, [&](TFrm_Ajust* D) {
      EXPECT_EQ(D->Edt_Width->Text(), "");
      D->R_L2->SetChecked(true);
      D->OKBtn->Click();
    });
  });
  EXPECT_EQ(B1->Width(), 4000);
}

// Width and height are chosen independently. A typed text is entered only when the case supplies
// one; otherwise the edit keeps the size it offers.
struct SizeCase {
  const char* What;
  const char* Width;   // R_L1 to R_L4
  const char* Height;  // R_H1 to R_H4
  const char* TypedWidth;
  const char* TypedHeight;
  std::vector<std::array<int, 2>> Before, After;  // width, height
};

// Runs the test below once for each SizeCase, each time with a fresh window.
class PopupSize : public Popup, public testing::WithParamInterface<SizeCase> {};

TEST_P(PopupSize, SizesFromTheSelectedObjectsOrTheTypedNumbers) {
  const SizeCase& C = GetParam();
  std::vector<TControl*> Objs;
  for (const auto& B : C.Before)
    Objs.push_back(Place(otRectangle, 10, 10, Integer(B[0]), Integer(B[1])));
  // Exactly two objects are selected, so each case has to list two sizes.
  Select({Objs[0], Objs[1]});
  Choose("Mnu_Size", [&](TResponder& R) {
    AnswerForm<TFrm_Ajust>(R, [&](TFrm_Ajust* D) {
      // The edits offer the last selected object's size.
      EXPECT_EQ(D->Edt_Width->Text(), std::to_string(C.Before.back()[0]));
      EXPECT_EQ(D->Edt_height->Text(), std::to_string(C.Before.back()[1]));
      static_cast<TRadioButton*>(D->FindComponent(C.Width))->SetChecked(true);
      static_cast<TRadioButton*>(D->FindComponent(C.Height))->SetChecked(true);
      // Tests the first character, which is the terminator when the case has nothing to type.
      if (*C.TypedWidth) D->Edt_Width->SetText(C.TypedWidth);
      if (*C.TypedHeight) D->Edt_height->SetText(C.TypedHeight);
      D->OKBtn->Click();
    });
  });
  for (size_t I = 0; I < Objs.size(); ++I) {
    EXPECT_EQ(Objs[I]->Width(), C.After[I][0]) << I;
    EXPECT_EQ(Objs[I]->Height(), C.After[I][1]) << I;
  }
  EXPECT_TRUE(Empty());
}

// Growing takes the largest value and shrinking the smallest, separately for each direction: 2500
// by 30 and 3000 by 20 shrink to 2500 by 20, a size that neither object had. The large widths show
// that the smallest value is found above 2000 too. The typed $20 is hexadecimal in Pascal
// notation, hence the height of 32.
INSTANTIATE_TEST_SUITE_P(
    Choices, PopupSize,
    testing::Values(
        SizeCase{"grow", "R_L3", "R_H3", "", "", {{85, 10}, {200, 40}}, {{200, 40}, {200, 40}}},
        SizeCase{"shrink beyond 2000",
                 "R_L2",
                 "R_H2",
                 "",
                 "",
                 {{2500, 30}, {3000, 20}},
                 {{2500, 20}, {2500, 20}}},
        SizeCase{
            "typed", "R_L4", "R_H4", "120", "$20", {{85, 10}, {200, 40}}, {{120, 32}, {120, 32}}},
        SizeCase{
            "no change", "R_L1", "R_H1", "", "", {{85, 10}, {200, 40}}, {{85, 10}, {200, 40}}}));

TEST_F(Popup, CancelChangesNothingAndEmptiesTheSelection) {
  auto* Label = static_cast<TVartoLabel*>(Place(otLabel, 40, 10));
  TControl* Other = Place(otLabel, 10, 50);
  // Read before any dialog opens, as the name to compare with afterwards.
  const std::string FontName = Label->Font()->Name();
  struct Case {
    const char* Item;
    std::function<void(TResponder&)> Answer;
  };
  const Case Cases[] = {
      {"Mnu_Font", [](TResponder& R) { R.Cancel(); }},
      {"Mnu_Align",
       [](TResponder& R) {
         AnswerForm<TFrm_Align>(R, [](TFrm_Align* D) {
           // With OK this choice would move the label from 40 to 10, the left of the other object,
           // so the unchanged 40 shows that Cancel was obeyed.
           D->R_H2->SetChecked(true);
           D->CancelBtn->Click();
         });
       }},
      {"Mnu_Size",
       [](TResponder& R) {
         AnswerForm<TFrm_Ajust>(R, [](TFrm_Ajust* D) {
           D->R_L2->SetChecked(true);
           D->CancelBtn->Click();
         });
       }},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Item);
    Select({Label, Other});
    Choose(C.Item, C.Answer);
    // Cancelling keeps the objects as they were but still gives up the selection.
    EXPECT_TRUE(Empty());
    EXPECT_EQ(Label->Left(), 40);
    EXPECT_EQ(Label->Width(), 80);
    EXPECT_EQ(Label->Font()->Name(), FontName);
  }
}

// The commands mark the window themselves, whoever calls them: those
// without a dialog always, those with one on OK.
TEST_F(Popup, CommandsWithoutADialogMarkTheWindowModified) {
  TControl* Label = Place(otLabel, 40, 10);
  using THandler = void (Tfrm_Report::*)(TObject*);
  for (THandler Command :
       {&Tfrm_Report::Mnu_FrontClick, &Tfrm_Report::Mnu_BackClick, &Tfrm_Report::Mnu_LeftClick,
        &Tfrm_Report::Mnu_CenterClick, &Tfrm_Report::Mnu_RightClick}) {
    Select({Label});
    // No right press happens here, so the menu's component is set by hand; the commands act only
    // when it is the selection frame.
    W->Mnu_local->SetPopupComponent(W->StretchHandle);
    // Reset for each handler, or the mark left by the previous one would satisfy the check.
    W->Modified = false;
    // Not (W->*Command)(...): GCC 12 with -fsanitize=vptr calls a plain handler
    // on a stray object when the object is a member of the fixture.
    std::invoke(Command, W, nullptr);
    EXPECT_TRUE(W->Modified);
  }
}

// Calls the handler directly because opening the menu marks the window too, which would hide
// whether the command did so.
TEST_F(Popup, OkMarksTheWindowModifiedAndCancelDoesNot) {
  TControl* Label = Place(otLabel, 40, 10);
  TControl* Other = Place(otLabel, 10, 50);
  for (bool Ok : {false, true}) {
    SCOPED_TRACE(Ok ? "OK" : "Cancel");
    Select({Label, Other});
    W->Mnu_local->SetPopupComponent(W->StretchHandle);
    W->Modified = false;
    TResponder R;
    // The choice is captured by value and used only when the dialog is up, so this has to be
    // queued before the handler runs.
    AnswerForm<TFrm_Align>(R, [Ok](TFrm_Align* D) { (Ok ? D->OKBtn : D->CancelBtn)->Click(); });
    W->Mnu_AlignClick(W->Mnu_Align);
    R.Finish();
    EXPECT_EQ(W->Modified, Ok);
  }
}

TEST_F(Popup, CommandsOpenedOnAnythingButTheFrameDoNothing) {
  TControl* Label = Place(otLabel, 40, 10);
  TControl* Other = Place(otLabel, 10, 50);
  Select({Label, Other});
  // Names one of the selected objects instead of the frame, which is enough to make the commands
  // return without acting.
  W->Mnu_local->SetPopupComponent(Label);
  W->Mnu_FrontClick(W->Mnu_Front);
  W->Mnu_RightClick(W->Mnu_Right);
  // A command that had run would have emptied the selection.
  EXPECT_FALSE(Empty());
  EXPECT_EQ(Objects(), (std::vector<TControl*>{Label, Other}));
}

}  // namespace
