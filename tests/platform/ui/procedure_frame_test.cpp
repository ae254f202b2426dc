// The steps every window procedure's Init and Kill share: each step a procedure adds
// finds done what the common steps before it did, and Kill undoes only what Init did.

#include <map>
#include <optional>
#include <string>

#include "platform/threads/thread_context.h"
#include "platform/ui/procedure_frame.h"
#include "tests/platform/files/files_fixture.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/test_folder.h"

namespace ui::testing {
namespace {

// What a procedure's step found when it ran.
struct Found {
  std::string procedure;  // the name on the thread's error reporter
  ProcedureRequest request = ProcedureRequest::None;
  ProcedureRequest handedOn = ProcedureRequest::None;  // the thread's request for a procedure it calls
  bool fileOpen = false;
  bool windowOpen = false;
  QSize size;
  int listX = 0;  // where the resizer has put the list
  bool help = false;
  std::optional<std::string> storedWidth;
};

class FramedWindow : public WindowManager, ProcedureSteps {
 public:
  FramedWindow(Window& window, services::INIClass& ini, files::RelationManager& file)
      : WindowManager(window),
        frame(*this, *this,
              {.procedure = "Proc",
               .ini = &ini,
               .firstField = "?NAME",
               .files = {&file},
               .filesMustOpen = true,
               .resizer = &resizer,
               .helpTopic = "Proc.htm"}),
        ini_(ini),
        file_(file) {}

  services::Level Init() override {
    return frame.Init([this] { return WindowManager::Init(); });
  }
  services::Level Kill() override {
    return frame.Kill([this] { return WindowManager::Kill(); });
  }

  std::map<std::string, Found> found;  // by step
  services::Level priming = services::Benign;
  WindowResizeClass resizer;
  ProcedureFrame frame;

 private:
  void note(const char* step) {
    const threads::ThreadContext& thread = threads::ThreadContext::current();
    found[step] = {thread.GlobalErrors.procedureName(),
                   Request,
                   thread.GlobalRequest,
                   file_.Me->Opened(),
                   window().isOpen(),
                   window().size(),
                   window().get(window().control("?LIST"), Prop::XPos),
                   frame.OHH != nullptr,
                   ini_.TryFetch("Proc", "Width")};
  }
  void beforeFiles() override { note("beforeFiles"); }
  services::Level filesOpened() override {
    note("filesOpened");
    return priming;
  }
  void windowOpened() override { note("windowOpened"); }
  void stateRestored() override { note("stateRestored"); }
  void alertsSet() override { note("alertsSet"); }
  void filesClosed() override { note("filesClosed"); }

  services::INIClass& ini_;
  files::RelationManager& file_;
};

class ProcedureFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ini.Init("Kestrow.INI");
    // A stored state wider and taller than the design (210 × 90).
    for (const auto& [entry, value] :
         {std::pair{"Maximize", "No"}, {"Minimize", "No"}, {"XPos", "20"}, {"YPos", "30"}, {"Width", "420"},
          {"Height", "180"}})
      ini.Update("Proc", entry, value);
  }
  void TearDown() override { ini.Kill(); }

  services::INIClass ini;

 private:
  testing_support::TestFolder dir_;
};

TEST_F(ProcedureFrameTest, EachStepFindsWhatTheStepsBeforeItDid) {
  onMainThread([&] {
    filetest::Station station(files::RI_Cascade, false);
    threads::ThreadContext& thread = threads::ThreadContext::current();
    Window window(kForm);
    FramedWindow framed(window, ini, station.relItems);
    thread.GlobalRequest = ChangeRecord;
    ASSERT_EQ(framed.Init(), services::Benign);
    const std::map<std::string, Found>& f = framed.found;

    // The name is on the reporter and the request taken, so that the files' messages
    // name the procedure and a procedure called from here starts with none.
    EXPECT_EQ(f.at("beforeFiles").procedure, "Proc");
    EXPECT_EQ(f.at("beforeFiles").request, ChangeRecord);
    EXPECT_EQ(f.at("beforeFiles").handedOn, ProcedureRequest::None);
    EXPECT_FALSE(f.at("beforeFiles").fileOpen);
    EXPECT_TRUE(f.at("filesOpened").fileOpen);
    EXPECT_FALSE(f.at("filesOpened").windowOpen);
    // The procedure's own settings meet the window open at its design size; the
    // stored state comes after them, and the resizer has followed it.
    EXPECT_TRUE(f.at("windowOpened").windowOpen);
    EXPECT_EQ(f.at("windowOpened").size, QSize(210, 90));
    EXPECT_EQ(f.at("windowOpened").listX, 140);
    EXPECT_EQ(f.at("stateRestored").size, QSize(420, 180));
    EXPECT_EQ(f.at("stateRestored").listX, 280);
    // Help comes last, with the window topic.
    EXPECT_FALSE(f.at("alertsSet").help);
    ASSERT_TRUE(framed.frame.OHH);
    EXPECT_TRUE(framed.frame.OHH->initialised());
    EXPECT_EQ(HtmlHelpManager::WindowTopic(), QStringLiteral("Proc.htm"));
    EXPECT_EQ(framed.FirstField, window.control("?NAME"));

    window.setSize({300, 120});
    EXPECT_EQ(framed.Kill(), services::Benign);
    // The files close first; the window's state is stored after them while the
    // window is still open; the name and the help go last.
    EXPECT_FALSE(f.at("filesClosed").fileOpen);
    EXPECT_TRUE(f.at("filesClosed").windowOpen);
    EXPECT_EQ(f.at("filesClosed").storedWidth, "420");
    EXPECT_EQ(f.at("filesClosed").procedure, "Proc");
    EXPECT_EQ(ini.TryFetch("Proc", "Width"), "300");
    EXPECT_EQ(thread.GlobalErrors.procedureName(), "");
    EXPECT_FALSE(framed.frame.OHH);
    EXPECT_EQ(framed.Kill(), services::Failed);  // a second Kill does nothing
  });
}

// A delete request is carried out, or a new record refused, while the record is
// primed: the window never opens, and Kill stores no window state.
TEST_F(ProcedureFrameTest, APrimingThatFailsNeverOpensTheWindowAndKillUndoesOnlyWhatInitDid) {
  onMainThread([&] {
    filetest::Station station(files::RI_Cascade, false);
    Window window(kForm);
    FramedWindow framed(window, ini, station.relItems);
    framed.priming = services::Fatal;
    window.setSize({300, 120});
    EXPECT_EQ(framed.Init(), services::Failed);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(framed.found.count("windowOpened"), 0u);
    EXPECT_EQ(framed.Kill(), services::Benign);
    EXPECT_FALSE(station.items.Opened());
    EXPECT_EQ(ini.TryFetch("Proc", "Width"), "420");
    EXPECT_EQ(threads::ThreadContext::current().GlobalErrors.procedureName(), "");
    EXPECT_FALSE(framed.frame.OHH);
  });
}

}  // namespace
}  // namespace ui::testing
