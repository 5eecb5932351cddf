#pragma once

#include "recordings/download/Reciters.h"

#include <QDialog>
#include <QList>

class UnderlinedButton;
class QLabel;
class QLineEdit;
class QListWidget;

// "İnternetten al": the reciters whose verse files can be fetched, each with the address of its
// folder, which the user may change, and "Başka bir adres…" for any server with the same layout
// (a school's own, say). Accepted only with an http or https address; opened with open(). Alt
// with a control's underlined letter goes to it or presses it; Esc closes the dialog.
class DownloadDialog : public QDialog {
    Q_OBJECT

public:
    explicit DownloadDialog(QList<Reciter> reciters, QWidget *parent = nullptr);

    // The reciter chosen, with its address as the user left it.
    Reciter Chosen() const;
    // Every reciter, with the addresses as the user left them.
    const QList<Reciter> &Reciters() const { return Choices; }

    void accept() override;

private:
    void BindKeys();
    void ShowChosen();
    void KeepAddress(const QString &text);
    void AddOtherAddress();

    QList<Reciter> Choices;
    QListWidget *ReciterList = nullptr;
    QLineEdit *AddressEdit = nullptr;
    UnderlinedButton *OtherAddressButton = nullptr;
    QLabel *WarningLabel = nullptr;
    UnderlinedButton *DownloadButton = nullptr;
    UnderlinedButton *CancelButton = nullptr;
};
