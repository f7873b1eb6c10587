#pragma once
// Drawing stored pages: on a painter at any resolution (the preview at any
// zoom, a canvas), or into a PDF document (a printed job). One renderer
// decides what every device draws, so a report looks alike on all of them.
// Texts are drawn with the fonts they were measured with at the reference
// resolution, scaled, so they break and land where the page builder put them.

#include <functional>

#include "platform/graphics/Canvas.h"
#include "platform/qrep/QRPages.h"

class QPainter;
class TPdfDocument;

// Draws page Index with its top-left corner at the painter's origin, at
// PixelsPerInch device pixels per inch of paper. The paper is filled white.
void RenderPage(QPainter* Painter, const TQRPages& Pages, int Index, double PixelsPerInch);
// Draws a printed sheet: its pages reduced, n by n for n pages per sheet.
void RenderSheet(QPainter* Painter, const TQRPages& Pages, int Sheet, double PixelsPerInch);
// The same on a canvas, with the page's corner at (X, Y) and the canvas's resolution.
void RenderPage(TCanvas* Canvas, const TQRPages& Pages, int Index, int X, int Y);
// Draws every sheet into the document, one a page, in points; NewPage starts
// each page after the first. What is learnt of each font serves every sheet.
void RenderSheets(TPdfDocument* Document, const TQRPages& Pages,
                  const std::function<void()>& NewPage);
