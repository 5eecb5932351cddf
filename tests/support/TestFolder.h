#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A folder of a test's own, removed with everything in it when the object goes; the windows a
// test makes get it as their data folder (res/ and SES/).
//
//   TestFolder work;
//   QVERIFY(work.Write(u"SES/tekbir.mp3"_s, NotAnMp3()));
class TestFolder {
public:
    TestFolder() = default;
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    bool IsValid() const { return Folder.isValid(); }
    QString Path() const { return Folder.path(); }
    // The path of `relative` inside the folder.
    QString FilePath(const QString &relative) const { return Folder.filePath(relative); }
    // Writes the file `relative` inside the folder, making the folders on its way.
    bool Write(const QString &relative, const QByteArray &bytes = {}) const;

private:
    QTemporaryDir Folder;
};

// Writes a whole file, making the folders on its way; false if any of it could not be written.
bool WriteFile(const QString &path, const QByteArray &bytes = {});
// The whole file; empty if it cannot be read.
QByteArray ReadFile(const QString &path);
