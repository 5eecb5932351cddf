// Decodes every picture named on the command line with the toolkit's image readers, the same
// ones the program uses, and prints "PATH WIDTHxHEIGHT" for each; a picture that cannot be
// decoded is reported on stderr and makes the exit status 1.
#include <QCoreApplication>
#include <QImageReader>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool allDecoded = true;
    const QStringList paths = QCoreApplication::arguments().mid(1);
    for (const QString &path : paths) {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull()) {
            err << path << ": "_L1 << reader.errorString() << Qt::endl;
            allDecoded = false;
        } else {
            out << path << ' ' << image.width() << 'x' << image.height() << Qt::endl;
        }
    }
    return allDecoded ? 0 : 1;
}
