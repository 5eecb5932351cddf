// Build-time generator: reads the about text (UTF-8, one final newline) and writes a C++ source
// that defines ShiftedAboutText() with every code unit shifted. A missing text gives an empty one.
#include "AboutText.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ABOUT_TEXT OUTPUT_CPP\n", argv[0]);
        return 2;
    }
    QString text;
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (input.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(input.readAll());
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);

    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Generated from the about text; do not edit.\n"
        << "#include \"AboutText.h\"\n\n"
        << "namespace {\n"
        << "constexpr char16_t stored[] = {";
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i % 12 == 0)
            out << "\n   ";
        out << " 0x" << QString::number(ShiftAboutChar(text.at(i).unicode()), 16) << ',';
    }
    out << "\n    0};\n"
        << "} // namespace\n\n"
        << "std::span<const char16_t> ShiftedAboutText() { return {stored, " << text.size() << "}; }\n";
    return out.status() == QTextStream::Ok && output.flush() ? 0 : 1;
}
