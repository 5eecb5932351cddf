/*
 * Asks for the title, reciter and licence of a set and whether to write it as one file or as a
 * folder; it writes nothing itself. The constructor fills the fields from the details it is given
 * and lets BindKeys add the keyboard route to the same actions as the mouse. Both ways of writing
 * go through Choose, which accepts the dialog only when there is a title. After that the caller
 * finds the form in ChosenForm and the edited texts through Details.
 */
#include "ShareDialog.h"

#include "KeyLetter.h"
#include "components/KeyTable.h"
#include "components/UnderlinedLabel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// keyLetter is an index into caption, not a character, and must lie inside it: "Klasör…" with 0
// underlines K and ends the description with "(Alt+K)". This only shows the key; BindKeys has to
// bind the same letter.
UnderlinedButton *MakeButton(const QString &caption, int keyLetter, const char *name, const QString &description,
                             QWidget *parent)
{
    auto *button = new UnderlinedButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->SetUnderlined(keyLetter);
    button->setAccessibleName(QString(caption).remove(u'…'));
    button->setAccessibleDescription(QStringLiteral("%1 (Alt+%2)").arg(description, caption[keyLetter].toUpper()));
    button->setToolTip(button->accessibleDescription());
    // Without this, a button in a dialog becomes the default when it gets the focus, and Enter
    // would no longer belong to the one default set in the constructor.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *MakeField(const QString &text, const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(accessibleName);
    // The limit also cuts text already in the field, so a given value of 250 characters keeps its
    // first 200.
    field->setMaxLength(200);
    return field;
}

} // namespace

ShareDialog::ShareDialog(const SetDetails &details, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ShareDialog"));
    setWindowTitle(QStringLiteral("Paylaş"));
    setAccessibleName(QStringLiteral("Paylaş"));

    auto *about = new QLabel(QStringLiteral("Kendi okunuşlarınız bir set olarak yazılır: bir klasör ya da USB bellekle, "
                                            "e-postayla gönderilecek tek bir dosya. Alan herkes onu Klasörden al… ya da "
                                            "İnternetten al… ile alır; setin adı ve okuyan, her okunuşun yanında görünür."),
                             this);
    about->setObjectName(QStringLiteral("lPaylasAciklama"));
    about->setWordWrap(true);

    TitleEdit = MakeField(details.Title, "eBaslik", QStringLiteral("Setin adı"), this);
    ReciterEdit = MakeField(details.Reciter, "eOkuyan", QStringLiteral("Okuyan"), this);
    LicenseEdit = MakeField(details.License, "eLisans", QStringLiteral("Lisans"), this);
    LicenseEdit->setPlaceholderText(QStringLiteral("örneğin: CC BY 4.0 ya da Yalnızca sınıfımız için"));

    auto *buttons = new QDialogButtonBox(this);
    FileButton = MakeButton(QStringLiteral("Tek dosya…"), 0, "dTekDosya",
                            QStringLiteral("Seti tek bir .zip dosyası olarak yazar"), buttons);
    FolderButton = MakeButton(QStringLiteral("Klasör…"), 0, "dKlasorOlarak",
                              QStringLiteral("Seti bir klasör olarak yazar; bir web sunucusu onu olduğu gibi sunabilir"),
                              buttons);
    CancelButton = MakeButton(QStringLiteral("Vazgeç"), 0, "dPaylasVazgec", QStringLiteral("Paylaşmadan kapatır"), buttons);
    // The box's own accepted and rejected signals stay unconnected. Joining accepted to accept()
    // would close the dialog without the title check and without a chosen form.
    buttons->addButton(FileButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(FolderButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(CancelButton, QDialogButtonBox::RejectRole);
    FileButton->setDefault(true);
    connect(FileButton, &QPushButton::clicked, this, [this] { Choose(Form::SingleFile); });
    connect(FolderButton, &QPushButton::clicked, this, [this] { Choose(Form::Folder); });
    connect(CancelButton, &QPushButton::clicked, this, &ShareDialog::reject);

    auto *form = new QFormLayout;
    const auto label = [this](const QString &caption, QLineEdit *field) {
        auto *shown = new UnderlinedLabel(caption, this);
        shown->SetUnderlined(0);
        // The field a screen reader names by its label; a caption without '&' makes no shortcut.
        shown->setBuddy(field);
        return shown;
    };
    form->addRow(label(QStringLiteral("Adı:"), TitleEdit), TitleEdit);
    form->addRow(label(QStringLiteral("Okuyan:"), ReciterEdit), ReciterEdit);
    form->addRow(label(QStringLiteral("Lisans:"), LicenseEdit), LicenseEdit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Each call places its second control right after its first, so the pairs must run in chain
    // order.
    setTabOrder(TitleEdit, ReciterEdit);
    setTabOrder(ReciterEdit, LicenseEdit);
    setTabOrder(LicenseEdit, FileButton);
    setTabOrder(FileButton, FolderButton);
    setTabOrder(FolderButton, CancelButton);
    // Comes after the fields are made, because the key handlers copy their pointers when the table
    // is built.
    BindKeys();
    TitleEdit->setFocus();
    resize(520, 260);
}

// Alt with the underlined letter: A the title, O the reciter, L the licence, T one file,
// K a folder, V cancel; Esc cancels too.
void ShareDialog::BindKeys()
{
    // The control is captured by value since the handler outlives this call. The shortcut reason
    // makes a line edit select its text, so typing replaces it.
    const auto focus = [](QWidget *control) { return [control] { control->setFocus(Qt::ShortcutFocusReason); }; };
    new KeyTable(this, {
        {QStringLiteral("eBaslik"), AltLetterKeys(u'A'), focus(TitleEdit)},
        {QStringLiteral("eOkuyan"), AltLetterKeys(u'O'), focus(ReciterEdit)},
        {QStringLiteral("eLisans"), AltLetterKeys(u'L'), focus(LicenseEdit)},
        {QStringLiteral("dTekDosya"), AltLetterKeys(u'T'), [this] { Choose(Form::SingleFile); }},
        {QStringLiteral("dKlasorOlarak"), AltLetterKeys(u'K'), [this] { Choose(Form::Folder); }},
        {QStringLiteral("dPaylasVazgec"), AltLetterKeys(u'V'), [this] { reject(); }},
        {QStringLiteral("Kapat"), {QKeySequence(Qt::Key_Escape)}, [this] { reject(); }},
    });
}

// Reads the fields afresh at each call and trims them; reciter and licence may come back empty.
SetDetails ShareDialog::Details() const
{
    return {TitleEdit->text().trimmed(), ReciterEdit->text().trimmed(), LicenseEdit->text().trimmed()};
}

// A title of spaces alone counts as empty: the dialog stays open with the focus on the title, and
// ChosenForm is unchanged.
void ShareDialog::Choose(Form form)
{
    if (TitleEdit->text().trimmed().isEmpty()) {
        TitleEdit->setFocus();
        return;
    }
    // Stored before accept(), whose signals can run a caller's slot at once, and that slot may
    // read the form.
    ChosenForm = form;
    accept();
}
