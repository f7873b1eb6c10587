// Pointer lists and string lists: editing, index errors, copies, text and files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <unistd.h>

#include "platform/classes/Classes.h"

namespace {

// Drives TList and TStringList through edits, bad indexes, text and files, and compares contents,
// returned positions and exception texts with fixed values. ExpectError runs a callable and passes
// only if it throws E with exactly the given message; an exception of an unrelated type goes on to
// the test framework. Lines copies a string list into a vector, so that one comparison covers the
// whole list. Tests that touch the disk use a fixture with a directory of its own; the others
// share no state.
template <class E, class F>
void ExpectError(F f, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

std::vector<std::string> Lines(const TStrings& s) {
  std::vector<std::string> r;
  for (int i = 0; i < s.Count(); ++i) r.push_back(s.Strings(i));
  return r;
}

class TTag : public TObject {};

// ---------------------------------------------------------------------------

TEST(List, EditsKeepOrder) {
  int a, b, c, d;
  TList l;
  EXPECT_EQ(l.Add(&a), 0);
  EXPECT_EQ(l.Add(&b), 1);
  l.Add(&c);
  l.Insert(0, &d);   // d a b c
  // Move counts the target after the entry is taken out: without d the rest is a b c, and 3 is its
  // end.
  l.Move(0, 3);      // a b c d
  l.Exchange(0, 1);  // b a c d
  EXPECT_EQ(l.Remove(&c), 2);
  EXPECT_EQ(l.Remove(&c), -1);
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l.Items(0), &b);
  EXPECT_EQ(l.Items(1), &a);
  EXPECT_EQ(l.Last(), &d);
  // The list is b a d here. The next two calls make it b null d null, and Pack drops both nulls
  // without reordering, which brings d from index 2 to 1.
  l.SetItems(1, nullptr);
  l.Add(nullptr);
  l.Pack();
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(l.First(), &b);
  EXPECT_EQ(l.IndexOf(&d), 1);
}

TEST(List, RemoveTakesTheFirstEqualEntry) {
  int a, b;
  TList l;
  l.Add(&a);
  l.Add(&b);
  l.Add(&a);
  EXPECT_EQ(l.Remove(&a), 0);
  EXPECT_EQ(l.Items(0), &b);
  EXPECT_EQ(l.Items(1), &a);
}

TEST(List, BadIndexRaisesListError) {
  int a;
  TList l;
  l.Add(&a);
  // With one entry, index 1 is already out of range; Insert is tried with 2, past the place behind
  // the last entry. The cases run in turn on the same list, so a call that changed it before
  // raising would upset the later ones.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"Items(-1)", [&] { l.Items(-1); }},      {"Items(Count)", [&] { l.Items(1); }},
      {"SetItems", [&] { l.SetItems(1, &a); }}, {"Insert past end", [&] { l.Insert(2, &a); }},
      {"Delete", [&] { l.Delete(1); }},         {"Exchange", [&] { l.Exchange(0, 1); }},
      {"Move", [&] { l.Move(0, 1); }},
  };
  for (const auto& [name, f] : cases) {
    SCOPED_TRACE(name);
    ExpectError<EListError>(f, "List index out of bounds");
  }
  l.Clear();
  ExpectError<EListError>([&] { l.First(); }, "List index out of bounds");
  ExpectError<EListError>([&] { l.Last(); }, "List index out of bounds");
}

// ---------------------------------------------------------------------------

TEST(StringList, BadIndexRaisesStringListError) {
  TStringList s;
  s.Add("one");
  TTag tag;
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"Strings(-1)", [&] { s.Strings(-1); }},
      {"Strings(Count)", [&] { s.Strings(1); }},
      {"SetStrings", [&] { s.SetStrings(1, "x"); }},
      {"Objects", [&] { s.Objects(1); }},
      {"SetObjects", [&] { s.SetObjects(-1, &tag); }},
      {"Insert past end", [&] { s.Insert(2, "x"); }},
      {"Delete", [&] { s.Delete(1); }},
      {"Exchange", [&] { s.Exchange(0, 1); }},
  };
  for (const auto& [name, f] : cases) {
    SCOPED_TRACE(name);
    ExpectError<EStringListError>(f, "List index out of bounds");
  }
  EXPECT_EQ(Lines(s), std::vector<std::string>{"one"});
}

TEST(StringList, AssignCopiesLinesAndObjects) {
  TTag t1, t2;
  TStringList src, dst;
  src.AddObject("first", &t1);
  src.Add("second");
  src.AddObject("third", &t2);
  dst.Add("old");
  dst.Assign(&src);
  EXPECT_EQ(Lines(dst), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(dst.Objects(0), &t1);
  EXPECT_EQ(dst.Objects(1), nullptr);
  EXPECT_EQ(dst.Objects(2), &t2);
  EXPECT_TRUE(dst.Equals(&src));

  dst.Assign(&dst);  // a copy of itself changes nothing
  EXPECT_EQ(dst.Count(), 3);

  // The list grows while it is read: a loop that asked for Count on each pass would never end, so
  // three lines must become exactly six.
  dst.AddStrings(&dst);  // the lines are taken once
  EXPECT_EQ(Lines(dst),
            (std::vector<std::string>{"first", "second", "third", "first", "second", "third"}));
  EXPECT_EQ(dst.Objects(5), &t2);
}

TEST(StringList, AssignFromAnotherClassFails) {
  TStringList s;
  TPersistent other;
  EXPECT_THROW(s.Assign(&other), EConvertError);
}

TEST(StringList, PutKeepsTheObjectAndExchangeMovesIt) {
  TTag t;
  TStringList s;
  s.AddObject("a", &t);
  s.Add("b");
  s.SetStrings(0, "A");
  EXPECT_EQ(s.Objects(0), &t);
  // Whole entries are swapped, so the tag follows its text to index 1 and the null goes to 0.
  s.Exchange(0, 1);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"b", "A"}));
  EXPECT_EQ(s.Objects(1), &t);
  EXPECT_EQ(s.Objects(0), nullptr);
}

TEST(StringList, IndexOfIgnoresCaseOfPlainLettersOnly) {
  TStringList s;
  s.Add("Alpha");
  s.Add("caf\xE9");  // Windows-1252 e acute
  EXPECT_EQ(s.IndexOf("ALPHA"), 0);
  EXPECT_EQ(s.IndexOf("CAF\xE9"), 1);
  EXPECT_EQ(s.IndexOf("caf\xC9"), -1);  // E acute is another letter here
  EXPECT_EQ(s.IndexOf("Alph"), -1);
}

TEST(StringList, TextEndsEveryLineWithCrLf) {
  TStringList s;
  EXPECT_EQ(s.Text(), "");
  s.Add("a");
  s.Add("");
  s.Add("b");
  EXPECT_EQ(s.Text(), "a\r\n\r\nb\r\n");
}

TEST(StringList, SetTextSplitsAtCrLfLfAndCr) {
  // CR LF counts as one break, a lone CR or LF as one each: "a\n\r\nb" holds two breaks and so one
  // empty line between a and b. A break at the very end closes the last line without starting
  // another, which is why "\r\n" gives one empty line and an empty text gives none.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"\r\n", {""}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
  };
  TStringList s;
  for (const auto& [text, lines] : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    s.Add("old");
    s.SetText(text);
    EXPECT_EQ(Lines(s), lines);
  }
}

// The process id keeps test programs that run at the same time apart. Tests of one process use the
// same path in turn, so TearDown must remove what each one wrote.
class StringListFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::path(testing::TempDir()) / ("varto_lists_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Binary mode hands over the line ends as stored, which the CR LF check depends on. A file that
  // cannot be opened gives an empty string.
  static std::string Bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path dir_;
};

TEST_F(StringListFile, SaveWritesBytesWithCrLfAndLoadReadsThemBack) {
  TStringList s;
  s.Add("na\xEFve");
  s.Add("");
  s.Add("[AMOUNT;N//0.00]");
  s.SaveToFile(Path("lines.txt"));
  EXPECT_EQ(Bytes(Path("lines.txt")), "na\xEFve\r\n\r\n[AMOUNT;N//0.00]\r\n");

  TStringList back;
  back.Add("replaced");
  back.LoadFromFile(Path("lines.txt"));
  EXPECT_TRUE(back.Equals(&s));
}

TEST_F(StringListFile, LoadAcceptsLfLineEnds) {
  // The unnamed stream is destroyed at the end of this statement, so the file is written out and
  // closed before the load.
  std::ofstream(Path("lf.txt"), std::ios::binary) << "one\ntwo\n";
  TStringList s;
  s.LoadFromFile(Path("lf.txt"));
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"one", "two"}));
}

TEST_F(StringListFile, LoadOfMissingFileRaisesOpenError) {
  TStringList s;
  s.Add("kept");
  // The open has to fail before the list is emptied, or the line added above would be lost.
  ExpectError<EFOpenError>([&] { s.LoadFromFile(Path("none.txt")); },
                           "Cannot open file " + Path("none.txt"));
  EXPECT_EQ(Lines(s), std::vector<std::string>{"kept"});
}

TEST(StringList, SortedListKeepsOrderAndOneEntryPerText) {
  TStringList s;
  s.Add("pear");
  s.Add("Apple");
  s.Add("fig");
  s.SetSorted(true);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"Apple", "fig", "pear"}));
  EXPECT_EQ(s.Add("banana"), 1);
  // The match ignores case; Add returns the index of the existing entry and the stored spelling
  // stays Apple.
  EXPECT_EQ(s.Add("APPLE"), 0);  // already there
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"Apple", "banana", "fig", "pear"}));

  int i = -1;
  EXPECT_TRUE(s.Find("FIG", i));
  EXPECT_EQ(i, 2);
  // grape belongs between fig at 2 and pear at 3, so i moves to 3 although nothing was found.
  EXPECT_FALSE(s.Find("grape", i));
  EXPECT_EQ(i, 3);  // where it would go
  EXPECT_EQ(s.IndexOf("Pear"), 3);
  EXPECT_EQ(s.IndexOf("plum"), -1);

  ExpectError<EStringListError>([&] { s.Insert(0, "zz"); },
                                "Operation not allowed on sorted string list");
  s.SetSorted(false);
  s.Insert(0, "zz");
  EXPECT_EQ(s.Strings(0), "zz");
}

TEST(StringList, OnChangeFiresAfterEachChange) {
  TStringList s;
  std::vector<std::string> seen;
  // The handler reads the list during the call, so seen holds the state at each notification. A
  // call made before the change would record an empty text first instead of "a\r\n".
  s.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &s);
    seen.push_back(s.Text());
  };
  TTag t;
  s.Add("a");
  s.Insert(0, "b");
  s.SetStrings(1, "c");
  // Attaching an object counts as a change although the text stays the same, hence the repeated
  // entry in the expected list.
  s.SetObjects(0, &t);
  s.Delete(0);
  s.Clear();
  s.Clear();  // nothing to clear, no change
  EXPECT_EQ(seen, (std::vector<std::string>{"a\r\n", "b\r\na\r\n", "b\r\nc\r\n", "b\r\nc\r\n",
                                            "c\r\n", ""}));
}

}  // namespace
