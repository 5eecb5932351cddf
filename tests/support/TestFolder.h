#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A folder of a test's own, removed with everything in it when the object goes. An entered
// folder is also the current folder while it lives: the folder where the program looks for its
// res/ and SES/, since the tests run with VELOR_DATA_DIR=. The folder that was current before
// is current again afterwards.
//
//   TestFolder work(TestFolder::Enter);
//   QVERIFY(work.Write(u"SES/tekbir.mp3"_s, NotAnMp3()));
class TestFolder {
public:
    enum Current { Keep, Enter };

    explicit TestFolder(Current current = Keep);
    ~TestFolder();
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
    QString Previous; // the folder current before an entered one; empty otherwise
};

// Writes a whole file, making the folders on its way; false if any of it could not be written.
bool WriteFile(const QString &path, const QByteArray &bytes = {});
// The whole file; empty if it cannot be read.
QByteArray ReadFile(const QString &path);
