#pragma once
// Binding canvases to Qt devices. Platform code only.

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/graphics/Canvas.h"

// A new canvas drawing through Painter, which must outlive it (the caller
// frees the canvas). PixelsPerInch 0 takes the resolution of the painter's
// device.
TCanvas* CanvasOnPainter(QPainter* Painter, int PixelsPerInch = 0);
// Rebinds a canvas, e.g. to each paint event's painter; nullptr unbinds.
void BindCanvas(TCanvas* Canvas, QPainter* Painter, int PixelsPerInch = 0);
// Binds to an image that a painter is opened on for each drawing operation,
// so the image can be read and copied between operations.
void BindCanvas(TCanvas* Canvas, QImage* Image, int PixelsPerInch = TFont::PixelsPerInch);

// The painter of one drawing operation on a canvas, in the state the
// operation may change freely; the canvas tells OnChanging and OnChange around
// it. False when the canvas draws nowhere.
class TCanvasPaint {
 public:
  explicit TCanvasPaint(TCanvas* Canvas);
  ~TCanvasPaint();
  TCanvasPaint(const TCanvasPaint&) = delete;
  TCanvasPaint& operator=(const TCanvasPaint&) = delete;
  explicit operator bool() const { return painter_ != nullptr; }
  QPainter* operator->() const { return painter_; }
  QPainter* get() const { return painter_; }

 private:
  TCanvas* canvas_;
  QPainter* painter_ = nullptr;
};

// Sets up Painter for drawing in a pen mode, Colour being the pen's colour,
// which the mode may change; false when nothing is to be drawn. Devices
// without raster operations (PDF, printers) draw the pen colour for the modes
// that carry it, and multiply for masking.
bool UsePenMode(QPainter* Painter, TPenMode Mode, QColor& Colour);
// The same for a device without raster operations, whatever draws on it:
// Multiply tells that the pen multiplies with what lies below.
bool VectorPenMode(TPenMode Mode, QColor& Colour, bool& Multiply);

// The bitmap's pixels (a null image for an empty bitmap).
const QImage& BitmapQImage(const TBitmap& Bitmap);
// The bitmap as a glyph: ARGB with its transparent colour made clear.
QImage TransparentQImage(const TBitmap& Bitmap);

// Draws Text with its top-left corner at (X, Y) in Painter's coordinates, laid
// out at the reference resolution and scaled by PixelsPerInch / reference.
void DrawReferenceText(QPainter* Painter, const TFont& Font, double X, double Y,
                       const QString& Text, int PixelsPerInch);
