// Writes, reads and text-converts 10,000 labels set up as a report's labels
// are, one component stream each, and prints components per second.
// Build and run: cmake --build build --target bench_forms && build/bench/bench_forms

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/classes/Streaming.h"
#include "platform/forms/StdCtrls.h"

namespace {
using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}
}  // namespace

int main() {
  const int n = 10000;
  std::vector<std::unique_ptr<TLabel>> labels;
  for (int i = 0; i < n; ++i) {
    auto l = std::make_unique<TLabel>(nullptr);
    // Label 1234 lands at left 34, top 123. Left stays below 600 and top below 1000, so both fit
    // in 16 bits.
    l->SetBounds(int16_t(i % 600), int16_t(i / 10), 85, 21);
    l->SetCaption("Customer " + std::to_string(i));
    l->SetCursor(crArrow);
    l->Font()->SetName("Arial");
    l->Font()->SetSize(10);
    labels.push_back(std::move(l));
  }

  TMemoryStream binary;
  auto t0 = Clock::now();
  // The components are written back to back into one stream, with no index; the loops below rely
  // on each call stopping where the next component starts.
  for (auto& l : labels) WriteComponentStream(&binary, l.get());
  auto t1 = Clock::now();

  binary.SetPosition(0);
  std::vector<std::unique_ptr<TLabel>> back;
  // Reserving up front keeps the vector's regrowth out of the read timing.
  back.reserve(n);
  for (int i = 0; i < n; ++i) {
    back.push_back(std::make_unique<TLabel>(nullptr));
    ReadComponentStream(&binary, back.back().get());
  }
  auto t2 = Clock::now();

  binary.SetPosition(0);
  TMemoryStream text;
  for (int i = 0; i < n; ++i) ComponentStreamToText(&binary, &text);
  auto t3 = Clock::now();

  text.SetPosition(0);
  TMemoryStream again;
  // Each text form is converted on its own, as a text export stores them.
  std::vector<std::string> forms;
  {
    std::string all = text.Bytes();
    size_t start = 0;
    // The 7 is the length of the end marker with both line breaks. A match at 100 gives a form of
    // 107 bytes, and the next starts at 107. An indented end doesn't match, so nested objects
    // would stay within their form.
    for (size_t e; (e = all.find("\r\nend\r\n", start)) != std::string::npos; start = e + 7)
      forms.push_back(all.substr(start, e + 7 - start));
  }
  auto t4 = Clock::now();
  for (const std::string& f : forms) {
    TMemoryStream in;
    in.WriteBuffer(f.data(), int64_t(f.size()));
    in.SetPosition(0);
    ComponentTextToStream(&in, &again);
  }
  auto t5 = Clock::now();

  // The stretch from t3 to t4, which splits the text, belongs to no stage.
  double w = seconds(t0, t1), r = seconds(t1, t2), bt = seconds(t2, t3), tb = seconds(t4, t5);
  std::printf("%d labels, %lld bytes binary, %lld bytes text\n", n, (long long)binary.Size(),
              (long long)text.Size());
  std::printf("binary write        %10.0f components/s\n", n / w);
  std::printf("binary read         %10.0f components/s\n", n / r);
  std::printf("binary write + read %10.0f components/s\n", n / (w + r));
  std::printf("binary to text      %10.0f components/s\n", n / bt);
  std::printf("text to binary      %10.0f components/s\n", n / tb);
  // Compares the first binary with the one rebuilt from text, so the forms must be converted in
  // their original order.
  std::printf("round trip identical: %s\n", again.Bytes() == binary.Bytes() ? "yes" : "NO");
  return again.Bytes() == binary.Bytes() ? 0 : 1;
}
