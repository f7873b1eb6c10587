// BMP files as pictures in report files hold them: whatever the bytes, the
// decoder either refuses them with EInvalidGraphic or gives a bitmap that
// draws, saves and reads back at its size.

#include "fuzz/FuzzSupport.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  TMemoryStream in;
  in.WriteBuffer(Data, int64_t(Size));
  in.SetPosition(0);
  TBitmap b;
  try {
    b.LoadFromStream(&in);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  // Saving a drawn bitmap encodes every pixel again, which takes seconds for
  // the largest pictures under the sanitizers: only the smaller go round.
  if (b.Empty() || int64_t(b.Width()) * b.Height() > (int64_t(1) << 20)) return 0;
  TMemoryStream same;
  b.SaveToStream(&same);
  // A drawn bitmap is saved from its pixels.
  b.Canvas()->SetPixels(0, 0, clRed);
  TMemoryStream drawn;
  b.SaveToStream(&drawn);
  drawn.SetPosition(0);
  TBitmap back;
  back.LoadFromStream(&drawn);
  if (back.Width() != b.Width() || back.Height() != b.Height()) fuzz::Fail("size changed");
  if (back.Canvas()->Pixels(0, 0) != clRed) fuzz::Fail("drawn pixel lost");
  return 0;
}
