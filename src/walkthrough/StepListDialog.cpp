#include "StepListDialog.h"

#include "platform/FontLook.h"
#include "platform/Palette.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

StepListDialog::StepListDialog(const QStringList &names, int current, QWidget *parent)
    : QDialog(parent), Steps(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmAdimlar"));
    setWindowTitle(QStringLiteral("Adım listesi — VELOR"));
    SetWhiteBackground(this);
    setFont(MakeFont({u"Tahoma", 13, false, false, clBlack}));
    auto *hint = new QLabel(QStringLiteral("Bir adım seçip Enter'a basın; Esc kapatır."), this);
    hint->setObjectName(QStringLiteral("lAdimIpucu"));
    Steps->setObjectName(QStringLiteral("lbAdimListesi"));
    Steps->setAccessibleName(QStringLiteral("Adım listesi"));
    Steps->addItems(names);
    Steps->setCurrentRow(std::clamp(current - 1, 0, std::max(0, static_cast<int>(names.size()) - 1)));
    hint->setBuddy(Steps);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(Steps);
    resize(660, 440);
    connect(Steps, &QListWidget::itemActivated, this, &QDialog::accept);
    Steps->setFocus(Qt::OtherFocusReason);
}

int StepListDialog::ChosenStep() const { return Steps->currentRow() + 1; }
