/*
 * Makes the native Qt widgets behind edits, memos, buttons, spin edits, list boxes and combo
 * boxes, and keeps them in step with their controls. The Create functions build a widget, hand it
 * to Adopt and connect its signals through Guarded callbacks; the Show and Set functions later
 * push the control's state into it. The control holds the true state, so several widget subclasses
 * pass clicks, steps and painting to it instead of letting Qt decide. Because updates run both
 * ways, the code compares before writing, blocks signals or picks signals that fire for user input
 * alone.
 */
#include "platform/forms/WidgetSetStdCtrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <limits>

#include "platform/forms/Buttons.h"
#include "platform/forms/Spin.h"
#include "platform/forms/WidgetSet.h"
#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"
#include "platform/rtl/QtText.h"

namespace widgetset {
namespace {

// The native window of a control: one just made (W), else the control's own.
template <class T>
T* nativeOf(const TWinControl* c, TWidget* W) {
  // Gives null when there is no window or it is of another class, so callers test the result
  // before use.
  return qobject_cast<T*>(W ? W->Q.data() : QtWidget(c));
}

// The line edit of an edit control: its window, or the one inside it.
QLineEdit* editOf(const TWinControl* c, TWidget* W = nullptr) {
  QWidget* w = W ? W->Q.data() : QtWidget(c);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  // The search goes through all descendants, which is how the field inside a spin box or an
  // editable combo box is found.
  return w ? w->findChild<QLineEdit*>() : nullptr;
}

// Lines joined as a native multi-line edit holds them.
QString linesToQt(const TStrings* lines) {
  QStringList l;
  // Newlines stand between lines, with none after the last: "a" and "b" give "a\nb", and an empty
  // list gives empty text.
  for (int i = 0; i < lines->Count(); ++i) l << ToQString(lines->Get(i));
  return l.join('\n');
}

Qt::Alignment QtAlignment(TAlignment Alignment) {
  switch (Alignment) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// A check box whose clicks ask the model for the next state.
class NativeCheckBox : public QCheckBox {
 public:
  explicit NativeCheckBox(TCheckBox* c) : control_(c) {}

 protected:
  // Qt calls this on a click. The base version is left out, so the click itself changes no native
  // state; the box changes when ShowCheckBoxState is called. The ControlOf test keeps control_
  // from being used once the widget no longer belongs to it.
  void nextCheckState() override {
    if (ControlOf(this) == control_) control_->Toggle();
  }

 private:
  TCheckBox* control_;
};

// A radio button that leaves grouping to the control: with auto-exclusion off, Qt does not uncheck
// its siblings when it is checked.
class NativeRadioButton : public QRadioButton {
 public:
  explicit NativeRadioButton(TRadioButton* c) : control_(c) { setAutoExclusive(false); }

 protected:
  void nextCheckState() override {
    if (ControlOf(this) != control_) return;
    control_->SetChecked(true);
    // Reads the state back, so the button shows what the control settled on rather than what the
    // click asked for.
    setChecked(control_->Checked());
  }

 private:
  TRadioButton* control_;
};

// Any state other than checked or grayed shows as unchecked.
Qt::CheckState qtState(TCheckBoxState s) {
  return s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}

void placeCaption(QWidget* w, TAlignment a) {
  // The layout direction decides the side: left to right puts the mark first and the caption to
  // its right, and right to left mirrors that, so taLeftJustify puts the caption on the left.
  w->setLayoutDirection(a == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// A spin box whose arrows and typing belong to the model: it takes any number,
// the model keeps the range.
class NativeSpinBox : public QSpinBox {
 public:
  explicit NativeSpinBox(TSpinEdit* c) : control_(c) {
    setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    setKeyboardTracking(true);
  }
  // Turns each step into one click on the control: 3 calls UpClick three times, -2 calls DownClick
  // twice, and 0 does nothing. The base version is not called, so Qt does not change the value by
  // itself.
  void stepBy(int steps) override {
    if (ControlOf(this) != control_) return;
    for (; steps > 0; --steps) control_->UpClick();
    for (; steps < 0; ++steps) control_->DownClick();
  }
  // lineEdit() is protected in Qt's class; this opens it to the functions below, which work on the
  // raw text.
  QLineEdit* edit() const { return lineEdit(); }

 protected:
  // Both arrows stay enabled, since Qt's own value and range do not tell whether the control can
  // step further.
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void focusOutEvent(QFocusEvent* e) override {
    QSpinBox::focusOutEvent(e);
    // Runs after Qt's own handling of the lost focus, so the control's check has the last word on
    // the text.
    if (ControlOf(this) == control_) control_->CheckOnExit();
  }

 private:
  TSpinEdit* control_;
};

NativeSpinBox* spinOf(const TWinControl* c, TWidget* W) {
  // NativeSpinBox declares no Q_OBJECT, so qobject_cast cannot pick it out; dynamic_cast can.
  return dynamic_cast<NativeSpinBox*>(W ? W->Q.data() : QtWidget(c));
}

// A native push button whose face shows the model's glyph and caption.
class NativeBitBtn : public QPushButton {
 public:
  explicit NativeBitBtn(TBitBtn* b) : button_(b), canvas_(new TCanvas) {}
  ~NativeBitBtn() override { delete canvas_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // With text and icon emptied, the style draws the bare button, and PaintFace then draws the
    // glyph and caption over it. Left in, the caption would be drawn twice.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    if (ControlOf(this) != button_) return;
    BindCanvas(canvas_, &p, TFont::PixelsPerInch);
    try {
      button_->PaintFace(canvas_, width(), height(), isDown());
    } catch (...) {
      // A paint has nobody to hand the failure to.
    }
    // The canvas outlives this call but the painter does not, so it must be unbound here.
    // Swallowing exceptions above makes sure this line is reached.
    BindCanvas(canvas_, static_cast<QPainter*>(nullptr));
  }

 private:
  TBitBtn* button_;
  TCanvas* canvas_;
};

// A push button made the control's native window, its clicks going to Clicked.
TWidget* adoptPushButton(TWinControl* Control, QPushButton* b, const std::string& Caption,
                         bool Default, std::function<void()> Clicked) {
  b->setText(ToQString(Caption));
  b->setDefault(Default);
  // An auto-default button in a dialog becomes the default one when it takes the focus; turning
  // that off leaves the choice to Default.
  b->setAutoDefault(false);
  TWidget* w = Adopt(Control, b);
  QObject::connect(b, &QPushButton::clicked, b,
                   Guarded(b, Control, [Clicked](bool) { Clicked(); }));
  return w;
}

// An owner-drawn item of a combo box, painted by the box over the painter.
void paintComboItem(TComboBox* box, QPainter* p, int index, const QRect& r, TOwnerDrawState state) {
  BindCanvas(box->Canvas(), p, TFont::PixelsPerInch);
  try {
    // QRect's right() and bottom() name the last pixel inside, while a TRect ends one past it. A
    // row at left 0 and 20 wide has right() 19 and is passed with Right 20.
    box->PaintItem(Integer(index), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), state);
  } catch (...) {
    // A paint has nobody to hand the failure to.
  }
  BindCanvas(box->Canvas(), static_cast<QPainter*>(nullptr));
}

// Owner-drawn items of the list, drawn by the box.
class ItemPainter : public QStyledItemDelegate {
 public:
  // The parent must be the combo box widget itself: the methods below pass parent() to ControlOf
  // to see whether box_ may still be used.
  ItemPainter(TComboBox* box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (ControlOf(parent()) != box_) return;
    TOwnerDrawState state = 0;
    if (option.state & QStyle::State_Selected) state |= OwnerDrawBit(odSelected);
    if (option.state & QStyle::State_HasFocus) state |= OwnerDrawBit(odFocused);
    // Qt flags the enabled state and the control flags the disabled one, so this test is reversed.
    if (!(option.state & QStyle::State_Enabled)) state |= OwnerDrawBit(odDisabled);
    paintComboItem(box_, p, index.row(), option.rect, state);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (ControlOf(parent()) != box_) return QStyledItemDelegate::sizeHint(option, index);
    // The height comes from the box for each row, so rows may differ in height; the width is the
    // one Qt offers.
    return QSize(option.rect.width(), box_->ItemHeightOf(Integer(index.row())));
  }

 private:
  TComboBox* box_;
};

// The combo box window. Owner drawing is fixed when it is made, for the closed box here and for
// the list through ItemPainter, so changing it takes a new window.
class NativeComboBox : public QComboBox {
 public:
  NativeComboBox(TComboBox* box, bool ownerDraw) : box_(box), ownerDraw_(ownerDraw) {}
  void showPopup() override {
    // The box may fill its list just before it opens; when that fails, the
    // failure is shown and the list stays closed.
    bool open = true;
    if (ControlOf(this) == box_) {
      open = false;
      GuardedCall(box_, [&] {
        box_->DropDown();
        open = true;
      });
    }
    if (open) QComboBox::showPopup();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!ownerDraw_ || ControlOf(this) != box_) {
      QComboBox::paintEvent(e);
      return;
    }
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style draws the frame and arrow without the current item; the control then paints that
    // item into the field's rectangle. With nothing chosen, the index passed is -1.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    QRect r =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    TOwnerDrawState state = OwnerDrawBit(odSelected);
    if (hasFocus()) state |= OwnerDrawBit(odFocused);
    paintComboItem(box_, &p, currentIndex(), r, state);
  }

 private:
  TComboBox* box_;
  bool ownerDraw_;
};

}  // namespace

void ShowFontAndColor(const TWinControl* Control, TWidget* W, const TFont& Font, TColor Color) {
  auto* w = nativeOf<QWidget>(Control, W);
  if (!w) return;
  w->setFont(ToQFont(Font));
  // Starting from the present palette keeps the other roles. Text is set in three roles because
  // edits, check box captions and push buttons each take their colour from a different one.
  QPalette pal = w->palette();
  QColor text = ToQColor(Font.Color());
  pal.setColor(QPalette::Text, text);
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::ButtonText, text);
  pal.setColor(QPalette::Base, ToQColor(Color));
  w->setPalette(pal);
}

// ---------------------------------------------------------------------------
// Edits

TWidget* CreateEdit(TWinControl* Control, const std::string& Text, TTextEdited Edited) {
  // Qt needs its application object before any widget is constructed, so this comes first in each
  // Create function.
  EnsureApplication();
  auto* e = new QLineEdit;
  e->setText(ToQString(Text));
  TWidget* w = Adopt(Control, e);
  // textEdited fires for the user's typing but not for setText, so text set by ShowEditText does
  // not come back through Edited.
  QObject::connect(e, &QLineEdit::textEdited, e,
                   Guarded(e, Control, [Edited](const QString& s) { Edited(FromQString(s)); }));
  return w;
}

void ShowEditText(const TWinControl* Control, TWidget* W, const std::string& Text) {
  // setText moves the cursor to the end and drops the selection, so equal text is left alone;
  // otherwise a control echoing each keystroke would disturb the typing.
  if (auto* e = editOf(Control, W); e && e->text() != ToQString(Text)) e->setText(ToQString(Text));
}

void SetEditOptions(const TWinControl* Control, TWidget* W, bool Framed, Integer MaxLength,
                    bool Password, bool ReadOnly) {
  auto* e = editOf(Control, W);
  if (!e) return;
  e->setFrame(Framed);
  // Zero or less means no limit of the control's own, and QLineEdit's default length applies. A
  // shorter limit also cuts text already in the field.
  e->setMaxLength(MaxLength > 0 ? MaxLength : 32767);
  e->setEchoMode(Password ? QLineEdit::Password : QLineEdit::Normal);
  e->setReadOnly(ReadOnly);
}

void SelectAllEditText(const TWinControl* Control) {
  if (auto* e = editOf(Control)) e->selectAll();
}

// ---------------------------------------------------------------------------
// Memos

TWidget* CreateMemo(TWinControl* Control, const TStrings* Lines, TTextEdited Edited) {
  EnsureApplication();
  auto* e = new QPlainTextEdit;
  // Filled before the signal is connected: textChanged also fires for text set by code, so a later
  // fill would reach Edited as if it had been typed.
  e->setPlainText(linesToQt(Lines));
  TWidget* w = Adopt(Control, e);
  QObject::connect(e, &QPlainTextEdit::textChanged, e,
                   Guarded(e, Control, [e, Edited] { Edited(FromQString(e->toPlainText())); }));
  return w;
}

void ShowMemoLines(const TWinControl* Control, const TStrings* Lines) {
  auto* e = nativeOf<QPlainTextEdit>(Control, nullptr);
  if (!e) return;
  QString t = linesToQt(Lines);
  // setPlainText resets the cursor and undo history and fires textChanged. The comparison spares
  // the user's place and ends the round trip when the lines came from the memo itself.
  if (e->toPlainText() != t) e->setPlainText(t);
}

void SetMemoOptions(const TWinControl* Control, TWidget* W, const TMemoOptions& Options) {
  auto* e = nativeOf<QPlainTextEdit>(Control, W);
  if (!e) return;
  e->setReadOnly(Options.ReadOnly);
  e->setLineWrapMode(Options.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // Bars are either shown or hidden, not left to appear as needed: ssVertical gives the vertical
  // bar alone, and a value that matches none of these tests gives neither.
  bool h = Options.ScrollBars == ssHorizontal || Options.ScrollBars == ssBoth;
  bool v = Options.ScrollBars == ssVertical || Options.ScrollBars == ssBoth;
  e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // No border wins over Ctl3D, which chooses just between a sunken frame and a flat box.
  if (Options.BorderStyle == bsNone) {
    e->setFrameShape(QFrame::NoFrame);
  } else {
    e->setFrameShape(Options.Ctl3D ? QFrame::StyledPanel : QFrame::Box);
    e->setFrameShadow(Options.Ctl3D ? QFrame::Sunken : QFrame::Plain);
  }
  // Works on a copy of the document's present option so that its other settings, such as wrapping,
  // are kept and only the alignment changes.
  QTextOption opt = e->document()->defaultTextOption();
  opt.setAlignment(QtAlignment(Options.Alignment));
  e->document()->setDefaultTextOption(opt);
}

// ---------------------------------------------------------------------------
// Buttons

void ShowButtonCaption(const TWinControl* Control, const std::string& Caption) {
  // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so this
  // serves them all.
  if (auto* b = nativeOf<QAbstractButton>(Control, nullptr)) b->setText(ToQString(Caption));
}

TWidget* CreatePushButton(TWinControl* Control, const std::string& Caption, bool Default,
                          std::function<void()> Clicked) {
  EnsureApplication();
  return adoptPushButton(Control, new QPushButton, Caption, Default, std::move(Clicked));
}

void SetPushButtonDefault(const TWinControl* Control, bool Default) {
  if (auto* b = nativeOf<QPushButton>(Control, nullptr)) b->setDefault(Default);
}

void SetCaptionSide(const TWinControl* Control, TAlignment Alignment) {
  if (QWidget* w = QtWidget(Control)) placeCaption(w, Alignment);
}

TWidget* CreateCheckBox(TCheckBox* Control, const std::string& Caption, TCheckBoxState State,
                        bool AllowGrayed, TAlignment Alignment) {
  EnsureApplication();
  auto* b = new NativeCheckBox(Control);
  b->setText(ToQString(Caption));
  // A grayed box needs three states even when the user may not choose gray: cbGrayed with
  // AllowGrayed false still sets it. What a click leads to is up to Toggle, not to this flag.
  b->setTristate(State == cbGrayed || AllowGrayed);
  b->setCheckState(qtState(State));
  placeCaption(b, Alignment);
  return Adopt(Control, b);
}

void ShowCheckBoxState(const TWinControl* Control, TCheckBoxState State, bool AllowGrayed) {
  if (auto* b = nativeOf<QCheckBox>(Control, nullptr)) {
    b->setTristate(State == cbGrayed || AllowGrayed);
    b->setCheckState(qtState(State));
  }
}

TWidget* CreateRadioButton(TRadioButton* Control, const std::string& Caption, bool Checked,
                           TAlignment Alignment) {
  EnsureApplication();
  auto* b = new NativeRadioButton(Control);
  b->setText(ToQString(Caption));
  b->setChecked(Checked);
  placeCaption(b, Alignment);
  return Adopt(Control, b);
}

void ShowRadioButtonChecked(const TWinControl* Control, bool Checked) {
  // Unchecking works because auto-exclusion is off; Qt would otherwise refuse to uncheck the
  // checked button of a group.
  if (auto* b = nativeOf<QRadioButton>(Control, nullptr)) b->setChecked(Checked);
}

// ---------------------------------------------------------------------------
// Spin edits

TWidget* CreateSpinEdit(TSpinEdit* Control, TTextEdited Edited) {
  EnsureApplication();
  auto* s = new NativeSpinBox(Control);
  TWidget* w = Adopt(Control, s);
  // Listens to the inner field rather than to valueChanged, so the control gets the text as typed,
  // even when it is no valid number. The field starts without the control's text; ShowSpinText
  // puts it there.
  QObject::connect(s->edit(), &QLineEdit::textEdited, s,
                   Guarded(s, Control, [Edited](const QString& t) { Edited(FromQString(t)); }));
  return w;
}

void ShowSpinText(const TWinControl* Control, TWidget* W, const std::string& Text) {
  auto* s = spinOf(Control, W);
  if (!s) return;
  QString t = ToQString(Text);
  if (s->edit()->text() == t) return;
  QSignalBlocker block(s);
  bool ok = false;
  int32_t v = ValText(Text, &ok);
  // The value goes first because setValue rewrites the field in Qt's own format. If "007" is read
  // as 7, setValue leaves "7" and the setText below restores "007". Text that does not convert
  // leaves the value as it was and is still shown.
  if (ok) s->setValue(v);
  s->edit()->setText(t);
}

void SetSpinReadOnly(const TWinControl* Control, TWidget* W, bool ReadOnly) {
  // Just the typing is locked; the arrows still call UpClick and DownClick.
  if (auto* s = spinOf(Control, W)) s->edit()->setReadOnly(ReadOnly);
}

// ---------------------------------------------------------------------------
// Bitmap buttons and glyphs

TWidget* CreateBitBtn(TBitBtn* Control, const std::string& Caption, bool Default,
                      std::function<void()> Clicked) {
  EnsureApplication();
  return adoptPushButton(Control, new NativeBitBtn(Control), Caption, Default, std::move(Clicked));
}

void DrawGlyphImage(TCanvas* Canvas, const TBitmap* Glyph, int Index, TPoint Size, bool Embossed,
                    int X, int Y) {
  // The glyph holds its images side by side, each Size.X wide: with a width of 16, Index 2 starts
  // at x 32.
  QImage img = TransparentQImage(*Glyph).copy(Index * Size.X, 0, Size.X, Size.Y);
  TCanvasPaint p(Canvas);
  if (!p) return;
  if (Embossed) {
    auto tinted = [&](TColor c) {
      QImage t = img.convertToFormat(QImage::Format_ARGB32);
      QColor q = ToQColor(c);
      // Each pixel that is not fully transparent takes the one colour, fully opaque, which leaves
      // the image's silhouette. It works on a converted copy, so img serves both tints.
      for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
          if (qAlpha(t.pixel(x, y))) t.setPixel(x, y, q.rgb());
      return t;
    };
    // The highlight goes first, one pixel down and to the right, and the shadow covers it, leaving
    // a light rim. The other order would hide part of the shadow.
    p->drawImage(QPoint(X + 1, Y + 1), tinted(clBtnHighlight));
    p->drawImage(QPoint(X, Y), tinted(clBtnShadow));
    return;
  }
  p->drawImage(QPoint(X, Y), img);
}

// ---------------------------------------------------------------------------
// List boxes

TWidget* CreateListBox(TWinControl* Control, TListSelected Selected) {
  EnsureApplication();
  auto* l = new QListWidget;
  TWidget* w = Adopt(Control, l);
  QObject::connect(l, &QListWidget::itemSelectionChanged, l, Guarded(l, Control, [l, Selected] {
                     // Reports the whole selection, indexed by row: with the second of three rows
                     // selected, false, true, false. The current row is -1 when there is none.
                     std::vector<bool> rows(size_t(l->count()));
                     for (int i = 0; i < l->count(); ++i)
                       rows[size_t(i)] = l->item(i)->isSelected();
                     Selected(rows, Integer(l->currentRow()));
                   }));
  return w;
}

void ShowListBox(const TWinControl* Control, TWidget* W, const TStrings* Items,
                 const TListSelection& Selection) {
  auto* l = nativeOf<QListWidget>(Control, W);
  if (!l) return;
  // Keeps the refill and the selection changes below from being reported through Selected as the
  // user's own.
  QSignalBlocker block(l);
  // The mode must be set before the rows are selected, since single selection keeps no more than
  // one of them.
  l->setSelectionMode(!Selection.MultiSelect     ? QAbstractItemView::SingleSelection
                      : Selection.ExtendedSelect ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::MultiSelection);
  // With an equal count the texts are replaced in place, which keeps the rows and the scroll
  // position; a different count rebuilds the list.
  if (l->count() != Items->Count()) {
    l->clear();
    for (int i = 0; i < Items->Count(); ++i) l->addItem(ToQString(Items->Get(i)));
  } else {
    for (int i = 0; i < Items->Count(); ++i) l->item(i)->setText(ToQString(Items->Get(i)));
  }
  // Selection.Selected must hold an entry for each row, as nothing here checks its length.
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(Selection.Selected[size_t(i)]);
  // NoUpdate moves the current row without touching the selection just set.
  l->setCurrentRow(Selection.ItemIndex, QItemSelectionModel::NoUpdate);
}

// ---------------------------------------------------------------------------
// Combo boxes

TWidget* CreateComboBox(TComboBox* Control, bool Editable, bool OwnerDrawn) {
  EnsureApplication();
  auto* c = new NativeComboBox(Control, OwnerDrawn);
  // Making the box editable creates its line edit, so this must come before the lineEdit() test
  // below.
  c->setEditable(Editable);
  // Stops Qt from adding typed text to the list when Enter is pressed; the items are the
  // control's.
  c->setInsertPolicy(QComboBox::NoInsert);
  if (OwnerDrawn) c->setItemDelegate(new ItemPainter(Control, c));
  TWidget* w = Adopt(Control, c);
  // activated fires when the user picks an item, even the current one again, and not for
  // setCurrentIndex.
  QObject::connect(c, &QComboBox::activated, c,
                   Guarded(c, Control, [Control](int i) { Control->ItemChosen(Integer(i)); }));
  if (c->lineEdit())
    QObject::connect(
        c->lineEdit(), &QLineEdit::textEdited, c,
        Guarded(c, Control, [Control](const QString& s) { Control->TextEdited(FromQString(s)); }));
  return w;
}

void ShowComboBox(const TWinControl* Control, TWidget* W, const TStrings* Items,
                  const TComboState& State) {
  auto* c = nativeOf<QComboBox>(Control, W);
  if (!c) return;
  QSignalBlocker block(c);
  c->setMaxVisibleItems(std::max<int>(State.DropDownCount, 1));
  bool same = c->count() == Items->Count();
  // Stops at the first difference, and does not start when the counts differ. An unchanged list is
  // not rebuilt.
  for (int i = 0; same && i < c->count(); ++i) same = c->itemText(i) == ToQString(Items->Get(i));
  if (!same) {
    c->clear();
    for (int i = 0; i < Items->Count(); ++i) c->addItem(ToQString(Items->Get(i)));
  }
  // Set after the refill, since clearing and adding items move Qt's current index. An index of -1
  // shows no item.
  c->setCurrentIndex(State.ItemIndex);
  if (c->lineEdit()) c->lineEdit()->setMaxLength(State.MaxLength > 0 ? State.MaxLength : 32767);
  if (c->isEditable()) {
    // The line edit sends its own signals, which the block on the combo box does not cover. The
    // text comes after the index because setCurrentIndex overwrites the field: index -1 with Text
    // "abc" empties it first, then shows "abc".
    QSignalBlocker blockEdit(c->lineEdit());
    if (c->currentText() != ToQString(State.Text)) c->setEditText(ToQString(State.Text));
  }
  // An owner-drawn face can look different though Qt saw no change, so a repaint is asked for each
  // time.
  c->update();
}

bool ComboDroppedDown(const TWinControl* Control) {
  auto* c = nativeOf<QComboBox>(Control, nullptr);
  return c && c->view() && c->view()->isVisible();
}

void SetComboDroppedDown(const TWinControl* Control, bool DroppedDown) {
  auto* c = nativeOf<QComboBox>(Control, nullptr);
  if (!c) return;
  // showPopup is virtual, so opening from code also runs the control's DropDown first, and the
  // list stays closed if that fails.
  if (DroppedDown)
    c->showPopup();
  else
    c->hidePopup();
}

}  // namespace widgetset
