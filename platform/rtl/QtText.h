#pragma once
// Windows-1252 text, as the layer's strings hold it, to Qt's UTF-16 and back:
// the one crossing for every layer that speaks Qt (rtl itself does not). Text
// of plain ASCII, the common case of names and numbers, is copied as it is.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/SysUtils.h"

inline QString ToQString(std::string_view Ansi) {
  const bool Ascii =
      std::all_of(Ansi.begin(), Ansi.end(), [](char C) { return uint8_t(C) < 0x80; });
  if (Ascii) return QString::fromLatin1(Ansi.data(), qsizetype(Ansi.size()));
  const std::string Utf8 = AnsiToUtf8(Ansi);
  return QString::fromUtf8(Utf8.data(), qsizetype(Utf8.size()));
}

// Characters that Windows-1252 lacks become '?'.
inline std::string FromQString(const QString& Text) {
  const QChar* P = Text.constData();
  std::string Out(size_t(Text.size()), '\0');
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const char16_t C = P[I].unicode();
    if (C >= 0x80) return Utf8ToAnsi(Text.toStdString());
    Out[size_t(I)] = char(C);
  }
  return Out;
}
