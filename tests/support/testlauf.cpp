/*
 * Gives each test a fresh run of the program and drives widgets the way a pupil does. SetUp
 * switches the seams to test mode, clears recorded boxes and scripted draws, and takes the
 * system's decimal separator before starting the program. TearDown ends the program first and then
 * clears the same state, so what one test scripts or records does not carry into the next.
 */
#include "tests/support/testlauf.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "common/systemformat.h"
#include "common/zufall.h"
#include "platform/seams.h"
#include "shell/start.h"

void Lauf::SetUp() {
  seams::setTestMode(true);
  seams::clearBoxes();
  seams::zufallZuruecksetzen();
  dezimaltrennerVomSystem();
  programmstart();
}

void Lauf::TearDown() {
  programmende();
  seams::zufallZuruecksetzen();
  seams::clearBoxes();
  dezimaltrennerVomSystem();
}

void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

void klicke(QAbstractButton* button) {
  ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString() << " is not shown";
  QTest::mouseClick(button, Qt::LeftButton);
}

void tippe(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  // Select-all followed by Delete empties the field through key events, before the text is typed
  // key by key.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void waehle(QAction* action) {
  action->trigger();
}

void ziehe(const std::vector<int>& werte) {
  seams::scriptZufall(werte);
}

QPoint mittigeEcke(const QWidget* fenster) {
  const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize aussen = fenster->frameGeometry().size();
  return flaeche.topLeft() +
         QPoint((flaeche.width() - aussen.width()) / 2, (flaeche.height() - aussen.height()) / 2);
}

namespace {

int dunklePixel(QLineEdit* feld) {
  const QImage bild = feld->grab().toImage();
  int anzahl = 0;
  // A two-pixel margin is skipped so the field's frame does not add dark pixels.
  for (int x = 2; x < bild.width() - 2; ++x)
    for (int y = 2; y < bild.height() - 2; ++y)
      anzahl += QColor(bild.pixel(x, y)).lightness() < 128;
  return anzahl;
}

}  // namespace

bool zeigtGanzenText(const QLineEdit* feld) {
  // grab is not const, though it changes nothing.
  auto* gezeigt = const_cast<QLineEdit*>(feld);
  QLineEdit breit;
  breit.setFont(feld->font());
  breit.setPalette(feld->palette());
  // Four times the width plus 200 pixels gives the whole text room, so this field's count is that
  // of the full text.
  breit.resize(4 * feld->width() + 200, feld->height());
  breit.setText(feld->text());
  return dunklePixel(gezeigt) == dunklePixel(&breit);
}
