#pragma once

#include "Places.h"

#include <QDialog>

#include <array>
#include <optional>

class UnderlinedLabel;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The choice of the place for the prayer times: a list of the provinces that narrows as the
// user types (Turkish letters or their plain forms alike) and, last, "Başka bir yer", which takes
// a latitude, a longitude and a time zone. Opened with open(); when it is accepted, Chosen()
// holds the place. Its keys are one key table: Enter takes the place, Esc cancels, and Alt with
// the letter a field's caption shows underlined goes to that field.
class PlaceChooser : public QDialog {
    Q_OBJECT

public:
    PlaceChooser(const ProvinceList &provinces, QWidget *parent = nullptr);

    std::optional<PrayerPlace> Chosen() const { return Result; }
    // The problem shown with the user's own place, empty while there is none.
    QString Problem() const;

    void accept() override;

private:
    void BindKeys();
    void ShowMatches(const QString &typed);
    void FollowChoice();
    void ShowProblem(const QString &problem);
    bool OtherPlaceSelected() const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    const ProvinceList &Provinces;
    std::optional<PrayerPlace> Result;
    QLineEdit *SearchField = nullptr;
    QListWidget *PlaceList = nullptr;
    QLineEdit *LatitudeField = nullptr;
    QLineEdit *LongitudeField = nullptr;
    QLineEdit *TimeZoneField = nullptr;
    QLabel *ProblemLine = nullptr;
    // The captions of the search field and of the three fields of the user's own place, in that
    // order.
    std::array<UnderlinedLabel *, 4> Captions{};
    QDialogButtonBox *Buttons = nullptr;
};
