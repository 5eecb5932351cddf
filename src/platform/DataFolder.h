#pragma once

#include <QString>

// The folder that holds the program's data: "res" (the posture and close-up pictures) and "SES"
// (the installed recitations). A program with res or SES beside itself (the staged build, a
// folder unpacked by hand) reads them there; an installed program reads the data folder of its
// installation, found from its own place. The current directory plays no part: it is the user's.
class DataFolder {
public:
    explicit DataFolder(QString root);

    // The data folder of a program that lies in programFolder: programFolder itself when res or
    // SES is in it, else installedFolder, which may be given relative to programFolder.
    static DataFolder Find(const QString &programFolder, const QString &installedFolder);

    // The data folder of the running program: the folder VELOR_DATA_DIR names when it is set (for
    // development and tests), else Find() from the program's own folder and the installed data
    // folder of the layout the program was built for.
    static DataFolder OfThisProgram();

    const QString &Root() const { return RootPath; }
    // The JPEG picture of a base name, in res.
    QString Picture(const QString &baseName) const;
    // The folder of the installed recitations.
    QString Recitations() const;

private:
    QString RootPath;
};
