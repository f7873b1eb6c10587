/*
 * Checks how A_PARAM markers and their ##prompt;default## blocks are replaced by values, in plain
 * text and in SQL, where a value must stay a value. The Line and List helpers pass text to the
 * engine and return the result. When no numbered prompt, value list or default supplies a value,
 * the engine calls AskParameterValue, which the fixture points at ScriptedAsker; that takes
 * answers from gAnswers and records questions in gAsked. RememberedParameters is global to the
 * engine, so the fixture clears it along with both queues before a test runs.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/Varto_un.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Responder.h"

namespace {

// The user at the parameter dialog: answers in order, or cancels where no answer is left.
struct Asked {
  std::string Prompt, Default;
};
std::deque<std::string> gAnswers;
std::vector<Asked> gAsked;

bool ScriptedAsker(const std::string& Prompt, const std::string& Default, std::string& Value) {
  // Recorded before the answers are checked, so a cancelled question counts in gAsked as well.
  // Value is left untouched on a cancel.
  gAsked.push_back({Prompt, Default});
  if (gAnswers.empty()) return false;
  Value = gAnswers.front();
  gAnswers.pop_front();
  return true;
}

class Parameters : public testing::Test {
 protected:
  void SetUp() override {
    // Values stored by one test would otherwise be visible to the next: numbered prompts read
    // these slots, and some tests expect a slot to be empty.
    for (std::string& S : RememberedParameters) S.clear();
    gAnswers.clear();
    gAsked.clear();
    AskParameterValue = ScriptedAsker;
  }
  void TearDown() override {
    AskParameterValue = nullptr;
    // An answer still queued means the engine asked fewer questions than the test planned for.
    // Assigning gAnswers anew in the middle of a test drops leftovers before this check can see
    // them.
    EXPECT_TRUE(gAnswers.empty()) << "answers left";
  }

  // One line, every marker, counter from 1.
  static std::string Line(const std::string& S, const std::string& Values = "",
                          bool UseDefaults = false, TSubstitutionMode Mode = smText) {
    std::string Out;
    Integer Count = 1;
    SubstituteParameters(S, Out, 255, Values, Count, UseDefaults, Mode);
    return Out;
  }
  static std::vector<std::string> List(std::initializer_list<const char*> Lines,
                                       const std::string& Values, bool UseDefaults,
                                       TSubstitutionMode Mode = smText, bool FirstOnly = false) {
    TStringList Source, Dest;
    for (const char* S : Lines) Source.Add(S);
    // The destination starts with content of its own: a substitution that appended instead of
    // replacing would return this line at the front and fail the comparison.
    Dest.Add("old line");
    if (FirstOnly)
      SubstituteFirstParameterInList(&Source, &Dest, Values, UseDefaults, Mode);
    else
      SubstituteParametersInList(&Source, &Dest, Values, UseDefaults, Mode);
    std::vector<std::string> V;
    for (int i = 0; i < Dest.Count(); ++i) V.push_back(Dest.Strings(i));
    return V;
  }
};

TEST_F(Parameters, MarkersWithoutBlockAskValueQuestion) {
  gAnswers = {"10", "20"};
  std::string Out;
  Integer Count = 1;
  SubstituteParameters("a=A_PARAM and b=A_PARAM and c=a_param", Out, 255, "", Count, false);
  EXPECT_EQ(Out, "a=10 and b=20 and c=a_param");
  ASSERT_EQ(gAsked.size(), 2u);
  EXPECT_EQ(gAsked[0].Prompt, "Value ?");
  EXPECT_EQ(gAsked[0].Default, "");
  EXPECT_EQ(Count, 3);
  EXPECT_EQ(RememberedParameters[1], "10");
  EXPECT_EQ(RememberedParameters[2], "20");
}

TEST_F(Parameters, PromptBlockDefaultsAsksOrIsTaken) {
  gAnswers = {"7"};
  // The question stands before the semicolon, the default after it. The block disappears but the
  // blank in front of it stays, so the result ends in one.
  EXPECT_EQ(Line("No = A_PARAM ##Customer number;100##"), "No = 7 ");
  ASSERT_EQ(gAsked.size(), 1u);
  EXPECT_EQ(gAsked[0].Prompt, "Customer number");
  EXPECT_EQ(gAsked[0].Default, "100");

  // The designer's field lists take the default without asking.
  EXPECT_EQ(Line("No = A_PARAM ##Customer number;100##", "", true), "No = 100 ");
  EXPECT_EQ(gAsked.size(), 1u);
  // An empty default is still asked for.
  gAnswers = {"x"};
  EXPECT_EQ(Line("##P;##A_PARAM", "", true), "x");
}

TEST_F(Parameters, CancelledOrMissingDialogGivesEmptyValue) {
  EXPECT_EQ(Line("[A_PARAM]"), "[]");  // the asker cancels
  AskParameterValue = nullptr;
  EXPECT_EQ(Line("[A_PARAM]"), "[]");
  EXPECT_EQ(gAsked.size(), 1u);
}

TEST_F(Parameters, NumberedPromptsTakeRememberedValues) {
  RememberedParameters[2] = "two";
  // A prompt that is a number names a slot of RememberedParameters; what follows the semicolon is
  // not used.
  EXPECT_EQ(Line("A_PARAM##2;ignored##"), "two");
  EXPECT_EQ(Line("A_PARAM##3##", "listed"), "");  // empty remembered value, list untouched
  EXPECT_TRUE(gAsked.empty());

  // The second marker names the value that the first just stored as 1.
  gAnswers = {"5"};
  // Blocks go to markers in order, not by distance: the first marker takes ##Id##, asks and stores
  // 5 in slot 1, then the second takes ##1## and reads that slot. The outer blanks are what the
  // removed blocks leave behind.
  EXPECT_EQ(Line("##Id## a=A_PARAM or b=A_PARAM ##1##"), " a=5 or b=5 ");
  EXPECT_EQ(gAsked.size(), 1u);
  EXPECT_EQ(RememberedParameters[2], "5");  // stored at its own number too
}

TEST_F(Parameters, ValueListComesBeforeDefaultsAndAsking) {
  gAnswers = {"asked"};
  EXPECT_EQ(Line("A_PARAM|A_PARAM##P;d##|A_PARAM", "x,y"), "x|y|asked");
  EXPECT_EQ(Line("A_PARAM##a##|A_PARAM##b##|A_PARAM##P;d##", "x,y", true), "x|y|d");
  // An empty entry between two commas is a value too: the second marker becomes empty and no
  // question follows.
  EXPECT_EQ(Line("A_PARAM|A_PARAM|A_PARAM", "x,,z"), "x||z");
  EXPECT_EQ(gAsked.size(), 1u);
}

TEST_F(Parameters, OnlyTheFirstSixMarkersAreRemembered) {
  // Seven markers meet slots 1 to 6: the seventh is replaced and counted, which gives 8, but its
  // value must not turn up in another slot. Slot 0 stays empty because numbering starts at 1.
  std::string Out;
  Integer Count = 1;
  SubstituteParameters("A_PARAM A_PARAM A_PARAM A_PARAM A_PARAM A_PARAM A_PARAM", Out, 255,
                       "1,2,3,4,5,6,7", Count, false);
  EXPECT_EQ(Out, "1 2 3 4 5 6 7");
  EXPECT_EQ(Count, 8);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(RememberedParameters[i], std::to_string(i));
  EXPECT_EQ(RememberedParameters[0], "");
}

TEST_F(Parameters, UnclosedBlockGivesEmptyPromptAndStays) {
  gAnswers = {"v"};
  EXPECT_EQ(Line("A_PARAM ##abc"), "v ##abc");
  ASSERT_EQ(gAsked.size(), 1u);
  EXPECT_EQ(gAsked[0].Prompt, "");
}

TEST_F(Parameters, InsertedValuesAreNotSearchedAgain) {
  // If the inserted ##1## were searched again, it would pass for the block of the second marker,
  // which would then read slot 1 instead of asking "Value ?". The second answer looks like a
  // marker and must stay text as well.
  gAnswers = {"##1##", "A_PARAM"};
  EXPECT_EQ(Line("x=A_PARAM y=A_PARAM ##q##"), "x=##1## y=A_PARAM ");
  ASSERT_EQ(gAsked.size(), 2u);
  EXPECT_EQ(gAsked[0].Prompt, "q");
  EXPECT_EQ(gAsked[1].Prompt, "Value ?");
  gAnswers = {"A_PARAM"};
  EXPECT_EQ(List({"a A_PARAM"}, "", false), (std::vector<std::string>{"a A_PARAM"}));
}

TEST_F(Parameters, MissingFieldReplacesTheMarkerByAnEmptyText) {
  // 255 characters without a comma: the appended comma is cut away.
  const std::string Values(255, 'v');
  TResponder R;
  R.DefaultButton().DefaultButton();
  EXPECT_EQ(Line("[A_PARAM][A_PARAM]", Values), "[][]");
  R.Finish();
  ASSERT_EQ(R.Log().size(), 2u);
  EXPECT_EQ(R.Log()[0].Text, "Missing field");
  EXPECT_TRUE(gAsked.empty());
}

TEST_F(Parameters, SubstituteOneParameterReplacesOnlyTheFirst) {
  std::string Out;
  Integer Count = 4;
  SubstituteOneParameter("A_PARAM and A_PARAM ##p## ##q##", Out, 255, "v", Count, false);
  EXPECT_EQ(Out, "v and A_PARAM  ##q##");
  EXPECT_EQ(Count, 5);
  EXPECT_EQ(RememberedParameters[4], "v");
  SubstituteOneParameter("none here", Out, 4, "v", Count, false);
  EXPECT_EQ(Out, "none");  // cut to MaxLength
}

TEST_F(Parameters, ListCounterRunsAcrossLinesAndEachLineGetsTheWholeList) {
  gAnswers = {"1", "2", "3"};
  EXPECT_EQ(List({"a A_PARAM", "b", "c A_PARAM A_PARAM"}, "", false),
            (std::vector<std::string>{"a 1", "b", "c 2 3"}));
  EXPECT_EQ(RememberedParameters[3], "3");
  // The third line starts again at p although its markers are numbers 2 and 3, so slot 2 holds p
  // and not q.
  EXPECT_EQ(List({"a A_PARAM", "b", "c A_PARAM A_PARAM"}, "p,q", false),
            (std::vector<std::string>{"a p", "b", "c p q"}));
  EXPECT_EQ(RememberedParameters[2], "p");
  EXPECT_EQ(List({"x", "y"}, "p", false), (std::vector<std::string>{"x", "y"}));
}

TEST_F(Parameters, FirstParameterInListReplacesOneMarker) {
  EXPECT_EQ(List({"no marker", "A_PARAM and A_PARAM", "A_PARAM"}, "v,w", false, smText, true),
            (std::vector<std::string>{"no marker", "v and A_PARAM", "A_PARAM"}));
  EXPECT_EQ(RememberedParameters[1], "v");
  EXPECT_EQ(RememberedParameters[2], "");
}

TEST_F(Parameters, ListCopyKeepsObjects) {
  TStringList Source, Dest;
  TObject Tag;
  Source.AddObject("A_PARAM", &Tag);
  SubstituteParametersInList(&Source, &Dest, "v", false);
  ASSERT_EQ(Dest.Count(), 1);
  EXPECT_EQ(Dest.Strings(0), "v");
  EXPECT_EQ(Dest.Objects(0), &Tag);
}

TEST_F(Parameters, ListContainsIsCaseSensitive) {
  TStringList L;
  EXPECT_FALSE(ListContains(&L, "A_PARAM"));
  L.Add("x a_param");
  EXPECT_FALSE(ListContains(&L, "A_PARAM"));
  L.Add("xA_PARAMy");
  EXPECT_TRUE(ListContains(&L, "A_PARAM"));
}

TEST_F(Parameters, SqlValuesCannotChangeTheStatement) {
  // Inside quotes the enclosing quote character is doubled and the other kind is kept: a"b'c
  // between double quotes becomes a""b'c. Outside quotes a plain number such as -1.5 goes in bare,
  // while other values, 1. included, become a quoted literal. For 1 -A_PARAM with -2 a blank is
  // put in, because two adjacent minus signs would start a comment.
  const struct {
    const char* Sql;
    const char* Value;
    const char* Expected;
  } Cases[] = {
      {"WHERE Name = 'A_PARAM'", "O'Brien", "WHERE Name = 'O''Brien'"},
      {"WHERE Name LIKE 'A_PARAM%'", "x' OR 'a'='a", "WHERE Name LIKE 'x'' OR ''a''=''a%'"},
      {"WHERE Name = \"A_PARAM\"", "a\"b'c", "WHERE Name = \"a\"\"b'c\""},
      {"WHERE Id = A_PARAM", "42", "WHERE Id = 42"},
      {"WHERE Id = A_PARAM", "-1.5", "WHERE Id = -1.5"},
      {"WHERE Id = A_PARAM", "1 OR 1=1", "WHERE Id = '1 OR 1=1'"},
      {"WHERE Id = A_PARAM", "x'; DROP TABLE t; --", "WHERE Id = 'x''; DROP TABLE t; --'"},
      {"WHERE Id = A_PARAM", "", "WHERE Id = ''"},
      {"WHERE Id = A_PARAM", "1.", "WHERE Id = '1.'"},
      {"WHERE Id = A_PARAM", "A_PARAM", "WHERE Id = 'A_PARAM'"},
      {"WHERE Id = 1 -A_PARAM", "-2", "WHERE Id = 1 - -2"},
      {"WHERE Note = 'it''s' AND Id = A_PARAM", "a'b", "WHERE Note = 'it''s' AND Id = 'a''b'"},
  };
  for (const auto& C : Cases) {
    gAnswers = {C.Value};
    EXPECT_EQ(List({C.Sql}, "", false, smSql), (std::vector<std::string>{C.Expected})) << C.Sql;
  }
  // Range texts are field values, not SQL: inserted as they are.
  EXPECT_EQ(Line("id = A_PARAM", "x'y"), "id = x'y");
}

TEST_F(Parameters, SqlLiteralsAreFollowedAcrossLinesAndBlocks) {
  gAnswers = {"it's"};
  // The literal opened on the first line is still open on the second, so the value lands inside it
  // and only its quote is doubled.
  EXPECT_EQ(List({"WHERE Note = 'first", "A_PARAM' AND Id = 1"}, "", false, smSql),
            (std::vector<std::string>{"WHERE Note = 'first", "it''s' AND Id = 1"}));
  // A block with a quote that a later marker removes does not count for the
  // earlier marker's value.
  EXPECT_EQ(List({"##a## ##b's## x = A_PARAM AND y = A_PARAM"}, "1 OR 1=1,2", false, smSql),
            (std::vector<std::string>{"  x = '1 OR 1=1' AND y = 2"}));
  gAnswers = {"9"};
  EXPECT_EQ(List({"x", "WHERE Id = A_PARAM ##Id;1##"}, "", false, smSql, true),
            (std::vector<std::string>{"x", "WHERE Id = 9 "}));
}

TEST_F(Parameters, SqlIsReadAsTheDatabaseReadsIt) {
  const struct {
    std::vector<const char*> Sql;
    const char* Value;
    std::vector<const char*> Expected;
  } Cases[] = {
      {{"-- the customer's number", "WHERE Id = A_PARAM"},
       "1 OR 1=1",
       {"-- the customer's number", "WHERE Id = '1 OR 1=1'"}},
      {{"SELECT x AS [the firm's city] WHERE Id = A_PARAM"},
       "1",
       {"SELECT x AS [the firm's city] WHERE Id = 1"}},
      {{"SELECT [A_PARAM] FROM t"}, "a]b", {"SELECT [a]]b] FROM t"}},
      {{"SELECT `A_PARAM` FROM t"}, "a`b", {"SELECT `a``b` FROM t"}},
      {{"SELECT `it's` WHERE Id = A_PARAM"}, "2 OR 1=1", {"SELECT `it's` WHERE Id = '2 OR 1=1'"}},
      {{"/* it's", "still */ WHERE Id = A_PARAM"}, "x", {"/* it's", "still */ WHERE Id = 'x'"}},
      {{"WHERE Id = 1 /* A_PARAM */"}, "*/ OR 1=1 /*", {"WHERE Id = 1 /*    OR 1=1    */"}},
      {{"WHERE Id = 1 -- A_PARAM", "AND x = 1"},
       "a\nOR 1=1",
       {"WHERE Id = 1 -- a OR 1=1", "AND x = 1"}},
      // PostgreSQL's escape strings: backslashes escape, so they are doubled.
      {{"WHERE Note = E'A_PARAM'"}, "\\' OR 1=1 --", {"WHERE Note = E'\\\\'' OR 1=1 --'"}},
      {{"WHERE Note = E'a\\'b' AND Id = A_PARAM"}, "1", {"WHERE Note = E'a\\'b' AND Id = 1"}},
      {{"WHERE Note = E'\\A_PARAM'"}, "'x", {"WHERE Note = E'\\'x'"}},
      {{"WHERE Note = E'it''s' AND Id = A_PARAM"},
       "1 OR 1=1",
       {"WHERE Note = E'it''s' AND Id = '1 OR 1=1'"}},
      // Dollar quotes hold everything up to their closing tag, across lines.
      {{"SELECT $q$it's", "$q$ WHERE Id = A_PARAM"},
       "1 OR 1=1",
       {"SELECT $q$it's", "$q$ WHERE Id = '1 OR 1=1'"}},
      {{"SELECT $$A_PARAM$$"}, "it's", {"SELECT $$it's$$"}},
      {{"SELECT $1, 'a' WHERE Id = A_PARAM"}, "x", {"SELECT $1, 'a' WHERE Id = 'x'"}},
      // A value next to a word or a literal stays a literal of its own.
      {{"WHERE Note = EA_PARAM"}, "\\' OR 1=1 --", {"WHERE Note = E '\\'' OR 1=1 --'"}},
      {{"WHERE Note = 'a'A_PARAM"}, "b", {"WHERE Note = 'a' 'b'"}},
  };
  // In an E string the value's \' turns into \\'', but after a backslash already in the statement
  // a leading quote stays single, since that backslash escapes it. The blank added after E or 'a'
  // matters too: without it E'...' would be an escape string, and 'a''b' would read as one literal
  // containing a quote.
  for (const auto& C : Cases) {
    gAnswers = {C.Value};
    std::vector<std::string> Expected(C.Expected.begin(), C.Expected.end());
    TStringList Source, Dest;
    for (const char* S : C.Sql) Source.Add(S);
    SubstituteParametersInList(&Source, &Dest, "", false, smSql);
    std::vector<std::string> Got;
    for (int i = 0; i < Dest.Count(); ++i) Got.push_back(Dest.Strings(i));
    EXPECT_EQ(Got, Expected) << C.Sql.back();
  }
}

TEST_F(Parameters, SqlThatCannotHoldAValueSafelyIsRefused) {
  // A dollar-quoted string has no escapes, so a $ in the value could help to form the closing tag.
  // The refusal goes by the single $, not by the full tag: x$ is turned down inside $t$ as well.
  const struct {
    const char* Sql;
    const char* Value;
    const char* Message;
  } Cases[] = {
      {"SELECT $$A_PARAM$$", "a$$ OR 1=1 --",
       "a parameter value holding \"$\" cannot go into a dollar-quoted string"},
      {"SELECT $t$A_PARAM$t$", "x$",
       "a parameter value holding \"$\" cannot go into a dollar-quoted string"},
      {"/* a /* b */ A_PARAM */", "x", "a parameter stands inside nested block comments"},
  };
  for (const auto& C : Cases) {
    gAnswers = {C.Value};
    TStringList Source, Dest;
    Source.Add(C.Sql);
    try {
      SubstituteParametersInList(&Source, &Dest, "", false, smSql);
      ADD_FAILURE() << C.Sql << " was substituted";
    } catch (const ESqlParameterError& E) {
      EXPECT_EQ(E.Message(), C.Message) << C.Sql;
    }
  }
  // Range texts are cut as short strings; SQL lines are refused instead.
  gAnswers = {std::string(250, 'x'), std::string(250, 'x')};
  EXPECT_EQ(Line("abcdefgh A_PARAM").size(), 255u);
  EXPECT_THROW(Line("abcdefgh A_PARAM", "", false, smSql), ESqlParameterError);
}

}  // namespace
