#include "platform/services/error_class.h"

#include <gtest/gtest.h>

#include <deque>

namespace services {
namespace {

using Lines = std::vector<std::string>;

// Installs a display that records every request and answers from a script (the
// default button once the script runs out), and a halt handler that counts.
class ErrorReporter : public ::testing::Test {
 protected:
  void SetUp() override {
    setMessageDisplay([this](const MessageRequest& r) {
      shown.push_back(r);
      if (answers.empty()) return r.defaultButton;
      const Button b = answers.front();
      answers.pop_front();
      return b;
    });
    setHaltHandler([this] { ++halts; });
  }
  void TearDown() override {
    setMessageDisplay(nullptr);
    setHaltHandler(nullptr);
  }

  std::vector<MessageRequest> shown;
  std::deque<Button> answers;
  int halts = 0;
  ErrorClass errors;
};

// A table with the levels the default table does not use.
constexpr MessageEntry levelTable[] = {
    {MessageId{100}, Benign, "Quiet", "Nothing to see"},
    {MessageId{104}, Cancel, "Cancel Question", "Stop now?"},
    {MessageId{107}, Level{7}, "Odd Level", "Strange %File"},
};

struct QuestionCase {
  MessageId id;
  std::deque<Button> answers;
  Level result;
};

TEST_F(ErrorReporter, QuestionsAskYesNoWithYesDefault) {
  ErrorClass custom(levelTable);
  const QuestionCase cases[] = {
      {MessageId::ConfirmCancel, {Yes}, Benign},
      {MessageId::ConfirmCancel, {No}, Cancel},
      {MessageId::ConfirmCancel, {CancelButton}, Cancel},
      {MessageId::RetryDelete, {}, Benign},
      {MessageId{104}, {No}, Cancel},
      {MessageId{104}, {Yes}, Benign},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.id));
    shown.clear();
    answers = c.answers;
    ErrorClass& reporter = int(c.id) >= 100 ? custom : errors;
    EXPECT_EQ(reporter.Throw(c.id), c.result);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, Icon::Question);
    EXPECT_EQ(shown[0].buttons, Yes | No);
    EXPECT_EQ(shown[0].defaultButton, Yes);
  }
  EXPECT_EQ(halts, 0);
}

TEST_F(ErrorReporter, QuestionCaptionAndTextComeFromTheTable) {
  errors.Throw(MessageId::ConfirmCancel);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Changes will be lost!");
  EXPECT_EQ(shown[0].lines, Lines{"Are you sure you want to cancel?"});
}

TEST_F(ErrorReporter, BenignLevelShowsNothing) {
  ErrorClass custom(levelTable);
  EXPECT_EQ(custom.Throw(MessageId{100}), Benign);
  EXPECT_TRUE(shown.empty());
}

TEST_F(ErrorReporter, RussianNotificationShowsOkOnlyAndReturnsFive) {
  EXPECT_EQ(errors.Throw(MessageId::DeleteRestricted), Notify);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Ошибка удаления. Контрагент получал документы.");
  EXPECT_EQ(shown[0].lines, Lines{"Эта запись не может быть удалена. Сначала удалите документы."});
  EXPECT_EQ(shown[0].icon, Icon::Exclamation);
  EXPECT_EQ(shown[0].buttons, Ok);

  shown.clear();
  EXPECT_EQ(errors.Throw(MessageId::NoRecords), Notify);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Нет записей.");
  EXPECT_EQ(shown[0].lines, Lines{"Нет документов, удовлетворяющих запросу."});
}

struct FatalCase {
  MessageId id;
  bool customTable;
  std::string caption;
  std::string line;
};

TEST_F(ErrorReporter, FatalProgramAndUnknownLevelsShowTwoBoxesThenHalt) {
  ErrorClass custom(levelTable);
  const FatalCase cases[] = {
      {MessageId::FileNotCreated, false, "File Creation Error", "Error: (Access denied (5)) creating FORMA1.DAT."},
      {MessageId::FileUsedBeforeOpen, false, "File Usage Error",
       "Attempt to use file (FORMA1.DAT) before it was opened"},
      {MessageId{107}, true, "Odd Level", "Strange FORMA1.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.id));
    shown.clear();
    halts = 0;
    ErrorClass& reporter = c.customTable ? custom : errors;
    reporter.SetError(5, "Access denied");
    EXPECT_EQ(reporter.ThrowFile(c.id, "FORMA1.DAT"), Fatal);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, c.caption);
    EXPECT_EQ(shown[0].lines, Lines{c.line + "  Press OK to end this application"});
    EXPECT_EQ(shown[0].icon, Icon::Exclamation);
    EXPECT_EQ(shown[0].buttons, Ok);
    EXPECT_EQ(shown[1].caption, "Halt");
    EXPECT_EQ(shown[1].lines, Lines{c.caption});
    EXPECT_EQ(shown[1].buttons, Ok);
    EXPECT_EQ(halts, 1);
  }
}

TEST(ErrorReporterDeathTest, FatalMessageEndsTheProcessWithCodeZero) {
  EXPECT_EXIT(
      {
        setMessageDisplay(nullptr);
        setHaltHandler(nullptr);
        ErrorClass errors;
        errors.ThrowFile(MessageId::FileNotOpened, "ANIM.DAT");
        std::exit(3);  // not reached when the halt ends the process
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ErrorReporter, BarsSplitTheTextIntoLines) {
  errors.SetFile("ANIM.DAT");
  errors.SetKey("ANI:K1");
  errors.SetError(37, "File Not Open");
  const std::pair<MessageId, Lines> cases[] = {
      {MessageId::InsertFailed,
       {"An error was experienced during the creation of a record.", "File: ANIM.DAT", "Error: File Not Open (37)."}},
      {MessageId::ChangedOrDeletedElsewhere,
       {"This record was changed or deleted by another station.",
        "Error: (File Not Open (37)) attempting to access a record from the ANIM.DAT file."}},
      {MessageId::AutoNumberFailed,
       {"Attempts to automatically number this record have failed.", "File: ANIM.DAT", "Key: ANI:K1",
        "Error: File Not Open (37).", "Try Again?"}},
  };
  for (const auto& [id, lines] : cases) {
    SCOPED_TRACE(int(id));
    shown.clear();
    errors.Throw(id);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].lines, lines);
  }
}

TEST_F(ErrorReporter, BarInsideAValueDoesNotBreakTheLine) {
  errors.ThrowFile(MessageId::AccessDenied, "A|B");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].lines, Lines{"Could not get write access to A|B so trying read-only."});
}

TEST_F(ErrorReporter, PlaceholdersAreFilledLongestNameFirst) {
  errors.SetFile("F");
  errors.SetKey("K");
  errors.SetField("FRM:NOMSV");
  errors.SetMessage("M");
  errors.SetError(90, "Driver", 2, "No such file");
  errors.SetProcedureName("Main");
  EXPECT_EQ(errors.substitute("%FileErrorCode/%FileError/%File/%Field/%Key/%Message/%Procedure"),
            "2/No such file/F/FRM:NOMSV/K/M/Main");
  EXPECT_EQ(errors.substitute("%ErrorCode/%ErrorText/%Error/[%Category%Previous]"), "90/No such file (2)/Driver/[]");
  EXPECT_EQ(errors.substitute("100% %Unknown %"), "100% %Unknown %");
}

TEST_F(ErrorReporter, FilledValuesAreNotExpandedAgain) {
  errors.SetFile("%Key");
  errors.SetKey("K");
  EXPECT_EQ(errors.substitute("%File and %Key"), "%Key and K");
}

struct ErrorTextCase {
  int code;
  const char* text;
  int fileCode;
  const char* fileText;
  const char* expected;
};

TEST_F(ErrorReporter, ErrorTextUsesTheFileErrorOnlyForStorageCodes) {
  const ErrorTextCase cases[] = {
      {35, "Record Not Found", 0, "", "Record Not Found (35)"},
      {90, "File System Error", 5, "database is locked", "database is locked (5)"},
      {100, "Storage Error", 11, "database disk image is malformed", "database disk image is malformed (11)"},
      {47, "Invalid Record Declaration", 11, "ignored", "Invalid Record Declaration (47)"},
  };
  for (const auto& c : cases) {
    errors.SetError(c.code, c.text, c.fileCode, c.fileText);
    EXPECT_EQ(errors.substitute("%ErrorText"), c.expected) << c.code;
  }
}

TEST_F(ErrorReporter, ProcedureNameIsTheTopOfTheStack) {
  EXPECT_EQ(errors.substitute("[%Procedure]"), "[]");
  errors.SetProcedureName("BrowseForma_1");
  errors.SetProcedureName("UpdateForma_1");
  EXPECT_EQ(errors.procedureName(), "UpdateForma_1");
  errors.SetProcedureName();
  EXPECT_EQ(errors.substitute("[%Procedure]"), "[BrowseForma_1]");
  errors.SetProcedureName();
  errors.SetProcedureName();  // one pop too many is harmless
  EXPECT_EQ(errors.substitute("[%Procedure]"), "[]");
  // Each thread's reporter keeps its own stack.
  ErrorClass other;
  errors.SetProcedureName("Main");
  EXPECT_EQ(other.procedureName(), "");
}

TEST_F(ErrorReporter, MessageAsksWithTheCallersButtons) {
  answers = {CancelButton};
  EXPECT_EQ(errors.Message(MessageId::RetryUpdate, Yes | No | CancelButton, Yes), CancelButton);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Record Update Error");
  EXPECT_EQ(shown[0].icon, Icon::Question);
  EXPECT_EQ(shown[0].buttons, Yes | No | CancelButton);
  EXPECT_EQ(shown[0].defaultButton, Yes);
  EXPECT_EQ(errors.Message(MessageId::RetryUpdate, Yes | No | CancelButton, No), No);  // scripted answers ran out
}

TEST_F(ErrorReporter, WithoutADisplayTheDefaultButtonAnswers) {
  setMessageDisplay(nullptr);
  EXPECT_EQ(errors.Message(MessageId::RetryUpdate, Yes | No | CancelButton, CancelButton), CancelButton);
  EXPECT_EQ(errors.Throw(MessageId::ConfirmCancel), Benign);
  EXPECT_EQ(errors.Throw(MessageId::DeleteRestricted), Notify);
}

TEST_F(ErrorReporter, UnknownIdIsANotificationNamingIt) {
  EXPECT_EQ(errors.Throw(MessageId{999}), Notify);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].lines, Lines{"Message 999 is not in the message table."});
  EXPECT_EQ(halts, 0);
}

}  // namespace
}  // namespace services
