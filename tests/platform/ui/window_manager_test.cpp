// The window manager's protocol: Run's order of Init, Ask and Kill and its answer, the
// dispatch order of one event, results that stop the dispatch or end the loop, the
// validation pass on OK, and a called window being modal for its caller's window.

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/text.h"
#include "platform/ui/keys.h"
#include "platform/ui/window_manager.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

using Log = std::vector<std::string>;

// Answers to the closing events are always the platform's, so every loop ends.
bool closing(const Event& e) { return e.kind == EventKind::CloseWindow || e.kind == EventKind::CloseDown; }

// A component that logs the events it receives and answers as told.
class LoggingComponent : public WindowComponent {
 public:
  LoggingComponent(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  services::Level TakeEvent(const Event& e) override {
    log_.push_back(name_);
    return closing(e) ? services::Benign : result;
  }
  void Kill() override { log_.push_back(name_ + ".Kill"); }
  services::Level result = services::Benign;

 private:
  Log& log_;
  std::string name_;
};

// Logs every operation of the protocol as it starts; each Take answers what `results`
// says, or what its parent answers.
class RecordingManager : public WindowManager {
 public:
  using WindowManager::WindowManager;
  Log log;
  std::map<std::string, services::Level> results;

#define KESTROW_LOGGED(op)                                      \
  services::Level op() override {                               \
    return answer(#op, [this] { return WindowManager::op(); }); \
  }
  KESTROW_LOGGED(Init)
  KESTROW_LOGGED(Ask)
  KESTROW_LOGGED(Kill)
  KESTROW_LOGGED(TakeEvent)
  KESTROW_LOGGED(TakeWindowEvent)
  KESTROW_LOGGED(TakeAccepted)
  KESTROW_LOGGED(TakeRejected)
  KESTROW_LOGGED(TakeSelected)
  KESTROW_LOGGED(TakeNewSelection)
  KESTROW_LOGGED(TakeFieldEvent)
  KESTROW_LOGGED(TakeCompleted)
  KESTROW_LOGGED(TakeCloseEvent)
#undef KESTROW_LOGGED
  void Open() override {
    log.push_back("Open");
    WindowManager::Open();
  }
  void Reset(bool force) override {
    log.push_back(force ? "Reset(force)" : "Reset");
    WindowManager::Reset(force);
  }
  void RestoreField(int control) override { log.push_back("RestoreField " + std::to_string(control)); }

 private:
  template <typename Parent>
  services::Level answer(const std::string& name, Parent parent) {
    log.push_back(name);
    const services::Level result = parent();
    const auto it = results.find(name);
    return it == results.end() || closing(event()) ? result : it->second;
  }
};

// What one event's dispatch called: the log between its TakeEvent and the next.
Log dispatchOf(const Log& log, std::size_t event) {
  Log out;
  std::size_t seen = 0;
  for (const std::string& entry : log) {
    if (entry == "TakeEvent") {
      if (seen++ > event) break;
      continue;
    }
    if (seen == event + 1) out.push_back(entry);
  }
  return out;
}

TEST(WindowManagerRun, InitAskKillAndTheAnswerCancelledWhenNoneWasSet) {
  onMainThread([] {
    Window w(kForm);
    RecordingManager m(w);
    w.post(EventKind::CloseWindow);
    EXPECT_EQ(m.Run(), RequestCancelled);
    EXPECT_EQ(m.log.front(), "Init");
    EXPECT_EQ(m.log.back(), "Kill");
    EXPECT_EQ(m.Kill(), services::Failed);  // already dead
  });
}

TEST(WindowManagerRun, AFailedInitSkipsTheLoopButStillKills) {
  onMainThread([] {
    Window w(kForm);
    RecordingManager m(w);
    m.results["Init"] = services::Failed;
    m.Response = RequestCompleted;
    EXPECT_EQ(m.Run(), RequestCompleted);
    EXPECT_EQ(m.log, (Log{"Init", "Kill"}));
  });
}

TEST(WindowManagerRun, InitSetsTheDefaultActions) {
  onMainThread([] {
    Window w(kForm);
    WindowManager m(w);
    m.Request = ChangeRecord;
    EXPECT_EQ(m.Init(), services::Benign);
    EXPECT_EQ(m.OriginalRequest, ChangeRecord);
    EXPECT_EQ(m.InsertAction, InsertMode::Close);
    EXPECT_EQ(m.ChangeAction, ChangeMode::Close);
    EXPECT_EQ(m.DeleteAction, DeleteMode::Ask);
    EXPECT_EQ(m.CancelAction, CancelMode::Default);
  });
}

TEST(WindowManagerDispatch, OneEventPassesTheOperationsInOrder) {
  onMainThread([] {
    Window w(kForm);
    RecordingManager m(w);
    LoggingComponent first(m.log, "first"), second(m.log, "second");
    const int name = w.control("?NAME");
    w.post(EventKind::Accepted, name);              // 0
    w.post(EventKind::Timer);                       // 1
    w.post(EventKind::Selected, name);              // 2
    w.post(EventKind::AlertKey, name, key::CtrlH);  // 3
    w.post(EventKind::CloseWindow);                 // 4
    m.Init();
    m.AddItem(first);
    m.AddItem(second);
    m.HistoryKey = key::CtrlH;
    m.Ask();
    EXPECT_EQ(dispatchOf(m.log, 0), (Log{"TakeAccepted", "TakeFieldEvent", "first", "second"}));
    EXPECT_EQ(dispatchOf(m.log, 1), (Log{"TakeWindowEvent", "first", "second"}));
    EXPECT_EQ(dispatchOf(m.log, 2), (Log{"TakeSelected", "TakeFieldEvent", "first", "second"}));
    EXPECT_EQ(dispatchOf(m.log, 3),
              (Log{"RestoreField " + std::to_string(w.focus()), "TakeFieldEvent", "first", "second"}));
    EXPECT_EQ(dispatchOf(m.log, 4), (Log{"TakeWindowEvent", "TakeCloseEvent", "first", "second"}));
  });
}

TEST(WindowManagerDispatch, ANonZeroResultEndsTheDispatchOfThatEvent) {
  const struct {
    const char* stage;
    EventKind kind;
    bool field;
    Log expected;
  } cases[] = {
      {"TakeWindowEvent", EventKind::Timer, false, {"TakeWindowEvent"}},
      {"TakeAccepted", EventKind::Accepted, true, {"TakeAccepted"}},
      {"TakeRejected", EventKind::Rejected, true, {"TakeRejected"}},
      {"TakeNewSelection", EventKind::NewSelection, true, {"TakeNewSelection"}},
      {"TakeFieldEvent", EventKind::Selected, true, {"TakeSelected", "TakeFieldEvent"}},
      {"first", EventKind::Accepted, true, {"TakeAccepted", "TakeFieldEvent", "first"}},
  };
  for (const auto& c : cases) {
    onMainThread([&] {
      Window w(kForm);
      RecordingManager m(w);
      LoggingComponent first(m.log, "first"), second(m.log, "second");
      m.results[c.stage] = services::Handled;
      if (std::string(c.stage) == "first") first.result = services::Handled;
      w.post(c.kind, c.field ? w.control("?NAME") : 0);
      w.post(EventKind::CloseDown);
      m.Init();
      m.AddItem(first);
      m.AddItem(second);
      m.Ask();
      EXPECT_EQ(dispatchOf(m.log, 0), c.expected) << c.stage;
    });
  }
}

TEST(WindowManagerDispatch, FatalEndsTheLoopAndHandledKeepsAClosedWindowOpen) {
  struct RefusesFirstClose : RecordingManager {
    using RecordingManager::RecordingManager;
    services::Level TakeCloseEvent() override {
      return refused++ ? RecordingManager::TakeCloseEvent() : services::Handled;
    }
    int refused = 0;
  };
  onMainThread([] {
    Window w(kForm);
    RefusesFirstClose m(w);
    w.post(EventKind::CloseWindow);
    w.post(EventKind::Timer);
    w.post(EventKind::CloseWindow);
    m.Init();
    LoggingComponent stopper(m.log, "stopper");
    stopper.result = services::Fatal;
    m.AddItem(stopper);
    m.Ask();
    // The refused close did not end the loop; the fatal answer to the timer did.
    EXPECT_EQ(m.refused, 1);
    EXPECT_EQ(std::count(m.log.begin(), m.log.end(), "TakeEvent"), 2);
    EXPECT_EQ(m.log.back(), "stopper");
  });
}

TEST(WindowManagerDispatch, OpenWindowOpensOnceAndSelectsTheFirstField) {
  onMainThread([] {
    Window w(kForm);
    RecordingManager m(w);
    m.Init();
    m.FirstField = w.control("?DATE");
    w.host()->show();  // shown without its own OpenWindow, so the events are exactly these
    for (EventKind k :
         {EventKind::OpenWindow, EventKind::GainFocus, EventKind::Sized, EventKind::Sized, EventKind::CloseWindow})
      w.post(k);
    m.Ask();
    EXPECT_EQ(dispatchOf(m.log, 0), (Log{"TakeWindowEvent", "Open", "Reset(force)"}));
    EXPECT_EQ(dispatchOf(m.log, 1), (Log{"TakeWindowEvent", "Reset"}));
    EXPECT_EQ(dispatchOf(m.log, 2), (Log{"TakeWindowEvent"}));
    EXPECT_EQ(dispatchOf(m.log, 3), (Log{"TakeWindowEvent", "Reset"}));
    EXPECT_EQ(w.focus(), w.control("?DATE"));
  });
}

TEST(WindowManagerDispatch, ANewTabChosenResetsTheWindowOtherSelectionsDoNot) {
  static constexpr ControlLayout kControls[] = {
      {.kind = ControlKind::Sheet, .use = "?SHEET", .at = {4, 4, 150, 60}},
      {.kind = ControlKind::Tab, .use = "?TAB1", .text = "Первая", .parent = "?SHEET"},
      {.kind = ControlKind::Entry, .use = "?IN", .at = {10, 24, 50, 10}, .parent = "?TAB1"},
      {.kind = ControlKind::Tab, .use = "?TAB2", .text = "Вторая", .parent = "?SHEET"},
  };
  static constexpr WindowLayout kSheetWindow{.caption = "Лист", .at = {0, 0, 160, 70}, .controls = kControls};
  onMainThread([] {
    Window w(kSheetWindow);
    RecordingManager m(w);
    m.Init();
    w.post(EventKind::NewSelection, w.control("?SHEET"));
    w.post(EventKind::NewSelection, w.control("?IN"));
    w.post(EventKind::CloseWindow);
    m.Ask();
    EXPECT_EQ(dispatchOf(m.log, 0), (Log{"TakeNewSelection", "Reset", "TakeFieldEvent"}));
    EXPECT_EQ(dispatchOf(m.log, 1), (Log{"TakeNewSelection", "TakeFieldEvent"}));
  });
}

TEST(WindowManagerResponse, AResponseButtonAnswersAndCloses) {
  struct Form : RecordingManager {
    using RecordingManager::RecordingManager;
    services::Level Init() override {
      RecordingManager::Init();
      AddItem(window().control("?CANCEL"), RequestCancelled);
      return services::Benign;
    }
  };
  onMainThread([] {
    Window w(kForm);
    Form form(w);
    w.post(EventKind::Accepted, w.control("?CANCEL"));
    w.post(EventKind::Timer);  // queued before the close that the answer posts
    EXPECT_EQ(form.Run(), RequestCancelled);
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "TakeEvent"), 3);
    EXPECT_EQ(dispatchOf(form.log, 2), (Log{"TakeWindowEvent", "TakeCloseEvent", "Kill"}));
  });
}

// A form whose OK control runs the validation pass.
struct OkForm : WindowManager {
  using WindowManager::WindowManager;
  services::Level Init() override {
    WindowManager::Init();
    OKControl = window().control("?OK");
    if (!window().isOpen()) window().open();
    Opened = 1;
    return services::Benign;
  }
};

TEST(WindowManagerResponse, OkWithARequiredEntryBlankSelectsItAndDoesNotComplete) {
  core::Text<20> name;
  onMainThread([&] {
    Window w(kForm);
    w.bind(w.control("?NAME"), Var::of(name));
    OkForm m(w);
    m.Init();
    activate(w);
    w.select(w.control("?DATE"));
    w.post(EventKind::Accepted, w.control("?OK"));
    w.post(EventKind::CloseWindow);
    m.Ask();
    EXPECT_EQ(m.Response, ProcedureResponse::None);  // no Completed came before the close
    EXPECT_EQ(w.focus(), w.control("?NAME"));
  });
}

TEST(WindowManagerResponse, OkWithTheRequiredEntriesFilledCompletes) {
  core::Text<20> name;
  onMainThread([&] {
    Window w(kForm);
    w.bind(w.control("?NAME"), Var::of(name));
    OkForm m(w);
    activate(w);
    typeText(w.widget(w.control("?NAME")), QStringLiteral("Бобик"));  // typed, not yet left
    w.post(EventKind::Accepted, w.control("?OK"));
    EXPECT_EQ(m.Run(), RequestCompleted);
    EXPECT_FALSE(name.blank());
  });
}

TEST(WindowManagerModal, ACalledWindowKeepsItsCallersEventsForLater) {
  onMainThread([] {
    Window outer(kForm);
    RecordingManager caller(outer);
    outer.open();
    caller.Init();
    outer.post(EventKind::Timer);  // posted before the called window opens
    struct Called : WindowManager {
      using WindowManager::WindowManager;
      bool outerBlocked = false;
      Window* outer = nullptr;
      services::Level TakeWindowEvent() override {
        if (eventKind() == EventKind::OpenWindow) outerBlocked = !outer->host()->isEnabled();
        return WindowManager::TakeWindowEvent();
      }
    };
    {
      Window inner(kForm);
      Called called(inner);
      called.outer = &outer;
      inner.open();
      inner.post(EventKind::CloseWindow);
      EXPECT_EQ(called.Run(), RequestCancelled);
      EXPECT_TRUE(called.outerBlocked);
    }
    EXPECT_TRUE(outer.host()->isEnabled());
    outer.post(EventKind::CloseWindow);
    caller.Ask();
    // Its OpenWindow, the timer that waited for it, and the close.
    EXPECT_EQ(std::count(caller.log.begin(), caller.log.end(), "TakeEvent"), 3);
  });
}

}  // namespace
}  // namespace ui::testing
