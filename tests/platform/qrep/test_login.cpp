/*
 * Drives LoginDialog through a TResponder, whose form handler plays the user: it receives the
 * form, reads or fills the fields and sets the modal result that ends the dialog. The tests check
 * which values come back to the caller, what is shown and where the focus waits, and that the
 * installed hook reaches the same dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/db/DBTables.h"
#include "platform/forms/Responder.h"
#include "platform/qrep/DBLogin.h"

namespace {

// A null user or password leaves that field as the dialog offered it.
struct Typed {
  const char* user;
  const char* password;
  TModalResult button;
};

TEST(LoginDialog, OkGivesWhatWasTypedAndCancelKeepsTheValues) {
  struct Case {
    Typed typed;
    bool ok;
    const char* user;
    const char* password;
  } cases[] = {
      {{nullptr, "s3cret", mrOk}, true, "reports", "s3cret"},
      {{"admin", "pw", mrOk}, true, "admin", "pw"},
      {{"admin", "pw", mrCancel}, false, "reports", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    TResponder r;
    r.Form([t = c.typed](TForm* f) {
      auto* d = static_cast<TLoginDialog*>(f);
      if (t.user) d->UserName->SetText(t.user);
      if (t.password) d->Password->SetText(t.password);
      d->SetModalResult(t.button);
    });
    std::string user = "reports", password = "old";
    EXPECT_EQ(LoginDialog("SALES", user, password), c.ok);
    EXPECT_EQ(user, c.user);
    EXPECT_EQ(password, c.password);
    ASSERT_EQ(r.Log().size(), 1u);
    EXPECT_EQ(r.Log()[0].Caption, "Database Login");
  }
}

struct Seen {
  std::string database, user;
  char mask = 0;
  bool passwordFocused = false;
};

TEST(LoginDialog, ShowsTheDatabaseMasksThePasswordAndWaitsWhereTypingBegins) {
  for (const char* offered : {"", "reports"}) {
    SCOPED_TRACE(offered);
    TResponder r;
    Seen seen;
    r.Form([&](TForm* f) {
      auto* d = static_cast<TLoginDialog*>(f);
      seen.database = d->DatabaseName->Caption();
      seen.user = d->UserName->Text();
      seen.mask = d->Password->PasswordChar();
      seen.passwordFocused = d->ActiveControl() == d->Password;
      d->SetModalResult(mrCancel);
    });
    std::string user = offered, password;
    LoginDialog("SALES", user, password);
    EXPECT_EQ(seen.database, "SALES");
    EXPECT_EQ(seen.user, offered);
    EXPECT_EQ(seen.mask, '*');
    // An empty name leaves the focus off the password; an offered one puts it there, since only
    // that is left to type.
    EXPECT_EQ(seen.passwordFocused, *offered != 0);
  }
}

TEST(LoginDialog, InstalledItAnswersTheDatabaseLayersPrompt) {
  auto saved = LoginDialogHook;
  // Cleared first, so that a hook found below can only come from InstallLoginDialog; the
  // program-wide value is put back at the end.
  LoginDialogHook = nullptr;
  InstallLoginDialog();
  TResponder r;
  r.Form([](TForm* f) {
    static_cast<TLoginDialog*>(f)->Password->SetText("pw");
    f->SetModalResult(mrOk);
  });
  std::string user = "u", password;
  ASSERT_TRUE(LoginDialogHook);
  EXPECT_TRUE(LoginDialogHook("SALES", user, password));
  EXPECT_EQ(password, "pw");
  LoginDialogHook = saved;
}

}  // namespace
