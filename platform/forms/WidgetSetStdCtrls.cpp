#include "platform/forms/WidgetSetStdCtrls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

#include "platform/forms/WidgetSet.h"
#include "platform/rtl/QtText.h"

namespace widgetset {
namespace {

// The native window of a control: one just made (W), else the control's own.
template <class T>
T* nativeOf(const TWinControl* c, TWidget* W) {
  return qobject_cast<T*>(W ? W->Q.data() : QtWidget(c));
}

// The line edit of an edit control: its window, or the one inside it.
QLineEdit* editOf(const TWinControl* c, TWidget* W = nullptr) {
  QWidget* w = W ? W->Q.data() : QtWidget(c);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  return w ? w->findChild<QLineEdit*>() : nullptr;
}

// Lines joined as a native multi-line edit holds them.
QString linesToQt(const TStrings* lines) {
  QStringList l;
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

}  // namespace

// ---------------------------------------------------------------------------
// Edits

TWidget* CreateEdit(TWinControl* Control, const std::string& Text, TTextEdited Edited) {
  EnsureApplication();
  auto* e = new QLineEdit;
  e->setText(ToQString(Text));
  TWidget* w = Adopt(Control, e);
  QObject::connect(e, &QLineEdit::textEdited, e,
                   Guarded(e, Control, [Edited](const QString& s) { Edited(FromQString(s)); }));
  return w;
}

void ShowEditText(const TWinControl* Control, TWidget* W, const std::string& Text) {
  if (auto* e = editOf(Control, W); e && e->text() != ToQString(Text)) e->setText(ToQString(Text));
}

void SetEditOptions(const TWinControl* Control, TWidget* W, bool Framed, Integer MaxLength,
                    bool Password, bool ReadOnly) {
  auto* e = editOf(Control, W);
  if (!e) return;
  e->setFrame(Framed);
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
  if (e->toPlainText() != t) e->setPlainText(t);
}

void SetMemoOptions(const TWinControl* Control, TWidget* W, const TMemoOptions& Options) {
  auto* e = nativeOf<QPlainTextEdit>(Control, W);
  if (!e) return;
  e->setReadOnly(Options.ReadOnly);
  e->setLineWrapMode(Options.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  bool h = Options.ScrollBars == ssHorizontal || Options.ScrollBars == ssBoth;
  bool v = Options.ScrollBars == ssVertical || Options.ScrollBars == ssBoth;
  e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (Options.BorderStyle == bsNone) {
    e->setFrameShape(QFrame::NoFrame);
  } else {
    e->setFrameShape(Options.Ctl3D ? QFrame::StyledPanel : QFrame::Box);
    e->setFrameShadow(Options.Ctl3D ? QFrame::Sunken : QFrame::Plain);
  }
  QTextOption opt = e->document()->defaultTextOption();
  opt.setAlignment(QtAlignment(Options.Alignment));
  e->document()->setDefaultTextOption(opt);
}

}  // namespace widgetset
