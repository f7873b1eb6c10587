#pragma once
// A PDF document drawn through cairo: pages in points, texts in embedded,
// subset TrueType fonts that stay searchable, each picture written once
// however often it is drawn. The bytes go to a file descriptor as the pages
// are finished, so memory does not grow with the page count.

#include <memory>
#include <string>

class TBitmap;
// cairo's own types, as cairo.h declares them.
typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _cairo_surface cairo_surface_t;

class TPdfDocument {
 public:
  // Writes to Fd, which stays open and belongs to the caller. The pages are
  // Width by Height points; drawing starts at (OriginX, OriginY) points from
  // each page's top-left corner.
  TPdfDocument(int Fd, double Width, double Height, const std::string& Title, double OriginX = 0,
               double OriginY = 0);
  ~TPdfDocument();
  TPdfDocument(const TPdfDocument&) = delete;
  TPdfDocument& operator=(const TPdfDocument&) = delete;

  // Draws on the current page, in points from the origin.
  cairo_t* Context() const { return cr_; }
  // Ends the current page and starts the next.
  void NewPage();
  // Ends the last page and writes the rest of the file; false when any byte
  // failed to be written. Nothing may be drawn afterwards.
  bool Finish();

  // The face of an installed font by its family and style (as "Bold
  // Italic"), or null when fontconfig finds no such file. Kept for the
  // document's life.
  cairo_font_face_t* FontFace(const std::string& Family, const std::string& Style);
  // The bitmap's pixels as one image of the document (null for an empty
  // bitmap); the same bitmap gives the same image, written once.
  cairo_surface_t* Image(const TBitmap& Bitmap);

 private:
  struct Impl;
  void startPage();
  std::unique_ptr<Impl> d_;
  cairo_t* cr_ = nullptr;
};
