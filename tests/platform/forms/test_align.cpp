// Aligned children follow their parent's edges as the parent changes size.

#include <gtest/gtest.h>

#include "platform/forms/ExtCtrls.h"

namespace {
// Gives left, top, width and height in that order, so one comparison checks a whole rectangle. The
// last two are sizes, not the right and bottom edges.
std::vector<int> bounds(const TControl* c) {
  return {c->Left(), c->Top(), c->Width(), c->Height()};
}
}  // namespace

// The client child is created first, yet it gets only what the edge children leave. From 200 by
// 100, the top takes 20, the bottom 10 and the left 30, so 170 by 70 remains at (30, 20).
TEST(Align, ChildrenShareTheClientAreaEdgesFirstThenTheRest) {
  TPanel parent(nullptr);
  parent.SetBounds(0, 0, 200, 100);
  auto make = [&](TAlign a, int w, int h) {
    auto* p = new TPanel(&parent);
    p->SetBounds(0, 0, Integer(w), Integer(h));
    p->SetParent(&parent);
    p->SetAlign(a);
    return p;
  };
  TPanel* client = make(alClient, 1, 1);
  TPanel* top = make(alTop, 1, 20);
  TPanel* bottom = make(alBottom, 1, 10);
  // Top and bottom span the full width. The left child fits between them, which makes its height
  // 100 - 20 - 10 = 70.
  TPanel* left = make(alLeft, 30, 1);
  TPanel* free = make(alNone, 5, 5);
  free->SetBounds(150, 50, 5, 5);

  EXPECT_EQ(bounds(top), (std::vector<int>{0, 0, 200, 20}));
  EXPECT_EQ(bounds(bottom), (std::vector<int>{0, 90, 200, 10}));
  EXPECT_EQ(bounds(left), (std::vector<int>{0, 20, 30, 70}));
  EXPECT_EQ(bounds(client), (std::vector<int>{30, 20, 170, 70}));
  EXPECT_EQ(bounds(free), (std::vector<int>{150, 50, 5, 5}));

  // Nothing is called on the children here: resizing the parent alone must lay them out again. The
  // client becomes 300 - 30 = 270 wide and 200 - 20 - 10 = 170 high.
  parent.SetBounds(0, 0, 300, 200);
  EXPECT_EQ(bounds(bottom), (std::vector<int>{0, 190, 300, 10}));
  EXPECT_EQ(bounds(client), (std::vector<int>{30, 20, 270, 170}));

  top->SetVisible(false);  // the space it held goes to the others
  EXPECT_EQ(bounds(left), (std::vector<int>{0, 0, 30, 190}));
  top->SetVisible(true);
  top->SetHeight(40);  // an aligned control keeps its edge, with its new height
  EXPECT_EQ(bounds(top), (std::vector<int>{0, 0, 300, 40}));
  EXPECT_EQ(bounds(client), (std::vector<int>{30, 40, 270, 150}));
}

TEST(Align, APanelResizedByItsParentRunsOnResizeOncePerSize) {
  TPanel parent(nullptr);
  parent.SetBounds(0, 0, 200, 100);
  auto* top = new TPanel(&parent);
  top->SetParent(&parent);
  top->SetAlign(alTop);
  std::vector<int> widths;
  top->OnResize = [&](TObject*) { widths.push_back(top->Width()); };
  parent.SetBounds(0, 0, 251, 100);
  parent.SetBounds(0, 0, 251, 120);  // taller parent: the panel's size stays
  parent.SetBounds(0, 0, 250, 120);
  // Only the height changes here, so the handler runs again and records the width 250 a second
  // time.
  top->SetBounds(0, 0, 250, 40);
  EXPECT_EQ(widths, (std::vector<int>{251, 250, 250}));
}

// Holds nest: two DisableAlign calls need two EnableAlign calls before the bands, 10, 20 and 30
// high, stack at tops 0, 10 and 30.
TEST(Align, HeldBackLayoutIsDoneOnceWhenTheLastHoldEnds) {
  TPanel parent(nullptr);
  parent.SetBounds(0, 0, 200, 100);
  parent.DisableAlign();
  parent.DisableAlign();
  std::vector<TPanel*> bands;
  for (int h : {10, 20, 30}) {
    auto* p = new TPanel(&parent);
    p->SetParent(&parent);
    p->SetAlign(alTop);
    p->SetHeight(Integer(h));
    bands.push_back(p);
  }
  EXPECT_EQ(bounds(bands[2]).at(1), 0);  // not laid out yet
  parent.EnableAlign();
  EXPECT_EQ(bounds(bands[2]).at(1), 0);
  parent.EnableAlign();
  EXPECT_EQ(bounds(bands[0]), (std::vector<int>{0, 0, 200, 10}));
  EXPECT_EQ(bounds(bands[1]), (std::vector<int>{0, 10, 200, 20}));
  EXPECT_EQ(bounds(bands[2]), (std::vector<int>{0, 30, 200, 30}));
  parent.EnableAlign();  // one too many does not hold the next layouts back
  bands[0]->SetHeight(15);
  // The third band starts below the first two: 15 + 20 = 35.
  EXPECT_EQ(bounds(bands[2]).at(1), 35);
}
