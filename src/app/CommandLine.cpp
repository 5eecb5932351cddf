/*
 * Turns the command line into at most one command and runs it. One table of options feeds the
 * parser, the help, the usage line and the checks, so a row's fields decide how an option may be
 * combined. The constructor reads the arguments twice, first to choose the kind of application
 * object and then with the translations installed. The chosen row's Run function gets a bundle of
 * references and hands back either an exit status or a command that goes on in the event loop.
 */
#include "CommandLine.h"

#include "ProgramServices.h"
#include "commands/DownloadCommand.h"
#include "commands/ExportCommand.h"
#include "commands/ImportCommand.h"
#include "commands/TimesCommand.h"
#include "commands/WindowCommand.h"
#include "platform/QtTurkish.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <variant>
#include <vector>

#include <unistd.h>

namespace {

struct Option;

// What a command is given: the parsed command line, where to write, every option and the
// services of the run.
struct CommandRun {
    // The parser and the options are locals of the CommandLine constructor and end with it, while
    // the streams and the services are its members. A command that goes on after Run has returned
    // may keep the latter but has to copy what it needs of the former.
    const QCommandLineParser &Line;
    QTextStream &Out;
    QTextStream &Err;
    const std::vector<Option> &Options;
    ProgramServices &Services;
    bool Terminal; // the standard output is a terminal: progress goes on one line rewritten in place
};

// One option of the command line. An option with a Run is a command; one without only qualifies
// the commands that name it among their Qualifiers.
struct Option {
    // The first name is the key of the row: the checks, Qualifiers and the Run functions ask for
    // an option by it. Rows are filled in by position, so a new field goes at the end with a
    // default, as Everywhere does.
    QStringList Names; // the long name first
    QString ValueName; // what its value is, for the help; empty when it takes none
    QString Turkish;   // what it does, for the help
    QString English;
    QString Example;
    // Long names, each of which needs a row of its own: UsageLine looks them up and dereferences
    // the result without a test.
    QStringList Qualifiers;
    bool NeedsDisplay = false; // it opens a window
    CommandOutcome (*Run)(const CommandRun &run) = nullptr;
    bool Everywhere = false; // a qualifier that every command takes
};

QString Dashed(const QString &name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// "--import-recitations KLASÖR", "-h, --help".
QString Spelled(const Option &option, bool allNames)
{
    QStringList names;
    // Prepending turns the order round: {"help", "h"} becomes "-h", "--help". The long name is now
    // last, which is why the short form takes last().
    for (const QString &name : option.Names)
        names.prepend(Dashed(name));
    QString text = allNames ? names.join(QStringLiteral(", ")) : names.last();
    if (!option.ValueName.isEmpty())
        text += u' ' + option.ValueName;
    return text;
}

// Finds a row by any of its names, or gives null. The pointer leads into the vector and holds only
// while that vector lives unchanged.
const Option *Named(const std::vector<Option> &options, const QString &name)
{
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&name](const Option &option) { return option.Names.contains(name); });
    return found == options.end() ? nullptr : &*found;
}

// The commands that a qualifier may come with, spelled: "--import-recitations".
QStringList CommandsOf(const std::vector<Option> &options, const Option &qualifier)
{
    // Qualifiers are listed on the commands, so the link is followed backwards through the whole
    // table: "city" gives "--times" and "--qibla".
    QStringList commands;
    for (const Option &option : options)
        if (option.Qualifiers.contains(qualifier.Names.first()))
            commands << Dashed(option.Names.first());
    return commands;
}

// Builds one alternative for each command with its qualifiers in brackets, such as
// "--import-recitations KLASÖR [--force]", and puts the options that go with every command after
// the closing bracket.
QString UsageLine(const std::vector<Option> &options)
{
    QStringList commands;
    for (const Option &option : options) {
        if (!option.Run)
            continue;
        QString command = Spelled(option, false);
        for (const QString &qualifier : option.Qualifiers)
            command += QStringLiteral(" [") + Spelled(*Named(options, qualifier), false) + u']';
        commands << command;
    }
    QString everywhere;
    for (const Option &option : options)
        if (option.Everywhere)
            everywhere += QStringLiteral(" [") + Spelled(option, false) + u']';
    return QStringLiteral("Kullanım: velor [") + commands.join(QStringLiteral(" | ")) + u']' + everywhere;
}

QString HelpText(const std::vector<Option> &options, const DataFolder &data, const RecitationLibrary &library)
{
    QString text;
    QTextStream help(&text);
    help << UsageLine(options) << '\n'
         << QStringLiteral("Seçeneksiz başlatılınca VELOR, beş vakit namazın ve abdestin rehberini açar.\n")
         << QStringLiteral("Without an option VELOR opens its guide to the five daily prayers and to ablution.\n\n")
         << QStringLiteral("Seçenekler / Options:\n");
    for (const Option &option : options) {
        // Only the option itself starts a line with a dash, for those who read the options from
        // the help (the shell's completion).
        help << QStringLiteral("  ") << Spelled(option, true) << '\n'
             << QStringLiteral("      ") << option.Turkish << '\n'
             << QStringLiteral("      ") << option.English << '\n';
        if (!option.Run && !option.Everywhere) {
            const QString commands = CommandsOf(options, option).join(QStringLiteral(", "));
            help << QStringLiteral("      Yalnızca ") << commands << QStringLiteral(" ile / only with ") << commands << '\n';
        }
        help << QStringLiteral("      Örnek: ") << option.Example << '\n';
    }
    // Both folders are asked of the services, which is why even the help needs them made.
    help << QStringLiteral("\nDosyalar / Files:\n")
         << QStringLiteral("  ") << data.Root() << '\n'
         << QStringLiteral("      resimler (res) ve kurulu okunuşlar (SES) / pictures and installed recitations\n")
         << QStringLiteral("  ") << library.OwnFolder() << '\n'
         << QStringLiteral("      kendi okunuşlarınız / your own recitations\n")
         << QStringLiteral("\nÇıkış durumu / Exit status:\n")
         << QStringLiteral("  0  tamam / done\n")
         << QStringLiteral("  1  iş yapılamadı / the work could not be done\n")
         << QStringLiteral("  2  komut satırı, yer ya da tarih yanlış, ya da klasör bulunamadı / wrong command line, place or date, or no such folder\n");
    help.flush();
    return text;
}

CommandOutcome ShowHelp(const CommandRun &run)
{
    run.Out << HelpText(run.Options, run.Services.Data(), run.Services.Recitations());
    return 0;
}

CommandOutcome ShowVersion(const CommandRun &run)
{
    // VELOR_VERSION has to be a string literal, because the pieces are joined at compile time.
    run.Out << QStringLiteral("VELOR " VELOR_VERSION "\n");
    return 0;
}

CommandStreams StreamsOf(const CommandRun &run) { return {run.Out, run.Err, run.Terminal}; }

CommandOutcome ImportRecitations(const CommandRun &run)
{
    // The folder is not empty here, since Check turns down a missing value before a command runs.
    // When the option is given twice, value() returns the last one.
    return RunImportCommand(run.Line.value(QStringLiteral("import-recitations")), run.Line.isSet(QStringLiteral("force")),
                            run.Services.Recitations(), run.Services.Sound(), run.Services.Downloads().SetsRoot(),
                            StreamsOf(run));
}

CommandOutcome ExportRecitations(const CommandRun &run)
{
    // value() gives an empty string for an option left out, and Check refuses an empty value, so
    // an empty field means that the option was not given.
    const SetDetails given{run.Line.value(QStringLiteral("title")), run.Line.value(QStringLiteral("reciter")),
                           run.Line.value(QStringLiteral("license"))};
    return RunExportCommand(run.Line.value(QStringLiteral("export-recitations")), given, run.Services.Recitations(),
                            run.Services.Sound(), run.Services.Settings(), QDate::currentDate(), StreamsOf(run));
}

std::optional<QString> ValueOf(const QCommandLineParser &line, const QString &name)
{
    // An option left out becomes nullopt, so the times and qibla commands can tell which of their
    // qualifiers were given.
    return line.isSet(name) ? std::optional<QString>(line.value(name)) : std::nullopt;
}

CommandOutcome PrintPrayerTimes(const CommandRun &run)
{
    const TimesQuestion question{ValueOf(run.Line, QStringLiteral("city")), ValueOf(run.Line, QStringLiteral("coords")),
                                 ValueOf(run.Line, QStringLiteral("date"))};
    return RunTimesCommand(question, QDate::currentDate(), run.Out, run.Err);
}

CommandOutcome PrintQibla(const CommandRun &run)
{
    const QiblaQuestion question{ValueOf(run.Line, QStringLiteral("city")), ValueOf(run.Line, QStringLiteral("coords"))};
    return RunQiblaCommand(question, run.Out, run.Err);
}

CommandOutcome DownloadRecitations(const CommandRun &run)
{
    return StartDownloadCommand(run.Line.value(QStringLiteral("download-recitations")),
                                run.Line.isSet(QStringLiteral("force")), run.Services.Recitations(),
                                run.Services.Sound(), run.Services.Network(), run.Services.Downloads(), StreamsOf(run));
}

CommandOutcome OpenRecordings(const CommandRun &run)
{
    // This row alone sets NeedsDisplay, so a QApplication exists by the time the window is made.
    return OpenRecordingsWindow(run.Services.Recitations(), run.Services.Sound(), run.Services.Network(), run.Services.Settings(),
                                run.Services.Downloads());
}

// Every option, in the order of the help. A new option is a row here and, for a command, its
// Run function above.
std::vector<Option> Options()
{
    // The order also settles which command Check names first: "--help --times" is answered with
    // --times before --help. Rows that stop before Everywhere leave it false.
    return {
        {{QStringLiteral("import-recitations")}, QStringLiteral("KLASÖR"),
         QStringLiteral("KLASÖR'deki ayet ayet (SSSAAA.mp3) ya da sûre sûre (SSS.mp3) MP3 dosyalarından "
                        "okunuşları yapar; bir setin klasörünü (set.json) ya da set dosyasını (.zip) da alır."),
         QStringLiteral("Makes the recitations from a reciter's verse or sura MP3 files in FOLDER; also takes a set's "
                        "folder (set.json) or set file (.zip)."),
         QStringLiteral("velor --import-recitations ./kari"), {QStringLiteral("force")}, false, ImportRecitations},
        {{QStringLiteral("download-recitations")}, QStringLiteral("ADRES"),
         QStringLiteral("ADRES'teki (http:// ya da https://) ayet dosyalarını (SSSAAA.mp3) ya da seti (set.json'lu "
                        "klasör ya da .zip set dosyası) indirir ve okunuşları yapar; yalnızca bu komut internete bağlanır."),
         QStringLiteral("Downloads a reciter's verse files (SSSVVV.mp3) or a set (a folder with set.json, or a .zip set "
                        "file) from ADDRESS and makes the recitations; only this command uses the network."),
         QStringLiteral("velor --download-recitations https://everyayah.com/data/Alafasy_128kbps/"), {QStringLiteral("force")},
         false, DownloadRecitations},
        {{QStringLiteral("export-recitations")}, QStringLiteral("YOL"),
         QStringLiteral("Kendi okunuşlarınızı bir set olarak YOL klasörüne, YOL .zip ile bitiyorsa tek bir set dosyasına "
                        "yazar."),
         QStringLiteral("Writes your own recitations as a set into the folder PATH, or into one set file when PATH ends "
                        "in .zip."),
         QStringLiteral("velor --export-recitations ~/hoca-sesi.zip --title \"Namaz duaları\" --reciter \"Ali Hoca\""),
         {QStringLiteral("title"), QStringLiteral("reciter"), QStringLiteral("license")}, false, ExportRecitations},
        {{QStringLiteral("title")}, QStringLiteral("BAŞLIK"), QStringLiteral("Setin adı."), QStringLiteral("The set's title."),
         QStringLiteral("velor --export-recitations ./set --title \"Namaz duaları\""), {}, false, nullptr},
        {{QStringLiteral("reciter")}, QStringLiteral("OKUYAN"), QStringLiteral("Okuyanın adı."),
         QStringLiteral("The reciter's name."), QStringLiteral("velor --export-recitations ./set --reciter \"Ali Hoca\""), {},
         false, nullptr},
        {{QStringLiteral("license")}, QStringLiteral("LİSANS"), QStringLiteral("Setin lisans satırı."),
         QStringLiteral("The set's licence line."),
         QStringLiteral("velor --export-recitations ./set --license \"CC BY 4.0\""), {}, false, nullptr},
        {{QStringLiteral("force")}, {}, QStringLiteral("Kendi kayıtlarınızın yerine yazar."),
         QStringLiteral("Replaces recordings of your own."), QStringLiteral("velor --import-recitations ./kari --force"),
         {}, false, nullptr},
        {{QStringLiteral("recitations")}, {}, QStringLiteral("Ses kayıtları penceresini (\"Sesler\") tek başına açar."),
         QStringLiteral("Opens the recordings window alone."), QStringLiteral("velor --recitations"), {}, true,
         OpenRecordings},
        {{QStringLiteral("times")}, {},
         QStringLiteral("Bir yerin bir günkü namaz vakitlerini (İmsak, Güneş, Öğle, İkindi, Akşam, Yatsı) yazar."),
         QStringLiteral("Prints the prayer times of a place for a day."),
         QStringLiteral("velor --times --city Ankara --date 2026-06-21"),
         {QStringLiteral("city"), QStringLiteral("coords"), QStringLiteral("date")}, false, PrintPrayerTimes},
        {{QStringLiteral("qibla")}, {},
         QStringLiteral("Bir yerden kıbleyi, kuzeyden saat yönünde derece ve yön adıyla yazar."),
         QStringLiteral("Prints the qibla of a place: degrees clockwise from north and the compass point."),
         QStringLiteral("velor --qibla --city Ankara"), {QStringLiteral("city"), QStringLiteral("coords")}, false,
         PrintQibla},
        {{QStringLiteral("city")}, QStringLiteral("İL"), QStringLiteral("Türkiye'nin 81 ilinden biri."),
         QStringLiteral("One of Turkey's 81 provinces."), QStringLiteral("velor --times --city İzmir"), {}, false, nullptr},
        {{QStringLiteral("coords")}, QStringLiteral("ENLEM,BOYLAM[,SAAT_DİLİMİ]"),
         QStringLiteral("Bir yerin enlemi ve boylamı (derece), isteğe bağlı saat dilimiyle: adıyla (Europe/Berlin) "
                        "ya da saat farkıyla (3, -5, +05:30)."),
         QStringLiteral("A place by latitude and longitude in degrees, with an optional time zone: by name "
                        "(Europe/Berlin) or as an offset in hours (3, -5, +05:30)."),
         QStringLiteral("velor --times --coords 52.52,13.40,Europe/Berlin"), {}, false, nullptr},
        {{QStringLiteral("date")}, QStringLiteral("YYYY-AA-GG"), QStringLiteral("Vakitlerin günü; verilmezse bugün."),
         QStringLiteral("The day of the times; today when not given."),
         QStringLiteral("velor --times --city Ankara --date 2026-03-20"), {}, false, nullptr},
        {{QStringLiteral("help"), QStringLiteral("h")}, {}, QStringLiteral("Bu yardımı gösterir."),
         QStringLiteral("Shows this help."), QStringLiteral("velor --help"), {}, false, ShowHelp},
        {{QStringLiteral("version"), QStringLiteral("v")}, {}, QStringLiteral("Sürümü gösterir."),
         QStringLiteral("Shows the version."), QStringLiteral("velor --version"), {}, false, ShowVersion},
        {{QStringLiteral("verbose")}, {}, QStringLiteral("Programın günlüğünü standart hataya yazar (her komutla)."),
         QStringLiteral("Writes the program's log on the standard error (with every command)."),
         QStringLiteral("velor --download-recitations https://okul.local/ses/ --verbose"), {}, false, nullptr, true},
    };
}

// The command line read against the options: the command it asks for, or what is wrong with it.
// Neither: it asks for the guide.
class Reading {
public:
    // Leaves a command, a mistake or neither, but not both. Chosen points into `options`, which
    // therefore has to outlive this object.
    Reading(const QStringList &arguments, const std::vector<Option> &options)
    {
        // "-platform" is one unknown option, not eight unknown letters.
        Line.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const Option &option : options)
            Line.addOption(QCommandLineOption(option.Names, option.Turkish, option.ValueName));
        // parse() hands an error back, where process() would print it and end the program.
        if (!Line.parse(arguments)) {
            Error = Line.errorText();
            return;
        }
        Error = Check(options);
        // Check may have chosen a command before it met the mistake. Without this line a refused
        // "--recitations --city Ankara" would ask for the display just to print its error.
        if (!Error.isEmpty())
            Chosen = nullptr;
    }

    const QCommandLineParser &Parsed() const { return Line; }
    const Option *Command() const { return Chosen; }
    const QString &Mistake() const { return Error; }

private:
    // Looks for stray values first, then for the one command, then at each option given. The
    // command has to be known before the last loop, which holds the qualifiers against it. An
    // empty result means nothing is wrong, also when there is no command.
    QString Check(const std::vector<Option> &options)
    {
        const QStringList extra = Line.positionalArguments();
        if (!extra.isEmpty())
            return QStringLiteral("Beklenmeyen değer: %1").arg(extra.first());
        for (const Option &option : options) {
            if (!option.Run || !Line.isSet(option.Names.first()))
                continue;
            if (Chosen)
                return QStringLiteral("%1 ile %2 birlikte verilemez.")
                    .arg(Dashed(Chosen->Names.first()), Dashed(option.Names.first()));
            Chosen = &option;
        }
        for (const Option &option : options) {
            const QString name = option.Names.first();
            if (!Line.isSet(name))
                continue;
            // "velor --city Ankara" has no command and stops here with "--city yalnızca --times,
            // --qibla ile verilir."; "--verbose" alone passes and so leads to the guide.
            if (!option.Run && !option.Everywhere && !(Chosen && Chosen->Qualifiers.contains(name)))
                return QStringLiteral("%1 yalnızca %2 ile verilir.")
                    .arg(Dashed(name), CommandsOf(options, option).join(QStringLiteral(", ")));
            // The parser takes the argument after an option as its value, even another option:
            // "--import-recitations --force" left the folder out, as "--import-recitations=" did.
            if (!option.ValueName.isEmpty() && (Line.value(name).isEmpty() || IsOptionName(options, Line.value(name))))
                return QCoreApplication::translate("QCommandLineParser", "Missing value after '%1'.").arg(Dashed(name));
        }
        return {};
    }

    static bool IsOptionName(const std::vector<Option> &options, const QString &argument)
    {
        if (!argument.startsWith(u'-'))
            return false;
        // A value may begin with a dash unless it names an option: "-33.9,18.4" for --coords
        // becomes "33.9,18.4", matches no row and stays a value, while "--date=2026-03-20" is cut
        // to "date" and counts as an option.
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1).section(u'=', 0, 0);
        return Named(options, name) != nullptr;
    }

    QCommandLineParser Line;
    const Option *Chosen = nullptr;
    QString Error;
};

// A command's log is the program's own business: it reaches the terminal only when asked for,
// with --verbose or Qt's QT_LOGGING_RULES.
void KeepLogQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Qt ends the program after a fatal message, so its text is written even when the rest is
    // dropped.
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(message), stderr);
        std::fputc('\n', stderr);
    }
}

} // namespace

// argc comes by reference because Qt's application object keeps that reference, so it and argv
// have to outlive this object.
CommandLine::CommandLine(int &argc, char **argv) : Out(stdout), Err(stderr)
{
    QStringList arguments;
    // Copied before the application object is made, since Qt may take its own arguments out of
    // argv; both readings see the line as it was typed. The program's name stays first because the
    // parser skips that entry.
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const std::vector<Option> options = Options();
    // The first reading only chooses the application object: a window needs the display,
    // everything else runs without one.
    const Reading first(arguments, options);
    // Returning without an application object is the sign for the guide that AsksForGuide() reads.
    if (!first.Command() && first.Mistake().isEmpty())
        return;
    const bool display = first.Command() && first.Command()->NeedsDisplay;
    Application = display ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Has to stand between the making of the application object, which the translators are
    // installed on, and the second reading, which words its messages while it parses.
    InstallQtTurkishTranslations(*Application);

    // Read again, so that the parser's own messages come in Turkish.
    const Reading reading(arguments, options);
    // Tested before the services are made, so a wrong line builds none of them. Past this block
    // Command() is not null: the first reading found a command or a mistake, and the second sees
    // the same arguments and options.
    if (!reading.Mistake().isEmpty()) {
        Err << QStringLiteral("velor: ") << reading.Mistake() << '\n' << UsageLine(options) << '\n';
        Status = 2;
        return;
    }
    // Set before the services exist, so what they log while being made is held back too. An unset
    // variable and an empty one count alike.
    if (!reading.Parsed().isSet(QStringLiteral("verbose")) && qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qInstallMessageHandler(KeepLogQuiet);
    Services = std::make_unique<ProgramServices>(ProgramFolders::OfThisUser());
    CommandOutcome outcome =
        reading.Command()->Run({reading.Parsed(), Out, Err, options, *Services, isatty(STDOUT_FILENO) == 1});
    if (const int *status = std::get_if<int>(&outcome)) {
        Status = *status;
        return;
    }
    // Kept as a member, since the command works on after the constructor has returned. exit() has
    // no effect until exec() runs, so Ended has to come from the event loop to stop the program.
    Running = std::move(std::get<std::unique_ptr<RunningCommand>>(outcome));
    QObject::connect(Running.get(), &RunningCommand::Ended, Application.get(),
                     [](int status) { QCoreApplication::exit(status); });
}

// Defined here because unique_ptr needs the complete types to delete ProgramServices and
// QCoreApplication, which the header only declares. The members go in reverse order of
// declaration: the running command, the services, the application, and last the streams, which
// then write out what they still hold.
CommandLine::~CommandLine() = default;

// Any line but one for the guide makes an Application, even a mistaken one.
bool CommandLine::AsksForGuide() const { return !Application; }
