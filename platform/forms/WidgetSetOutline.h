#pragma once
// What drag outlines ask of the toolkit: a window's outlines (OutlinesOn)
// show on a layer over its client area, above its children, that lets the
// mouse through. Implemented over Qt in WidgetSetOutline.cpp.

#include "platform/forms/Controls.h"

namespace widgetset {
// Paints the edges of R on Window's outline layer again, after R was drawn
// or erased; the layer is made when an outline is drawn (Drawn) on a window
// that shows but has none yet. Does nothing while Window shows no window.
void RepaintOutline(TWinControl* Window, const TRect& R, bool Drawn);
}  // namespace widgetset
