#include <QTest>

#include "geometry/Unit10.h"
#include "platform/colours.h"
#include "shell/Unit1.h"
#include "tests/support/testlauf.h"

namespace {

// Each menu command opens the window with its caption, both instruments hidden and the
// angle field at "0".
TEST_F(Lauf, MenuCommandsOpenTheWindowInTheirMode) {
  const std::vector<std::pair<QAction*, QString>> befehle = {
      {Form1->Spiegelungen1, QStringLiteral("Geometrie - Spiegelungen")},
      {Form1->Drehungen1, QStringLiteral("Geometrie - Drehungen")},
      {Form1->Mittelsenkrechte1, QStringLiteral("Geometrie - Konstruktionen - Mittelsenkrechte")},
      {Form1->Winkelhalbierende1, QStringLiteral("Geometrie - Konstruktionen - Winkelhalbierende")},
  };
  for (const auto& [aktion, caption] : befehle) {
    SCOPED_TRACE(caption.toStdString());
    Form10->Image2->show();
    Form10->Image3->show();
    Form10->Edit1->setText(QStringLiteral("30"));
    waehle(aktion);
    EXPECT_TRUE(Form10->isVisible());
    EXPECT_EQ(Form10->caption(), caption);
    EXPECT_TRUE(Form10->Image2->isHidden());
    EXPECT_TRUE(Form10->Image3->isHidden());
    EXPECT_EQ(Form10->Edit1->text(), QStringLiteral("0"));
    Form10->CancelBtn->click();
    EXPECT_FALSE(Form10->isVisible());
  }
}

}  // namespace
