#pragma once
// Panels, shapes, images, bevels, radio groups and notebooks.

#include "platform/forms/Controls.h"
#include "platform/forms/StdCtrls.h"

enum TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };
enum TShapeType : uint8_t {
  stRectangle,
  stSquare,
  stRoundRect,
  stRoundSquare,
  stEllipse,
  stCircle
};

// Scoped: the library's names clash with other enumerations; streams use them as they are.
enum class TBevelShape : uint8_t {
  bsBox,
  bsFrame,
  bsTopLine,
  bsBottomLine,
  bsLeftLine,
  bsRightLine
};
enum class TBevelStyle : uint8_t { bsLowered, bsRaised };

namespace types {
extern const TTypeInfo TPanelBevel;
extern const TTypeInfo TShapeType;
extern const TTypeInfo TBevelShape;
extern const TTypeInfo TBevelStyle;
}  // namespace types

class TPanel : public TCustomControl {
  VARTO_CLASS(TPanel)
 public:
  explicit TPanel(TComponent* AOwner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel v);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel v);
  Integer BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(Integer v);
  Integer BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(Integer v);
  // bsSingle: a one-pixel window frame around the bevels.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }

  void DefineProperties(TFiler* Filer) override;
  // A change of size, by code or by alignment, runs OnResize at once.
  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

  TNotifyEvent OnResize;

 protected:
  // Bevels outside in (outer, border, inner), the face, then the caption
  // centred vertically and placed by Alignment.
  void Paint() override;
  void WMSize(TMessage& Message);

 private:
  TAlignment alignment_ = taCenter;
  TPanelBevel bevelInner_ = bvNone;
  TPanelBevel bevelOuter_ = bvRaised;
  Integer bevelWidth_ = 1;
  Integer borderWidth_ = 0;
  TBorderStyle borderStyle_ = bsNone;
  bool locked_ = false;
};

class TShape : public TGraphicControl {
  VARTO_CLASS(TShape)
 public:
  explicit TShape(TComponent* AOwner);
  ~TShape() override;

  TBrush* Brush() const { return brush_; }
  void SetBrush(TBrush* v) { brush_->Assign(v); }
  TPen* Pen() const { return pen_; }
  void SetPen(TPen* v) { pen_->Assign(v); }
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType v);

 protected:
  // The shape inside the bounds with the pen and the brush, in the pen's mode.
  void Paint() override;

 private:
  TBrush* brush_ = nullptr;
  TPen* pen_ = nullptr;
  TShapeType shape_ = stRectangle;
};

class TImage : public TGraphicControl {
  VARTO_CLASS(TImage)
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  // Acts when the picture changes, so bounds set afterwards win.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  bool Center() const { return center_; }
  void SetCenter(bool v);
  TPicture* Picture() const { return picture_; }
  void SetPicture(TPicture* v) { picture_->Assign(v); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);

 protected:
  // The picture at the top left, centred, or stretched over the bounds.
  void Paint() override;

 private:
  void pictureChanged();

  bool autoSize_ = false;
  bool center_ = false;
  TPicture* picture_ = nullptr;
  bool stretch_ = false;
};

// An etched box, frame or line, painted by its parent.
class TBevel : public TGraphicControl {
  VARTO_CLASS(TBevel)
 public:
  explicit TBevel(TComponent* AOwner);

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape v);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle v);

 protected:
  void Paint() override;

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

// A group box whose radio buttons are made from Items, in Columns; ItemIndex
// is the checked one.
class TRadioGroup : public TGroupBox {
  VARTO_CLASS(TRadioGroup)
 public:
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;

  Integer Columns() const { return columns_; }
  void SetColumns(Integer v);
  // -1: none; a larger index than the last checks the last. Setting it
  // checks that button, which fires OnClick.
  Integer ItemIndex() const { return itemIndex_; }
  void SetItemIndex(Integer v);
  TStrings* Items() const { return items_; }
  void SetItems(TStrings* v) { items_->Assign(v); }
  // The button of an item, for tests and for the window's layout.
  TRadioButton* Buttons(int Index) const { return buttons_.at(size_t(Index)); }

  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
  void Loaded() override;
  // The buttons come from Items, never from a stream.
  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

 private:
  void updateButtons();
  void arrangeButtons();
  void buttonClick(TObject* Sender);

  Integer columns_ = 1;
  Integer itemIndex_ = -1;
  TStringList* items_;
  std::vector<TRadioButton*> buttons_;
  bool updating_ = false;
};

class TNotebook;
class TNotebookPages;

// A page of a notebook: holds the controls shown while it is the active one.
class TPage : public TCustomControl {
  VARTO_CLASS(TPage)
 public:
  explicit TPage(TComponent* AOwner);
  void SetParentComponent(TComponent* Value) override;
  bool HasParent() const override { return true; }
};

// Pages on top of one another, one shown at a time.
class TNotebook : public TCustomControl {
  VARTO_CLASS(TNotebook)
 public:
  explicit TNotebook(TComponent* AOwner);
  ~TNotebook() override;

  // The names of the pages: adding or deleting one adds or frees a page.
  TStrings* Pages() const { return access_; }
  void SetPages(TStrings* v) { access_->Assign(v); }
  // Setting it shows that page and fires OnPageChanged.
  Integer PageIndex() const { return pageIndex_; }
  void SetPageIndex(Integer v);
  std::string ActivePage() const;
  void SetActivePage(const std::string& v);
  // The pages are the notebook's children of class TPage, in their order.
  int PageCount() const;
  TPage* Page(int Index) const;

  // Pages are written whoever owns them; each carries the root's controls.
  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
  void Loaded() override;
  // Pages fill the notebook.
  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

  TNotifyEvent OnPageChanged;

 private:
  friend class TPage;
  friend class TNotebookPages;
  std::vector<TPage*> pages() const;
  void showPage();

  TStrings* access_;
  Integer pageIndex_ = -1;
  bool readPages_ = false;  // pages came from the stream: the default one is gone
};
