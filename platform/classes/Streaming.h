#pragma once
// Component streams: the binary form ("TPF0"), its text form, and the
// readers and writers that classes use for data stored under their own names.

#include <functional>
#include <string>
#include <vector>

#include "platform/classes/Classes.h"

// Value tags of the binary form.
enum TValueType : uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
};

// 80-bit IEEE extended precision, little-endian, to and from double.
void DoubleToExtended(double v, uint8_t out[10]);
double ExtendedToDouble(const uint8_t in[10]);

class TFiler {
 public:
  explicit TFiler(TStream* Stream);
  virtual ~TFiler() = default;
  TFiler(const TFiler&) = delete;
  TFiler& operator=(const TFiler&) = delete;

  // A defined property: its data is read and written by the class itself.
  virtual void DefineProperty(const char* Name, const std::function<void(TReader*)>& ReadData,
                              const std::function<void(TWriter*)>& WriteData, bool HasData) = 0;
  // The same for raw bytes, stored as a binary value (a 4-byte count and the bytes).
  virtual void DefineBinaryProperty(const char* Name, const std::function<void(TStream*)>& ReadData,
                                    const std::function<void(TStream*)>& WriteData,
                                    bool HasData) = 0;
  TComponent* Root() const { return root_; }

 protected:
  static constexpr int kBufSize = 4096;
  TStream* stream_;
  TComponent* root_ = nullptr;
  std::vector<uint8_t> buf_;
  int bufPos_ = 0;
  int bufEnd_ = 0;
};

class TWriter : public TFiler {
 public:
  explicit TWriter(TStream* Stream);
  ~TWriter() override;  // flushes

  void WriteRootComponent(TComponent* Root);  // signature and fields 2 to 7
  void WriteComponent(TComponent* Component);

  void DefineProperty(const char* Name, const std::function<void(TReader*)>& ReadData,
                      const std::function<void(TWriter*)>& WriteData, bool HasData) override;
  void DefineBinaryProperty(const char* Name, const std::function<void(TStream*)>& ReadData,
                            const std::function<void(TStream*)>& WriteData, bool HasData) override;

  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  void WriteInteger(int32_t Value);
  void WriteBoolean(bool Value) { WriteValue(Value ? vaTrue : vaFalse); }
  void WriteString(std::string_view Value);
  void WriteIdent(std::string_view Ident);
  void WriteFloat(double Value);
  void WriteBinary(const void* Data, uint32_t Count);
  void WriteStr(std::string_view S);  // a short string
  void WriteValue(TValueType V) { writeByte(V); }
  void FlushBuffer();

 private:
  void writeByte(uint8_t b);
  void write(const void* p, size_t n);
  void writeProperties(TPersistent* Instance);
  void writeProperty(TPersistent* Instance, const TPropInfo* P);
  std::string propPath_;
};

// What a reader lets a stream do beyond setting properties.
struct TReadOptions {
  bool Children = true;  // create child components by class name
  bool Methods = true;   // bind event properties to the root's published methods
};

class TReader : public TFiler {
 public:
  explicit TReader(TStream* Stream, TReadOptions Options = {});
  ~TReader() override;  // puts the stream back after the last byte used

  // Reads one binary component (signature included) into Root. The stored
  // name is applied only when asked (forms take theirs from their
  // description; report objects never do).
  void ReadRootComponent(TComponent* Root, bool ApplyName = false);

  void DefineProperty(const char* Name, const std::function<void(TReader*)>& ReadData,
                      const std::function<void(TWriter*)>& WriteData, bool HasData) override;
  void DefineBinaryProperty(const char* Name, const std::function<void(TStream*)>& ReadData,
                            const std::function<void(TStream*)>& WriteData, bool HasData) override;

  TValueType NextValue();
  bool EndOfList();
  void ReadListBegin();
  void ReadListEnd();
  int32_t ReadInteger();
  bool ReadBoolean();
  std::string ReadString();
  std::string ReadIdent();
  double ReadFloat();
  std::string ReadStr();  // a short string
  TValueType ReadValue();
  void SkipValue();
  void ReadBuffer(void* p, size_t n);

  // Where the reader's buffer ends, the stream continues; bytes left in the
  // whole input, for bounds checks.
  int64_t Remaining();

 private:
  uint8_t readByte();
  void fillBuffer();
  void readComponentData(TComponent* Instance);
  void readChild(TComponent* Parent);
  void readProperty(TPersistent* Instance);
  void readPropValue(TPersistent* Instance, const TPropInfo* P);
  [[noreturn]] void propertyErrorFor(TPersistent* Instance, const std::string& path,
                                     const std::string& message);
  void checkValue(TValueType expected);

  struct Fixup {
    TPersistent* Instance;
    const TPropInfo* Prop;
    std::string Name;
  };
  std::vector<Fixup> fixups_;
  std::vector<TComponent*> loaded_;
  // Set while a defined property is being looked for.
  const std::string* wantedName_ = nullptr;
  bool claimed_ = false;
  int depth_ = 0;
  TReadOptions options_;
  const TClassInfo* hintClass_ = nullptr;
  size_t hint_ = 0;
};

// Name if no other component of Component's owner has it, else Name_1, Name_2 ...
std::string UniqueName(TComponent* Component, const std::string& Name);

// The four operations of the format.
void WriteComponentStream(TStream* Stream, TComponent* Component);
// A stream with a child component fails with "Invalid stream format" and one
// with an event binding with "Invalid property value" when Options forbid them.
void ReadComponentStream(TStream* Stream, TComponent* Instance, TReadOptions Options = {});
void ComponentStreamToText(TStream* Input, TStream* Output);
void ComponentTextToStream(TStream* Input, TStream* Output);
