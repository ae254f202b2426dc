#pragma once
// The query dialog "Запрос по обрацу" of a browse list's query. Tab "Настройки
// запроса": a grid with one row per item ("Поле", "Оператор", "Значение") and the
// pop-up items "Добавить", "Изменить", "Удалить"; tab "Сохранить запрос": the saved
// queries under the header "Запрос", the entry "Имя запроса:" and the buttons
// "Сохранить", "Удалить", "Загрузить"; below, "Да" (the default button), "Отмена" and
// "Очистить". The grid is a working copy: only "Да" makes it the query's conditions.
//
// The dialog is a modal wait (modal_wait.h): the asking program thread yields while
// it is open and does, on its own stack, whatever a button needs that may ask the user
// (messages, the saved queries). Tests drive the open dialog through the functions
// below, which act as the dialog's own controls do.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/ui/query_class.h"

class QWidget;

namespace ui {

class QueryListClass;

class QueryListVisual {
 public:
  QueryListVisual();
  ~QueryListVisual();
  QueryListVisual(const QueryListVisual&) = delete;
  QueryListVisual& operator=(const QueryListVisual&) = delete;

  // Shows the dialog with the query's items and conditions and waits. True when the
  // user confirmed with "Да"; the grid's conditions are then the query's.
  bool Ask(QueryListClass& query);

  enum class Button : std::uint8_t { Yes, Cancel, Clear, Save, Delete, Load };
  enum class GridAction : std::uint8_t { Add, Change, Remove };  // the grid's pop-up items

  bool isOpen() const;
  // Open, and every button pressed so far has been handled.
  bool idle() const;
  QWidget* window() const;
  int currentTab() const;  // 0 "Настройки запроса", 1 "Сохранить запрос"

  QueryConditions rows() const;
  void setRow(int item, const QueryCondition& condition);
  // The pop-up item on the item's row; false when it is disabled there ("Добавить" on
  // a row without a value, "Изменить" and "Удалить" on a row with one).
  bool gridAction(int item, GridAction action);

  QStringList savedShown() const;
  bool selectSaved(const QString& name);
  void setQueryName(const QString& name);
  // Clicks the button; false when it is disabled.
  bool press(Button button);

 private:
  class Dialog;
  std::unique_ptr<Dialog> dialog_;
};

}  // namespace ui
