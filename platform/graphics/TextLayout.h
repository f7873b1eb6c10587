#pragma once
// Text measured once, at a fixed reference resolution, and scaled to every
// device. The toolkit's own metrics change with the resolution (hinting and
// rounding make a line a few per cent wider on the screen than on a printer),
// so a report measured per device would break its lines at other words in the
// preview, in a PDF and on paper. Measured here, it breaks them alike.

#include <string>
#include <string_view>
#include <vector>

class TFont;

// Reference units per inch.
inline constexpr int ReferenceResolution = 1440;

// Reference units to device pixels at PixelsPerInch and back, rounded.
int RefToDevice(double Units, int PixelsPerInch);
double DeviceToRef(int Pixels, int PixelsPerInch);

// Widths and heights in reference units. TextHeight is the font's ascent plus
// descent (a line's height); TextAscent is the baseline's depth in the line.
double TextWidth(const TFont& Font, std::string_view Text);
double TextHeight(const TFont& Font);
double TextAscent(const TFont& Font);

// Lines of at most Width reference units. Hard line breaks (CR LF, LF, CR)
// end lines; lines break after runs of blanks, which then are dropped; a word
// wider than Width is cut where it no longer fits (one character at least per
// line). An empty text gives no line.
std::vector<std::string> WrapText(const TFont& Font, std::string_view Text, double Width);

// The family that a face name of the original platform is drawn with.
std::string FontFamilyFor(std::string_view FaceName);
