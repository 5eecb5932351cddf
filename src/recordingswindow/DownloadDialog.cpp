/*
 * Shows a list of reciters beside an editable address and hands back the one picked. The row
 * number in the list is the index into Choices, and the handlers lean on that pairing: a change of
 * row writes the entry's address into the edit, typing writes the edit back into the entry, and
 * another address appends to both. Accepting first checks the address and keeps the dialog open
 * when it is refused, so a caller reads the choice after an accepted result. Buttons and Alt keys
 * end in the same methods.
 */
#include "DownloadDialog.h"

#include "KeyLetter.h"
#include "components/Accessibility.h"
#include "components/KeyTable.h"
#include "components/UnderlinedLabel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

QUrl TypedAddress(const QString &text) { return QUrl::fromUserInput(text.trimmed()); }

// A button whose caption's letter at `keyLetter` Alt types with, as the description says.
UnderlinedButton *MakeButton(const QString &caption, int keyLetter, const char *name, QWidget *parent)
{
    auto *button = new UnderlinedButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->SetUnderlined(keyLetter);
    // A screen reader gets the words alone: "Başka bir adres…" is named "Başka bir adres".
    button->setAccessibleName(QString(caption).remove(u'…'));
    return button;
}

QString AltKeyName(QChar letter) { return QStringLiteral("Alt+") + letter.toUpper(); }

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

    ReciterList = new QListWidget(this);
    ReciterList->setObjectName(QStringLiteral("lstOkuyucu"));
    ReciterList->setAccessibleName(QStringLiteral("Okuyucu"));
    ReciterList->setAccessibleDescription(AltKeyName(u'O'));
    for (const Reciter &reciter : Choices)
        ReciterList->addItem(reciter.Name);
    // Connected before the first row is selected at the end of the constructor, so that selection
    // also fills the address.
    connect(ReciterList, &QListWidget::currentRowChanged, this, &DownloadDialog::ShowChosen);

    AddressEdit = new QLineEdit(this);
    AddressEdit->setObjectName(QStringLiteral("eAdres"));
    AddressEdit->setAccessibleName(QStringLiteral("Adres"));
    AddressEdit->setAccessibleDescription(
        QStringLiteral("Okuyucunun ayet dosyalarının (001001.mp3 …) bulunduğu klasörün adresi (%1)").arg(AltKeyName(u'A')));
    // textEdited comes from the user's typing and not from setText, so ShowChosen can fill the
    // edit without writing the same address back through KeepAddress.
    connect(AddressEdit, &QLineEdit::textEdited, this, &DownloadDialog::KeepAddress);

    OtherAddressButton = MakeButton(QStringLiteral("Başka bir adres…"), 0, "dBaska", this);
    OtherAddressButton->setAccessibleDescription(
        QStringLiteral("Aynı düzende ayet dosyaları sunan başka bir sunucunun adresini yazmak için (%1)").arg(AltKeyName(u'B')));
    // A focused auto-default button in a dialog takes Enter for itself; without it Enter stays
    // with İndir.
    OtherAddressButton->setAutoDefault(false);
    connect(OtherAddressButton, &QPushButton::clicked, this, &DownloadDialog::AddOtherAddress);

    WarningLabel = new QLabel(this);
    WarningLabel->setObjectName(QStringLiteral("lUyari"));
    WarningLabel->setAccessibleName(QStringLiteral("Uyarı"));
    WarningLabel->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    // Position 1 is the n of "İndir", the letter BindKeys ties to this button.
    DownloadButton = MakeButton(QStringLiteral("İndir"), 1, "dIndir", buttons);
    DownloadButton->setAccessibleDescription(AltKeyName(u'n'));
    buttons->addButton(DownloadButton, QDialogButtonBox::AcceptRole);
    DownloadButton->setDefault(true);
    CancelButton = MakeButton(QStringLiteral("Vazgeç"), 0, "dVazgec", buttons);
    CancelButton->setAccessibleDescription(AltKeyName(u'V') + QStringLiteral(", Esc"));
    buttons->addButton(CancelButton, QDialogButtonBox::RejectRole);
    // Leads to the accept below, so the button cannot get past the address check.
    connect(buttons, &QDialogButtonBox::accepted, this, &DownloadDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DownloadDialog::reject);

    auto *form = new QFormLayout;
    auto *reciterLabel = new UnderlinedLabel(QStringLiteral("Okuyucu:"), this);
    reciterLabel->SetUnderlined(0);
    // The fields a screen reader names by their labels; a caption without '&' makes no shortcut.
    reciterLabel->setBuddy(ReciterList);
    auto *addressLabel = new UnderlinedLabel(QStringLiteral("Adres:"), this);
    addressLabel->SetUnderlined(0);
    addressLabel->setBuddy(AddressEdit);
    form->addRow(reciterLabel, ReciterList);
    form->addRow(addressLabel, AddressEdit);
    form->addRow(QString(), OtherAddressButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(WarningLabel);
    layout->addWidget(buttons);

    setTabOrder(ReciterList, AddressEdit);
    setTabOrder(AddressEdit, OtherAddressButton);
    setTabOrder(OtherAddressButton, DownloadButton);
    setTabOrder(DownloadButton, CancelButton);
    // Needs the controls to exist: the key rows copy the pointers of the list and the edit as they
    // are at this call.
    BindKeys();
    // With no reciters the current row stays -1, and the handlers below then leave Choices alone.
    ReciterList->setCurrentRow(0);
    ReciterList->setFocus();
    resize(560, 420);
}

// Alt with the underlined letter: O the list of reciters, A the address, B another address,
// N download, V cancel; Esc cancels too.
void DownloadDialog::BindKeys()
{
    // The inner lambda holds the control by value, because it runs long after BindKeys has
    // returned.
    const auto focus = [](QWidget *control) { return [control] { control->setFocus(Qt::ShortcutFocusReason); }; };
    new KeyTable(this, {
        {QStringLiteral("lstOkuyucu"), AltLetterKeys(u'O'), focus(ReciterList)},
        {QStringLiteral("eAdres"), AltLetterKeys(u'A'), focus(AddressEdit)},
        {QStringLiteral("dBaska"), AltLetterKeys(u'B'), [this] { AddOtherAddress(); }},
        {QStringLiteral("dIndir"), AltLetterKeys(u'N'), [this] { accept(); }},
        {QStringLiteral("dVazgec"), AltLetterKeys(u'V'), [this] { reject(); }},
        {QStringLiteral("Kapat"), {QKeySequence(Qt::Key_Escape)}, [this] { reject(); }},
    });
}

// Copies the entry of the current row and puts the edit's text over its address. With no row
// chosen the result is a default Reciter that carries just the address.
Reciter DownloadDialog::Chosen() const
{
    const int row = ReciterList->currentRow();
    Reciter chosen = row >= 0 && row < Choices.size() ? Choices[row] : Reciter{};
    chosen.Base = TypedAddress(AddressEdit->text());
    return chosen;
}

void DownloadDialog::ShowChosen()
{
    const int row = ReciterList->currentRow();
    if (row >= 0 && row < Choices.size())
        AddressEdit->setText(Choices[row].Base.toString());
    // A warning about the address shown before says nothing about this one.
    WarningLabel->clear();
}

// Runs at every keystroke, so moving to another reciter and back finds the address as it was left.
// Half-typed text is stored too; accept checks the address of the chosen row.
void DownloadDialog::KeepAddress(const QString &text)
{
    const int row = ReciterList->currentRow();
    if (row >= 0 && row < Choices.size())
        Choices[row].Base = TypedAddress(text);
}

void DownloadDialog::AddOtherAddress()
{
    // Choices grows before the row is selected, because setCurrentRow runs ShowChosen, which reads
    // Choices at that row. With three reciters the new entry has index 3; its empty address
    // empties the edit. Pressing again adds a further entry.
    Choices << Reciter{QStringLiteral("Başka adres"), QUrl(), true};
    ReciterList->addItem(Choices.last().Name);
    ReciterList->setCurrentRow(int(Choices.size()) - 1);
    AddressEdit->setFocus();
}

void DownloadDialog::accept()
{
    if (!IsVerseServer(Chosen().Base)) {
        WarningLabel->setText(QStringLiteral("Adres http:// ya da https:// ile başlayan bir klasör adresi olmalı; "
                                             "örneğin https://sunucu.example/okuyucu/"));
        // The constructor named the label "Uyarı", and a screen reader prefers that name to the
        // text; the name must hold the message before it is announced.
        WarningLabel->setAccessibleName(WarningLabel->text());
        AnnounceChange(WarningLabel);
        AddressEdit->setFocus();
        return;
    }
    QDialog::accept();
}
