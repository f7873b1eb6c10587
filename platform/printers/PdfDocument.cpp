/*
 * Writes a PDF through a cairo surface whose output callback collects the bytes in a buffer and
 * sends them to the file descriptor. One context draws page after page, while fonts and pictures
 * come from caches that live as long as the document. Finish has to be called for a complete file;
 * destroying the document without it drops what is still buffered. A failed write sets a flag that
 * stays set, so Finish reports it however early it happened.
 */
#include "platform/printers/PdfDocument.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QImage>
#include <cerrno>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/graphics/QtCanvas.h"

struct TPdfDocument::Impl {
  int fd;
  bool failed = false;
  // cairo writes in small pieces; they go out a buffer at a time.
  std::vector<unsigned char> buffer;
  cairo_surface_t* surface = nullptr;
  double originX = 0, originY = 0;
  std::map<std::string, cairo_font_face_t*> faces;
  std::unordered_map<const TBitmap*, cairo_surface_t*> images;

  // write may take fewer bytes than asked, so the loop goes on from done. An interrupted call is
  // repeated, and a result of 0 counts as a failure so that the loop cannot spin. The buffer is
  // emptied even then: after one error later bytes are dropped and the result stays false.
  bool flush() {
    size_t done = 0;
    while (!failed && done < buffer.size()) {
      ssize_t n = ::write(fd, buffer.data() + done, buffer.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        failed = true;
      else
        done += size_t(n);
    }
    buffer.clear();
    return !failed;
  }
  static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
    auto* d = static_cast<Impl*>(closure);
    // With a capacity of 262144 and 262000 bytes held, 200 more do not fit: the held bytes go out
    // first and the 200 start the buffer again. clear leaves the capacity alone, so it can serve
    // as the limit.
    if (d->buffer.size() + length > d->buffer.capacity() && !d->flush())
      return CAIRO_STATUS_WRITE_ERROR;
    d->buffer.insert(d->buffer.end(), data, data + length);
    if (d->buffer.size() >= d->buffer.capacity() && !d->flush()) return CAIRO_STATUS_WRITE_ERROR;
    return CAIRO_STATUS_SUCCESS;
  }
};

namespace {

constexpr size_t kBuffer = 1 << 18;

// Unhinted outlines at their design widths: the positions come from the page.
void plainFontOptions(cairo_t* cr) {
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

}  // namespace

TPdfDocument::TPdfDocument(int Fd, double Width, double Height, const std::string& Title,
                           double OriginX, double OriginY)
    : d_(new Impl{Fd}) {
  // Reserved before cairo can call write, which takes the capacity as its limit.
  d_->buffer.reserve(kBuffer);
  d_->originX = OriginX;
  d_->originY = OriginY;
  // cairo keeps the pointer to Impl for its callbacks, so Impl has to outlive the surface.
  d_->surface = cairo_pdf_surface_create_for_stream(&Impl::write, d_.get(), Width, Height);
  cairo_pdf_surface_set_metadata(d_->surface, CAIRO_PDF_METADATA_TITLE, Title.c_str());
  cr_ = cairo_create(d_->surface);
  plainFontOptions(cr_);
  startPage();
}

// A page starts white: cairo would leave out a last page that nothing was
// drawn on, where a printed job has every page it asked for.
void TPdfDocument::startPage() {
  // cairo_show_page keeps the last page's transformation; without this reset the origin's offset
  // would add up from page to page.
  cairo_identity_matrix(cr_);
  cairo_set_source_rgb(cr_, 1, 1, 1);
  cairo_paint(cr_);
  cairo_translate(cr_, d_->originX, d_->originY);
}

TPdfDocument::~TPdfDocument() {
  if (cr_) cairo_destroy(cr_);
  for (auto& [key, image] : d_->images)
    if (image) cairo_surface_destroy(image);
  for (auto& [key, face] : d_->faces)
    if (face) cairo_font_face_destroy(face);
  if (d_->surface) {
    // An unfinished document is thrown away: nothing more is written.
    d_->failed = true;
    cairo_surface_destroy(d_->surface);
  }
}

void TPdfDocument::NewPage() {
  cairo_show_page(cr_);
  startPage();
}

bool TPdfDocument::Finish() {
  // Read before the context is destroyed, as its error state goes with it.
  const cairo_status_t drawn = cairo_status(cr_);
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_finish(d_->surface);
  const cairo_status_t written = cairo_surface_status(d_->surface);
  cairo_surface_destroy(d_->surface);
  d_->surface = nullptr;
  // Finishing the surface still puts the end of the PDF into the buffer, so the last flush comes
  // after it.
  const bool flushed = d_->flush();
  return flushed && drawn == CAIRO_STATUS_SUCCESS && written == CAIRO_STATUS_SUCCESS;
}

cairo_font_face_t* TPdfDocument::FontFace(const std::string& Family, const std::string& Style) {
  // The line break keeps the parts distinct: "A" with "BC" and "AB" with "C" get different keys.
  const std::string key = Family + '\n' + Style;
  auto found = d_->faces.find(key);
  if (found != d_->faces.end()) return found->second;
  cairo_font_face_t* face = nullptr;
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
  FcPatternAddString(want, FC_STYLE, reinterpret_cast<const FcChar8*>(Style.c_str()));
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result;
  // fontconfig answers with the nearest font it has when the wanted one is absent, hence the check
  // of the family below.
  FcPattern* got = FcFontMatch(nullptr, want, &result);
  FcChar8* family = nullptr;
  // Only the very font: its glyph numbers are the ones drawn.
  if (got && FcPatternGetString(got, FC_FAMILY, 0, &family) == FcResultMatch &&
      Family == reinterpret_cast<const char*>(family))
    face = cairo_ft_font_face_create_for_pattern(got);
  if (got) FcPatternDestroy(got);
  FcPatternDestroy(want);
  // A null is stored too, so a font that was not found is not searched for again.
  d_->faces[key] = face;
  return face;
}

cairo_surface_t* TPdfDocument::Image(const TBitmap& Bitmap) {
  // The key is the bitmap's address, so a bitmap has to stay alive and unchanged while the
  // document is drawn.
  auto found = d_->images.find(&Bitmap);
  if (found != d_->images.end()) return found->second;
  const QImage& source = BitmapQImage(Bitmap);
  cairo_surface_t* image = nullptr;
  if (!source.isNull()) {
    const bool alpha = source.hasAlphaChannel();
    // Both Qt formats match cairo's in memory: four bytes a pixel in native order, with colours
    // premultiplied where there is alpha.
    const QImage pixels =
        source.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image = cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                       pixels.width(), pixels.height());
    cairo_surface_flush(image);
    unsigned char* to = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Copied row by row, because the two images may pad their rows differently.
    for (int y = 0; y < pixels.height(); ++y)
      std::memcpy(to + size_t(y) * size_t(stride), pixels.constScanLine(y),
                  size_t(pixels.width()) * 4);
    cairo_surface_mark_dirty(image);
  }
  d_->images[&Bitmap] = image;
  return image;
}
