#pragma once
// Inside the certificate register: its window manager with the three browse lists,
// their locators, the query, the resizer and the column sizers. The procedure body
// (certificate_register.cpp) builds it; its set-up and tear-down are there too, its
// event handling in certificate_register_events.cpp.

#include <array>
#include <memory>

#include "platform/core/text.h"
#include "platform/expr/context.h"
#include "platform/ui/browse.h"
#include "platform/ui/column_autosize.h"
#include "platform/ui/focus_highlight.h"
#include "platform/ui/locator.h"
#include "platform/ui/procedure_frame.h"
#include "platform/ui/query_dialog.h"
#include "platform/ui/query_list.h"
#include "platform/ui/row_queue.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_resize.h"
#include "platform/views/view.h"

namespace reg {

class RegisterWindow;

// The certificate list: picks its order by the tab and the search, and stripes its rows.
class CertificateBrowse final : public ui::BrowseClass {
 public:
  explicit CertificateBrowse(RegisterWindow& owner) : owner_(owner) {}
  int ResetSort(bool force) override;
  void Fetch(ui::Fill fill) override;
  void SetQueueRecord(std::size_t row) override;

 private:
  RegisterWindow& owner_;
  int numberColumn_ = -1;  // the queue column of FRM:NOMSV, found once
};

class RegisterWindow final : public ui::WindowManager, private ui::ProcedureSteps {
 public:
  explicit RegisterWindow(ui::Window& window);
  ~RegisterWindow() override;

  services::Level Init() override;
  services::Level Kill() override;
  using WindowManager::Run;
  ui::ProcedureResponse Run(int number, ui::ProcedureRequest request) override;
  services::Level TakeEvent() override;
  services::Level TakeWindowEvent() override;
  services::Level TakeSelected() override;
  services::Level TakeNewSelection() override;
  services::Level TakeFieldEvent() override;
  services::Level TakeAccepted() override;

  // The search text; bound by the name "FuzzyQuery12" for the fuzzy order.
  core::Text<255> FuzzyQuery12;
  // The number of the fuzzy order among the certificate list's orders.
  std::uint8_t FuzzyOrder12 = 0;

  // The controls the code addresses.
  struct Controls {
    int sheet, tabs[3], certificates, animals, counterparties, kolForm, query;
    int printFront, printBack, printStubBack, queryReport;
    int insertCertificate, fuzzyGo, fuzzyClear, fuzzyQuery;
  };
  const Controls& controls() const { return c_; }
  int chosenTab() const;

 private:
  void beforeFiles() override;
  services::Level filesOpened() override;
  void windowOpened() override;
  void stateRestored() override;
  void alertsSet() override;
  void filesClosed() override;

  void openLists();
  void defineCertificateOrders();
  void defineAnimalAndCounterpartyOrders();
  void attachButtons(ui::BrowseClass& browse, const char* insert, const char* change, const char* del, int procedure);
  void attachPrint(ui::BrowseClass& browse, const char* print, int procedure);
  void setResizer();
  void addQueryItems();
  void colourTabs();
  void handOver();
  void startPrintout(const char* procedure);
  void startQueryReport();

  Controls c_{};
  ui::RowQueue Queue_Browse_1;  // certificates
  ui::RowQueue Queue_Browse;    // animals
  ui::RowQueue Queue_Browse_2;  // counterparties
  expr::Context context_;
  std::unique_ptr<views::View> certificateView_, animalView_, counterpartyView_;

  ui::ToolbarClass Toolbar;
  ui::WindowResizeClass Resizer;
  ui::FocusHighlight Highlight;
  ui::ProcedureFrame Frame;
  ui::QueryListVisual QBV8;
  ui::QueryListClass QBE8;
  std::array<ui::AutoSizeColumnClassType, 3> autoSizers_;  // certificates, animals, counterparties

  CertificateBrowse BRW1;
  ui::BrowseClass BRW2;
  ui::BrowseClass BRW11;
  ui::StepLocatorClass BRW1_Sort1_Locator, BRW1_Sort2_Locator, BRW1_Sort3_Locator;
  ui::IncrementalLocatorClass BRW1_Sort4_Locator;
  ui::StepLocatorClass BRW2_Sort0_Locator;
  ui::IncrementalLocatorClass BRW11_Sort0_Locator;

  friend class CertificateBrowse;
};

}  // namespace reg
