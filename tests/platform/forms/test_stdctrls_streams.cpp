// The standard controls in form descriptions: what they store and how they
// read back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/classes/Streaming.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Spin.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Tabs.h"

namespace {

// Returns the component in the binary form, which can be compared byte for byte.
std::string write(TComponent* c) {
  TMemoryStream m;
  WriteComponentStream(&m, c);
  return m.Bytes();
}

void read(const std::string& bytes, TComponent* c) {
  TMemoryStream m;
  m.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  // Writing leaves the position at the end, so it has to go back to 0 before the component is
  // read.
  m.SetPosition(0);
  ReadComponentStream(&m, c);
}

// Converts the binary form to text, so that expected properties can be written as readable lines.
std::string toText(const std::string& bytes) {
  TMemoryStream in, out;
  in.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  in.SetPosition(0);
  ComponentStreamToText(&in, &out);
  return out.Bytes();
}

// The lines between the bounds and "end" of a text form without children.
std::string ownLines(const std::string& text) {
  // Height is the last of the bounds, so the component's own properties begin after its line
  // break, 2 characters long. The text must contain such a line. "  Height = 21\r\n  MaxLength =
  // 20\r\nend\r\n" gives "  MaxLength = 20\r\n".
  size_t from = text.find("  Height = ");
  from = text.find("\r\n", from) + 2;
  return text.substr(from, text.rfind("end\r\n") - from);
}

// make returns a new component without an owner, which the test has to free.
struct Case {
  const char* name;
  std::function<TComponent*()> make;  // set up away from the defaults
  const char* stored;                 // what the text form holds beyond the bounds
};

}  // namespace

TEST(StdCtrlStreams, NewClassesStoreWhatDiffersAndReadBackAlike) {
  const Case cases[] = {
      {"TEdit",
       [] {
         auto* e = new TEdit(nullptr);
         // Text is set first but expected last: the stored order does not follow the order of the
         // calls.
         e->SetText("Report");
         e->SetMaxLength(20);
         e->SetPasswordChar('*');
         return e;
       },
       "  MaxLength = 20\r\n  PasswordChar = '*'\r\n  Text = 'Report'\r\n"},
      {"TButton",
       [] {
         auto* b = new TButton(nullptr);
         b->SetCaption("&Go");
         b->SetDefault(true);
         b->SetModalResult(mrOk);
         return b;
       },
       "  Caption = '&Go'\r\n  Default = True\r\n  ModalResult = 1\r\n"},
      {"TBitBtn of a kind",
       [] {
         auto* b = new TBitBtn(nullptr);
         // The kind also turns on Cancel, which is stored. The caption that comes with the kind is
         // not.
         b->SetKind(bkCancel);
         return b;
       },
       "  Cancel = True\r\n  Kind = bkCancel\r\n"},
      {"TBitBtn of a kind with its own caption",
       [] {
         auto* b = new TBitBtn(nullptr);
         b->SetKind(bkOK);
         // Caption is stored ahead of Kind, so on reading back the kind must not replace the
         // caption already read.
         b->SetCaption("&Print");
         return b;
       },
       "  Caption = '&Print'\r\n  Default = True\r\n  Kind = bkOK\r\n"},
      {"TCheckBox",
       [] {
         auto* c = new TCheckBox(nullptr);
         c->SetCaption("Keep Connection");
         c->SetAlignment(taLeftJustify);
         // Checked is set, but the stream records it as State.
         c->SetChecked(true);
         return c;
       },
       "  Alignment = taLeftJustify\r\n  Caption = 'Keep Connection'\r\n  State = cbChecked\r\n"
       ""},
      {"TRadioButton",
       [] {
         auto* r = new TRadioButton(nullptr);
         r->SetCaption("No change");
         // Checking the button turns on TabStop as well, so both appear in the stream.
         r->SetChecked(true);
         return r;
       },
       "  Caption = 'No change'\r\n  Checked = True\r\n  TabStop = True\r\n"},
      {"TComboBox",
       [] {
         auto* c = new TComboBox(nullptr);
         c->SetStyle(csOwnerDrawFixed);
         c->SetItemHeight(16);
         // The items are added out of order to a sorted list, so they are stored as 'a', 'b'.
         c->SetSorted(true);
         c->Items()->SetText("b\r\na\r\n");
         return c;
       },
       "  Style = csOwnerDrawFixed\r\n  ItemHeight = 16\r\n  Items.Strings = (\r\n    'a'\r\n"
       "    'b')\r\n  Sorted = True\r\n"},
      {"TComboBox with free text",
       [] {
         auto* c = new TComboBox(nullptr);
         c->SetText("Customers");
         return c;
       },
       "  Text = 'Customers'\r\n"},
      {"TListBox",
       [] {
         auto* l = new TListBox(nullptr);
         l->SetMultiSelect(true);
         l->Items()->Add("x");
         return l;
       },
       "  Items.Strings = (\r\n    'x')\r\n  MultiSelect = True\r\n"},
      {"TSpinEdit",
       [] {
         auto* s = new TSpinEdit(nullptr);
         s->SetMinValue(1);
         s->SetMaxValue(99);
         s->SetValue(1);
         return s;
       },
       "  MaxValue = 99\r\n  MinValue = 1\r\n  Value = 1\r\n"},
      {"TBevel",
       [] {
         auto* b = new TBevel(nullptr);
         b->SetShape(TBevelShape::bsTopLine);
         b->SetStyle(TBevelStyle::bsRaised);
         return b;
       },
       "  Shape = bsTopLine\r\n  Style = bsRaised\r\n"},
      {"TRadioGroup",
       [] {
         auto* g = new TRadioGroup(nullptr);
         g->SetCaption("Orientation");
         g->Items()->SetText("Portrait\r\nLandscape\r\n");
         // ItemIndex precedes the items in the stream, so a reader meets the index while the list
         // is still empty.
         g->SetItemIndex(1);
         g->SetColumns(2);
         return g;
       },
       "  Caption = 'Orientation'\r\n  Columns = 2\r\n  ItemIndex = 1\r\n  Items.Strings = (\r\n"
       "    'Portrait'\r\n    'Landscape')\r\n"},
      {"TTabSet",
       [] {
         auto* t = new TTabSet(nullptr);
         t->SetBackgroundColor(clAqua);
         t->Tabs()->SetText("Bands\r\nExtensions\r\n");
         // Index 0 is expected in the text, so the first tab is not treated as the default
         // selection.
         t->SetTabIndex(0);
         return t;
       },
       "  BackgroundColor = clAqua\r\n  Tabs.Strings = (\r\n    'Bands'\r\n    'Extensions')\r\n"
       "  TabIndex = 0\r\n"},
  };
  // The loop looks classes up by name and uses the result at once, so they must be registered
  // before it starts.
  RegisterControlClasses();
  for (const Case& c : cases) {
    TComponent* o = c.make();
    std::string bytes = write(o);
    EXPECT_EQ(ownLines(toText(bytes)), c.stored) << c.name;
    TComponent* back = GetClass(o->ClassName())->Create(nullptr);
    read(bytes, back);
    // Writing the copy again and comparing the bytes exposes a property that was stored but lost
    // or altered while reading.
    EXPECT_EQ(write(back), bytes) << c.name;
    o->Free();
    back->Free();
  }
}

TEST(StdCtrlStreams, ReadValuesTakeEffect) {
  TComboBox list(nullptr);
  read(write([] {
         // The combo box is static because the lambda returns its address, and write uses it after
         // the lambda has ended.
         static TComboBox c(nullptr);
         c.SetStyle(csDropDownList);
         c.Items()->SetText("Default\r\nLetter\r\n");
         return &c;
       }()),
       &list);
  EXPECT_EQ(list.Style(), csDropDownList);
  EXPECT_EQ(list.Items()->Count(), 2);

  TRadioGroup group(nullptr);
  TRadioGroup source(nullptr);
  source.Items()->SetText("a\r\nb\r\nc\r\n");
  source.SetItemIndex(2);
  read(write(&source), &group);
  EXPECT_EQ(group.ItemIndex(), 2);  // read before its items, applied once loaded
  // The index must also reach the button itself: number 2 is the third, "c".
  EXPECT_TRUE(group.Buttons(2)->Checked());
  EXPECT_EQ(group.ControlCount(), 3);
}

namespace {
// A form with a notebook: its pages are written whoever owns them.
class TBookForm : public TPanel {
  VARTO_CLASS(TBookForm)
 public:
  TBookForm() : TPanel(nullptr) {}
};
const TClassInfo& TBookForm::StaticClass() {
  // Built on the first call. Getting the parent's record through its function ensures that one
  // exists by then, whatever the order in which static objects are set up.
  static const TClassInfo info{"TBookForm", &TPanel::StaticClass(), nullptr, {}, {}};
  return info;
}
}  // namespace

TEST(StdCtrlStreams, NotebookPagesAndTheirControlsGoIntoTheFormDescription) {
  RegisterControlClasses();
  TBookForm form;
  auto* nb = new TNotebook(&form);
  nb->SetName("Notebook");
  nb->SetParent(&form);
  // Replacing the page list creates the pages, so this has to come before page 1 is selected or
  // used as a parent.
  nb->Pages()->SetText("Report\r\nFilter\r\n");
  nb->SetPageIndex(1);
  auto* memo = new TMemo(&form);
  memo->SetName("Mem_Filtre");
  // The form owns the memo but the page is its parent, and the description nests it by parent,
  // inside the second TPage.
  memo->SetParent(nb->Page(1));
  std::string text = toText(write(&form));
  EXPECT_NE(text.find("  object Notebook: TNotebook\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    PageIndex = 1\r\n    TabOrder = 0\r\n    object TPage\r\n      Caption "
                      "= 'Report'\r\n"
                      "    end\r\n    object TPage\r\n      Caption = 'Filter'\r\n"
                      "      object Mem_Filtre: TMemo\r\n"),
            std::string::npos)
      << text;
  // Default is the name of the page a new notebook starts with. Replacing the list has to remove
  // it from the description.
  EXPECT_EQ(text.find("Default"), std::string::npos);

  TBookForm back;
  read(write(&form), &back);
  auto* nb2 = dynamic_cast<TNotebook*>(back.FindComponent("Notebook"));
  // The assertions stop the test here, before a missing notebook or page would be used below.
  ASSERT_TRUE(nb2);
  ASSERT_EQ(nb2->PageCount(), 2);  // the stream's pages, not the new notebook's own
  EXPECT_EQ(nb2->ActivePage(), "Filter");
  EXPECT_TRUE(nb2->Page(1)->Visible());
  EXPECT_FALSE(nb2->Page(0)->Visible());
  auto* memo2 = back.FindComponent("Mem_Filtre");
  ASSERT_TRUE(memo2);
  EXPECT_EQ(static_cast<TControl*>(memo2)->Parent(), nb2->Page(1));
  // The whole form is compared once more, which covers properties that the checks above do not
  // name.
  EXPECT_EQ(write(&back), write(&form));
}
