#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QStringList>
#include <QTableWidget>

// The controls of the windows that show lists and tables: each is created with its parent,
// its name and its bounds (left, top, width, height) within the parent, like those of
// controls.h. Screen readers read them row by row and cell by cell, with the headings.

// A list of texts to choose one from; itemIndex is -1 while none is chosen.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  ListBox(QWidget* parent, const QString& name, const QRect& bounds);
  int itemIndex() const { return currentRow(); }
  void setItemIndex(int index) { setCurrentRow(index); }
};

// A drop-down list of fixed texts.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  ComboBox(QWidget* parent, const QString& name, const QRect& bounds, const QStringList& items);
  int itemIndex() const { return currentIndex(); }
  void setItemIndex(int index) { setCurrentIndex(index); }
};

// A field for a date, typed or chosen from a calendar that drops down.
class DateEdit : public QDateEdit {
  Q_OBJECT
 public:
  DateEdit(QWidget* parent, const QString& name, const QRect& bounds);
};

// A table to read: headings over its columns, whole rows chosen, nothing edited. Enter
// or a double click on a row sends activated with the row.
class Grid : public QTableWidget {
  Q_OBJECT
 public:
  Grid(QWidget* parent, const QString& name, const QRect& bounds, const QStringList& headings);
  // Replaces the rows; each holds one text a column. Columns from the first on may be
  // aligned to the right (numbers).
  void setRows(const std::vector<QStringList>& rows, int rightFrom = -1);
  QString cell(int row, int column) const;

 signals:
  void activated(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
