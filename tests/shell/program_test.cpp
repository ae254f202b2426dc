// Process start and the program body: the initial values, the start of a procedure on
// a new thread, full-window dragging switched off while the frame runs, and the end of
// the program after a fatal message.

#include <cstdio>

#include <cstdlib>
#include <string>

#include "data/thread_data.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/variable.h"
#include "procedures/procedure_start.h"
#include "shell/system_parameters.h"
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

using Program = ShellTest;

bool blank(const data::GlobalField& f) { return ui::Var::field(f.base, f.desc).blank(); }

TEST_F(Program, StartGivesEveryValueItsInitialValue) {
  const char* lines[] = {"Тверская область", "Ржевский район", "Ржевская ветстанция", "отдел надзора"};
  for (int i = 0; i < 4; ++i) data::INIMgr.Update("Authority", "Z" + std::to_string(i + 1), lines[i]);
  // Whatever an earlier run of the values left behind.
  data::F42.assign("остаток");
  data::NFORM = 7;
  data::SORT = 0;
  data::BLANK = 0;
  data::WP = 1;
  data::LCurrentFDSetting = 1;

  startProcess();

  const data::Text<60>* authority[] = {&data::Z1, &data::Z2, &data::Z3, &data::Z4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(authority[i]->str(), std::string(lines[i]));
  for (const auto& fields : {data::formBufferFields(), data::processValueFields()})
    for (const data::GlobalField& f : fields) {
      const std::string name = f.desc.name;
      if (name.size() == 2 && name[0] == 'Z' && name[1] >= '1' && name[1] <= '4') continue;
      EXPECT_TRUE(blank(f)) << name;
    }
  EXPECT_EQ(data::BLANK, 1);
  EXPECT_EQ(data::SORT, 1);
  EXPECT_EQ(data::WP, 0);
  EXPECT_EQ(data::LCurrentFDSetting, 0);
  EXPECT_TRUE(services::hasProcedure("Zast"));
  EXPECT_FALSE(ui::pictures().image("kestrow.ico").isNull());
}

TEST_F(Program, AStartedProcedureSeesWhatItsStarterWroteAfterTheStart) {
  struct Seen {
    int thread = 0;
    long long nform = -1;
    threads::ProcedureRequest request = threads::ProcedureRequest::Print;
  } seen;
  services::registerProcedure("ShellProbe", [&] {
    seen.thread = threads::currentThread().number();
    seen.nform = data::NFORM.toInt();
    seen.request = threads::ThreadContext::current().GlobalRequest;
  });
  threads::runMain([&] {
    threads::ThreadContext::current().GlobalRequest = threads::ProcedureRequest::Delete;
    const int started = procedures::startProcedure("ShellProbe");
    data::NFORM = 42;  // written after the start, in the same handler
    EXPECT_NE(started, 0);
    ASSERT_TRUE(waitFor([&] { return seen.thread != 0; }));
    EXPECT_EQ(seen.thread, started);
    EXPECT_NE(seen.thread, threads::currentThread().number());
    EXPECT_EQ(seen.nform, 42);
    EXPECT_EQ(seen.request, threads::ProcedureRequest::None) << "a new thread starts with its own request";
    EXPECT_EQ(procedures::startProcedure("NoSuchProcedure"), 0);
  });
}

// Full-window dragging as a fake desktop keeps it.
struct Desktop {
  std::optional<std::int32_t> setting;              // nothing: the call fails, as on Linux
  std::vector<std::pair<unsigned, unsigned>> sets;  // (value, flags) of each change

  SystemParametersFunction function() {
    return [this](unsigned action, unsigned parameter, void* value, unsigned flags) {
      if (!setting) return false;
      if (action == SPI_GETDRAGFULLWINDOWS) *static_cast<std::int32_t*>(value) = *setting;
      if (action == SPI_SETDRAGFULLWINDOWS) {
        setting = std::int32_t(parameter);
        sets.emplace_back(parameter, flags);
      }
      return true;
    };
  }
};

TEST_F(Program, FullWindowDraggingIsOffWhileTheFrameRunsWhenItWasOn) {
  struct Case {
    std::optional<std::int32_t> found;
    std::vector<std::pair<unsigned, unsigned>> sets;
  };
  const Case cases[] = {
      {1, {{0, SPIF_UPDATEANDBROADCAST}, {1, SPIF_UPDATEANDBROADCAST}}},
      {0, {}},
      {std::nullopt, {}},
  };
  for (const Case& c : cases) {
    Desktop desktop{c.found, {}};
    const SystemParametersFunction previous = setSystemParameters(desktop.function());
    std::optional<std::int32_t> whileOpen;
    runFrame([&] { whileOpen = desktop.setting; }, _main);
    setSystemParameters(previous);
    const std::int32_t found = c.found.value_or(0);
    EXPECT_EQ(desktop.sets, c.sets) << "found " << found;
    EXPECT_EQ(whileOpen, c.found ? std::optional<std::int32_t>(0) : std::nullopt) << "found " << found;
    EXPECT_EQ(desktop.setting, c.found) << "put back as found";
    EXPECT_EQ(data::INIMgr.path(), "") << "the body shuts the INI manager down";
  }
}

TEST_F(Program, AFatalMessageEndsTheProgramWithExitCodeZero) {
  const auto run = [this] {
    // What the user is shown, to the standard error output.
    services::setMessageDisplay([](const services::MessageRequest& request) {
      std::fprintf(stderr, "[%s]\n", request.caption.c_str());
      return request.defaultButton;
    });
    runFrame(
        [] { threads::ThreadContext::current().GlobalErrors.ThrowFile(services::MessageId::FileNotOpened, "FORMA1"); },
        _main);
    std::exit(1);  // not reached: the program has ended
  };
#ifdef KESTROW_ASAN
  // The program ends at once and leaves its windows and threads to the system: the
  // child, which the death test starts afresh, is not checked for leaks.
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string previous = options ? options : "";
  setenv("ASAN_OPTIONS", (previous + ":detect_leaks=0").c_str(), 1);
#endif
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "File Access Error.*\n.*Halt");
#ifdef KESTROW_ASAN
  setenv("ASAN_OPTIONS", previous.c_str(), 1);
#endif
}

}  // namespace
}  // namespace shell::testing
