#pragma once
// A report built from its structure: controls numbered in structure order and found by
// use name, each bound to the variable it prints; the run-time X, Y and font of every
// control; the report's origin, which shifts every item on the page; and the printing
// of bands into a page model, with page headers and footers, groups with their break
// fields, count totals, and a new page whenever a band does not fit the page area. A
// finished page's texts get the room they may take (report/text_room.h).
//
// A report procedure binds its controls, opens the report, prints a band for each
// record it takes (groups, headers and footers follow by themselves) and ends it; the
// document then goes to the preview and the printer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/picture.h"
#include "platform/report/page_model.h"
#include "platform/report/report_layout.h"
#include "platform/report/text_room.h"
#include "platform/ui/variable.h"

namespace report {

class Report {
 public:
  // Throws std::invalid_argument for a count total reset on an unknown break.
  explicit Report(const ReportLayout& layout);

  const ReportLayout& layout() const { return layout_; }

  // ---- Controls ----
  int control(std::string_view use) const;  // number from 1 in structure order; 0 none
  std::vector<int> controls() const;
  std::string_view use(int control) const;  // the control's use name
  void bind(int control, ui::Var var);
  void bind(std::string_view use, ui::Var var) { bind(control(use), var); }
  // The variable a group's break watches.
  void bindBreak(std::string_view breakOn, ui::Var var);

  // Run-time position (millimetres, relative to the band) and font of a control. A
  // face left empty or a size of 0 prints in the control's designed face or size; a
  // style without a weight prints at the normal weight, as a style of 0 means.
  void setX(int control, double mm);
  void setY(int control, double mm);
  double x(int control) const;
  double y(int control) const;
  void setFontFace(int control, const QString& face);
  void setFontSize(int control, int points);
  void setFontStyle(int control, int style);
  void setFontColor(int control, std::int32_t colorref);
  void setCharset(int control, int charset);
  const ui::Font& font(int control) const;

  // The report's own position: every item is printed shifted by it (millimetres).
  void setOrigin(double x, double y);

  // ---- Printing ----
  // Starts a new document without pages.
  void open();
  // Prints a detail band (after the group footers and headers its breaks call for),
  // or any other band by name. Returns false for an unknown band.
  bool print(std::string_view band);
  // Closes the open groups and the last page.
  void end();
  bool isOpen() const { return open_; }
  const Document& document() const { return document_; }
  std::size_t pageCount() const { return document_.pages.size(); }
  // Drops every page made.
  void discard();

 private:
  struct Control {
    const ReportControl* design;
    int band;
    ui::Var var;
    std::optional<core::Picture> picture;
    ui::Font designedFont;
    ui::Font font;
    double x, y;
    std::int64_t count = 0;
    int resetGroup = -1;
    bool inFooter = false;        // of a group or page footer
    std::optional<QString> held;  // a footer's text as of the last detail printed
  };
  struct Group {
    std::string breakOn;
    ui::Var var;
    std::optional<std::string> value;  // the open group's value
    int header = -1, footer = -1;      // band indexes
  };

  Control* at(int control);
  int bandIndex(std::string_view use) const;
  int groupOf(std::string_view breakOn) const;
  void takeBreaks();
  void holdFooterTexts();
  void place(int band);
  void startPage();
  void finishPage();
  double footerHeight() const;
  void placeControls(int band, double top, Page& page);
  QString textOf(const Control& c) const;

  const ReportLayout& layout_;
  std::vector<Control> controls_;
  std::vector<Group> groups_;
  int pageHeader_ = -1, pageFooter_ = -1;
  double originX_ = 0, originY_ = 0;
  Document document_;
  TextRooms rooms_;
  bool open_ = false;
  bool pageOpen_ = false;
  bool pageHasBody_ = false;
  double cursor_ = 0;  // the next band's top on the open page
};

}  // namespace report
