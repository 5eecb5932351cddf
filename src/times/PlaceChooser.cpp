#include "PlaceChooser.h"

#include "PlaceInput.h"
#include "components/Accessibility.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list's last row, the user's own place, is told from the provinces by this role.
constexpr int OtherPlaceRole = Qt::UserRole + 1;

QLineEdit *AddField(QFormLayout *form, const QString &name, const QString &caption, const QString &spoken,
                    const QString &example)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(spoken);
    field->setPlaceholderText(example);
    auto *label = new QLabel(caption);
    label->setBuddy(field);
    form->addRow(label, field);
    return field;
}

} // namespace

PlaceChooser::PlaceChooser(const ProvinceList &provinces, QWidget *parent) : QDialog(parent), Provinces(provinces)
{
    setObjectName(QStringLiteral("TfrmYer"));
    setWindowTitle(QStringLiteral("Namaz vakitleri için yer"));

    auto *prompt = new QLabel(QStringLiteral("İl &ara:"));
    eAra = new QLineEdit;
    eAra->setObjectName(QStringLiteral("eAra"));
    eAra->setAccessibleName(QStringLiteral("İl ara"));
    eAra->setPlaceholderText(QStringLiteral("İlin adını yazın"));
    prompt->setBuddy(eAra);
    eAra->installEventFilter(this);

    lbYerler = new QListWidget;
    lbYerler->setObjectName(QStringLiteral("lbYerler"));
    lbYerler->setAccessibleName(QStringLiteral("İller"));

    auto *form = new QFormLayout;
    eEnlem = AddField(form, QStringLiteral("eEnlem"), QStringLiteral("&Enlem:"), QStringLiteral("Enlem"),
                      QStringLiteral("örnek: 52,52"));
    eBoylam = AddField(form, QStringLiteral("eBoylam"), QStringLiteral("&Boylam:"), QStringLiteral("Boylam"),
                       QStringLiteral("örnek: 13,40"));
    eSaatDilimi = AddField(form, QStringLiteral("eSaatDilimi"), QStringLiteral("&Saat dilimi:"),
                           QStringLiteral("Saat dilimi"), QStringLiteral("örnek: Europe/Berlin ya da +1"));

    lSorun = new QLabel;
    lSorun->setObjectName(QStringLiteral("lSorun"));
    lSorun->setWordWrap(true);
    lSorun->setAccessibleName(QString());

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Seç"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(eAra);
    layout->addWidget(lbYerler);
    layout->addLayout(form);
    layout->addWidget(lSorun);
    layout->addWidget(Buttons);

    connect(eAra, &QLineEdit::textEdited, this, &PlaceChooser::eAraTextEdited);
    connect(lbYerler, &QListWidget::currentRowChanged, this, &PlaceChooser::lbYerlerCurrentRowChanged);
    connect(lbYerler, &QListWidget::itemActivated, this, &QDialog::accept);
    eAraTextEdited(QString());
    resize(360, 480);
}

QString PlaceChooser::Problem() const { return lSorun->text(); }

void PlaceChooser::eAraTextEdited(const QString &typed)
{
    lbYerler->clear();
    for (const PrayerPlace &province : Provinces.Matching(typed))
        lbYerler->addItem(province.name);
    auto *other = new QListWidgetItem(OtherPlaceName(), lbYerler);
    other->setData(OtherPlaceRole, true);
    lbYerler->setCurrentRow(0);
}

bool PlaceChooser::OtherPlaceSelected() const
{
    const QListWidgetItem *item = lbYerler->currentItem();
    return item && item->data(OtherPlaceRole).toBool();
}

void PlaceChooser::lbYerlerCurrentRowChanged()
{
    const bool other = OtherPlaceSelected();
    for (QLineEdit *field : {eEnlem, eBoylam, eSaatDilimi})
        field->setEnabled(other);
    ShowProblem(QString());
}

void PlaceChooser::ShowProblem(const QString &problem)
{
    if (lSorun->text() == problem)
        return;
    lSorun->setText(problem);
    lSorun->setAccessibleName(problem);
    AnnounceChange(lSorun);
}

void PlaceChooser::accept()
{
    const QListWidgetItem *item = lbYerler->currentItem();
    if (!item)
        return;
    if (OtherPlaceSelected()) {
        const Reading<PrayerPlace> place = ReadOtherPlace(eEnlem->text(), eBoylam->text(), eSaatDilimi->text());
        if (!place.value) {
            ShowProblem(place.problem);
            return;
        }
        Result = place.value;
    } else {
        Result = Provinces.Find(item->text());
    }
    QDialog::accept();
}

// Up and Down in the search field move through the list, so the list is used without leaving it.
bool PlaceChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == eAra && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            lbYerler->setCurrentRow(std::clamp(lbYerler->currentRow() + step, 0, lbYerler->count() - 1));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
