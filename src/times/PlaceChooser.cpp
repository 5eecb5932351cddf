/*
 * Builds a dialog in which a place is picked from a filtered list or typed as coordinates and a
 * time zone. Typing refills the list, the list's current row decides whether the three coordinate
 * fields take input, and accepting reads either that row or those fields into Result. The dialog
 * closes as accepted once Result is filled; otherwise it stays open. The constructor connects the
 * signals before it first fills the list, because the fields get their first enabled state through
 * them.
 */
#include "PlaceChooser.h"

#include "PlaceInput.h"
#include "components/Accessibility.h"
#include "components/KeyTable.h"
#include "components/UnderlinedLabel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The list's last row, the user's own place, is told from the provinces by this role.
constexpr int OtherPlaceRole = Qt::UserRole + 1;

QKeySequence Alt(Qt::Key key) { return QKeyCombination(Qt::AltModifier, key); }

// The keys that go to the search field and to the fields of the user's own place, in the order of
// their captions.
const std::array<QKeySequence, 4> FieldKeys{Alt(Qt::Key_A), Alt(Qt::Key_E), Alt(Qt::Key_B), Alt(Qt::Key_S)};

// The field and its caption have no parent here; they get the dialog as theirs when the
// constructor adds the form to the dialog's own layout. The object name serves again in BindKeys
// as the name of the field's key row.
QLineEdit *AddField(QFormLayout *form, UnderlinedLabel *caption, const QString &name, const QString &spoken,
                    const QString &example)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(spoken);
    field->setPlaceholderText(example);
    form->addRow(caption, field);
    return field;
}

} // namespace

PlaceChooser::PlaceChooser(const ProvinceList &provinces, QWidget *parent) : QDialog(parent), Provinces(provinces)
{
    setObjectName(QStringLiteral("TfrmYer"));
    setWindowTitle(QStringLiteral("Namaz vakitleri için yer"));

    // The order is shared with FieldKeys and with the fields array in BindKeys, which are matched
    // by index: a caption moved here alone would show one field's letter and focus another.
    Captions = {new UnderlinedLabel(QStringLiteral("İl ara:")), new UnderlinedLabel(QStringLiteral("Enlem:")),
                new UnderlinedLabel(QStringLiteral("Boylam:")), new UnderlinedLabel(QStringLiteral("Saat dilimi:"))};
    SearchField = new QLineEdit;
    SearchField->setObjectName(QStringLiteral("eAra"));
    SearchField->setAccessibleName(QStringLiteral("İl ara"));
    SearchField->setPlaceholderText(QStringLiteral("İlin adını yazın"));
    SearchField->installEventFilter(this);

    PlaceList = new QListWidget;
    PlaceList->setObjectName(QStringLiteral("lbYerler"));
    PlaceList->setAccessibleName(QStringLiteral("İller"));

    auto *form = new QFormLayout;
    LatitudeField = AddField(form, Captions[1], QStringLiteral("eEnlem"), QStringLiteral("Enlem"),
                             QStringLiteral("örnek: 52,52"));
    LongitudeField = AddField(form, Captions[2], QStringLiteral("eBoylam"), QStringLiteral("Boylam"),
                              QStringLiteral("örnek: 13,40"));
    TimeZoneField = AddField(form, Captions[3], QStringLiteral("eSaatDilimi"), QStringLiteral("Saat dilimi"),
                             QStringLiteral("örnek: Europe/Berlin ya da +1"));

    ProblemLine = new QLabel;
    ProblemLine->setObjectName(QStringLiteral("lSorun"));
    ProblemLine->setWordWrap(true);
    ProblemLine->setAccessibleName(QString());

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Seç"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    // QDialog::accept is virtual, so this connection and the list's itemActivated below both run
    // the override here, with its checks, and not the plain closing of the base class.
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Captions[0]);
    layout->addWidget(SearchField);
    layout->addWidget(PlaceList);
    layout->addLayout(form);
    layout->addWidget(ProblemLine);
    layout->addWidget(Buttons);

    connect(SearchField, &QLineEdit::textEdited, this, &PlaceChooser::ShowMatches);
    connect(PlaceList, &QListWidget::currentRowChanged, this, &PlaceChooser::FollowChoice);
    connect(PlaceList, &QListWidget::itemActivated, this, &QDialog::accept);
    // An empty search matches the whole list. Making row 0 current emits currentRowChanged, so
    // FollowChoice runs once before the dialog is shown.
    ShowMatches(QString());
    BindKeys();
    resize(360, 480);
}

// Enter and Esc, which a focused button keeps, and Alt with a caption's underlined letter, which
// goes to the caption's field while that field takes input.
void PlaceChooser::BindKeys()
{
    // The list takes a place on Enter itself, and lets the key go on to the window, closed by then.
    const auto open = [this] { return isVisible(); };
    std::vector<KeyRow> rows{
        {QStringLiteral("Sec"), {Qt::Key_Return, Qt::Key_Enter}, [this] { accept(); }, false, open},
        {QStringLiteral("Vazgec"), {Qt::Key_Escape}, [this] { reject(); }, false, open},
    };
    const std::array<QWidget *, 4> fields{SearchField, LatitudeField, LongitudeField, TimeZoneField};
    // The enabled state is asked for through the stored function and not read now, since the
    // coordinate fields go on and off with the list's current row.
    for (std::size_t i = 0; i < Captions.size(); ++i) {
        QWidget *field = fields[i];
        rows.push_back({field->objectName(), {FieldKeys[i]},
                        [field] { field->setFocus(Qt::ShortcutFocusReason); }, false,
                        [field] { return field->isEnabled(); }});
        Captions[i]->SetUnderlined(AltLetterIn(Captions[i]->text(), {FieldKeys[i]}));
    }
    new KeyTable(this, std::move(rows));
}

QString PlaceChooser::Problem() const { return ProblemLine->text(); }

// Refills the list from nothing, so an earlier selection is not kept: the first match becomes
// current. When no province matches, row 0 is the user's own place, and its fields open for input
// at once.
void PlaceChooser::ShowMatches(const QString &typed)
{
    PlaceList->clear();
    for (const PrayerPlace &province : Provinces.Matching(typed))
        PlaceList->addItem(province.Name);
    auto *other = new QListWidgetItem(OtherPlaceName(), PlaceList);
    // The role has to be set before the row becomes current below, because FollowChoice reads it
    // as soon as that happens.
    other->setData(OtherPlaceRole, true);
    PlaceList->setCurrentRow(0);
}

// There is no current item while the list is empty, which counts as no own place.
bool PlaceChooser::OtherPlaceSelected() const
{
    const QListWidgetItem *item = PlaceList->currentItem();
    return item && item->data(OtherPlaceRole).toBool();
}

// Runs at each change of the current row. A problem reported for the earlier choice is cleared
// with it; what was typed in the fields stays, even while they are disabled.
void PlaceChooser::FollowChoice()
{
    const bool other = OtherPlaceSelected();
    for (QLineEdit *field : {LatitudeField, LongitudeField, TimeZoneField})
        field->setEnabled(other);
    ShowProblem(QString());
}

// An unchanged text returns early, so moving through the list with no problem shown does not
// announce an empty line at every step.
void PlaceChooser::ShowProblem(const QString &problem)
{
    if (ProblemLine->text() == problem)
        return;
    ProblemLine->setText(problem);
    ProblemLine->setAccessibleName(problem);
    AnnounceChange(ProblemLine);
}

// Returning early keeps the dialog open. With the three fields blank, Enter from the list moves
// the focus to the latitude, while Enter from one of the fields goes on to ReadOtherPlace and
// shows that the latitude is not a number.
void PlaceChooser::accept()
{
    const QListWidgetItem *item = PlaceList->currentItem();
    if (!item)
        return;
    if (OtherPlaceSelected()) {
        // Taking "Başka bir yer" from the list before anything is typed goes on to its first field.
        const std::array fields{LatitudeField, LongitudeField, TimeZoneField};
        const bool inFields = std::ranges::find(fields, focusWidget()) != fields.end();
        if (!inFields && std::ranges::all_of(fields, [](const QLineEdit *field) { return field->text().trimmed().isEmpty(); })) {
            LatitudeField->setFocus(Qt::OtherFocusReason);
            return;
        }
        const Reading<PrayerPlace> place = ReadOtherPlace(LatitudeField->text(), LongitudeField->text(), TimeZoneField->text());
        if (!place.Value) {
            ShowProblem(place.Problem);
            return;
        }
        Result = place.Value;
    } else {
        // The row's text is a name taken from the same province list, so looking it up again gives
        // the full place with its coordinates and zone.
        Result = Provinces.Find(item->text());
    }
    // Closing comes last, so that whoever is told of the acceptance already finds the place in
    // Chosen().
    QDialog::accept();
}

// Up and Down in the search field move through the list, so the list is used without leaving it.
bool PlaceChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SearchField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            // The list holds at least the row of the user's own place, so the upper bound is not
            // below 0. Down on the last row and Up on the first stay where they are.
            PlaceList->setCurrentRow(std::clamp(PlaceList->currentRow() + step, 0, PlaceList->count() - 1));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
