#pragma once
// For the dialog tests: report objects on a host form, the bytes their
// component writes, and a dialog answered as a user fills it in.

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Varto_rp.h"
#include "platform/classes/Streaming.h"
#include "platform/forms/Responder.h"
#include "tests/designer/DesignerFixture.h"

// What a report object's component stream holds, as text.
inline std::string ComponentText(TComponent* Object) {
  TMemoryStream binary, text;
  WriteComponentStream(&binary, Object);
  binary.SetPosition(0);
  ComponentStreamToText(&binary, &text);
  return std::string(reinterpret_cast<const char*>(text.Memory()), size_t(text.Size()));
}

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
  static std::string Text(TComponent* Object) { return ComponentText(Object); }
  TVartoReportForm* Host = nullptr;
};

// The same over the demo database (alias DEMO), with helpers that place the
// report's data objects.
class DemoDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    std::string script = std::string(VARTO_SOURCE_DIR) + "/samples/make_demo.py";
    ASSERT_EQ(std::system(("python3 " + script + " --windir " + WinDir + " >/dev/null").c_str()),
              0);
  }
  TxVartoSource* Source(const char* Name, const char* DataSet) {
    auto* s = Make<TxVartoSource>(0, 0, 28, 28);
    s->VartoName = Name;
    s->VartoDataSet = DataSet;
    return s;
  }
  TxVartoQuery* QueryObject(const char* Name, const char* Sql, const char* Database = "DEMO") {
    auto* q = Make<TxVartoQuery>(0, 0, 28, 28);
    q->VartoName = Name;
    q->VartoDatabaseName = Database;
    q->VartoSQL->SetText(Sql);
    return q;
  }
  TxVartoTable* TableObject(const char* Name, const char* TableName,
                            const char* Database = "DEMO") {
    auto* t = Make<TxVartoTable>(0, 0, 28, 28);
    t->VartoName = Name;
    t->VartoDatabaseName = Database;
    t->VartoTableName = TableName;
    return t;
  }
  TxVartoDataBase* DatabaseObject(const char* Name, const char* Alias) {
    auto* d = Make<TxVartoDataBase>(0, 0, 28, 28);
    d->VartoName = Name;
    d->VartoDatabaseName = Alias;
    return d;
  }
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
