#include "platform/forms/Outline.h"

#include <algorithm>
#include <map>

#include "platform/forms/WidgetSetOutline.h"

namespace {

// The outlines of one window, in the model: they stay right while the window
// has no toolkit window yet or makes a new one.
std::map<const TWinControl*, std::vector<TRect>>& outlines() {
  static std::map<const TWinControl*, std::vector<TRect>> m;
  return m;
}

bool gLogging = false;
std::vector<TOutlineEvent>& log() {
  static std::vector<TOutlineEvent> l;
  return l;
}

}  // namespace

void DrawFocusRect(TWinControl* Window, const TRect& R) {
  if (!Window) return;
  std::vector<TRect>& list = outlines()[Window];
  auto it = std::find(list.begin(), list.end(), R);
  const bool drawn = it == list.end();
  if (drawn)
    list.push_back(R);
  else
    list.erase(it);
  if (gLogging) log().push_back({Window, R, drawn});
  widgetset::RepaintOutline(Window, R, drawn);
  if (list.empty()) outlines().erase(Window);
}

void SetOutlineLogging(bool On) {
  gLogging = On;
  log().clear();
}

const std::vector<TOutlineEvent>& OutlineLog() {
  return log();
}

std::vector<TRect> OutlinesOn(const TWinControl* Window) {
  auto it = outlines().find(Window);
  return it == outlines().end() ? std::vector<TRect>{} : it->second;
}
