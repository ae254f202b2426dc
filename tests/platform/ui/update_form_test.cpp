// The update-form protocol on a small pet form over a file of its own: insert, change,
// cancel with and without changes, delete requests, view, a record changed by another
// station, failed writes with their questions, the history key and the give-back of
// an auto-numbered record.

#include <QLineEdit>
#include <deque>
#include <filesystem>

#include "platform/files/fault_injection.h"
#include "platform/ui/keys.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/update_form.h"
#include "tests/platform/files/files_fixture.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/test_folder.h"

namespace formtest {

using Dec4_0 = core::Decimal<4, 0>;
#define FORMTEST_PET_FIELDS(X) X(ID, Dec4_0) X(NAME, core::Text<20>) X(OWNER, core::Text<20>)
KESTROW_RECORD_STRUCT(Pet, FORMTEST_PET_FIELDS)
KESTROW_RECORD_LAYOUT(Pet, "PET", FORMTEST_PET_FIELDS)

namespace {

using namespace ui;
using filetest::tableRows;
using testing_support::waitFor;
using Rows = std::vector<std::string>;
using Captions = std::vector<std::string>;

const files::KeyDesc PET_K1{"K1", "ID"};
const files::KeyDesc* const petKeys[] = {&PET_K1};
const files::FileDesc PETS{"PETS", &Pet::layout, petKeys};

// One thread's (or one program instance's) pet file: connection, buffer, managers.
struct PetStation {
  PetStation() {
    access.Init(file, threads::ThreadContext::current().GlobalErrors);
    access.SetName("pets");
    access.AddKey(PET_K1, "pet:k1", true);
    relate.Init(access, 1);
  }
  ~PetStation() {
    relate.Kill();
    access.Kill();
  }
  // Adds a pet numbered automatically and leaves it in the buffer as read.
  int add(const char* name) {
    relate.Open();
    EXPECT_EQ(access.PrimeRecord(), services::Benign);
    pet.NAME = std::string(name);
    EXPECT_EQ(access.Insert(), services::Benign);
    relate.Close();
    return int(pet.ID.toInt());
  }
  // Reads pet `id` into the buffer.
  void read(int id) {
    relate.Open();
    pet.ID = id;
    ASSERT_EQ(access.Fetch(PET_K1), services::Benign);
  }

  files::Connection connection;
  Pet pet;
  files::RecordFile file{connection, PETS, &pet};
  files::FileManager access;
  files::RelationManager relate;
};

constexpr ControlLayout kPetControls[] = {
    {.kind = ControlKind::Prompt, .use = "?PET:ID:PROMPT", .at = {4, 4, 40, 10}, .text = "Номер:"},
    {.kind = ControlKind::Entry,
     .use = "?PET:ID",
     .at = {50, 4, 40, 10},
     .picture = "@n_4b",
     .flags = flag::ReadOnly | flag::Skip},
    {.kind = ControlKind::Entry, .use = "?PET:NAME", .at = {50, 18, 80, 10}, .picture = "@s20"},
    {.kind = ControlKind::Entry, .use = "?PET:OWNER", .at = {50, 32, 80, 10}, .picture = "@s20"},
    {.kind = ControlKind::Button, .use = "?OK", .at = {50, 50, 40, 14}, .text = "Сохранить", .flags = flag::Default},
    {.kind = ControlKind::Button, .use = "?CANCEL", .at = {100, 50, 40, 14}, .text = "Отменить"},
};
constexpr WindowLayout kPetWindow{
    .kind = WindowKind::Plain,
    .caption = "Питомец",
    .at = {10, 10, 150, 70},
    .font = {.face = "Arial CYR", .size = 8},
    .controls = kPetControls,
};

class PetForm;
using Step = std::function<void(PetForm&)>;

// The pet form: the common Init steps of an update form. The test's steps run one at
// a time whenever the form's event queue has run dry; a timer keeps the loop turning,
// and a form left open after its last step is closed as a failure.
class PetForm : public UpdateFormManager {
 public:
  PetForm(Window& w, PetStation& station, FormActions actions) : UpdateFormManager(w), s_(station), actions_(actions) {}

  services::Level Init() override {
    threads::ThreadContext& thread = threads::ThreadContext::current();
    Request = thread.GlobalRequest;
    if (const services::Level rc = UpdateFormManager::Init(); rc != services::Benign) return rc;
    FirstField = control("?PET:NAME");
    VCRRequest = &thread.VCRRequest;
    Errors = &thread.GlobalErrors;
    thread.GlobalRequest = ProcedureRequest::None;
    thread.GlobalResponse = ProcedureResponse::None;
    AddItem(toolbar_);
    HistoryKey = key::CtrlH;
    AddHistoryFile(s_.pet, historyCopy<Pet>());
    AddHistoryField(control("?PET:ID"), 1);
    AddHistoryField(control("?PET:NAME"), 2);
    AddHistoryField(control("?PET:OWNER"), 3);
    AddUpdateFile(s_.access);
    AddItem(control("?CANCEL"), RequestCancelled);
    if (s_.relate.Open() != services::Benign) return services::Failed;
    FilesOpened = 1;
    Primary = &s_.relate;
    if (SetRequestActions(actions_, control("?OK")) != services::Benign) return services::Notify;
    window().open();
    Opened = 1;
    ReadOnlyInView({"?PET:NAME", "?PET:OWNER"});
    AddItem(toolbarForm_);
    SetAlerts();
    window().setTimer(1);
    return services::Benign;
  }

  services::Level Kill() override {
    if (const services::Level rc = UpdateFormManager::Kill(); rc != services::Benign) return rc;
    if (FilesOpened) s_.relate.Close();
    return services::Benign;
  }

  void PrimeFields() override {
    if (refusePriming) Response = RequestCancelled;
  }

  services::Level TakeEvent() override {
    const services::Level result = UpdateFormManager::TakeEvent();
    if (!threads::currentThread().hasEvent()) {
      if (!steps.empty()) {
        const Step step = std::move(steps.front());
        steps.pop_front();
        step(*this);
      } else if (eventKind() == EventKind::Timer && ++idleTicks_ == 200) {
        ADD_FAILURE() << "the form stayed open after its last step";
        window().post(EventKind::CloseDown);
      }
    }
    return result;
  }

  int control(std::string_view use) const { return window().control(use); }
  QString shown(std::string_view use) const { return static_cast<QLineEdit*>(window().widget(control(use)))->text(); }
  // Replaces an entry's text as the user would, key by key.
  void type(std::string_view use, const QString& text) {
    auto* entry = static_cast<QLineEdit*>(window().widget(control(use)));
    entry->clear();
    ui::testing::typeText(entry, text);
  }
  void press(std::string_view use) { window().post(EventKind::Accepted, control(use)); }
  void closeBox() { window().host()->close(); }
  void historyKey(std::string_view use) {
    window().select(control(use));
    QTest::keyClick(window().widget(control(use)), Qt::Key_H, Qt::ControlModifier);
  }

  std::deque<Step> steps;
  bool refusePriming = false;

 private:
  PetStation& s_;
  FormActions actions_;
  ToolbarClass toolbar_;
  ToolbarUpdateClass toolbarForm_;
  int idleTicks_ = 0;
};

// What one run of the form left behind.
struct Outcome {
  ProcedureResponse response;
  bool opened;
  std::size_t stepsLeft;
};

class UpdateFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    files::FaultInjection::instance() = {};
  }
  void TearDown() override { files::FaultInjection::instance() = {}; }

  // Runs the form for `request` on the calling thread as a caller does.
  Outcome run(PetStation& s, ProcedureRequest request, std::deque<Step> steps,
              FormActions actions = {ChangeMode::Close, CancelMode::Ask, DeleteMode::AtOnce},
              bool refusePriming = false) {
    threads::ThreadContext& thread = threads::ThreadContext::current();
    thread.GlobalRequest = request;
    Window w(kPetWindow);
    w.bind(w.control("?PET:ID"), Var::of(s.pet.ID));
    w.bind(w.control("?PET:NAME"), Var::of(s.pet.NAME));
    w.bind(w.control("?PET:OWNER"), Var::of(s.pet.OWNER));
    PetForm form(w, s, actions);
    form.steps = std::move(steps);
    form.refusePriming = refusePriming;
    thread.GlobalResponse = form.Run();
    return {thread.GlobalResponse, bool(form.Opened), form.steps.size()};
  }

  Captions captions() const {
    Captions out;
    for (const services::MessageRequest& m : messages.shown()) out.push_back(m.caption);
    return out;
  }
  static void failWrites(int count) { files::FaultInjection::instance() = {0, 0, count}; }

  testing_support::ScriptedMessages messages;

 private:
  testing_support::TestFolder dir_;
};

TEST_F(UpdateFormTest, InsertFillsTheHeldNumberAndAnswersCompleted) {
  ui::testing::onMainThread([&] {
    PetStation s;
    s.relate.Open();
    ASSERT_EQ(s.access.PrimeRecord(), services::Benign);
    const Outcome o = run(s, InsertRecord,
                          {
                              [](PetForm& f) {
                                EXPECT_EQ(f.shown("?PET:ID").trimmed(), "1");
                                f.type("?PET:NAME", "Барсик");
                                f.press("?OK");
                              },
                          });
    s.relate.Close();
    EXPECT_EQ(o.response, RequestCompleted);
    EXPECT_EQ(tableRows("PETS.DAT", "ID, NAME"), Rows{"1|Барсик"});
    EXPECT_TRUE(captions().empty());
  });
}

TEST_F(UpdateFormTest, ChangeStoresAndAnUnchangedRecordWritesNothing) {
  const struct {
    const char* typed;        // nullptr: left as it is
    std::int32_t navigation;  // a pending toolbar navigation request
    ProcedureResponse response;
    const char* stored;
  } cases[] = {
      {"Мурка", 0, RequestCompleted, "1|Мурка"},
      {nullptr, 0, RequestCompleted, "1|Барсик"},
      {nullptr, 3, RequestCancelled, "1|Барсик"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("PETS.DAT");
    ui::testing::onMainThread([&] {
      PetStation s;
      s.read(s.add("Барсик"));
      threads::ThreadContext::current().VCRRequest = c.navigation;
      // Any write would fail: an unchanged record must not be written at all.
      if (!c.typed) failWrites(100);
      const Outcome o = run(s, ChangeRecord, {[&](PetForm& f) {
                              if (c.typed) f.type("?PET:NAME", QString::fromUtf8(c.typed));
                              f.press("?OK");
                            }});
      files::FaultInjection::instance() = {};
      s.relate.Close();
      EXPECT_EQ(o.response, c.response) << (c.typed ? c.typed : "unchanged");
      EXPECT_EQ(tableRows("PETS.DAT", "ID, NAME"), Rows{c.stored});
      EXPECT_TRUE(captions().empty()) << captions().front();
    });
  }
}

TEST_F(UpdateFormTest, ClosingAChangedFormAsksAndNoKeepsItOpen) {
  ui::testing::onMainThread([&] {
    PetStation s;
    s.read(s.add("Барсик"));
    messages.answer(services::No);
    messages.answer(services::Yes);
    const Outcome o = run(s, ChangeRecord,
                          {
                              [](PetForm& f) {
                                f.window().select(f.control("?PET:OWNER"));
                                f.type("?PET:NAME", "Мурка");  // typed, never accepted: the close box still sees it
                                f.closeBox();
                              },
                              [](PetForm& f) {
                                EXPECT_TRUE(f.window().isOpen());
                                EXPECT_EQ(f.window().focus(), f.FirstField);
                                f.press("?CANCEL");
                              },
                          });
    s.relate.Close();
    EXPECT_EQ(o.response, RequestCancelled);
    EXPECT_EQ(o.stepsLeft, 0u);
    EXPECT_EQ(captions(), (Captions{"Changes will be lost!", "Changes will be lost!"}));
    EXPECT_EQ(tableRows("PETS.DAT", "ID, NAME"), Rows{"1|Барсик"});
  });
}

TEST_F(UpdateFormTest, ClosingAnUntouchedFormAsksNothing) {
  for (const ProcedureRequest request : {InsertRecord, ChangeRecord}) {
    ui::testing::onMainThread([&] {
      PetStation s;
      s.read(s.add("Барсик"));
      std::int32_t& navigation = threads::ThreadContext::current().VCRRequest;
      navigation = 3;
      const Outcome o = run(s, request, {[](PetForm& f) { f.press("?CANCEL"); }});
      s.relate.Close();
      EXPECT_EQ(o.response, RequestCancelled);
      EXPECT_EQ(navigation, 0) << "Cancel drops a pending toolbar navigation";
      EXPECT_TRUE(captions().empty()) << int(request);
    });
  }
}

TEST_F(UpdateFormTest, DeleteRequestsNeverOpenTheWindow) {
  const struct {
    DeleteMode deleteAction;
    services::Button answer;
    Captions shown;
    ProcedureResponse response;
    Rows left;
  } cases[] = {
      {DeleteMode::AtOnce, services::No, {}, RequestCompleted, {"2|Мурка"}},
      {DeleteMode::Ask, services::Yes, {"Confirm Delete"}, RequestCompleted, {"2|Мурка"}},
      {DeleteMode::Ask, services::No, {"Confirm Delete"}, RequestCancelled, {"1|Барсик", "2|Мурка"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("PETS.DAT");
    ui::testing::onMainThread([&] {
      testing_support::ScriptedMessages scripted;
      scripted.answer(c.answer);
      PetStation s;
      s.add("Барсик");
      s.add("Мурка");
      s.read(1);
      const Outcome o = run(s, DeleteRecord, {[](PetForm& f) { f.press("?CANCEL"); }},
                            {ChangeMode::Close, CancelMode::Ask, c.deleteAction});
      EXPECT_FALSE(o.opened);
      EXPECT_EQ(o.stepsLeft, 1u);
      EXPECT_EQ(o.response, c.response);
      Captions shown;
      for (const auto& m : scripted.shown()) shown.push_back(m.caption);
      EXPECT_EQ(shown, c.shown) << int(c.deleteAction);
      s.relate.Close();
      EXPECT_EQ(tableRows("PETS.DAT", "ID, NAME"), c.left);
    });
  }
}

TEST_F(UpdateFormTest, APrimingThatCancelsKeepsTheWindowShut) {
  ui::testing::onMainThread([&] {
    PetStation s;
    const Outcome o = run(s, InsertRecord, {}, {}, true);
    EXPECT_FALSE(o.opened);
    EXPECT_EQ(o.response, RequestCancelled);
  });
}

TEST_F(UpdateFormTest, ViewIsReadOnlyOkClosesAndTheAnswerIsCancelled) {
  ui::testing::onMainThread([&] {
    PetStation s;
    s.read(s.add("Барсик"));
    failWrites(100);
    const Outcome o = run(s, ViewRecord, {[&](PetForm& f) {
                            EXPECT_EQ(f.OKControl, 0);
                            EXPECT_EQ(f.InsertAction, InsertMode::View);
                            EXPECT_EQ(f.ChangeAction, ChangeMode::View);
                            EXPECT_EQ(f.DeleteAction, DeleteMode::View);
                            EXPECT_EQ(f.CancelAction, CancelMode::NeverAsk);
                            EXPECT_TRUE(f.window().get(f.control("?PET:NAME"), Prop::ReadOnly));
                            EXPECT_TRUE(f.window().get(f.control("?PET:OWNER"), Prop::ReadOnly));
                            s.pet.OWNER = "Иванов";  // a change made anyhow is never asked about
                            f.press("?OK");
                          }});
    files::FaultInjection::instance() = {};
    s.relate.Close();
    EXPECT_EQ(o.response, RequestCancelled);
    EXPECT_EQ(o.stepsLeft, 0u);
    EXPECT_TRUE(captions().empty());
    EXPECT_EQ(tableRows("PETS.DAT", "NAME, OWNER"), Rows{"Барсик|"});
  });
}

TEST_F(UpdateFormTest, ARecordChangedElsewhereIsShownAndCtrlHRecallsTheUsersValue) {
  ui::testing::onMainThread([&] {
    PetStation s, other;
    s.read(s.add("Барсик"));
    const Outcome o = run(s, ChangeRecord,
                          {
                              [&](PetForm& f) {
                                other.read(1);
                                other.pet.NAME = "Чужое";
                                ASSERT_EQ(other.relate.Update(), services::Benign);
                                f.type("?PET:NAME", "Моё");
                                f.press("?OK");
                              },
                              [&](PetForm& f) {
                                EXPECT_TRUE(f.window().isOpen());
                                EXPECT_EQ(f.shown("?PET:NAME"), "Чужое");
                                EXPECT_EQ(f.window().focus(), f.FirstField);
                                f.historyKey("?PET:NAME");
                              },
                              [&](PetForm& f) {
                                EXPECT_EQ(f.shown("?PET:NAME"), "Моё");
                                f.press("?OK");
                              },
                          });
    other.relate.Close();
    s.relate.Close();
    EXPECT_EQ(captions(), Captions{"Record Was Not Updated"});
    EXPECT_EQ(o.response, RequestCompleted);
    EXPECT_EQ(tableRows("PETS.DAT", "NAME"), Rows{"Моё"});
  });
}

TEST_F(UpdateFormTest, AFailedChangeAsksWhetherToSaveAgain) {
  const struct {
    services::Button answer;
    std::deque<Step> after;  // once the question has been answered
    Captions shown;
    ProcedureResponse response;
    const char* stored;
  } cases[] = {
      {services::Yes, {}, {"Record was not updated", "Record Update Error"}, RequestCompleted, "Мурка"},
      // The record still differs from the stored one, so closing asks ConfirmCancel.
      {services::No,
       {},
       {"Record was not updated", "Record Update Error", "Changes will be lost!"},
       RequestCancelled,
       "Барсик"},
      {services::CancelButton,
       {[](PetForm& f) {
         EXPECT_TRUE(f.window().isOpen());
         EXPECT_EQ(f.window().focus(), f.FirstField);
         f.press("?OK");
       }},
       {"Record was not updated", "Record Update Error"},
       RequestCompleted,
       "Мурка"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("PETS.DAT");
    ui::testing::onMainThread([&] {
      testing_support::ScriptedMessages scripted;
      scripted.answer(services::Ok);  // "Record was not updated"
      scripted.answer(c.answer);
      PetStation s;
      s.read(s.add("Барсик"));
      std::deque<Step> steps{[](PetForm& f) {
        f.type("?PET:NAME", "Мурка");
        failWrites(1);
        f.press("?OK");
      }};
      steps.insert(steps.end(), c.after.begin(), c.after.end());
      const Outcome o = run(s, ChangeRecord, steps);
      s.relate.Close();
      Captions shown;
      for (const auto& m : scripted.shown()) shown.push_back(m.caption);
      EXPECT_EQ(shown, c.shown) << int(c.answer);
      ASSERT_GE(scripted.shown().size(), 2u);
      EXPECT_EQ(scripted.shown()[1].buttons, services::Yes | services::No | services::CancelButton);
      EXPECT_EQ(scripted.shown()[1].defaultButton, services::CancelButton);
      EXPECT_EQ(o.response, c.response) << int(c.answer);
      EXPECT_EQ(o.stepsLeft, 0u);
      EXPECT_EQ(tableRows("PETS.DAT", "NAME"), Rows{c.stored}) << int(c.answer);
    });
  }
}

TEST_F(UpdateFormTest, CtrlHRecallsTheLastCompletedFormOfTheThreadEvenAFailedOne) {
  ui::testing::onMainThread([&] {
    PetStation s;
    s.relate.Open();
    // A first insert whose save fails: InsertFailed, the form stays open; then it is
    // cancelled, and the held number is given back.
    ASSERT_EQ(s.access.PrimeRecord(), services::Benign);
    messages.answer(services::Ok);   // "Record Insert Error"
    messages.answer(services::Yes);  // "Changes will be lost!"
    Outcome o = run(s, InsertRecord,
                    {
                        [](PetForm& f) {
                          f.type("?PET:NAME", "Первый");
                          f.type("?PET:OWNER", "Петров");
                          failWrites(1);
                          f.press("?OK");
                        },
                        [](PetForm& f) {
                          EXPECT_TRUE(f.window().isOpen());
                          EXPECT_EQ(f.window().focus(), f.FirstField);
                          f.press("?CANCEL");
                        },
                    });
    EXPECT_EQ(o.response, RequestCancelled);
    EXPECT_EQ(captions(), (Captions{"Record Insert Error", "Changes will be lost!"}));
    EXPECT_EQ(tableRows("PETS.DAT", "ID"), Rows{});

    // The next form recalls from it: Ctrl+H, and the frame's history button; the
    // read-only number (2 now, 1 in the copy) is left alone.
    s.add("Другой");
    ASSERT_EQ(s.access.PrimeRecord(), services::Benign);
    o = run(s, InsertRecord,
            {
                [](PetForm& f) { f.historyKey("?PET:NAME"); },
                [](PetForm& f) {
                  f.window().select(f.control("?PET:OWNER"));
                  f.window().post(EventKind::Accepted, toolbar::History);
                },
                [](PetForm& f) { f.RestoreField(f.control("?PET:ID")); },
                [&](PetForm& f) {
                  EXPECT_EQ(f.shown("?PET:NAME"), "Первый");
                  EXPECT_EQ(f.shown("?PET:OWNER"), "Петров");
                  EXPECT_EQ(s.pet.ID.toInt(), 2);
                  f.press("?OK");
                },
            });
    EXPECT_EQ(o.response, RequestCompleted);
    s.relate.Close();
    EXPECT_EQ(tableRows("PETS.DAT", "ID, NAME, OWNER"), (Rows{"1|Другой|", "2|Первый|Петров"}));

    // A new thread starts with a cleared copy.
    bool done = false;
    QString recalled = "?";
    threads::start(
        [&] {
          PetStation t;
          t.read(1);
          run(t, ChangeRecord,
              {
                  [](PetForm& f) { f.historyKey("?PET:NAME"); },
                  [&](PetForm& f) {
                    recalled = f.shown("?PET:NAME");
                    f.closeBox();
                  },
              });
          t.relate.Close();
          done = true;
        },
        256 * 1024);
    ASSERT_TRUE(waitFor([&] { return done; }, "the form to close"));
    EXPECT_EQ(recalled, "");
  });
}

TEST_F(UpdateFormTest, ACancelledInsertGivesItsNumberBackOrStaysOpen) {
  ui::testing::onMainThread([&] {
    PetStation s;
    s.relate.Open();
    ASSERT_EQ(s.access.PrimeRecord(), services::Benign);
    messages.answer(services::Ok);  // "Record was not deleted"
    messages.answer(services::No);  // "Record Delete Error": do not try again
    const Outcome o = run(s, InsertRecord,
                          {
                              [](PetForm& f) {
                                failWrites(1);
                                f.closeBox();
                              },
                              [&](PetForm& f) {
                                EXPECT_TRUE(f.window().isOpen());
                                EXPECT_EQ(f.window().focus(), f.FirstField);
                                EXPECT_TRUE(s.access.HoldsAutoInc());
                                f.closeBox();
                              },
                          });
    EXPECT_EQ(o.response, RequestCancelled);
    EXPECT_EQ(o.stepsLeft, 0u);
    EXPECT_EQ(captions(), (Captions{"Record was not deleted", "Record Delete Error"}));
    EXPECT_FALSE(s.access.HoldsAutoInc());
    s.relate.Close();
    EXPECT_EQ(tableRows("PETS.DAT", "ID"), Rows{});
  });
}

}  // namespace
}  // namespace formtest
