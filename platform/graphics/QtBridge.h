#pragma once
// Conversions between the graphics objects and Qt's. Platform code only:
// engine/ and designer/ never see Qt.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>
#include <string>
#include <string_view>

#include "platform/graphics/Graphics.h"
#include "platform/rtl/QtText.h"

QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
// Sized in points, as a widget shows it at the screen's resolution.
QFont ToQFont(const TFont& Font);
// A solid pen, or Qt::NoPen for psClear; width 0 is the thinnest line.
// Pen modes are raster operations: see QtCanvas.h.
QPen ToQPen(const TPen& Pen);
QBrush ToQBrush(const TBrush& Brush);

// The font sized for the reference resolution of TextLayout.h, unhinted, so
// that its advances scale linearly to every device.
QFont ReferenceQFont(const TFont& Font);
