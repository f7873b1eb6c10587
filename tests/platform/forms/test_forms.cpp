// The control classes as streams carry them, and the parent/child tree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/Streaming.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"

namespace {

std::string write(TComponent* c) {
  TMemoryStream m;
  WriteComponentStream(&m, c);
  return m.Bytes();
}

// Writing leaves the position at the end of the stream, so it has to go back to 0 before the
// component is read.
void read(const std::string& bytes, TComponent* c) {
  TMemoryStream m;
  m.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  m.SetPosition(0);
  ReadComponentStream(&m, c);
}

// Turns the binary form into the text form; fromText below goes the other way.
std::string toText(const std::string& bytes) {
  TMemoryStream in, out;
  in.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  in.SetPosition(0);
  ComponentStreamToText(&in, &out);
  return out.Bytes();
}

std::string fromText(const std::string& text) {
  TMemoryStream in, out;
  in.WriteBuffer(text.data(), int64_t(text.size()));
  in.SetPosition(0);
  ComponentTextToStream(&in, &out);
  return out.Bytes();
}

// The property records of a root without children, each as "Name=value".
std::vector<std::string> records(const std::string& s) {
  // Starts past the four-byte signature that opens a binary component stream.
  size_t p = 4;
  // Strings carry a one-byte length in front. Using at() makes a truncated stream throw instead of
  // reading past its end.
  auto str = [&] {
    size_t n = uint8_t(s.at(p));
    std::string r = s.substr(p + 1, n);
    p += 1 + n;
    return r;
  };
  // Puts n bytes together with the lowest first and moves on past them: 2C 01 gives 0x2C + (0x01
  // << 8) = 300.
  auto le = [&](int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= uint32_t(uint8_t(s.at(p + i))) << (8 * i);
    p += n;
    return v;
  };
  // Two strings stand before the first record, the class name and the component name. Both are
  // read just to move past them.
  str();
  str();
  std::vector<std::string> out;
  // A zero where a name's length should be ends the property list.
  while (s.at(p) != 0) {
    std::string name = str();
    std::string v;
    // The increment steps over the tag, so every case starts at the first byte of its value.
    switch (s.at(p++)) {
      case vaInt8:
        // le() returns an unsigned number, so the cast to the stored width brings back the sign:
        // the byte F3 is 243 as read and -13 as an int8_t. The wider cases do the same.
        v = std::to_string(int8_t(le(1)));
        break;
      case vaInt16:
        v = std::to_string(int16_t(le(2)));
        break;
      case vaInt32:
        v = std::to_string(int32_t(le(4)));
        break;
      case vaString:
        v = "'" + str() + "'";
        break;
      case vaIdent:
        v = str();
        break;
      case vaFalse:
        v = "False";
        break;
      case vaTrue:
        v = "True";
        break;
      case vaSet:
        v = "[";
        // Elements follow one another as strings until an empty one. The size is above 1 once
        // something stands after the bracket, which is when a comma is due.
        for (std::string e = str(); !e.empty(); e = str()) v += (v.size() > 1 ? "," : "") + e;
        v += "]";
        break;
      case vaList:  // of strings, as string lists store them
        v = "(";
        // Each item has its own tag, unlike the elements of a set, and a vaNull tag closes the
        // list.
        while (s.at(p) == vaString) {
          ++p;
          v += (v.size() > 1 ? ",'" : "'") + str() + "'";
        }
        if (s.at(p++) != vaNull) ADD_FAILURE() << "list item at " << p;
        v += ")";
        break;
      case vaBinary: {
        // Binary data is shown by its byte count alone and skipped; tests that care about the
        // contents search the raw bytes.
        uint32_t n = le(4);
        v = "{" + std::to_string(n) + "}";
        p += n;
        break;
      }
      default:
        // The length of an unknown value can't be told, so nothing after it can be located. The
        // test fails, and the records found so far are returned.
        ADD_FAILURE() << "tag at " << p;
        return out;
    }
    out.push_back(name + "=" + v);
  }
  return out;
}

using Records = std::vector<std::string>;

// Appends the lowest byte first, so 58 becomes 3A 00 00 00.
void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}

// A 1 x 1 24-bit BMP file: one red pixel.
std::string tinyBmp() {
  std::string s = "BM";
  // The file size: 54 bytes of headers and 4 of pixel data. The 54 written below is the offset at
  // which the pixels start.
  put32(s, 58);
  put32(s, 0);
  put32(s, 54);
  put32(s, 40);
  put32(s, 1);
  put32(s, 1);
  // One plane and 24 bits per pixel, as two 16-bit numbers. The explicit length is needed because
  // the literal contains zero bytes, at which a plain conversion would stop.
  s += std::string("\x01\x00\x18\x00", 4);
  put32(s, 0);
  put32(s, 4);
  put32(s, 2835);
  put32(s, 2835);
  put32(s, 0);
  put32(s, 0);
  // The pixel is stored as blue, green, red. A row takes a multiple of four bytes, so a padding
  // byte follows the three.
  s += std::string("\x00\x00\xFF\x00", 4);
  return s;
}

void loadTiny(TBitmap* b) {
  std::string bmp = tinyBmp();
  TMemoryStream m;
  m.WriteBuffer(bmp.data(), int64_t(bmp.size()));
  m.SetPosition(0);
  b->LoadFromStream(&m);
}

// A label as the report objects set one up.
void setUpLabel(TLabel& l) {
  l.SetCaption("Total");
  l.Font()->SetName("Arial");
  // Stored as a height of -13 in the tests below: 10 points at 96 dots per inch are 10 * 96 / 72 =
  // 13.3 pixels, and the sign marks a height derived from a point size.
  l.Font()->SetSize(10);
  l.SetBounds(10, 300, 65, 17);  // after the caption, which sizes a label that sizes itself
}

TEST(LabelStream, StoresThePublishedValuesInDeclarationOrder) {
  struct Case {
    TCursor cursor;
    Records expected;
  };
  const Records tail = {"Caption='Total'",   "Font.Color=clWindowText", "Font.Height=-13",
                        "Font.Name='Arial'", "Font.Style=[]",           "ParentFont=False"};
  Records plain = {"Left=10", "Top=300", "Width=65", "Height=17"};
  // Copied before the tail is added, because the cursor's record comes between the bounds and the
  // caption. The default cursor leaves no record at all.
  Records arrow = plain;
  arrow.push_back("Cursor=crArrow");
  plain.insert(plain.end(), tail.begin(), tail.end());
  arrow.insert(arrow.end(), tail.begin(), tail.end());
  for (const Case& c : {Case{crDefault, plain}, Case{crArrow, arrow}}) {
    TLabel l(nullptr);
    setUpLabel(l);
    l.SetCursor(c.cursor);
    std::string bytes = write(&l);
    EXPECT_EQ(records(bytes), c.expected);
    // Top 300 as a 16-bit integer, the empty style set as its terminator alone.
    EXPECT_NE(bytes.find(std::string("\x03Top\x03\x2C\x01", 7)), std::string::npos);
    // The literal is split after \x0A because F is a hexadecimal digit and would be taken into the
    // escape. The 13 bytes are the length 10, the ten letters of the name, the set's tag and the
    // empty string that ends it.
    EXPECT_NE(bytes.find(std::string("\x0A"
                                     "Font.Style\x0B\x00",
                                     13)),
              std::string::npos);
  }
}

TEST(LabelStream, ReadsBackIntoAFreshLabel) {
  TLabel l(nullptr);
  setUpLabel(l);
  l.SetCursor(crArrow);
  l.SetAlignment(taCenter);
  l.SetVisible(false);
  l.SetWordWrap(true);
  l.Font()->SetStyle(FontStyleBit(fsBold) | FontStyleBit(fsUnderline));
  std::string bytes = write(&l);

  TLabel back(nullptr);
  read(bytes, &back);
  EXPECT_EQ(back.Left(), 10);
  EXPECT_EQ(back.Top(), 300);
  EXPECT_EQ(back.Cursor(), crArrow);
  EXPECT_EQ(back.Caption(), "Total");
  EXPECT_EQ(back.Alignment(), taCenter);
  EXPECT_FALSE(back.Visible());
  EXPECT_TRUE(back.WordWrap());
  EXPECT_EQ(back.Font()->Name(), "Arial");
  EXPECT_EQ(back.Font()->Size(), 10);
  EXPECT_EQ(back.Font()->Style(), FontStyleBit(fsBold) | FontStyleBit(fsUnderline));
  EXPECT_FALSE(back.ParentFont());
  // Comparing the rewritten stream as a whole also covers the stored properties that have no check
  // of their own above.
  EXPECT_EQ(write(&back), bytes);
}

TEST(LabelStream, TextFormIsTheLibrarysOwn) {
  TLabel l(nullptr);
  l.SetName("Label1");
  setUpLabel(l);
  l.SetCaption("It's");
  // The new caption has resized the label, so the bounds have to be set again.
  l.SetBounds(10, 300, 65, 17);
  // The apostrophe inside the caption leaves the quoted text and appears as the character code
  // #39.
  EXPECT_EQ(toText(write(&l)),
            "object Label1: TLabel\r\n"
            "  Left = 10\r\n"
            "  Top = 300\r\n"
            "  Width = 65\r\n"
            "  Height = 17\r\n"
            "  Caption = 'It'#39's'\r\n"
            "  Font.Color = clWindowText\r\n"
            "  Font.Height = -13\r\n"
            "  Font.Name = 'Arial'\r\n"
            "  Font.Style = []\r\n"
            "  ParentFont = False\r\n"
            "end\r\n");
}

// The bounds are written even when they still have the values a new control starts with; other
// properties at their defaults leave no record.
TEST(ControlStreams, NewControlsStoreOnlyTheirBounds) {
  struct Case {
    // A lambda that captures nothing converts to this plain function pointer. The controls have no
    // owner, so the loop frees each one itself.
    TComponent* (*create)();
    Records expected;
  };
  const Case cases[] = {
      {[]() -> TComponent* { return new TLabel(nullptr); },
       {"Left=0", "Top=0", "Width=65", "Height=17"}},
      {[]() -> TComponent* { return new TShape(nullptr); },
       {"Left=0", "Top=0", "Width=65", "Height=65"}},
      {[]() -> TComponent* { return new TImage(nullptr); },
       {"Left=0", "Top=0", "Width=105", "Height=105"}},
      {[]() -> TComponent* { return new TSpeedButton(nullptr); },
       {"Left=0", "Top=0", "Width=25", "Height=25"}},
      {[]() -> TComponent* { return new TMemo(nullptr); },
       {"Left=0", "Top=0", "Width=185", "Height=89"}},
      // A panel's own colour means it no longer follows its parent's.
      {[]() -> TComponent* { return new TPanel(nullptr); },
       {"Left=0", "Top=0", "Width=185", "Height=41", "ParentColor=False"}},
  };
  for (const Case& c : cases) {
    TComponent* o = c.create();
    EXPECT_EQ(records(write(o)), c.expected) << o->ClassName();
    o->Free();
  }
}

TEST(ControlStreams, ShapeStoresOnlyChangedBrushAndPen) {
  TShape s(nullptr);
  // These are the values a shape starts with. Assigning them again must not count as a change,
  // which the bare bounds in the first comparison show.
  s.Brush()->SetColor(clWhite);
  s.Brush()->SetStyle(bsSolid);
  s.Pen()->SetColor(clBlack);
  // A negative width is ignored and the pen keeps its width of 1.
  s.Pen()->SetWidth(-1);
  EXPECT_EQ(s.Pen()->Width(), 1);
  EXPECT_EQ(records(write(&s)), (Records{"Left=0", "Top=0", "Width=65", "Height=65"}));

  s.Brush()->SetStyle(bsClear);
  s.Pen()->SetMode(pmMask);
  // Zero, unlike a negative number, is accepted, and it is stored because it differs from the
  // default of 1.
  s.Pen()->SetWidth(0);
  s.SetShape(stEllipse);
  EXPECT_EQ(records(write(&s)),
            (Records{"Left=0", "Top=0", "Width=65", "Height=65", "Brush.Style=bsClear",
                     "Pen.Mode=pmMask", "Pen.Width=0", "Shape=stEllipse"}));
}

TEST(ControlStreams, BandLikePanelStoresWhatDiffersFromTheDeclaredDefaults) {
  TPanel p(nullptr);
  p.SetAlignment(taLeftJustify);
  p.SetBevelInner(bvRaised);
  p.SetBevelOuter(bvNone);
  // A width of 1 is the declared default, so it has no record in the expected list.
  p.SetBevelWidth(1);
  p.SetCaption("\?\?\?\?");
  // This is the colour a panel already has, so there is no Color record, just ParentColor=False.
  p.SetColor(clBtnFace);
  p.SetBounds(0, 40, 4000, 15);
  // Colours keep red in the lowest byte and blue in the third, so 0xFF0000 is blue and is written
  // under its name.
  p.Font()->SetColor(0xFF0000);
  p.Font()->SetName("Arial");
  // 8 points are 8 * 96 / 72 = 10.7 pixels, stored as -11. Reading that height back has to give
  // size 8 again, as checked below.
  p.Font()->SetSize(8);
  Records expected = {"Left=0",
                      "Top=40",
                      "Width=4000",
                      "Height=15",
                      "Alignment=taLeftJustify",
                      "BevelInner=bvRaised",
                      "BevelOuter=bvNone",
                      "Caption='\?\?\?\?'",
                      "Font.Color=clBlue",
                      "Font.Height=-11",
                      "Font.Name='Arial'",
                      "Font.Style=[]",
                      "ParentColor=False",
                      "ParentFont=False"};
  std::string bytes = write(&p);
  EXPECT_EQ(records(bytes), expected);
  TPanel back(nullptr);
  read(bytes, &back);
  EXPECT_EQ(back.Alignment(), taLeftJustify);
  EXPECT_EQ(back.Font()->Size(), 8);
  EXPECT_EQ(write(&back), bytes);
}

TEST(ControlStreams, MemoStoresLinesAndItsChangedDefaults) {
  TMemo m(nullptr);
  m.Lines()->Add("Total:");
  m.Lines()->Add("[AMOUNT;N//0.00]");
  m.SetWordWrap(false);
  m.SetTabStop(false);
  // A memo starts out with a colour of its own, so here it is the value True that differs from the
  // default and is stored.
  m.SetParentColor(true);
  // An edit control's TabStop comes before the memo's own properties.
  EXPECT_EQ(records(write(&m)),
            (Records{"Left=0", "Top=0", "Width=185", "Height=89", "TabStop=False",
                     "Lines.Strings=('Total:','[AMOUNT;N//0.00]')", "ParentColor=True",
                     "WordWrap=False"}));
}

TEST(ControlStreams, ReadOnlyDefinedPropertiesAreAcceptedAndNeverWritten) {
  TMemo m(nullptr);
  // Text is split at the line break into two lines. When written again the memo stores them under
  // Lines.Strings, so the old name doesn't come back.
  read(fromText("object TMemo\r\n  Text = 'one'#13#10'two'\r\nend\r\n"), &m);
  ASSERT_EQ(m.Lines()->Count(), 2);
  EXPECT_EQ(m.Lines()->Strings(1), "two");
  EXPECT_EQ(toText(write(&m)).find("Text"), std::string::npos);

  TPanel p(nullptr);
  // The value read under the name ShowHints lands in ShowHint. The search below uses the longer
  // name, which a regular ShowHint record can't match.
  read(fromText("object TPanel\r\n  ShowHints = True\r\nend\r\n"), &p);
  EXPECT_TRUE(p.ShowHint());
  EXPECT_EQ(toText(write(&p)).find("ShowHints"), std::string::npos);
}

TEST(ControlStreams, IsControlIsWrittenOnlyWhenSet) {
  TLabel l(nullptr);
  EXPECT_EQ(write(&l).find("IsControl"), std::string::npos);
  l.SetIsControl(true);
  Records r = records(write(&l));
  // The record comes after all the others in the property list.
  EXPECT_EQ(r.back(), "IsControl=True");
  TLabel back(nullptr);
  read(write(&l), &back);
  EXPECT_TRUE(back.IsControl());
}

// The bytes of a binary property record.
std::string binaryRecord(const std::string& name, const std::string& data) {
  // Puts together a name with its length byte, the binary tag, a four-byte count and the data, the
  // same layout that records() takes apart.
  std::string s(1, char(name.size()));
  s += name;
  s += '\x0A';
  put32(s, uint32_t(data.size()));
  return s + data;
}

TEST(GraphicData, PictureAndGlyphDataAreLaidOutExactly) {
  std::string bmp = tinyBmp();
  std::string counted;
  // The bitmap is preceded by its own size, inside the count that the binary record already has.
  // That makes 4 + 58 = 62 bytes.
  put32(counted, uint32_t(bmp.size()));
  counted += bmp;

  TImage img(nullptr);
  loadTiny(img.Picture()->Bitmap());
  img.SetBounds(0, 0, 105, 105);
  std::string bytes = write(&img);
  // A picture can hold different kinds of graphic, so the class name goes in front: 8 bytes with
  // its length, and 8 + 62 = 70, the count expected below. A glyph is a bitmap by its type and has
  // no such name.
  EXPECT_NE(bytes.find(binaryRecord("Picture.Data", "\x07TBitmap" + counted)), std::string::npos);
  EXPECT_EQ(records(bytes).back(), "Picture.Data={70}");

  TSpeedButton b(nullptr);
  // An empty glyph leaves no record.
  EXPECT_EQ(write(&b).find("Glyph"), std::string::npos);
  loadTiny(b.Glyph());
  std::string glyph = write(&b);
  EXPECT_NE(glyph.find(binaryRecord("Glyph.Data", counted)), std::string::npos);

  TImage imgBack(nullptr);
  read(bytes, &imgBack);
  EXPECT_EQ(imgBack.Picture()->Width(), 1);
  TSpeedButton bBack(nullptr);
  read(glyph, &bBack);
  EXPECT_EQ(bBack.Glyph()->Height(), 1);
  EXPECT_EQ(write(&bBack), glyph);
}

TEST(GraphicData, ACorruptCountFailsWithAnException) {
  TImage img(nullptr);
  loadTiny(img.Picture()->Bitmap());
  std::string bytes = write(&img);
  // Just past the class name stands the bitmap's four-byte size, which the loop overwrites.
  size_t at = bytes.find("TBitmap") + 7;
  // The true size is 58. The values are one too many, far too many, the largest signed number, and
  // one that turns negative if it is taken as signed.
  for (uint32_t count : {59u, 1000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    std::string bad = bytes;
    bad.replace(at, 4,
                std::string{char(count), char(count >> 8), char(count >> 16), char(count >> 24)});
    TImage back(nullptr);
    EXPECT_THROW(read(bad, &back), EReadError) << count;
    // A failed read must not leave a half-loaded graphic behind.
    EXPECT_EQ(back.Picture()->Graphic(), nullptr);
  }
  // Ten bytes go beyond the closing zeros and into the bitmap itself, so the binary record
  // announces more data than the stream still has.
  std::string cut = bytes.substr(0, bytes.size() - 10);
  TImage back(nullptr);
  EXPECT_THROW(read(cut, &back), EReadError);
}

TEST(Image, AutoSizeActsOnlyWhenThePictureChanges) {
  TImage img(nullptr);
  // Switching the property on doesn't resize anything by itself; the size changes when a picture
  // that has dimensions is set.
  img.SetAutoSize(true);
  EXPECT_EQ(img.Width(), 105);
  img.Picture()->Assign(nullptr);
  EXPECT_EQ(img.Width(), 105);  // no picture, nothing to size by
  TImage other(nullptr);
  loadTiny(other.Picture()->Bitmap());
  img.SetPicture(other.Picture());
  EXPECT_EQ(img.Width(), 1);
  EXPECT_EQ(img.Height(), 1);
  img.SetBounds(5, 6, 200, 100);  // later bounds win
  img.SetStretch(true);
  EXPECT_EQ(img.Width(), 200);
}

// ---------------------------------------------------------------------------
// Parents and children

struct Log {
  std::vector<std::string> lines;
};

// A label that notes at its end whether it still had a parent.
class TProbe : public TLabel {
  VARTO_CLASS(TProbe)
 public:
  TProbe(TComponent* owner, Log* log) : TLabel(owner), log_(log) {}
  // This body runs before the destructors of the base classes, so Name() and Parent() still tell
  // what state the control was in when its destruction began. The log must outlive the probe.
  ~TProbe() override { log_->lines.push_back(Name() + (Parent() ? " had a parent" : " detached")); }

 private:
  Log* log_;
};

const TClassInfo& TProbe::StaticClass() {
  static const TClassInfo info{"TProbe", &TLabel::StaticClass(), nullptr, {}, {}};
  return info;
}

// The same probe as a windowed control, because a parent keeps windowed and windowless children
// apart.
class TProbeMemo : public TMemo {
  VARTO_CLASS(TProbeMemo)
 public:
  TProbeMemo(TComponent* owner, Log* log) : TMemo(owner), log_(log) {}
  ~TProbeMemo() override {
    log_->lines.push_back(Name() + (Parent() ? " had a parent" : " detached"));
  }

 private:
  Log* log_;
};

const TClassInfo& TProbeMemo::StaticClass() {
  static const TClassInfo info{"TProbeMemo", &TMemo::StaticClass(), nullptr, {}, {}};
  return info;
}

TEST(Parenting, ControlsListsWindowlessFirstThenWindowedInParentingOrder) {
  TPanel* p = new TPanel(nullptr);
  // Being owned by the panel doesn't place the control on it; that takes the SetParent call below.
  // The mixed order there shows that the two kinds are grouped while each keeps its own order.
  TMemo* m1 = new TMemo(p);
  TLabel* l1 = new TLabel(p);
  TMemo* m2 = new TMemo(p);
  TLabel* l2 = new TLabel(p);
  for (TControl* c : std::vector<TControl*>{m1, l1, m2, l2}) c->SetParent(p);
  ASSERT_EQ(p->ControlCount(), 4);
  EXPECT_EQ(p->Controls(0), l1);
  EXPECT_EQ(p->Controls(1), l2);
  EXPECT_EQ(p->Controls(2), m1);
  EXPECT_EQ(p->Controls(3), m2);
  // The valid indices run from 0 to 3, so the count itself is already out of range.
  EXPECT_THROW(p->Controls(4), EListError);
  EXPECT_EQ(m1->TabOrder(), 0);
  EXPECT_EQ(m2->TabOrder(), 1);
  // Moving the second memo to the front pushes the first one back from 0 to 1.
  m2->SetTabOrder(0);
  EXPECT_EQ(m1->TabOrder(), 1);

  l1->SetParent(p);  // already there: stays in place
  EXPECT_EQ(p->Controls(0), l1);
  l1->SetParent(nullptr);
  l1->SetParent(p);  // parented again: goes to the end
  EXPECT_EQ(p->Controls(1), l1);
  l2->Free();  // freed alone: leaves the lists
  EXPECT_EQ(p->ControlCount(), 3);
  EXPECT_EQ(p->Controls(0), l1);

  EXPECT_THROW(p->SetParent(p), EInvalidOperation);
  TPanel* inner = new TPanel(p);
  inner->SetParent(p);
  try {
    // The inner panel already sits on p, so this would close a circle. The check has to look at
    // the whole chain of parents, not just at the control itself.
    p->SetParent(inner);
    ADD_FAILURE();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "A control cannot have itself as its parent");
  }
  p->Free();
}

TEST(Parenting, FreeingAParentDetachesEachChildBeforeFreeingIt) {
  // Declared first and on the stack, so it is still there when the probes write to it.
  Log log;
  TComponent* form = new TComponent(nullptr);
  TPanel* p = new TPanel(form);
  auto* a = new TProbe(p, &log);
  a->SetName("A");
  auto* m = new TProbeMemo(p, &log);
  m->SetName("M");
  auto* b = new TProbe(form, &log);  // owned by the form, placed on the panel
  b->SetName("B");
  auto* loose = new TProbe(p, &log);  // owned by the panel, on no parent
  loose->SetName("Loose");
  a->SetParent(p);
  m->SetParent(p);
  b->SetParent(p);
  p->Free();
  // Controls on the panel go from the end of its list, which is A, B, M with the windowed one
  // last, so M comes first and A third. Components that it just owns follow. B is freed with its
  // parent although the form owns it.
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"M detached", "B detached", "A detached", "Loose detached"}));
  // The panel and B were both owned by the form, and each has taken itself off its list on being
  // freed.
  EXPECT_EQ(form->ComponentCount(), 0);
  form->Free();
}

TEST(Parenting, ChildrenFollowTheParentsFontAndColourUntilGivenTheirOwn) {
  TPanel p(nullptr);
  p.Font()->SetName("Arial");
  TLabel* l = new TLabel(&p);
  // The panel's font was changed before this call, so the label has to take over the current
  // values on being parented, not just later changes.
  l->SetParent(&p);
  EXPECT_EQ(l->Font()->Name(), "Arial");
  EXPECT_TRUE(l->ParentFont());
  EXPECT_EQ(l->Color(), clBtnFace);
  EXPECT_TRUE(l->ParentColor());
  p.Font()->SetSize(14);
  p.SetColor(clRed);
  EXPECT_EQ(l->Font()->Size(), 14);
  EXPECT_EQ(l->Color(), clRed);

  // Changing one attribute detaches the whole font: the label keeps the name Arial it had from the
  // panel when the panel moves on to Courier.
  l->Font()->SetSize(8);
  l->SetColor(clBlue);
  EXPECT_FALSE(l->ParentFont());
  EXPECT_FALSE(l->ParentColor());
  p.Font()->SetName("Courier");
  p.SetColor(clLime);
  EXPECT_EQ(l->Font()->Name(), "Arial");
  EXPECT_EQ(l->Color(), clBlue);
  // Following the parent again takes over its font at once, without waiting for the next change.
  l->SetParentFont(true);
  EXPECT_EQ(l->Font()->Name(), "Courier");

  p.SetShowHint(true);
  EXPECT_TRUE(l->ShowHint());
  EXPECT_TRUE(l->ParentShowHint());
}

// A root with published handlers, as a form description binds them.
class TTestForm : public TPanel {
  VARTO_CLASS(TTestForm)
 public:
  explicit TTestForm(TComponent* owner = nullptr) : TPanel(owner) {}
  std::vector<std::string> calls;
  void LabelClick(TObject*) { calls.push_back("click"); }
  void LabelMouseDown(TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
    // Notes the button as its number and the Shift key as 0 or 1, so the right button with Shift
    // at 3, 4 gives "down 1 1 3,4".
    calls.push_back("down " + std::to_string(b) + " " + std::to_string(s.Contains(ssShift)) + " " +
                    std::to_string(x) + "," + std::to_string(y));
  }
};

// The table is used in both directions: writing a form turns a bound handler into its name, and
// reading turns the name back into a method of the new root.
const TClassInfo& TTestForm::StaticClass() {
  static const TClassInfo info{"TTestForm",
                               &TPanel::StaticClass(),
                               nullptr,
                               {},
                               {PublishedMethod<&TTestForm::LabelClick>("LabelClick"),
                                PublishedMethod<&TTestForm::LabelMouseDown>("LabelMouseDown")}};
  return info;
}

TEST(Parenting, AFormStreamCreatesItsChildrenByClassAndBindsTheirEvents) {
  // The stream gives children by class name, so the reader needs the classes registered before it
  // can create them.
  RegisterControlClasses();
  TTestForm form;
  auto* label = new TLabel(&form);
  label->SetName("Label1");
  label->SetParent(&form);
  label->OnClick = TNotifyEvent::Bind<&TTestForm::LabelClick>(&form);
  label->OnMouseDown = TMouseEvent::Bind<&TTestForm::LabelMouseDown>(&form);
  auto* memo = new TMemo(&form);
  memo->SetName("Memo1");
  memo->SetParent(&form);
  memo->Lines()->Add("x");
  auto* stranger = new TLabel(nullptr);  // owned elsewhere: not in this form's stream
  stranger->SetParent(&form);
  // Stored by name. Label1 comes before Memo1 in the stream, so on reading the reference has to
  // wait until the memo exists.
  label->SetFocusControl(memo);
  std::string bytes = write(&form);
  std::string text = toText(bytes);
  EXPECT_NE(text.find("  object Label1: TLabel\r\n"), std::string::npos);
  EXPECT_NE(text.find("    FocusControl = Memo1\r\n"), std::string::npos);
  EXPECT_NE(text.find("    OnClick = LabelClick\r\n"), std::string::npos);
  EXPECT_NE(text.find("    OnMouseDown = LabelMouseDown\r\n"), std::string::npos);
  EXPECT_NE(text.find("  object Memo1: TMemo\r\n"), std::string::npos);
  // The stranger has no name and would appear as a bare "object TLabel". Children are written by
  // owner, not by parent.
  EXPECT_EQ(text.find("object TLabel"), std::string::npos);
  stranger->Free();

  TTestForm back;
  read(bytes, &back);
  ASSERT_EQ(back.ControlCount(), 2);
  // The windowless label is listed before the memo.
  auto* l = dynamic_cast<TLabel*>(back.Controls(0));
  auto* m = dynamic_cast<TMemo*>(back.Controls(1));
  ASSERT_TRUE(l && m);
  EXPECT_EQ(l->Name(), "Label1");
  // The handlers bound on reading must likewise belong to the new form, which the calls noted in
  // back.calls show.
  EXPECT_EQ(l->Owner(), &back);
  EXPECT_EQ(l->FocusControl(), m);
  EXPECT_EQ(m->Lines()->Strings(0), "x");
  l->OnClick(l);
  l->OnMouseDown(l, mbRight, TShiftState{}.Include(ssShift), 3, 4);
  EXPECT_EQ(back.calls, (std::vector<std::string>{"click", "down 1 1 3,4"}));
  // Freeing the memo clears the label's reference to it, so no dangling pointer is left behind.
  m->Free();
  EXPECT_EQ(l->FocusControl(), nullptr);

  // A handler of another parameter list is refused.
  std::string wrong = fromText(
      "object TTestForm\r\n  object L: TLabel\r\n    OnMouseMove = LabelClick\r\n  end\r\nend\r\n");
  // LabelClick is published and does exist, but it takes the sender alone, while a mouse move
  // event passes more. Finding the name is therefore not enough to bind it.
  TTestForm other;
  try {
    read(wrong, &other);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Error reading L.OnMouseMove: Invalid property value");
  }
}

}  // namespace
