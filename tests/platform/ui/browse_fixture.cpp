#include "tests/platform/ui/browse_fixture.h"

#include <QTableView>

#include "platform/core/qt_text.h"

namespace ui::browsetest {

KESTROW_RECORD_LAYOUT(Party, "PTY", BROWSETEST_PARTY_FIELDS)
KESTROW_RECORD_LAYOUT(Cert, "CRT", BROWSETEST_CERT_FIELDS)

const files::KeyDesc PTY_K2{"K2", "NAME"};
const files::KeyDesc CRT_K1{"K1", "NUM"};
const files::KeyDesc CRT_K2{"K2", "NAME"};

namespace {

const files::KeyDesc* const partyKeys[] = {&PTY_K2};
const files::KeyDesc* const certKeys[] = {&CRT_K1, &CRT_K2};
const files::FileDesc PARTIES{"PARTIES", &Party::layout, partyKeys};
const files::FileDesc CERTS{"CERTS", &Cert::layout, certKeys};

constexpr ControlLayout kControls[] = {
    {.kind = ControlKind::List, .use = "?PARTIES", .at = {4, 4, 100, 80}},
    {.kind = ControlKind::Button, .use = "?INSERT:2", .at = {4, 90, 30, 12}, .text = "Добавить"},
    {.kind = ControlKind::Button, .use = "?CHANGE:2", .at = {36, 90, 30, 12}, .text = "Изменить"},
    {.kind = ControlKind::Button, .use = "?DELETE:2", .at = {68, 90, 30, 12}, .text = "Удалить"},
    {.kind = ControlKind::List, .use = "?CERTS", .at = {110, 4, 200, 80}},
    {.kind = ControlKind::Button, .use = "?INSERT", .at = {110, 90, 30, 12}, .text = "+"},
    {.kind = ControlKind::Button, .use = "?CHANGE", .at = {142, 90, 30, 12}, .text = "*"},
    {.kind = ControlKind::Button, .use = "?DELETE", .at = {174, 90, 30, 12}, .text = "-"},
    {.kind = ControlKind::Button, .use = "?PRINT", .at = {206, 90, 30, 12}, .text = "P"},
    {.kind = ControlKind::Button, .use = "?QUERY", .at = {238, 90, 30, 12}, .text = "Q"},
};
constexpr WindowLayout kScreen{
    .kind = WindowKind::Plain,
    .caption = "Списки",
    .at = {0, 0, 320, 110},
    .font = {.face = "Arial CYR", .size = 8},
    .controls = kControls,
};

constexpr ListColumn kPartyColumns[] = {{.field = "PTY:NAME", .header = "Имя", .width = 90, .picture = "@s20"}};
constexpr ListColumn kCertColumns[] = {
    {.field = "CRT:NUM",
     .header = "№",
     .headerAlign = Align::Center,
     .width = 30,
     .align = Align::Right,
     .indent = 2,
     .picture = "@n_6b",
     .fixed = true,
     .colors = true,
     .style = true},
    {.field = "CRT:DAY", .header = "Дата", .width = 40, .picture = "@d6.b", .colors = true},
    {.field = "CRT:NAME", .header = "Кому", .width = 60, .picture = "@s20", .colors = true},
    {.field = "CRT:NOTE", .width = 40, .picture = "@s10", .colors = true},
};

}  // namespace

void CertFiles::PrimeFields() { static_cast<Cert*>(File().buffer())->NOTE = "Выдано"; }

Data::Data() : partyFile(connection, PARTIES, &party), certFile(connection, CERTS, &cert) {
  parties.Init(partyFile, errors);
  parties.AddKey(PTY_K2, "pty:k2");
  certs.Init(certFile, errors);
  certs.AddKey(CRT_K1, "crt:k1");
  certs.AddKey(CRT_K2, "crt:k2");
  relParties.Init(parties, 1);
  relParties.AddRelation(relCerts, files::RI_Cascade, files::RI_Restrict, CRT_K2);
  relParties.AddRelationLink(party.NAME, cert.NAME);
  relCerts.Init(certs, 1);
  relCerts.AddRelation(relParties);
  context.addRecord(Party::layout(), &party);
  context.addRecord(Cert::layout(), &cert);
  relParties.Open();
  relCerts.Open();
}

Data::~Data() {
  relCerts.Close();
  relParties.Close();
  relCerts.Kill();
  relParties.Kill();
  certs.Kill();
  parties.Kill();
}

void Data::addParty(int id, const std::string& name) {
  core::clearRecord(&party, Party::layout());
  party.ID = id;
  party.NAME = std::string(name);
  EXPECT_EQ(parties.TryInsert(), services::Benign);
}

void Data::addCert(int num, const std::string& name, int day, const std::string& big) {
  core::clearRecord(&cert, Cert::layout());
  cert.NUM = num;
  cert.DAY = day;
  cert.NAME = std::string(name);
  cert.NOTE = "Выдано";
  cert.BIG = std::string(big);
  EXPECT_EQ(certs.TryInsert(), services::Benign);
}

ui::ProcedureResponse TestManager::Run(int number, ui::ProcedureRequest request) {
  runs.emplace_back(number, request);
  return form ? form(number, request) : RequestCancelled;
}

services::Level TestManager::TakeFieldEvent() {
  fieldEvents.push_back(event());
  if (cert) certAtFieldEvent.push_back(std::string(cert->NAME.view()));
  return WindowManager::TakeFieldEvent();
}

services::Level TestManager::TakeEvent() {
  const services::Level result = WindowManager::TakeEvent();
  return threads::currentThread().hasEvent() ? result : services::Fatal;
}

void TestManager::pump() {
  QCoreApplication::processEvents();
  window().post(EventKind::Timer);
  Ask();
}

void ZebraBrowse::Fetch(Fill fill) {
  BrowseClass::Fetch(fill);
  ++fetches;
  for (std::size_t row = 0; row < Q().Records(); ++row)
    for (int column = 0; column < int(Q().columnCount()); ++column) {
      CellLook look = Q().look(row, column);
      look.background = row % 2 == 0 ? rgb(0xEF, 0xEB, 0xDC) : kNoColor;
      Q().setLook(row, column, look);
    }
}

void ZebraBrowse::SetQueueRecord(std::size_t row) {
  BrowseClass::SetQueueRecord(row);
  CellLook look = Q().look(row, 0);
  look.style = 1;
  Q().setLook(row, 0, look);
}

Screen::Screen(Data& d, bool wholly)
    : data(d),
      window(kScreen),
      partyView(d.partyFile, d.context),
      certView(d.certFile, d.context),
      partyRows(kPartyColumns),
      certRows(kCertColumns) {
  manager.cert = &d.cert;
  manager.Init();
  manager.AddItem(toolbar);
  // As in the register, the dependent list is registered before the list it follows.
  certList.Init(ctl("?CERTS"), certView, certRows, d.relCerts, manager);
  certList.AddSortOrder(&CRT_K2);
  certList.AddRange(d.cert.NAME, d.relCerts, d.relParties);
  certList.AddLocator(certLocator);
  certLocator.Init(0, d.cert.NAME, true, certList);
  certList.AddSortOrder(&CRT_K1);
  certList.AddLocator(numberLocator);
  numberLocator.Init(0, d.cert.NUM, true, certList);
  certList.AddSortOrder(&CRT_K2);
  certList.AddField(d.cert.NUM, "CRT:NUM");
  certList.AddField(d.cert.DAY, "CRT:DAY");
  certList.AddField(d.cert.NAME, "CRT:NAME");
  certList.AddField(d.cert.NOTE, "CRT:NOTE");
  certList.FileLoaded = wholly;
  certList.InsertControl = ctl("?INSERT");
  certList.ChangeControl = ctl("?CHANGE");
  certList.DeleteControl = ctl("?DELETE");
  certList.PrintControl = ctl("?PRINT");
  certList.AskProcedure = kForm;
  certList.PrintProcedure = kPrint;

  partyList.Init(ctl("?PARTIES"), partyView, partyRows, d.relParties, manager);
  partyList.AddSortOrder(&PTY_K2);
  partyList.AddLocator(partyLocator);
  partyLocator.Init(0, d.party.NAME, true, partyList);
  partyList.AddField(d.party.NAME, "PTY:NAME");
  partyList.FileLoaded = true;
  partyList.InsertControl = ctl("?INSERT:2");
  partyList.ChangeControl = ctl("?CHANGE:2");
  partyList.DeleteControl = ctl("?DELETE:2");
  partyList.AskProcedure = 3;
  partyList.AddToolbarTarget(toolbar);

  ListBox::find(window, ctl("?CERTS"))->setStyle(1, {.font = {.face = "Arial", .size = 8, .style = fontstyle::Bold}});
  activate(window);
  manager.SetAlerts();
  manager.pump();
}

Screen::~Screen() { manager.Kill(); }

QTableView* Screen::view(const char* use) const { return qobject_cast<QTableView*>(window.widget(ctl(use))); }

std::vector<std::string> Screen::column(const BrowseClass& browse, int col) const {
  std::vector<std::string> out;
  for (std::size_t row = 0; row < browse.Q().Records(); ++row) {
    std::string t = std::string(browse.Q().text(row, col));
    t.erase(0, t.find_first_not_of(' '));
    out.push_back(t);
  }
  return out;
}

void BrowseTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  services::setMessageDisplay([this](const services::MessageRequest& m) {
    shown.push_back(m.caption);
    return m.defaultButton;
  });
}

void BrowseTest::TearDown() { services::setMessageDisplay({}); }

}  // namespace ui::browsetest
