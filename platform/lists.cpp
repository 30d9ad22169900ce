/*
 * Builds the list and table controls, each named and placed within its parent when made. Grid
 * fills its cells from rows of texts and sends activated on a double click or on Enter, so a
 * window handles both in one place.
 */
#include "platform/lists.h"

#include <QHeaderView>
#include <QKeyEvent>

ListBox::ListBox(QWidget* parent, const QString& name, const QRect& bounds) : QListWidget(parent) {
  setObjectName(name);
  setGeometry(bounds);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

ComboBox::ComboBox(QWidget* parent, const QString& name, const QRect& bounds,
                   const QStringList& items)
    : QComboBox(parent) {
  setObjectName(name);
  setGeometry(bounds);
  addItems(items);
}

DateEdit::DateEdit(QWidget* parent, const QString& name, const QRect& bounds) : QDateEdit(parent) {
  setObjectName(name);
  setGeometry(bounds);
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

Grid::Grid(QWidget* parent, const QString& name, const QRect& bounds, const QStringList& headings)
    : QTableWidget(parent) {
  setObjectName(name);
  setGeometry(bounds);
  setColumnCount(int(headings.size()));
  setHorizontalHeaderLabels(headings);
  verticalHeader()->hide();
  setCornerButtonEnabled(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
  setWordWrap(false);
  horizontalHeader()->setHighlightSections(false);
  // cellDoubleClicked also passes the column, which the lambda drops; only the row is sent.
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row) { emit activated(row); });
}

void Grid::setRows(const std::vector<QStringList>& rows, int rightFrom) {
  clearContents();
  setRowCount(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const QStringList& row = rows[size_t(r)];
    // Texts past the last heading are dropped; a shorter row leaves later cells without items,
    // which cell reads as empty.
    for (int c = 0; c < columnCount() && c < row.size(); ++c) {
      auto* item = new QTableWidgetItem(row.at(c));
      // With the default -1 nothing is right-aligned; with 1, every column but the first is.
      if (rightFrom >= 0 && c >= rightFrom)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      setItem(r, c, item);
    }
  }
}

QString Grid::cell(int row, int column) const {
  const QTableWidgetItem* i = item(row, column);
  return i ? i->text() : QString();
}

// Enter opens the row as a double click does; the window's default button stays for
// Enter elsewhere.
void Grid::keyPressEvent(QKeyEvent* event) {
  // currentRow is -1 while no row is current, so Enter then goes to the table's own handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
    emit activated(currentRow());
    return;
  }
  QTableWidget::keyPressEvent(event);
}
