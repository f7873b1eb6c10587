#pragma once
// Settings files in the Windows profile format: "[section]" lines, each followed
// by "key=value" lines. Every call reads or rewrites the file, so a change made
// by anyone since the last call is seen.

#include <functional>
#include <string>

#include "platform/classes/Classes.h"

VARTO_DECLARE_EXCEPTION(EIniFileException, Exception);

// Places a file name without a directory part, as the profile functions put
// such files in the Windows directory. The system layer sets it; by default a
// name is used as given.
extern std::function<std::string(const std::string&)> IniFileNameResolver;

class TIniFile : public TObject {
  VARTO_CLASS(TIniFile)
 public:
  explicit TIniFile(const std::string& FileName);

  // The name as given; messages carry it.
  const std::string& FileName() const { return fileName_; }
  // Where the file is read and written.
  const std::string& Path() const { return path_; }

  // Section and key names are matched without regard to the case of a to z.
  // A value loses its surrounding blanks and one pair of surrounding double
  // quotes, and is cut to 255 characters.
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const;
  // A leading decimal number, or hexadecimal after "0x"; anything else gives Default.
  Longint ReadInteger(const std::string& Section, const std::string& Ident, Longint Default) const;
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

  // Write at once, leaving every other line of the file as it was; a missing
  // file or section is created. A refused write raises EIniFileException
  // "Unable to write to %s".
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  void WriteInteger(const std::string& Section, const std::string& Ident, Longint Value);
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

  void ReadSection(const std::string& Section, TStrings* Strings) const;  // the keys
  void ReadSections(TStrings* Strings) const;
  void ReadSectionValues(const std::string& Section, TStrings* Strings) const;  // "key=value"
  void EraseSection(const std::string& Section);
  void DeleteKey(const std::string& Section, const std::string& Ident);
  bool ValueExists(const std::string& Section, const std::string& Ident) const;
  bool SectionExists(const std::string& Section) const;

 private:
  std::string fileName_;
  std::string path_;
};
