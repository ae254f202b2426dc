#pragma once
// Support for the browse tests: a counterparty file and a certificate file of our own
// (certificates name their counterparty; renaming cascades, deleting is restricted),
// one window with a counterparty list and a certificate list with their buttons, and
// a window manager that records the forms it is asked to run.

#include <QDir>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/codepage.h"
#include "platform/files/relation_manager.h"
#include "platform/ui/browse.h"
#include "platform/ui/toolbar.h"
#include "platform/views/view.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/test_folder.h"

namespace ui::browsetest {

using namespace ui::testing;
using Dec4_0 = core::Decimal<4, 0>;
using Dec5_0 = core::Decimal<5, 0>;

#define BROWSETEST_PARTY_FIELDS(X) X(ID, Dec5_0) X(NAME, core::Text<20>)
KESTROW_RECORD_STRUCT(Party, BROWSETEST_PARTY_FIELDS)
// NOTE is given a default by the file; BIG is shown by no list.
#define BROWSETEST_CERT_FIELDS(X) \
  X(NUM, Dec4_0) X(DAY, core::DateField) X(NAME, core::Text<20>) X(NOTE, core::Text<10>) X(BIG, core::Text<30>)
KESTROW_RECORD_STRUCT(Cert, BROWSETEST_CERT_FIELDS)

extern const files::KeyDesc PTY_K2, CRT_K1, CRT_K2;

inline constexpr int kForm = 7;   // the certificate list's form number
inline constexpr int kPrint = 8;  // its print procedure

// Certificates get the status "Выдано" when primed.
class CertFiles : public files::FileManager {
 public:
  void PrimeFields() override;
};

// One thread's files, buffers, managers and expression names.
struct Data {
  Data();
  ~Data();
  void addParty(int id, const std::string& name);
  void addCert(int num, const std::string& name, int day = 0, const std::string& big = "");

  files::Connection connection;
  Party party;
  Cert cert;
  files::RecordFile partyFile;
  files::RecordFile certFile;
  services::ErrorClass errors;
  files::FileManager parties;
  CertFiles certs;
  files::RelationManager relParties;
  files::RelationManager relCerts;
  expr::Context context;
};

// Records the forms it runs; `form` acts as the form would.
class TestManager : public WindowManager {
 public:
  using WindowManager::WindowManager;
  ui::ProcedureResponse Run(int number, ui::ProcedureRequest request) override;
  using WindowManager::Run;
  services::Level TakeFieldEvent() override;
  // Ends the event loop once nothing is left to handle.
  services::Level TakeEvent() override;
  // Dispatches every queued event (and those they post) as the event loop would.
  void pump();

  std::vector<std::pair<int, ProcedureRequest>> runs;
  std::function<ProcedureResponse(int, ProcedureRequest)> form;
  std::vector<Event> fieldEvents;             // seen by TakeFieldEvent, in order
  std::vector<std::string> certAtFieldEvent;  // the certificate buffer's name at each
  Cert* cert = nullptr;
};

// A certificate list that colours its rows like a zebra and shows every number in style 1.
class ZebraBrowse : public BrowseClass {
 public:
  void Fetch(Fill fill) override;
  void SetQueueRecord(std::size_t row) override;
  int fetches = 0;
};

// The window with both lists. Orders of the certificate list: 1 by name, ranged on the
// highlighted counterparty, step locator on the name; 2 by number; 3 by name.
struct Screen {
  explicit Screen(Data& data, bool wholly = true);
  ~Screen();
  int ctl(const char* use) const { return window.control(use); }
  QTableView* view(const char* use) const;
  // The shown texts of a list's column, in row order.
  std::vector<std::string> column(const BrowseClass& browse, int column) const;
  bool disabled(const char* use) const { return window.get(ctl(use), Prop::Disable) != 0; }

  Data& data;
  Window window;
  TestManager manager{window};
  ToolbarClass toolbar;
  views::View partyView;
  views::View certView;
  RowQueue partyRows;
  RowQueue certRows;
  BrowseClass partyList;
  ZebraBrowse certList;
  IncrementalLocatorClass partyLocator;
  StepLocatorClass certLocator;
  StepLocatorClass numberLocator;
};

// A fresh current directory and a recorder of the messages shown.
class BrowseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::vector<std::string> shown;  // captions

 private:
  testing_support::TestFolder dir_;
};

}  // namespace ui::browsetest
