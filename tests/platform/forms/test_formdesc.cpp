// Form descriptions compiled into the program and read into each new form.

#include <gtest/gtest.h>

#include "platform/classes/Streaming.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/FormDescriptions.h"
#include "platform/forms/StdCtrls.h"

namespace {

// A form-like root whose layout comes from TestForm.dfm.
class TTestRoot : public TPanel {
  VARTO_CLASS(TTestRoot)
 public:
  explicit TTestRoot(TComponent* owner) : TPanel(owner) {}
  int clicks = 0;
  // Its parameter list is that of a notify event such as OnClick, so the description can bind it;
  // the counter shows that the bound call reached this very object.
  void Label1Click(TObject*) { ++clicks; }
};

// Built on the first call and shared by all roots of the class. The name given to PublishedMethod
// is what an event line in the description is looked up by, so it has to match the handler name
// written there.
const TClassInfo& TTestRoot::StaticClass() {
  static const TClassInfo info{
      "TTestRoot",
      &TPanel::StaticClass(),
      nullptr,
      {},
      {PublishedMethod<&TTestRoot::Label1Click>("Label1Click")},
      {},
#include "tests/platform/forms/TestForm.dfm.inc"
  };
  return info;
}

// Roots whose descriptions are broken in one way each.
struct TBroken : public TPanel {
  const char* text;
  // info_ is a member, not a static, so each object carries its own class name and description.
  // The text is held as a bare pointer and must outlive the object.
  TBroken(const char* name, const char* t)
      : TPanel(nullptr), text(t), info_{name, &TPanel::StaticClass()} {
    info_.FormDescription = text;
  }
  const TClassInfo& ClassType() const override { return info_; }
  TClassInfo info_;
};

// Returns a marker text instead of failing, so a description that is read without an exception
// shows up as a mismatch in the caller's comparison.
std::string failure(const char* name, const char* text) {
  TBroken root(name, text);
  try {
    ReadFormDescription(&root);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(no error)";
}

}  // namespace

TEST(FormDescription, BuildsTheFormItsChildrenAndBindsTheirEvents) {
  TComponent owner(nullptr);
  auto* form = new TTestRoot(&owner);
  ASSERT_TRUE(ReadFormDescription(form));
  EXPECT_EQ(form->Name(), "TestForm");
  EXPECT_EQ(form->Caption(), "H\xE9llo");  // the program's own character set
  EXPECT_EQ(form->Width(), 300);
  // Shape1 counts too: it sits on Panel1 but is owned by the form.
  ASSERT_EQ(form->ComponentCount(), 3);
  auto* label = As<TLabel>(form->FindComponent("Label1"));
  auto* panel = As<TPanel>(form->FindComponent("Panel1"));
  auto* shape = As<TShape>(form->FindComponent("Shape1"));
  EXPECT_EQ(label->Parent(), form);
  EXPECT_EQ(panel->Parent(), form);
  EXPECT_EQ(shape->Parent(), panel);
  EXPECT_EQ(shape->Shape(), stEllipse);
  ASSERT_TRUE(label->OnClick);
  label->OnClick(label);
  EXPECT_EQ(form->clicks, 1);
}

TEST(FormDescription, OneDescriptionManyInstances) {
  TComponent owner(nullptr);
  auto* a = new TTestRoot(&owner);
  auto* b = new TTestRoot(&owner);
  ReadFormDescription(a);
  ReadFormDescription(b);
  EXPECT_EQ(a->Name(), "TestForm");
  // Both forms have the same owner, where the name is already taken, so the second one gets a
  // suffix.
  EXPECT_EQ(b->Name(), "TestForm_1");
  EXPECT_NE(a->FindComponent("Label1"), b->FindComponent("Label1"));
  EXPECT_EQ(b->FindComponent("Shape1")->Owner(), b);
}

TEST(FormDescription, FailuresNameTheForm) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"object F: TPanel\n  Left = ;\nend", "TBrokenForm: Invalid property value on line 2"},
      {"object F: TPanel\n  object X: TNope\n  end\nend", "TBrokenForm: Class TNope not found"},
      {"object F: TPanel\n  object L: TLabel\n    OnClick = Gone\n  end\nend",
       "TBrokenForm: Error reading L.OnClick: Invalid property value"},
      {"object F: TPanel\n  Colour = clRed\nend",
       "TBrokenForm: Error reading F.Colour: Property does not exist"},
  };
  // A syntax error is reported by its line, counted from 1, while an error in a property is
  // reported as component and property, such as L.OnClick.
  for (const Case& c : cases) EXPECT_EQ(failure("TBrokenForm", c.text), c.message);
}

TEST(FormDescription, ClassesWithoutOneReadNothing) {
  TPanel p(nullptr);
  EXPECT_FALSE(ReadFormDescription(&p));
}
