#pragma once

#include <QFont>
#include <QRectF>
#include <QWidget>

#include "lernstand/auswertung.h"

class QPainter;

// The chart of right and wrong tasks per day, week or month: one bar a period, the right
// ones at the bottom in green, the wrong ones above them in red, with a scale and a
// legend. The same drawing serves the window and the report's pages.
void diagrammZeichnen(QPainter& p, const QRectF& flaeche, const Lernstandsbild& bild,
                      const QFont& schrift);

// The chart in a window. It takes no input; its numbers stand in a table beside it.
class Diagramm : public QWidget {
  Q_OBJECT
 public:
  Diagramm(QWidget* parent, const QString& name, const QRect& bounds);
  void setBild(const Lernstandsbild* bild);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Lernstandsbild* bild_ = nullptr;
};
