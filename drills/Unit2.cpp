#include "drills/Unit2.h"

TBtnBottomDlg* BtnBottomDlg = nullptr;
// placeholder until the drill is built
TBtnBottomDlg::TBtnBottomDlg(QWidget* parent) : Form(parent) {
  Label3 = new Label(this, "Label3", {});
  Label11 = new Label(this, "Label11", {});
  Edit1 = new Edit(this, "Edit1", {});
}
void TBtnBottomDlg::leeren(const QString&, const QString&) {}
void TBtnBottomDlg::Button1Click() {}
void TBtnBottomDlg::Button2Click() {}
void TBtnBottomDlg::CancelBtnClick() {}
QString kommazupunkt(const QString& s) { return s; }
