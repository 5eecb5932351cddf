#pragma once

#include "recordings/sets/SetManifest.h"

#include <QDialog>

class QLineEdit;
class UnderlinedButton;

// "Paylaş…": what a set says of itself (its title, the reciter's name, the licence line), filled
// with the last ones used, and whether it is written as a folder or as one file. Opened with
// open(); accepted with the form chosen. Alt with a control's underlined letter goes to it or
// presses it; Esc closes the dialog.
class ShareDialog : public QDialog {
    Q_OBJECT

public:
    enum class Form { Folder, SingleFile };

    ShareDialog(const SetDetails &details, QWidget *parent = nullptr);

    SetDetails Details() const;
    Form Chosen() const { return ChosenForm; }

private:
    void BindKeys();
    void Choose(Form form);

    QLineEdit *TitleEdit = nullptr;
    QLineEdit *ReciterEdit = nullptr;
    QLineEdit *LicenseEdit = nullptr;
    UnderlinedButton *FolderButton = nullptr;
    UnderlinedButton *FileButton = nullptr;
    UnderlinedButton *CancelButton = nullptr;
    Form ChosenForm = Form::SingleFile;
};
