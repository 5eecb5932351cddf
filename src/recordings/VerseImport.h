#pragma once

#include "knowledge/RecitationLibrary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <span>

// A recitation made of consecutive verses of one sura.
struct QuranPiece {
    const char *Name;
    int Sura;
    int FirstVerse;
    int LastVerse;
    int SuraVerses; // the verses of the whole sura: a sura file serves only a piece that spans it
};

// The 13 Qur'anic recitations of the guide: the Fâtiha, the ten suras 105 to 114, the
// Âyetel-kürsî (2:255) and the Rabbenâ âtinâ (2:201).
std::span<const QuranPiece> QuranPieces();

// A reciter's file of one verse, SSSVVV.mp3, and those of a recitation's verses.
QString VerseFile(int sura, int verse);
QStringList VerseFiles(const QuranPiece &piece);

struct ImportOutcome {
    enum class Kind { Made, Kept, Skipped, Failed }; // Kept: the user's own recording, not replaced
    QString Name;
    Kind Result = Kind::Skipped;
    QString Reason; // why a name was skipped or failed; empty when made
};

struct ImportReport {
    QList<ImportOutcome> Outcomes;
    bool Cancelled = false;

    QStringList Names(ImportOutcome::Kind kind) const;
    // Whether the import gave recitations: at least one was made, nothing failed and nothing was
    // cancelled. Own recordings kept do not count as made.
    bool Succeeded() const;
};

class JobControl;
class SoundModule;

// Makes the Qur'anic recitations from a reciter's files in one folder, one file per verse named
// SSSVVV.mp3 (sura and verse, three digits each) or one file per sura named SSS.mp3. Each
// recitation is its verses decoded, joined and encoded once into the user's own folder; a
// recitation whose verses are not all there is skipped and the report says which file is missing.
class VerseImport {
public:
    // done and total count the source files to decode; name is the recitation being made.
    using Progress = std::function<void(int done, int total, const QString &name)>;
    // Asked once, with the names whose own recordings the import would replace; false keeps them.
    using ConfirmReplace = std::function<bool(const QStringList &names)>;

    VerseImport(QString sourceFolder, RecitationLibrary library, SoundModule &sound);

    void SetForce(bool force) { Force = force; }
    void SetConfirmReplace(ConfirmReplace confirm) { Confirm = std::move(confirm); }
    void SetProgress(Progress progress) { Report = std::move(progress); }

    // Stops the import at the next block, from any thread; the recitation in the making is
    // dropped and the ones already made stay.
    void Cancel() { CancelRequested = true; }

    ImportReport Run();

private:
    struct Planned {
        const QuranPiece *Piece;
        QStringList Files;
    };

    QString FileFor(const QString &baseName) const;
    QString Resolve(const QuranPiece &piece, QStringList &files) const;
    ImportOutcome Make(const Planned &plan, int &done, int total);

    QString Source;
    RecitationLibrary Library;
    SoundModule &Sound;
    bool Force = false;
    ConfirmReplace Confirm;
    Progress Report;
    std::atomic<bool> CancelRequested{false};
    QStringList SourceNames;
};

// An import as a background job's work: progress by files, cancelled with the job.
ImportReport ImportAsJob(const QString &sourceFolder, const RecitationLibrary &library, SoundModule &sound, bool force,
                         JobControl &control);
