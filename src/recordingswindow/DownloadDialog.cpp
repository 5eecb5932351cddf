#include "DownloadDialog.h"

#include "components/Accessibility.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QUrl TypedAddress(const QString &text) { return QUrl::fromUserInput(text.trimmed()); }

} // namespace

DownloadDialog::DownloadDialog(QList<Reciter> reciters, QWidget *parent) : QDialog(parent), Choices(std::move(reciters))
{
    setObjectName(QStringLiteral("DownloadDialog"));
    setWindowTitle(QStringLiteral("İnternetten al"));
    setAccessibleName(QStringLiteral("İnternetten al"));

    auto *about = new QLabel(QStringLiteral(
                                 "Fâtiha, on kısa sûre, Âyetel-kürsî ve Rabbenâ âtinâ için gereken 57 ayet dosyası "
                                 "(yaklaşık 10 MB) seçtiğiniz okuyucunun sunucusundan indirilir ve okunuşlar bunlardan "
                                 "yapılır. Kayıtlar okuyucularının ve yayıncılarının emeğidir."),
                             this);
    about->setObjectName(QStringLiteral("lAciklama"));
    about->setWordWrap(true);

    lstOkuyucu = new QListWidget(this);
    lstOkuyucu->setObjectName(QStringLiteral("lstOkuyucu"));
    lstOkuyucu->setAccessibleName(QStringLiteral("Okuyucu"));
    for (const Reciter &reciter : Choices)
        lstOkuyucu->addItem(reciter.Name);
    connect(lstOkuyucu, &QListWidget::currentRowChanged, this, &DownloadDialog::ShowChosen);

    eAdres = new QLineEdit(this);
    eAdres->setObjectName(QStringLiteral("eAdres"));
    eAdres->setAccessibleName(QStringLiteral("Adres"));
    eAdres->setAccessibleDescription(QStringLiteral("Okuyucunun ayet dosyalarının (001001.mp3 …) bulunduğu klasörün adresi"));
    connect(eAdres, &QLineEdit::textEdited, this, &DownloadDialog::KeepAddress);

    dBaska = new QPushButton(QStringLiteral("&Başka bir adres…"), this);
    dBaska->setObjectName(QStringLiteral("dBaska"));
    dBaska->setAccessibleName(QStringLiteral("Başka bir adres"));
    dBaska->setAccessibleDescription(QStringLiteral("Aynı düzende ayet dosyaları sunan başka bir sunucunun adresini yazmak için"));
    dBaska->setAutoDefault(false);
    connect(dBaska, &QPushButton::clicked, this, &DownloadDialog::AddOtherAddress);

    lUyari = new QLabel(this);
    lUyari->setObjectName(QStringLiteral("lUyari"));
    lUyari->setAccessibleName(QStringLiteral("Uyarı"));
    lUyari->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    dIndir = buttons->addButton(QStringLiteral("İ&ndir"), QDialogButtonBox::AcceptRole);
    dIndir->setObjectName(QStringLiteral("dIndir"));
    dIndir->setAccessibleName(QStringLiteral("İndir"));
    dIndir->setDefault(true);
    dVazgec = buttons->addButton(QStringLiteral("&Vazgeç"), QDialogButtonBox::RejectRole);
    dVazgec->setObjectName(QStringLiteral("dVazgec"));
    dVazgec->setAccessibleName(QStringLiteral("Vazgeç"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DownloadDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DownloadDialog::reject);

    auto *form = new QFormLayout;
    auto *reciterLabel = new QLabel(QStringLiteral("&Okuyucu:"), this);
    reciterLabel->setBuddy(lstOkuyucu);
    auto *addressLabel = new QLabel(QStringLiteral("&Adres:"), this);
    addressLabel->setBuddy(eAdres);
    form->addRow(reciterLabel, lstOkuyucu);
    form->addRow(addressLabel, eAdres);
    form->addRow(QString(), dBaska);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(lUyari);
    layout->addWidget(buttons);

    setTabOrder(lstOkuyucu, eAdres);
    setTabOrder(eAdres, dBaska);
    setTabOrder(dBaska, dIndir);
    setTabOrder(dIndir, dVazgec);
    lstOkuyucu->setCurrentRow(0);
    lstOkuyucu->setFocus();
    resize(560, 420);
}

Reciter DownloadDialog::Chosen() const
{
    const int row = lstOkuyucu->currentRow();
    Reciter chosen = row >= 0 && row < Choices.size() ? Choices[row] : Reciter{};
    chosen.Base = TypedAddress(eAdres->text());
    return chosen;
}

void DownloadDialog::ShowChosen()
{
    const int row = lstOkuyucu->currentRow();
    if (row >= 0 && row < Choices.size())
        eAdres->setText(Choices[row].Base.toString());
    lUyari->clear();
}

void DownloadDialog::KeepAddress(const QString &text)
{
    const int row = lstOkuyucu->currentRow();
    if (row >= 0 && row < Choices.size())
        Choices[row].Base = TypedAddress(text);
}

void DownloadDialog::AddOtherAddress()
{
    Choices << Reciter{QStringLiteral("Başka adres"), QUrl()};
    lstOkuyucu->addItem(Choices.last().Name);
    lstOkuyucu->setCurrentRow(int(Choices.size()) - 1);
    eAdres->setFocus();
}

void DownloadDialog::accept()
{
    if (!IsVerseServer(Chosen().Base)) {
        lUyari->setText(QStringLiteral("Adres http:// ya da https:// ile başlayan bir klasör adresi olmalı; "
                                       "örneğin https://sunucu.example/okuyucu/"));
        lUyari->setAccessibleName(lUyari->text());
        AnnounceChange(lUyari);
        eAdres->setFocus();
        return;
    }
    QDialog::accept();
}
