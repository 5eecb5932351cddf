#pragma once

#include "Places.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The choice of the place for the prayer times: a list of the provinces that narrows as the
// user types (Turkish letters or their plain forms alike) and, last, "Başka bir yer", which takes
// a latitude, a longitude and a time zone. Opened with open(); when it is accepted, Chosen()
// holds the place.
class PlaceChooser : public QDialog {
    Q_OBJECT

public:
    PlaceChooser(const ProvinceList &provinces, QWidget *parent = nullptr);

    std::optional<PrayerPlace> Chosen() const { return Result; }
    // The problem shown with the user's own place, empty while there is none.
    QString Problem() const;

    void accept() override;

private:
    void eAraTextEdited(const QString &typed);
    void lbYerlerCurrentRowChanged();
    void ShowProblem(const QString &problem);
    bool OtherPlaceSelected() const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    const ProvinceList &Provinces;
    std::optional<PrayerPlace> Result;
    QLineEdit *eAra = nullptr;
    QListWidget *lbYerler = nullptr;
    QLineEdit *eEnlem = nullptr;
    QLineEdit *eBoylam = nullptr;
    QLineEdit *eSaatDilimi = nullptr;
    QLabel *lSorun = nullptr;
    QDialogButtonBox *Buttons = nullptr;
};
