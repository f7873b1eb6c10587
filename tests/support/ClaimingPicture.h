#pragma once
// A picture that claims far more than it holds: a run-length BMP of Width by
// Height pixels whose runs end at once, a few bytes for any size, as a
// crafted report file would carry it.

#include <cstdint>
#include <string>

#include "platform/classes/Classes.h"
#include "platform/classes/Streaming.h"

// An image object of ClassName whose Picture holds that bitmap, in the text
// form of components, as a text export holds it.
inline std::string ClaimingImageText(uint32_t Width, uint32_t Height,
                                     const std::string& ClassName = "TVartoImage") {
  auto Le = [](uint32_t V, int Bytes) {
    std::string S;
    for (int I = 0; I < Bytes; ++I) S += char(V >> (8 * I));
    return S;
  };
  const std::string Runs("\x00\x01", 2);  // end of bitmap
  const std::string Bmp = "BM" + Le(54 + 2, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(Width, 4) +
                          Le(Height, 4) + Le(1, 2) + Le(8, 2) + Le(1, 4) + Le(2, 4) +
                          std::string(16, '\0') + Runs;
  const std::string Data = "\x07TBitmap" + Le(uint32_t(Bmp.size()), 4) + Bmp;
  std::string Hex;
  for (unsigned char C : Data) {
    Hex += "0123456789ABCDEF"[C >> 4];
    Hex += "0123456789ABCDEF"[C & 15];
  }
  return "object " + ClassName + "\r\n  Picture.Data = {" + Hex + "}\r\nend\r\n";
}

// The same in the binary component form that follows its type code in a report file.
inline std::string ClaimingImageComponent(uint32_t Width, uint32_t Height,
                                          const std::string& ClassName = "TVartoImage") {
  const std::string Text = ClaimingImageText(Width, Height, ClassName);
  TMemoryStream In, Binary;
  In.WriteBuffer(Text.data(), int64_t(Text.size()));
  In.SetPosition(0);
  ComponentTextToStream(&In, &Binary);
  return Binary.Bytes();
}
