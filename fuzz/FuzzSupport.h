#pragma once
// What the fuzz targets share: a private Windows directory for each process,
// the offscreen Qt application, and answers for every window an input may
// open, so that no input waits for a user.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Once per process, before the first input: a fresh Windows directory (with
// the demo database and its alias when asked), the offscreen platform, the
// application object and the system services.
void Init(bool WithDemoDatabase = false);
// The process's own folder (the Windows directory lives in it).
const std::string& ScratchDir();

// Writes the bytes to a file in the scratch folder and gives its name.
std::string WriteScratchFile(const std::string& Name, const uint8_t* Data, size_t Size);

// Cuts the input at its first Count line feeds: Count texts, then the rest.
std::vector<std::string> SplitLines(const uint8_t*& Data, size_t& Size, int Count);

// While it lives, every window is answered at once: message boxes take their
// default button, modal forms and the print dialog are cancelled, the
// preview is closed after its pages are built and the parameter prompt is
// answered with Answer.
class THeadless {
 public:
  explicit THeadless(std::string Answer = "");
  ~THeadless();
  THeadless(const THeadless&) = delete;
  THeadless& operator=(const THeadless&) = delete;

 private:
  struct State;
  State* state_;
};

// A broken promise of the code under test: report it as a crash.
[[noreturn]] void Fail(const char* What);

}  // namespace fuzz
