#pragma once
// For the dialog tests: report objects on a host form, the bytes their
// component writes, and a dialog answered as a user fills it in.

#include <functional>
#include <string>

#include "engine/Varto_rp.h"
#include "platform/classes/Streaming.h"
#include "platform/forms/Responder.h"
#include "tests/designer/DesignerFixture.h"

class DialogTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Host = new TVartoReportForm(Application);
  }
  void TearDown() override {
    delete Host;
    DesignerTest::TearDown();
  }
  template <class T>
  T* Make(Integer Left, Integer Top, Integer Width, Integer Height) {
    auto* o = new T(Host);
    o->SetParent(Host);
    o->SetBounds(Left, Top, Width, Height);
    return o;
  }
  // What the object's component stream holds, as text.
  static std::string Text(TComponent* Object) {
    TMemoryStream binary, text;
    WriteComponentStream(&binary, Object);
    binary.SetPosition(0);
    ComponentStreamToText(&binary, &text);
    return std::string(reinterpret_cast<const char*>(text.Memory()), size_t(text.Size()));
  }
  TVartoReportForm* Host = nullptr;
};

// Answers the next modal form: Fill gets it as its class.
template <class F>
void AnswerForm(TResponder& R, std::function<void(F*)> Fill) {
  R.Form([Fill](TForm* f) {
    auto* d = dynamic_cast<F*>(f);
    if (!d) throw Exception(std::string("unexpected form ") + f->ClassName());
    Fill(d);
  });
}
