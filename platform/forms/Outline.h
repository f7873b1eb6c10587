#pragma once
// Outlines drawn over a window's client area outside painting, above all of
// its children, by XOR: drawing the same rectangle again erases it. A drag
// shows where its objects would go this way without repainting anything.

#include <vector>

#include "platform/forms/Controls.h"

// Draws the dotted outline of R (right and bottom exclusive, in Window's
// client coordinates) when it is not on Window, else erases it.
void DrawFocusRect(TWinControl* Window, const TRect& R);

// What DrawFocusRect did while logging is on, oldest first, for tests.
struct TOutlineEvent {
  const TWinControl* Window;
  TRect Rect;
  bool Drawn;  // false: erased
};
void SetOutlineLogging(bool On);  // also empties the log
const std::vector<TOutlineEvent>& OutlineLog();
// The outlines on Window now.
std::vector<TRect> OutlinesOn(const TWinControl* Window);
