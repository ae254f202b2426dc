#pragma once
// The browse as the target of the frame's standard toolbar buttons: navigation moves
// the highlight, locate opens the query (or puts the user in the list to type), insert,
// change and delete press the list's buttons, help asks for the window's help.

#include "platform/ui/browse.h"

namespace ui {

class BrowseClass::Target final : public ToolbarTarget {
 public:
  explicit Target(BrowseClass& browse) : browse_(browse) { Control = browse.ListControl(); }
  bool TakeToolbar(int button) override;
  std::vector<int> Buttons() const override;

 private:
  BrowseClass& browse_;
};

}  // namespace ui
