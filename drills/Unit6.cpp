#include "drills/Unit6.h"

TBtnBottomDlg4* BtnBottomDlg4 = nullptr;
// placeholder until the drill is built
TBtnBottomDlg4::TBtnBottomDlg4(QWidget* parent) : Form(parent) {}
void TBtnBottomDlg4::leeren(const QString&) {}
void TBtnBottomDlg4::Button1Click() {}
void TBtnBottomDlg4::Button2Click() {}
void TBtnBottomDlg4::CancelBtnClick() {}
double bruchwert(const QString&, const QString&, const QString&) { return 0; }
