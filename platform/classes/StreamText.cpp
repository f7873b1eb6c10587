// The text form of component streams and its conversion to and from binary.

#include <cstring>

#include "platform/classes/Streaming.h"
#include "platform/rtl/FormatSettings.h"

namespace {

constexpr const char* kHex = "0123456789ABCDEF";

void putIndent(std::string& out, int n) {
  out.append(size_t(n), ' ');
}

// Quoted runs of printable characters; control characters and quotes as #code.
void putQuoted(std::string& out, std::string_view s) {
  if (s.empty()) {
    out += "''";
    return;
  }
  // Tracks whether a quote is open, so that codes stand outside the quotes: the text a, line feed,
  // b comes out as 'a'#10'b'.
  bool open = false;
  for (unsigned char c : s) {
    if (c < 32 || c == '\'') {
      if (open) out += '\'', open = false;
      out += '#';
      out += std::to_string(int(c));
    } else {
      if (!open) out += '\'', open = true;
      out += char(c);
    }
  }
  if (open) out += '\'';
}

// Walks the binary form once and appends text as it goes. Each branch must consume exactly the
// bytes of its value, or the next name is read from the wrong place.
class BinaryToText {
 public:
  BinaryToText(TReader& r, std::string& out) : r_(r), out_(out) {}

  void object(int indent) {
    // The stream holds the class before the name. The text shows them the other way round, and a
    // component with no name shows its class alone.
    std::string cls = r_.ReadStr();
    std::string name = r_.ReadStr();
    putIndent(out_, indent);
    out_ += "object ";
    if (!name.empty()) out_ += name + ": ";
    out_ += cls;
    out_ += "\r\n";
    // EndOfList only peeks. A property starts with the length byte of its name, so the end mark is
    // looked for in the place of that byte, and the ReadValue after the loop consumes it.
    while (!r_.EndOfList()) {
      putIndent(out_, indent + 2);
      out_ += r_.ReadStr();
      out_ += " = ";
      value(indent + 2);
      out_ += "\r\n";
    }
    r_.ReadValue();
    // One counter serves nested objects and nested lists; the 65th open level throws instead of
    // letting the recursion use up the stack.
    if (++depth_ > 64) throw EReadError(consts::SInvalidImage);
    while (!r_.EndOfList()) object(indent + 2);
    --depth_;
    r_.ReadValue();
    putIndent(out_, indent);
    out_ += "end\r\n";
  }

 private:
  void value(int indent) {
    // The tag is only peeked at: calls such as ReadInteger consume it themselves, while the list,
    // set and binary cases have to take it first with ReadValue.
    TValueType t = r_.NextValue();
    switch (t) {
      case vaList:
        r_.ReadValue();
        if (++depth_ > 64) throw EReadError(consts::SInvalidImage);
        out_ += '(';
        while (!r_.EndOfList()) {
          out_ += "\r\n";
          putIndent(out_, indent + 2);
          value(indent + 2);
        }
        r_.ReadValue();
        --depth_;
        out_ += ')';
        return;
      case vaInt8:
      case vaInt16:
      case vaInt32:
        out_ += std::to_string(r_.ReadInteger());
        return;
      case vaExtended:
        out_ += FloatToStr(r_.ReadFloat());
        return;
      case vaString:
        putQuoted(out_, r_.ReadString());
        return;
      // ReadIdent turns the two boolean tags into the words False and True, which TextToBinary
      // maps back to the same tags.
      case vaIdent:
      case vaFalse:
      case vaTrue:
        out_ += r_.ReadIdent();
        return;
      case vaSet: {
        r_.ReadValue();
        out_ += '[';
        bool first = true;
        // A set has no count: its names run up to an empty string.
        for (std::string n = r_.ReadStr(); !n.empty(); n = r_.ReadStr()) {
          if (!first) out_ += ", ";
          out_ += n;
          first = false;
        }
        out_ += ']';
        return;
      }
      case vaBinary: {
        r_.ReadValue();
        uint8_t b[4];
        r_.ReadBuffer(b, 4);
        // The count is four bytes, low byte first: 2C 01 00 00 is 300.
        uint32_t n = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                     (uint32_t(b[3]) << 24);
        if (int64_t(n) > r_.Remaining()) throw EReadError(consts::SReadError);
        out_ += '{';
        uint8_t chunk[32];
        for (uint32_t done = 0; done < n;) {
          uint32_t k = std::min<uint32_t>(32, n - done);
          r_.ReadBuffer(chunk, k);
          // Fewer than 32 bytes stay on the property's line. From 32 on, each row of up to 32
          // bytes gets a line of its own, so 40 bytes make rows of 32 and 8.
          if (n >= 32) {
            out_ += "\r\n";
            putIndent(out_, indent + 2);
          }
          for (uint32_t i = 0; i < k; ++i) {
            out_ += kHex[chunk[i] >> 4];
            out_ += kHex[chunk[i] & 15];
          }
          done += k;
        }
        out_ += '}';
        return;
      }
      default:
        throw EReadError(consts::SInvalidPropertyValue);
    }
  }

  TReader& r_;
  std::string& out_;
  int depth_ = 0;
};

// ---------------------------------------------------------------------------

enum class Tok { Eof, Symbol, String, Integer, Float, Char };

// Tokenizer that holds one current token: the constructor already reads the first, and next()
// replaces it. p_ stands just behind the current token, which readBinary depends on.
class Parser {
 public:
  explicit Parser(std::string text) : s_(std::move(text)) {
    checkLine(0);
    next();
  }

  Tok tok() const { return tok_; }
  const std::string& text() const { return text_; }
  bool isChar(char c) const { return tok_ == Tok::Char && text_.size() == 1 && text_[0] == c; }
  bool isSymbol(const char* word) const { return tok_ == Tok::Symbol && SameText(text_, word); }

  [[noreturn]] void error(const std::string& msg) const {
    throw EParserError(FmtMsg(consts::SParseError, msg, long(tokLine_)));
  }

  void next() {
    skipBlanks();
    tokLine_ = line_;
    text_.clear();
    if (p_ >= s_.size()) {
      tok_ = Tok::Eof;
      return;
    }
    char c = s_[p_];
    auto digit = [](char x) { return x >= '0' && x <= '9'; };
    auto alpha = [](char x) {
      return (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z') || x == '_';
    };
    if (alpha(c)) {
      size_t b = p_;
      while (p_ < s_.size() && (alpha(s_[p_]) || digit(s_[p_]))) ++p_;
      set(Tok::Symbol, b);
    } else if (c == '\'' || (c == '#' && p_ + 1 < s_.size() && digit(s_[p_ + 1]))) {
      readString();
    } else if (digit(c) || (c == '-' && p_ + 1 < s_.size() && digit(s_[p_ + 1]))) {
      size_t b = p_++;
      while (p_ < s_.size() && digit(s_[p_])) ++p_;
      Tok kind = Tok::Integer;
      auto floatChar = [&](size_t i) {
        char x = s_[i];
        if (x == '.' || x == 'E' || x == 'e' || x == '+' || x == '-' || digit(x)) return true;
        // The regional separator, so that numbers written with it read back.
        return x == DecimalSeparator && i + 1 < s_.size() && digit(s_[i + 1]);
      };
      // A point, sign or exponent after the leading digits makes the number a float: 12 is an
      // integer, 1.5E+3 a float.
      if (p_ < s_.size() && floatChar(p_) && !digit(s_[p_])) {
        kind = Tok::Float;
        while (p_ < s_.size() && floatChar(p_)) ++p_;
      }
      set(kind, b);
    } else if (c == '$' && p_ + 1 < s_.size() && std::isxdigit(uint8_t(s_[p_ + 1]))) {
      size_t b = p_++;
      while (p_ < s_.size() && std::isxdigit(uint8_t(s_[p_]))) ++p_;
      set(Tok::Integer, b);
    } else {
      ++p_;
      text_.assign(1, c);
      tok_ = Tok::Char;
    }
  }

  // Raw reading of a binary value after its "{": hex pairs up to "}".
  std::string readBinary() {
    // Must be called while the opening brace is the current token, as p_ then stands on the first
    // byte after it. It works on the raw text because next() would split 4F into a number and a
    // symbol.
    std::string bytes;
    auto hexval = [](char x) -> int {
      if (x >= '0' && x <= '9') return x - '0';
      if (x >= 'A' && x <= 'F') return x - 'A' + 10;
      if (x >= 'a' && x <= 'f') return x - 'a' + 10;
      return -1;
    };
    for (;;) {
      skipBlanks();
      tokLine_ = line_;
      if (p_ >= s_.size()) error(consts::SInvalidBinary);
      if (s_[p_] == '}') {
        ++p_;
        break;
      }
      int hi = hexval(s_[p_]);
      int lo = p_ + 1 < s_.size() ? hexval(s_[p_ + 1]) : -1;
      // Blanks may stand between pairs but not inside one: "4F 50" is two bytes, "4 F" fails.
      if (hi < 0 || lo < 0) error(consts::SInvalidBinary);
      bytes += char(hi * 16 + lo);
      p_ += 2;
    }
    next();
    return bytes;
  }

 private:
  void set(Tok k, size_t begin) {
    tok_ = k;
    text_ = s_.substr(begin, std::min(p_ - begin, MaxShortString));
  }

  void skipBlanks() {
    while (p_ < s_.size() && uint8_t(s_[p_]) <= 32) {
      // Newlines are crossed only here, since no token spans lines and a string that meets one is
      // an error. That keeps line_ right and has each new line measured before it is read.
      if (s_[p_] == '\n') {
        ++line_;
        checkLine(p_ + 1);
      }
      ++p_;
    }
  }

  // A line must fit the parser's 4096-byte buffer.
  void checkLine(size_t from) {
    size_t end = s_.find('\n', from);
    size_t len = (end == std::string::npos ? s_.size() : end + 1) - from;
    if (len > 4095) {
      tokLine_ = line_;
      error(consts::SLineTooLong);
    }
  }

  void readString() {
    // Joins quoted runs and # codes that touch into one string, with no blanks between them:
    // 'a'#10'b' gives three characters.
    std::string v;
    for (;;) {
      if (p_ < s_.size() && s_[p_] == '\'') {
        ++p_;
        for (;;) {
          if (p_ >= s_.size() || s_[p_] == '\r' || s_[p_] == '\n') error(consts::SInvalidString);
          if (s_[p_] == '\'') {
            // A doubled quote inside quotes stands for one quote; a single one ends the run.
            if (p_ + 1 < s_.size() && s_[p_ + 1] == '\'') {
              v += '\'';
              p_ += 2;
              continue;
            }
            ++p_;
            break;
          }
          v += s_[p_++];
        }
      } else if (p_ + 1 < s_.size() && s_[p_] == '#' && std::isdigit(uint8_t(s_[p_ + 1]))) {
        ++p_;
        unsigned code = 0;
        // The code wraps at 256 as it is read, so it fits one byte: #300 gives 44.
        while (p_ < s_.size() && std::isdigit(uint8_t(s_[p_])))
          code = (code * 10 + unsigned(s_[p_++] - '0')) % 256;
        v += char(code);
      } else {
        break;
      }
    }
    tok_ = Tok::String;
    text_ = ShortString(v);
  }

  std::string s_;
  size_t p_ = 0;
  int line_ = 1;
  int tokLine_ = 1;
  Tok tok_ = Tok::Eof;
  std::string text_;
};

// Recursive descent over the tokens that writes the binary form while it parses. Each method
// expects its first token to be current and leaves the token after its part current, save for the
// root object.
class TextToBinary {
 public:
  TextToBinary(Parser& p, TWriter& w) : p_(p), w_(w) {}

  // The root's "end" is the last token read: text after it is not looked at.
  void object(bool root = true) {
    if (!p_.isSymbol("object")) p_.error(FmtMsg(consts::SSymbolExpected, "OBJECT"));
    p_.next();
    // Whether the first word is the name or the class shows only at the next token: "object Ok:
    // TButton" has both, "object TButton" only the class.
    std::string first = symbol();
    std::string name, cls = first;
    if (p_.isChar(':')) {
      p_.next();
      name = first;
      cls = symbol();
    }
    w_.WriteStr(cls);
    w_.WriteStr(name);
    while (!p_.isSymbol("end") && !p_.isSymbol("object")) property();
    // Ends the property list. From here on only children are accepted, so a property placed after
    // a child fails for want of "end".
    w_.WriteValue(vaNull);
    if (++depth_ > 64) p_.error(consts::SInvalidImage);
    while (p_.isSymbol("object")) object(false);
    --depth_;
    w_.WriteValue(vaNull);
    if (!p_.isSymbol("end")) p_.error(FmtMsg(consts::SSymbolExpected, "END"));
    if (!root) p_.next();
  }

 private:
  std::string symbol() {
    if (p_.tok() != Tok::Symbol) p_.error(consts::SIdentifierExpected);
    std::string s = p_.text();
    p_.next();
    return s;
  }

  void property() {
    std::string name = symbol();
    // The tokenizer splits Font.Size at the point, but the stream holds the path as one name, so
    // it is put together again.
    while (p_.isChar('.')) {
      p_.next();
      name += '.';
      name += symbol();
    }
    // The binary form keeps a name in a short string.
    if (name.size() > MaxShortString) p_.error(consts::SPropertyNameTooLong);
    w_.WriteStr(name);
    if (!p_.isChar('=')) p_.error(FmtMsg(consts::SCharExpected, "="));
    p_.next();
    value();
  }

  void value() {
    switch (p_.tok()) {
      case Tok::Symbol:
        if (p_.text() == "False")
          w_.WriteValue(vaFalse);
        else if (p_.text() == "True")
          w_.WriteValue(vaTrue);
        else
          w_.WriteIdent(p_.text());
        p_.next();
        return;
      case Tok::String:
        w_.WriteString(p_.text());
        p_.next();
        return;
      case Tok::Integer:
        w_.WriteInteger(StrToInt(p_.text()));
        p_.next();
        return;
      case Tok::Float:
        w_.WriteFloat(StrToFloat(p_.text()));
        p_.next();
        return;
      case Tok::Char:
        break;
      case Tok::Eof:
        p_.error(consts::SInvalidPropertyValue);
    }
    if (p_.isChar('(')) {
      p_.next();
      w_.WriteValue(vaList);
      if (++depth_ > 64) p_.error(consts::SInvalidImage);
      while (!p_.isChar(')')) {
        if (p_.tok() == Tok::Eof) p_.error(FmtMsg(consts::SCharExpected, ")"));
        value();
      }
      --depth_;
      p_.next();
      w_.WriteValue(vaNull);
    } else if (p_.isChar('[')) {
      p_.next();
      w_.WriteValue(vaSet);
      // The empty set has to be caught first, as the loop expects a name at once.
      if (!p_.isChar(']')) {
        for (;;) {
          w_.WriteStr(symbol());
          if (p_.isChar(']')) break;
          if (!p_.isChar(',')) p_.error(FmtMsg(consts::SCharExpected, "]"));
          p_.next();
        }
      }
      p_.next();
      // The empty name is the end mark of a set, so [] is stored as the tag and this alone.
      w_.WriteStr("");
    } else if (p_.isChar('{')) {
      std::string bytes = p_.readBinary();
      w_.WriteBinary(bytes.data(), uint32_t(bytes.size()));
    } else {
      p_.error(consts::SInvalidPropertyValue);
    }
  }

  Parser& p_;
  TWriter& w_;
  int depth_ = 0;
};

}  // namespace

// The text is collected in full and written only after the whole stream has been converted, so a
// damaged input leaves Output untouched. The inner block ends the reader first, which moves Input
// back to the byte after the component.
void ComponentStreamToText(TStream* Input, TStream* Output) {
  std::string out;
  {
    TReader r(Input);
    char sig[4];
    r.ReadBuffer(sig, 4);
    if (std::memcmp(sig, "TPF0", 4) != 0) throw EReadError(consts::SInvalidImage);
    BinaryToText(r, out).object(0);
  }
  Output->WriteBuffer(out.data(), int64_t(out.size()));
}

void ComponentTextToStream(TStream* Input, TStream* Output) {
  int64_t n = Input->Size() - Input->Position();
  std::string text(size_t(n > 0 ? n : 0), '\0');
  if (n > 0) Input->ReadBuffer(text.data(), n);
  Parser p(std::move(text));
  TWriter w(Output);
  // These four bytes are the TPF0 mark that both readers of the format check first.
  w.WriteValue(TValueType('T'));
  w.WriteValue(TValueType('P'));
  w.WriteValue(TValueType('F'));
  w.WriteValue(TValueType('0'));
  TextToBinary(p, w).object();
  // Flushed here so that a failed write throws; the writer's destructor would swallow it.
  w.FlushBuffer();
}
