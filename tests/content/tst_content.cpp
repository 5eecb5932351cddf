// The texts of the program: every content file keeps its line count and every line its place,
// so the catalogue, the ablution steps and the pages find their texts by line number. Long
// lines are checked by their opening words and their length in code points, short lines
// whole, the performance texts line by line against the plan of each prayer, and our own
// wording for one spelling.
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// What one read of a content file yields. The flags start false and the list empty, so a file that
// cannot be opened is reported by `found` alone; the other members mean something only when
// `found` is true.
struct ContentFile {
    bool found = false;
    bool validUtf8 = false;
    bool endsWithOneNewline = false;
    bool hasCarriageReturn = false;
    // An index into this list is the zero-based line number that the tables, `lineOf` and the
    // tests use. "a\nb\n" gives "a" at 0 and "b" at 1.
    QStringList lines;
};

// Reads ":/content/NAME.txt" as the program does: UTF-8, split on '\n', the empty piece after
// the final newline dropped.
ContentFile readContent(const QString &name)
{
    ContentFile content;
    QFile file(u":/content/"_s + name + u".txt"_s);
    // A missing file returns here with no lines, so `lineOf` gives an empty string for it and a
    // loop over its lines runs zero times. Tests that loop therefore first make sure that there is
    // something to loop over.
    if (!file.open(QIODevice::ReadOnly))
        return content;
    content.found = true;
    // The raw bytes are kept beside the decoded text, because the checks for newlines and carriage
    // returns are made on them. The file is opened without the Text flag, which could drop a '\r'
    // before it is seen.
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder converts only when its result is turned into a QString, so the type must be
    // written out here. With `auto` the decoding would still be pending when `hasError()` is asked
    // on the next line.
    const QString text = decoder(bytes);
    content.validUtf8 = !decoder.hasError();
    // True for "a\n", false for "a", for "a\n\n" and for an empty file. It follows that the last
    // line of a content file cannot be an empty one.
    content.endsWithOneNewline = bytes.endsWith('\n') && !bytes.endsWith("\n\n");
    content.hasCarriageReturn = bytes.contains('\r');
    // `split` keeps empty pieces by default, and it must: an empty line in the middle holds its
    // place, and dropping it would shift the number of each line after it.
    content.lines = text.split(u'\n');
    // Only the piece after a single final newline is no line. Without a final newline the last
    // piece is real text and has to stay; after "\n\n" the empty pieces stay too, and `fileShape`
    // fails on the flag.
    if (content.endsWithOneNewline)
        content.lines.removeLast();
    return content;
}

// Reads and decodes the file anew at each call, so the tests share no state through it. `line` is
// zero-based and must not be negative, since only the upper end is tested.
QString lineOf(const QString &name, int line)
{
    const QStringList lines = readContent(name).lines;
    // A line past the end comes back as an empty string, which compares equal to an empty line.
    // That the line exists at all is held by the line count in `fileShape`.
    return line < lines.size() ? lines.at(line) : QString();
}

// `size()` counts UTF-16 units, so a character outside the basic plane would count as two there;
// in UCS-4 it counts as one. A letter such as "ğ" in its composed form is one either way.
qsizetype codePoints(const QString &text) { return text.toUcs4().size(); }

// The short names of the actions of a rak'ah line and the phrases that stand for them.
struct Action {
    // The name that `describe` puts out and the expectations in `performanceText_data` are written
    // in. It must hold neither ',' nor '|': `describe` joins with them and `oneBowingPerRakah`
    // splits on them.
    const char16_t *shortName;
    // All phrases of an entry give the same short name, so a test that compares short names cannot
    // tell one wording from another. Where the wording itself matters, `teachingOfThePages` looks
    // at the raw line.
    QStringList phrases;
};

// The vocabulary of `describe`: an action worded in a way that is not listed here turns the whole
// line into "unknown action". It is built at the first call and then shared by reference.
const QList<Action> &actions()
{
    // The order of the entries has no effect, as `leadingAction` goes through all of them and
    // keeps the longest match. Two different phrases of equal length cannot both begin the same
    // text, so there is no tie to settle.
    static const QList<Action> table = {
        {u"Kâmet", {u"Kâmet getirilir (erkekler için)."_s, u"Kâmet getirilir."_s}},
        {u"Niyet", {u"Niyet edilir."_s}},
        {u"Tekbîr", {u"Tekbîr getirilir."_s, u"Tekbir getirilir."_s}},
        {u"Sübhâneke", {u"Sübhâneke okunur."_s}},
        {u"Eûzü Besmele", {u"Eûzü Besmele çekilir."_s}},
        {u"Besmele", {u"Besmele çekilir."_s}},
        {u"Fâtiha", {u"Fâtiha okunur."_s}},
        {u"Zamm-ı sûre", {u"Zamm-ı sûre okunur."_s}},
        {u"Rükü", {u"Rükü'a eğilinir."_s, u"Rükü'a gidilir."_s}},
        {u"Secde",
         {u"Rükü'dan doğrulup iki secde yapılır, iki secde arasında oturulur."_s, u"Secdeye gidilir."_s, u"Secde yapılır."_s}},
        {u"Oturuş", {u"Oturulur."_s}},
        {u"İlk oturuş", {u"Oturulur (ilk oturuş)."_s}},
        {u"Son oturuş", {u"Oturulur (son oturuş)."_s}},
        {u"Ettehiyyâtü", {u"Ettehiyyâtü okunur."_s}},
        {u"Salli-Bârik", {u"Salli ve Bârik okunur."_s}},
        {u"Rabbenâ", {u"Rabbenâ âtina duâsı okunur."_s}},
        {u"Selâm", {u"Selâm verilir."_s}},
        {u"Kunut tekbîri", {u"Tekbîr getirilir (başlangıç tekbîri gibi)"_s}},
        {u"Kunut", {u"Kunut duâları okunur."_s}},
    };
    return table;
}

// The phrase that begins `text` (a whole phrase, followed by nothing, a full stop or a blank),
// and its short name; the longest phrase wins so that "Oturulur." does not shadow its longer kin.
std::pair<QString, QString> leadingAction(const QString &text)
{
    // Both halves start empty, and an empty name is how the caller learns that no phrase matched.
    // The size of the second half is the length to beat.
    std::pair<QString, QString> best;
    for (const Action &action : actions()) {
        for (const QString &phrase : action.phrases) {
            if (!text.startsWith(phrase) || phrase.size() <= best.second.size())
                continue;
            const QString rest = text.mid(phrase.size());
            // The phrase must end where a word or sentence ends, or a longer wording would pass as
            // a known one. Most phrases carry their own full stop; that of the qunut takbîr ends
            // at its bracket, and its full stop comes next in the text.
            if (rest.isEmpty() || rest.startsWith(u'.') || rest.startsWith(u' '))
                best = {QString::fromUtf16(action.shortName), phrase};
        }
    }
    return best;
}

// The kind of the sentence that closes rak'ah `number`.
QString closingKind(int number, const QString &sentence)
{
    // Index i stands for rak'ah i + 2, because no sentence sends the reader to the first rak'ah.
    static const QStringList ordinals = {u"İkinci"_s, u"Üçüncü"_s, u"Dördüncü"_s};
    for (int i = 0; i < ordinals.size(); ++i) {
        // The sentence must be equal as a whole, trailing blanks included. After rak'ah 1,
        // "İkinci" is index 0 and 0 + 2 equals 1 + 1, so the kind is "next"; "Üçüncü" is index 1,
        // and 3 is not 2, so it is the wrong rak'ah.
        if (sentence == ordinals.at(i) + u" rek'at için ayağa kalkılır."_s)
            return i + 2 == number + 1 ? u"next"_s : u"next to the wrong rak'ah"_s;
    }
    // The praise parts a closing into a remark before it and an instruction after it, and both are
    // judged apart. A closing without it that does not lead to a next rak'ah is unknown, whatever
    // else it says.
    const QString praise = u"(Allahümme entesselâmü...)"_s;
    if (!sentence.contains(praise))
        return u"unknown: "_s + sentence;
    const QString after = sentence.mid(sentence.indexOf(praise) + praise.size());
    // One way a prayer may close. An empty `before` demands that nothing stands ahead of the
    // praise; otherwise each of its pieces must be found there. `fragments` must all be found
    // after the praise, in no set order.
    struct Kind {
        QString name;
        QStringList before;
        QStringList fragments;
    };
    // The first kind that fits is taken, so order counts for a sentence that holds the fragments
    // of two kinds. The first two entries share their fragments and are told apart only by the
    // remark before the praise.
    static const QList<Kind> kinds = {
        {u"to farz, sünnet complete"_s, {u"sünneti tamam"_s, u"Ara vermeden"_s, u"başka bir şey okumadan"_s},
         {u"farz için"_s, u"hemen"_s}},
        {u"to farz"_s, {}, {u"farz için"_s, u"hemen"_s}},
        {u"to son sünnet"_s, {}, {u"son sünnet için"_s}},
        {u"to sünnet"_s, {}, {u"sünneti kılmak için"_s, u"hemen"_s}},
        {u"to vitir"_s, {}, {u"Vitir namazı için"_s}},
        {u"end"_s, {}, {u"üç kere istiğfâr"_s, u"Âyetel-kürsî"_s, u"tesbîh"_s, u"duâ"_s, u"Namaz tamam olur."_s}},
    };
    const QString before = sentence.left(sentence.indexOf(praise));
    for (const Kind &kind : kinds) {
        // A remark that no kind expects makes the closing unknown instead of being passed over.
        // Even a stray blank counts: `describe` takes away one blank after the last action, and a
        // second one would make `before` non-empty.
        const bool remarkMatches = kind.before.isEmpty()
            ? before.isEmpty()
            : std::all_of(kind.before.cbegin(), kind.before.cend(),
                          [&](const QString &f) { return before.contains(f); });
        const bool restMatches = std::all_of(kind.fragments.cbegin(), kind.fragments.cend(),
                                             [&](const QString &f) { return after.contains(f); });
        if (remarkMatches && restMatches)
            return kind.name;
    }
    // The sentence is carried in the result, so a failed comparison shows the text that was not
    // understood.
    return u"unknown: "_s + sentence;
}

// One line of a performance text in the compact form of the expectations: "" for an empty line,
// "H:" + text for a heading, "N|action,action,...|closing kind" for a rak'ah line.
QString describe(const QString &line)
{
    // Gives the empty string that the expectations write as `QString()` for an empty line.
    if (line.isEmpty())
        return {};
    // The spacing around "Rek'at" and the colon is part of the form, and only the numbers 1 to 4
    // are taken. A line that strays from it, say one numbered 5, is not rejected here but falls
    // through as a heading, which then differs from the expected text.
    static const QRegularExpression rakah(u"^([1-4])\\. Rek'at : (.*)$"_s);
    const QRegularExpressionMatch match = rakah.match(line);
    // A heading keeps its text unchanged, trailing blanks included, so the comparison in
    // `performanceText` covers those as well.
    if (!match.hasMatch())
        return u"H:"_s + line;
    const int number = match.captured(1).toInt();
    QString rest = match.captured(2);
    QStringList names;
    // Each turn eats "- ", one phrase and the full stop and blank behind it; what no longer begins
    // with "- " is the closing sentence. "- Niyet edilir. - Fâtiha okunur. İkinci rek'at için
    // ayağa kalkılır." leaves the names Niyet and Fâtiha, and the rest begins at "İkinci". The
    // text gets shorter at each turn, so the loop ends.
    while (rest.startsWith(u"- "_s)) {
        rest = rest.mid(2);
        // An unknown action ends the parse at once, since without its length the next one cannot
        // be found. That result has two parts parted by '|' where a good line has three, which
        // `oneBowingPerRakah` relies on.
        const auto [name, phrase] = leadingAction(rest);
        if (name.isEmpty())
            return u"%1|unknown action: %2"_s.arg(number).arg(rest);
        names << name;
        rest = rest.mid(phrase.size());
        // Needed for the phrase that does not carry its own full stop, the qunut takbîr. Without
        // this step the '.' would stay at the front, the loop would stop, and the remaining
        // actions would be taken for the closing sentence.
        if (rest.startsWith(u'.'))
            rest = rest.mid(1);
        // Just one blank is removed, so the next "- " or the closing sentence must follow at once.
        // Two blanks would end the loop early and show up in the closing kind.
        if (rest.startsWith(u' '))
            rest = rest.mid(1);
    }
    // The names and the closing go in through one `arg` call with two arguments, which fills both
    // places in a single pass. A percent sign with a digit inside the first text is thus not taken
    // for a place to fill.
    return u"%1|%2|%3"_s.arg(number).arg(names.join(u','), closingKind(number, rest));
}

// Short lines, headings, markers and empty lines, given whole.
struct FixedLine {
    // The file's name as `readContent` wants it, without folder and ending.
    QString name;
    // Zero-based, as in `lineOf`. A line put into the content file moves the numbers of all
    // entries after it, in this table, in `longLines` and in the tests that name lines directly.
    int line;
    QString text;
};

// The table serves two ends: `fixedLine` compares these lines whole, and `ownWording` leaves them
// out of the spelling check. Adding an entry therefore also lifts the spelling rules from that
// line.
const QList<FixedLine> &fixedLines()
{
    static const QList<FixedLine> table = {
        {u"instructions"_s, 3, u"Gözler, secde edilecek yerden ayırmaksızın: (Sübhâneke) okunur."_s},
        {u"instructions"_s, 5, u"Besmeleden sonra (Fâtiha) okunur. Fâtiha'dan sonra, kendi duyacak kadar hafif sesle, (Âmîn) demek sünnettir."_s},
        {u"instructions"_s, 9, u"Tam dik durunca (Rabbenâ lekel hamd) der. Kavmede tumânînet [sübhânallah diyecek kadar durmak] vâciptir."_s},
        {u"instructions"_s, 13, u"(Allahümme salli), (Allahümme bârik)ve (Rabbenâ âtina) duâları okunur"_s},
        {u"instructions"_s, 14, u"önce sağa (Esselâmü aleyküm ve rahmetullah),"_s},
        {u"instructions"_s, 15, u"sonra sola (Esselâmü aleyküm ve rahmetullah) diye selâm verilir."_s},
        {u"instructions"_s, 16, u"\"Allahü ekber\" diyerek eller kulağa kaldırılıp göbek altında bağlanır."_s},
        {u"instructions"_s, 17, u"//Tekbirler"_s},
        {u"instructions"_s, 18, u"(Allahü ekber) diyerek rükûa eğilinir. Rükü’a eğilirken, sol ayağın topuğu, sağ ayak yanına getirilir."_s},
        {u"instructions"_s, 21, u"(Allahü ekber) diyerek kalkılır"_s},
        {u"instructions"_s, 22, u"Uyluklar üzerinde fazla durmadan (Allahü ekber) diyerek, tekrar secdeye varılır."_s},
        {u"instructions"_s, 24, u"Ayakta iken besmeleden sonra (Fâtiha) ve bundan sonra bir zamm-ı sûre okunup,"_s},
        {u"instructions"_s, 26, u"Selâm verdikten sonra (Allahümme entesselâm ve minkesselâm tebârekte yâ zel-celâli ve’l-ikrâm) denir."_s},
        {u"instructions"_s, 27, u"Namazdan sonra, üç kerre (Estağfirullâh) dedikten sonra,"_s},
        {u"instructions"_s, 28, u"(Âyetel-kürsî) ve"_s},
        {u"instructions"_s, 29, u"otuzüç tesbîh (Sübhânallâh), otuzüç tahmîd (Elhamdülillâh) ve otuzüç tekbîr(Allâhü Ekber) ve"_s},
        {u"instructions"_s, 33, u"//K ilk 3,.. değiştir "_s},
        {u"instructions"_s, 41, u"\"Allahü ekber\" diyerek eller omuz hizâsına kaldırılıp göğüs üzerinde bağlanır."_s},
        {u"instructions"_s, 42, u"(Semi'allahü limen hamideh) diyerek doğrulur. Gözlerini secde yerinden ayırmaz."_s},
        {u"instructions"_s, 44, u"(Allahü ekber) diyerek rükûa eğilinir."_s},
        {u"instructions"_s, 47, u""_s},
        {u"instructions"_s, 48, u""_s},
        {u"instructions"_s, 49, u"//Sûreler & Duâlar"_s},
        {u"instructions"_s, 54, u"İnnâ a'taynâkel-kevser. Fesalli lirabbike venhar. İnne şânieke hüvel-ebter."_s},
        {u"instructions"_s, 58, u"Kul hüvallâhü ehad. Allâhüssamed. Lem yelid ve lem yûled. Velem yekün lehû küfüven ehad."_s},
        {u"instructions"_s, 61, u"Sübhânekellâhümme ve bihamdike ve tebârekesmüke ve teâlâ ceddüke ve lâ ilâhe ğayrük."_s},
        {u"instructions"_s, 66, u"Rabbenâ âtinâ fiddünyâ haseneten ve fil âhireti haseneten ve kınâ azâbennâr."_s},
        {u"instructions"_s, 69, u"Allâhü ekber"_s},
        {u"instructions"_s, 70, u"Eûzü billâhi mineşşeytânirracîm"_s},
        {u"instructions"_s, 71, u"Rabbenâ lekel hamd"_s},
        {u"instructions"_s, 72, u"Esselâmü 'aleyküm ve rahmetullâh"_s},
        {u"instructions"_s, 73, u"Sübhâne Rabbiye'l-azîm"_s},
        {u"instructions"_s, 74, u"Sübhâne Rabbiye'l-a'lâ"_s},
        {u"instructions"_s, 75, u"Allâhümme entesselâm ve minkesselâm tebârekte yâ zel-celâli ve'l-ikrâm."_s},
        {u"instructions"_s, 76, u"Semi'allâhü limen hamideh"_s},
        {u"instructions"_s, 77, u"Sübhânallâh Elhamdülillâh Allâhü Ekber"_s},
        {u"instructions"_s, 78, u"Lâ ilâhe illallâhü vahdehü lâ şerîke leh. Lehül mülkü ve lehül hamdü ve hüve 'alâ külli şey'in kadîr."_s},
        {u"instructions"_s, 79, u"Estağfirullâh"_s},
        {u"ablution"_s, 1, u"Önce, Allah rızası için abdest almaya niyet edilir. Sonra, eller bileklere kadar üç defa yıkanır. El yıkanırken parmak araları hilâllenir."_s},
        {u"ablution"_s, 2, u"Sonra sağ el ile ağıza üç kere su verilir. Sağ el ile buruna üç kere su verip, sol el ile sümkürülür. "_s},
        {u"ablution"_s, 3, u"Buruna su verdikten sonra, avuçlara su alıp, yüz, saçların bittiği yerden çene altına kadar ve iki kulak yumuşağı arası, üç defa yıkanır."_s},
        {u"ablution"_s, 4, u"Sonra, sol el ile, sağ kol dirseği ile birlikte üç defa yıkanır. Ardından sağ el ile sol kol da dirseği ile birlikte üç defa yıkanır. "_s},
        {u"ablution"_s, 5, u"Her iki kolu yıkadıktan sonra, eller tekrar ıslatılır ve o yaşlıkla baş meshedilir. (Kaplama mesh, ya'ni başın tamamına ıslak eli sürmek sünnettir.)"_s},
        {u"ablution"_s, 6, u"Daha sonra, sağ ve sol elin şehâdet parmakları, iki kulağın deliklerine sokulur baş parmaklarla da kulakların arkasını mesheder. Ellerin dış yüzü ile enseyi mesheder."_s},
        {u"ablution"_s, 7, u"Boynu meshettikten sonra, sol elin küçük parmağı ile, sağ ayağın küçük parmağından başlıyarak, ayak parmaklarının arasını hilâllemek sûretiyle, topuklarla birlikte, sağ ayağı 3 kere yıkar. "_s},
        {u"gusl"_s, 4, u""_s},
        {u"gusl"_s, 5, u"GUSÜL ABDESTİ NASIL ALINIR?"_s},
        {u"gusl"_s, 6, u"Sünnet üzere gusül abdesti, şöyle alınır:"_s},
        {u"gusl"_s, 7, u"1- Önce, temiz olsalar dahî, iki eli ve avret yerini ve bedeninde necâset (pislik) bulunan yerleri yıkamalıdır."_s},
        {u"gusl"_s, 8, u"2- Sonra, tam bir abdest almalı, yüzünü yıkarken gusle niyyet etmelidir. Ayakların altında su toplanmıyorsa, ayakları da yıkamalıdır."_s},
        {u"gusl"_s, 9, u"3- Sonra bütün bedene üç defa su dökmelidir. Önce üç defa başa, sonra sağ omuza, sonra sol omuza dökmelidir. Her döküşte o taraf tamam ıslanmalıdır. Birinci döküşde oğmalıdır."_s},
        {u"gusl"_s, 12, u""_s},
        {u"gusl"_s, 13, u"GUSLÜN FARZLARI "_s},
        {u"gusl"_s, 14, u"Hanefî mezhebinde guslün farzları üçtür:"_s},
        {u"gusl"_s, 15, u"1- Ağzın hepsini yıkamaktır. Ağzın içinde iğne ucu kadar ıslanmadık yer kalırsa, dişlerin üzeri ve diş çukuru ıslanmazsa gusül olmaz."_s},
        {u"gusl"_s, 16, u"2- Burnu yıkamaktır. Burnundaki kuru kirin altına ve ağızdaki çiğnenmiş ekmeğin altına su geçmezse, gusül olmaz. Hanbelî mezhebinde, ağzı ve burnu yıkamak, abdest alırken de, gusülde de farzdır. "_s},
        {u"gusl"_s, 17, u"3- Bedenin her yerini yıkamaktır. Göbek içini, bıyık, kaş ve sakalı ve altlarındaki derileri ve baştaki saçları yıkamak farzdır. Tırnaklarda, dudak, göz kapağı veya vücûdun herhangi bir yerinde su geçirmeyen maddeler bulunursa [tırnakda oje bulunursa], gusül abdesti alınmış olmaz."_s},
        {u"gusl"_s, 18, u""_s},
        {u"gusl"_s, 19, u"GUSLÜN SÜNNETLERİ"_s},
        {u"gusl"_s, 20, u"1- Önce elleri yıkamak."_s},
        {u"gusl"_s, 21, u"2- Edep yerlerini yıkamak."_s},
        {u"gusl"_s, 22, u"3- Bütün bedeni pislikten temizlemek."_s},
        {u"gusl"_s, 23, u"4- Gusülden evvel abdest almak, yüzü yıkarken, gusle niyyet etmek. Şâfi’î mezhebinde niyyet etmek farzdır."_s},
        {u"gusl"_s, 24, u"5- Bütün bedeni, üç defa oğarak yıkamak."_s},
        {u"gusl"_s, 25, u"6- Bütün vücudu yıkadıktan sonra, iki ayağını yıkamak."_s},
        {u"gusl"_s, 26, u""_s},
        {u"gusl"_s, 27, u"ÖNEMLİ AÇIKLAMA (Dolgu ve Kaplama Dişi Olanlar):"_s},
        {u"gusl"_s, 33, u""_s},
        {u"gusl"_s, 34, u"Kadınların Hayz ve Nifâs Halleri"_s},
        {u"time-sabah"_s, 0, u"Fecrin doğmasından, ya’nî şarkta beyazlık başlamasından itibaren, güneş doğuncaya kadardır."_s},
        {u"time-ogle"_s, 0, u"Gölgeler kısalıp, uzamağa başladığı zamandan itibaren başlar ve gölge bir misli veya iki misli uzayıncaya kadar devam eder. "_s},
        {u"time-ikindi"_s, 0, u"Öğle vakti bitince başlar, güneş batıncaya kadar devam eder. Güneş sarardıktan sonra ya’nî ufuk hattına bir mızrak boyu yaklaşınca, her namazı kılmak harâmdır. Ya’nî ikindi namazını bu kadar geciktirmek harâmdır. İkindi namazını kılmamış ise güneş batıncaya kadar da kılmak lâzımdır."_s},
        {u"time-aksam"_s, 0, u"Güneş kaybolduktan sonra başlayıp, şafak kararıncaya kadar, ya’nî kırmızılık kayboluncaya kadar devam eder."_s},
        {u"time-yatsi"_s, 0, u"Akşam namazı vaktinin çıkmasından itibaren, fecrin ağarmasına kadar devam eder. Yatsı namazını özürsüz, şer’î gecenin yarısından sonraya bırakmak mekruhtur. (Şer'i gece, akşam namazı vaktinden imsak vaktine kadar olan vakittir.)"_s},
        {u"rakats-sabah"_s, 0, u"(4 REK'ATTİR. 2 SÜNNET 2 FARZ)"_s},
        {u"rakats-ogle"_s, 0, u"(10 REK'ATTİR. 4 İLK SÜNNET, 4 FARZ, 2 SON SÜNNET)"_s},
        {u"rakats-ikindi"_s, 0, u"(8 REK'ATTIR. 4 SÜNNET, 4 FARZ)"_s},
        {u"rakats-aksam"_s, 0, u"(5 REK'ATTIR. 3 FARZ, 2 SÜNNET)"_s},
        {u"rakats-yatsi"_s, 0, u"(13 REK'ATTIR. 4 İLK SÜNNET, 4 FARZ, 2 SON SÜNNET, 3 VİTİR )"_s},
    };
    return table;
}

// Long lines, given by their opening words, their length in code points and, for some, their
// closing sentence.
struct LongLine {
    QString name;
    int line;
    // Also the part that `ownWording` cuts off the front, so a longer opening means less text
    // under the spelling check.
    QString opening;
    // In code points of the whole line, opening and ending included. An edit in the middle of the
    // line has to be followed by a new number here, unless it happens to keep the count.
    int length;
    // Where it is left empty the test for it passes for each text, as a string always ends with
    // the empty string. `ownWording` then runs to the end of the line.
    QString ending;
};

const QList<LongLine> &longLines()
{
    static const QList<LongLine> table = {
        {u"instructions"_s, 0, u"Önce kıbleye karşı dönülür. Ayaklar birbirinden dört"_s, 269, {}},
        {u"instructions"_s, 1, u"Ellerin baş parmakları kulak yumuşaklarına değdirilir, avuç"_s, 441, {}},
        {u"instructions"_s, 2, u"\"Allahü ekber\" diyerek göbek altında sağ el sol elin üzerine bağlanır. Tahrime Tekbiri: "_s, 253, {}},
        {u"instructions"_s, 4, u"E’ûzü"_s, 121, {}},
        {u"instructions"_s, 6, u"Fâtihadan sonra bir zamm-ı sûre okunur."_s, 108, {}},
        {u"instructions"_s, 7, u"(Kunut) duâları okunur."_s, 187, {}},
        {u"instructions"_s, 8, u"Ellerle diz kapakları kaplanır, bel düz tutulur"_s, 250, {}},
        {u"instructions"_s, 10, u"Secdede ayak parmaklarını bükerek, uçlarını kıbleye çevirmek"_s, 270, {}},
        {u"instructions"_s, 11, u"Sol ayak yere yayılır, sağ ayağın parmakları"_s, 263,
         u"Celsede tumânînet [sübhânallah diyecek kadar durmak] vâciptir."_s},
        {u"instructions"_s, 12, u"Sol ayak yere yayılır, sağ ayağın parmakları"_s, 202, u"Tehiyyâtta (Ettehiyyâtü) okunur."_s},
        {u"instructions"_s, 19, u"(Semi'allahü limen hamideh) diyerek doğrulur. Doğrulurken, pantolonu"_s, 112, {}},
        {u"instructions"_s, 20, u"Ayakta fazla durmadan (Allahü ekber) diyerek secdeye"_s, 337, u"Dirsekler yere yapıştırılmaz."_s},
        {u"instructions"_s, 23, u"(Allahü ekber) diyerek ayağa kalkılır. Ayağa kalkarken,"_s, 227, {}},
        {u"instructions"_s, 30, u"bir tehlîl (Lâ ilâhe illallâhü vahdehü lâ"_s, 181, {}},
        {u"instructions"_s, 31, u"Daha sonra duâ edilir. Duâda erkekler kolları"_s, 288, {}},
        {u"instructions"_s, 32, u"İkâmet, kıbleye karşı okunur. Okunurken konuşulmaz, selâma"_s, 472, {}},
        {u"instructions"_s, 34, u"Namaz kılmak için önce vücûdun şekli belli"_s, 491, {}},
        {u"instructions"_s, 35, u"Elleri erkekler gibi kulaklara getirmez, elleri omuz"_s, 417, {}},
        {u"instructions"_s, 36, u"Elleri omuz hizâsına getirerek, tekbîr alır, elleri"_s, 191, {}},
        {u"instructions"_s, 37, u"Rükû’da tam düz durmaz. üç defa (Sübhâne"_s, 190, {}},
        {u"instructions"_s, 38, u"Secdede dirsekleri yere yayar. Bu vaziyette iken"_s, 201, {}},
        {u"instructions"_s, 39, u"Hiçbir şey okunmadan, Sübhanallah diyecek kadar, bekler."_s, 119, {}},
        {u"instructions"_s, 40, u"Tehiyyâtta sol kalçası üzerine oturur. Ya’nî sağ ve"_s, 154, {}},
        {u"instructions"_s, 43, u"Ayakta fazla durmadan (Allahü ekber) diyerek secdeye"_s, 307, {}},
        {u"instructions"_s, 50, u"Bismillâh-ir rahmân-ir rahîm"_s, 229, {}},
        {u"instructions"_s, 51, u"Elem tera keyfe fe'ale rabbüke bi-ashâbil fîl. Elem"_s, 173, {}},
        {u"instructions"_s, 52, u"Li îlâfi kurayş. Îlâfihim rihleteşşitâi vessayf. Felya'büdû"_s, 124, {}},
        {u"instructions"_s, 53, u"Eraeytellezî yükezzibü biddîn. Fezâlikellezî yedü'ul yetîm. Velâ"_s, 191, {}},
        {u"instructions"_s, 55, u"Kul yâ eyyühelkâfirûn. Lâ a'büdü mâ ta'büdûn"_s, 158, {}},
        {u"instructions"_s, 56, u"İzâ câe nasrullâhi velfeth. Ve raeytennâse yedhulûne"_s, 131, {}},
        {u"instructions"_s, 57, u"Tebbet yedâ ebî lehebin ve tebb. Mâ"_s, 148, {}},
        {u"instructions"_s, 59, u"Kul eûzü birabbilfelak. Min şerri mâ halak"_s, 137, {}},
        {u"instructions"_s, 60, u"Kul eûzü birabbinnâs. Melikinnâs. İlâhinnâs. Min şerril vesvâsil"_s, 125, {}},
        {u"instructions"_s, 62, u"Allâhü lâ ilâhe illâ huvel hayyül kayyûm."_s, 312, {}},
        {u"instructions"_s, 63, u"Ettehiyyâtü lillâhi vessalevâtü vettayyibâtü esselâmü aleyke eyyühennebiyyü"_s, 222, {}},
        {u"instructions"_s, 64, u"Allâhümme salli 'alâ Muhammedin ve 'alâ âli"_s, 124, {}},
        {u"instructions"_s, 65, u"Allâhümme bârik 'alâ Muhammedin ve 'alâ âli"_s, 123, {}},
        {u"instructions"_s, 67, u"Allâhümme innâ neste'înüke ve nesteğfiruke ve nestehdîke"_s, 202, {}},
        {u"instructions"_s, 68, u"Allâhümme iyyâke na'büdü ve leke nusallî ve"_s, 143, {}},
        {u"ablution"_s, 0, u"Abdest almak, namazın farzlarındandır."_s, 499, {}},
        {u"ablution"_s, 8, u"Sol ayağı yıkarken, ayak parmaklarının arasını küçük parmağı ile bu sefer baş parmaktan başlıyarak ayak parmaklarının arasını hilâllemek sûretiyle topuğu ile birlikte 3 kere yıkar. "_s,
         725, {}},
        {u"gusl"_s, 0, u"Namazın doğru olması için, abdestin ve guslün doğru olması lâzımdır."_s, 274, {}},
        {u"gusl"_s, 1, u"Peygamberimiz “sallallahü aleyhi ve sellem” buyuruyor ki:"_s, 475, {}},
        {u"gusl"_s, 2, u"Diğer bir hadîs-i şerîfte, (Kirlenince, çabuk gusül abdesti alın!"_s, 417, {}},
        {u"gusl"_s, 3, u"Namaz kılan ve kılmayan herkes, bir namaz vaktini cünüp geçirirse,"_s, 307, {}},
        {u"gusl"_s, 10, u"Gusülde, bir uzva dökülen su, başka uzuvlara akıtılırsa orası da temizlenir."_s, 271, {}},
        {u"gusl"_s, 11, u"Gusül tamam olunca,"_s, 269, {}},
        {u"gusl"_s, 28, u"Hanefî mezhebinde, dişlerin arası ve diş çukurları ıslanmazsa, gusül tamam olmaz."_s, 349, {}},
        {u"gusl"_s, 29, u"Tahtâvî, (Merâkıl-felâh) hâşiyesi, doksanaltıncı sahîfesinde"_s, 536, {}},
        {u"gusl"_s, 30, u"Kendi mezhebindeki bir farzı yapamayan kimsenin,"_s, 198, {}},
        {u"gusl"_s, 31, u"Kaplama ve dolgu yaptıran Hanefî mezhebindeki bir kimsenin,"_s, 697, {}},
        {u"gusl"_s, 32, u"Şâfi’î mezhebini taklîd edenin, imâm arkasında Fâtiha sûresini okuması,"_s, 635, {}},
        {u"gusl"_s, 35, u"Onbir türlü gusül abdesti vardır. Beşi farzdır."_s, 124, {}},
        {u"gusl"_s, 36, u"İbni Âbidîn (Menhel-ül-vâridîn) adındaki eserinde diyor ki:"_s, 354, {}},
        {u"gusl"_s, 37, u"Hayz, sekiz yaşını bitirip, dokuz yaşına basmış ve sağlığı yerinde"_s, 710, {}},
        {u"gusl"_s, 38, u"Nifâs, lohusa demektir."_s, 367, {}},
        {u"gusl"_s, 39, u"İstihâza [özür kanı], üç günden,"_s, 492, {}},
        {u"gusl"_s, 40, u"Hayz ve nifâs halinde iken kadın, namaz kılamaz ve oruc tutamaz."_s, 191, {}},
        {u"gusl"_s, 41, u"Temizlenince, oruclarını kazâ eder, namazlarını kazâ etmez."_s, 324, {}},
        {u"home-prayer"_s, 0, u"Allahü teâlânın en çok beğendiği ve tekrar tekrar emrettiği şey, beş vakit namazdır."_s, 423, {}},
        {u"home-obligations"_s, 0, u"Namazın on iki farzı vardır."_s, 386, {}},
        {u"home-ablution"_s, 0, u"Abdest almak, namazın farzlarındandır."_s, 250, {}},
        {u"about"_s, 0, QString(), 90, {}},
    };
    return table;
}

// The part of a line that is the program's own wording: nothing of a line given whole, what lies
// between the fixed opening and the fixed closing of a long line, all of any other line.
QString ownWording(const QString &name, int line, const QString &text)
{
    for (const FixedLine &fixed : fixedLines()) {
        if (fixed.name == name && fixed.line == line)
            return {};
    }
    for (const LongLine &entry : longLines()) {
        if (entry.name == name && entry.line == line)
            return text.mid(entry.opening.size(), text.size() - entry.opening.size() - entry.ending.size());
    }
    return text;
}

// Spellings that our own wording leaves to the fixed texts, with the form it writes instead:
// TDK spelling, with the circumflexes the fixed texts put on long vowels.
struct Spelling {
    // Matched against text that may hold inflected words, so its ends decide how much it catches:
    // a `\b` at the end spares longer words, and an open end takes in suffixes.
    QRegularExpression avoided;
    // Goes into the failure message only and is never put in place of the match, so it may also be
    // a hint in words.
    QString written;
};

const QList<Spelling> &spellings()
{
    // Case is ignored so that a word at the start of a sentence is caught too. The Unicode option
    // makes letters such as "ş" and "â" count as word characters; without it `\b` would find word
    // ends in the middle of Turkish words.
    const auto word = [](const QString &pattern) {
        return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::UseUnicodePropertiesOption);
    };
    // Closed patterns such as `\bkalb\b` leave "kalbinden" alone, where the b is right before a
    // vowel. For "oruc" the look-ahead does the same: "oruc tutar" and "oruclarını" match,
    // "orucunu" does not, as a vowel follows the c. The last pattern wants tens and units without
    // a gap, so "onbeş" matches and "on beş" does not.
    static const QList<Spelling> table = {
        {word(u"düâ"_s), u"duâ"_s},
        {word(u"müstehab"_s), u"müstehap"_s},
        {word(u"\\bkalb\\b"_s), u"kalp"_s},
        {word(u"\\bv[aâ]cib\\b"_s), u"vâcip"_s},
        {word(u"\\bazâb\\b"_s), u"azâp"_s},
        {word(u"niyyet"_s), u"niyet"_s},
        {word(u"tesbih"_s), u"tesbîh"_s},
        {word(u"Âyet-el"_s), u"Âyetel-kürsî"_s},
        {word(u"\\bkerre"_s), u"kere"_s},
        {word(u"başlıyarak"_s), u"başlayarak"_s},
        {word(u"döküşde"_s), u"döküşte"_s},
        {word(u"tırnakda"_s), u"tırnakta"_s},
        {word(u"\\boruc(?![aeıioöuüâîû])"_s), u"oruç"_s},
        {word(u"REK'ATTİR"_s), u"REK'ATTIR"_s},
        {word(u"\\b(on|yirmi|otuz|kırk|elli|altmış|yetmiş|seksen|doksan)(bir|iki|üç|dört|beş|altı|yedi|sekiz|dokuz)"_s),
         u"the tens and the units apart"_s},
    };
    return table;
}

// The readings of the recited texts in Latin letters: instruction lines 50..79.
constexpr int FirstReadingLine = 50;
// Inclusive, and also the last line of the file, which has 80 lines. When lines are added to or
// taken from the instructions, this pair has to move with them, or the stricter forms are applied
// to the wrong lines.
constexpr int LastReadingLine = 79;

// One form of each reading, wherever the program writes it: a pattern of the forms it no longer
// uses and the form it writes. `readingsOnly` limits a form to the readings, where "Allâhümme"
// keeps its long vowel; the running text writes the name as it always has, "Allahümme".
struct ReadingForm {
    // Searched in whole lines, the fixed texts included; unlike the spellings, these forms know no
    // exempted wording.
    QRegularExpression avoided;
    // Text for the failure message; it may name the right form or describe it.
    QString written;
    // True for a form that would also match accepted running text. The tests skip such a form
    // unless the line is one of the readings.
    bool readingsOnly;
};

const QList<ReadingForm> &readingForms()
{
    // Case is kept here, unlike in `spellings`, because the size of the letter is part of some
    // forms: "Vahdehü" is avoided while "vahdehü" is the written form.
    const auto form = [](const QString &pattern) {
        return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
    };
    // The patterns are cut so that one word is not reported twice: the `\b` before "Teh" keeps the
    // second entry from matching inside "Ettehıyyatü", which belongs to the first. The written
    // "Ettehiyyâtü" passes because its long "â" fits neither branch of the first pattern.
    static const QList<ReadingForm> table = {
        {form(u"Etteh(ıyy|iyyat)"_s), u"Ettehiyyâtü"_s, false},
        {form(u"\\b[Tt]ahiyy|\\b[Tt]eh(ıyy|iyyat)"_s), u"Tehiyyât"_s, false},
        {form(u"Bismillâhirrahmânirrahîm"_s), u"Bismillâh-ir rahmân-ir rahîm"_s, false},
        {form(u"\\b[Ee]ûzu\\b"_s), u"Eûzü"_s, false},
        {form(u"Rabbiyel-"_s), u"Rabbiye'l-"_s, false},
        {form(u"Estağfirullah\\b"_s), u"Estağfirullâh"_s, false},
        {form(u"İllallâh|Vahdehü"_s), u"illallâhü vahdehü"_s, false},
        {form(u"Kâ['’]be"_s), u"Kâbe"_s, false},
        {form(u"Rükûdan"_s), u"Rükü'dan, as Rükü'a beside it"_s, false},
        {form(u"Sübhâneke Allâhümme"_s), u"Sübhânekellâhümme"_s, true},
        {form(u"Allahümme"_s), u"Allâhümme"_s, true},
        {form(u"\\w+iy[nm]\\b"_s), u"î, not iy"_s, true},
    };
    return table;
}

// The texts the program shows, each file's lines.
const QStringList &shownTexts()
{
    // `readingForm` runs over these names only, so a new text comes under its rules when its name
    // is added here. `ownWordingSpelling_data` keeps a list of its own.
    static const QStringList names = {
        u"instructions"_s, u"ablution"_s, u"gusl"_s, u"about"_s, u"home-prayer"_s, u"home-obligations"_s, u"home-ablution"_s,
        u"performance-sabah"_s, u"performance-ogle"_s, u"performance-ikindi"_s, u"performance-aksam"_s, u"performance-yatsi"_s,
    };
    return names;
}

// The Arabic text of a picture's name, from arabic.txt (name, a tab, the text).
QString arabicOf(const QString &name)
{
    // The tab is part of what is searched for, so that a name is matched whole: "NAS" must not
    // pick up the line of "NASR". If a name stood there twice, the first line would count.
    for (const QString &line : readContent(u"arabic"_s).lines) {
        if (line.startsWith(name + u'\t'))
            return line.mid(name.size() + 1);
    }
    // An unknown name gives an empty string, which `verseStops` refuses before it counts anything.
    return {};
}

// A stop in a reading: a verse's end, or a pause the Arabic marks inside a verse.
const QRegularExpression &readingStop()
{
    // Hyphens and apostrophes are not stops, as they occur inside the words of the readings.
    // `verseStops` repeats this set in its own pattern for the word before a stop, and the two
    // must stay the same.
    static const QRegularExpression stop(u"[.,;:!?]"_s);
    return stop;
}

// The first of `phrases` that `text` does not say after the ones before it; empty when it says
// them all in this order.
QString missingInOrder(const QString &text, const QStringList &phrases)
{
    // Where the next search begins. It moves past each phrase found, so phrases cannot overlap,
    // and a phrase listed twice must be said twice.
    qsizetype from = 0;
    for (const QString &phrase : phrases) {
        // Taking the earliest place leaves the most room for the phrases after it, so if the
        // phrases can be found in this order at all, this search finds them.
        const qsizetype at = text.indexOf(phrase, from);
        if (at < 0)
            return phrase;
        from = at + phrase.size();
    }
    return {};
}

} // namespace

// Qt Test calls a slot named X_data before X and then runs X once for each row it added. The
// values of a row must follow the order of the `addColumn` calls, and a `QFETCH` must use the name
// and type of its column. The class has no fields: the slots depend on the content files and the
// constant tables only, so they can run alone or in any order.
class TestContent : public QObject {
    Q_OBJECT

private slots:
    void fileShape_data()
    {
        QTest::addColumn<QString>("name");
        // Empty lines are counted too. The number is the last line number plus one: 80 instruction
        // lines are numbered 0 to 79.
        QTest::addColumn<int>("lineCount");
        QTest::newRow("instruction texts of the walkthrough") << u"instructions"_s << 80;
        QTest::newRow("nine ablution steps") << u"ablution"_s << 9;
        QTest::newRow("full-ablution page") << u"gusl"_s << 42;
        QTest::newRow("about text") << u"about"_s << 1;
        for (const char16_t *label : {u"home-prayer", u"home-obligations", u"home-ablution", u"time-sabah", u"time-ogle", u"time-ikindi",
                                      u"time-aksam", u"time-yatsi", u"rakats-sabah", u"rakats-ogle", u"rakats-ikindi", u"rakats-aksam",
                                      u"rakats-yatsi"}) {
            const QString name = QString::fromUtf16(label);
            QTest::newRow(name.toUtf8().constData()) << name << 1;
        }
        // These five counts equal the number of entries in `performanceText_data`, and both places
        // must change together. For Sabah two headings, four rak'ah lines and four empty lines
        // make 10.
        QTest::newRow("Sabah performance text") << u"performance-sabah"_s << 10;
        QTest::newRow("Öğle performance text") << u"performance-ogle"_s << 17;
        QTest::newRow("İkindi performance text") << u"performance-ikindi"_s << 14;
        QTest::newRow("Akşam performance text") << u"performance-aksam"_s << 11;
        QTest::newRow("Yatsı performance text") << u"performance-yatsi"_s << 17;
    }

    // Every file is in the resources, valid UTF-8 with Unix line ends and one final newline,
    // and has exactly its number of memo lines.
    void fileShape()
    {
        QFETCH(QString, name);
        QFETCH(int, lineCount);
        const ContentFile content = readContent(name);
        // Comes first because a missing file has all its flags false: the next check would fail as
        // well and point to the encoding instead of the missing file. A failed check leaves the
        // test function at once.
        QVERIFY2(content.found, qPrintable(name + u" is missing from the resources"_s));
        QVERIFY(content.validUtf8);
        QVERIFY(content.endsWithOneNewline);
        QVERIFY(!content.hasCarriageReturn);
        QCOMPARE(content.lines.size(), lineCount);
    }

    void fixedLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // Tags the row with file and line, such as "instructions 3", so a failure names the place
        // in the content file directly.
        for (const FixedLine &fixed : fixedLines())
            QTest::addRow("%s %d", qPrintable(fixed.name), fixed.line) << fixed.name << fixed.line << fixed.text;
    }

    // Short lines, headings, markers and empty lines are exactly as written, trailing blanks
    // included.
    void fixedLine()
    {
        QFETCH(QString, name);
        QFETCH(int, line);
        QFETCH(QString, text);
        // The whole text is compared, with no trimming, since some of these lines really do end in
        // a blank.
        QCOMPARE(lineOf(name, line), text);
    }

    void longLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("length");
        // The values go in the order of the columns, `ending` before `length`, while the struct
        // has them the other way round.
        for (const LongLine &text : longLines())
            QTest::addRow("%s %d", qPrintable(text.name), text.line) << text.name << text.line << text.opening << text.ending << text.length;
    }

    // Long lines open with their fixed words, close with their fixed sentence where there is
    // one, and have their exact length in code points.
    void longLine()
    {
        QFETCH(QString, name);
        QFETCH(int, line);
        QFETCH(QString, opening);
        QFETCH(QString, ending);
        QFETCH(int, length);
        const QString text = lineOf(name, line);
        // On failure the message shows the real beginning, 20 characters longer than the expected
        // one, so the place where they part can be seen in its surroundings.
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(opening.size() + 20)));
        QVERIFY2(text.endsWith(ending), qPrintable(text.right(ending.size() + 20)));
        // Comes after the wording checks, so changed opening or closing words are reported as such
        // and not merely as a wrong number.
        QCOMPARE(codePoints(text), length);
    }

    // Points a teacher checked, each with the fault the line once had: the line says them in
    // this order and no longer says the fault.
    void teachingPoints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("line");
        // Handed to `missingInOrder`: the pieces may have other text between them but must come
        // one after the other.
        QTest::addColumn<QStringList>("inOrder");
        // Pieces that may not occur anywhere in the line. They are plain, case-sensitive
        // substrings, so a piece also hits inside a longer word.
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("the face is washed three times, from the hairline to under the chin and ear to ear")
            << u"ablution"_s << 3
            << QStringList{u"saçların bittiği yerden"_s, u"çene altına"_s, u"iki kulak yumuşağı arası"_s, u"üç defa yıkanır."_s}
            << QStringList{u"şakak"_s};
        QTest::newRow("the arms are washed with the elbows, the right arm first")
            << u"ablution"_s << 4
            << QStringList{u"sağ kol dirseği ile birlikte üç defa"_s, u"sol kol da dirseği ile birlikte üç defa"_s}
            << QStringList{u"dirseğe kadar"_s};
        QTest::newRow("the elbows are part of the farz of ablution")
            << u"ablution"_s << 0 << QStringList{u"kolları dirseklerle birlikte"_s} << QStringList{u"dirseğe kadar"_s};
        QTest::newRow("a man holds his left wrist with his right hand")
            << u"instructions"_s << 2
            << QStringList{u"sağ el sol elin üzerine"_s, u"sağ elin baş ve küçük parmakları ile sol elin bileği kavranır."_s}
            << QStringList{};
        QTest::newRow("Eûzü and Besmele are said, silently")
            << u"instructions"_s << 4
            << QStringList{u"gizlice"_s, u"(Eûzü billâhi mineşşeytânirracîm)"_s, u"(Bismillâh-ir rahmân-ir rahîm)"_s}
            << QStringList{};
        QTest::newRow("the least zamm-ı sûre: three short verses or one as long")
            << u"instructions"_s << 6 << QStringList{u"en az kısa üç âyet"_s, u"bunlar kadar uzun bir âyet"_s}
            << QStringList{u"..."_s};
        QTest::newRow("who does not know the qunut prayers yet")
            << u"instructions"_s << 7
            << QStringList{u"(Kunut) duâları okunur."_s, u"bilmeyen"_s, u"(Rabbenâ âtinâ fiddünyâ"_s,
                           u"üç kere (Allahümmağfirlî)"_s}
            << QStringList{};
        QTest::newRow("the first sitting of the sunnahs that are not stressed reads Salli and Bârik, no Rabbenâ")
            << u"instructions"_s << 25
            << QStringList{u"gayr-i müekked"_s, u"ikindinin sünnetinin"_s, u"yatsının ilk sünnetinin"_s, u"ilk oturuşunda"_s,
                           u"(Allahümme salli)"_s, u"(Allahümme bârik)"_s, u"(Rabbenâ âtinâ) okunmaz."_s,
                           u"Üçüncü rek'ata kalkınca"_s, u"(Sübhâneke) ile başlanır."_s}
            << QStringList{u"İlk oturuşta Tehiyyâttan sonra"_s};
        QTest::newRow("the first sitting of the fards, the witr and Öğle's first sunnah stops after the Tehiyyât")
            << u"instructions"_s << 45
            << QStringList{u"sol ayağın üzerine oturulur."_s, u"Farzların, vitrin ve öğlenin ilk sünnetinin ilk oturuşunda"_s,
                           u"yalnız (Ettehiyyâtü) okunur;"_s, u"(Allahümme salli) okunmadan"_s,
                           u"(Allahü ekber) diyerek hemen üçüncü rek'ata kalkılır."_s, u"sehiv secdesi"_s}
            << QStringList{u"(Allahümme bârik)"_s};
        QTest::newRow("the woman's first sitting of the fards, the witr and Öğle's first sunnah")
            << u"instructions"_s << 46
            << QStringList{u"Sol kalçası üzerine oturur,"_s, u"sağ taraftan"_s, u"Farzların, vitrin ve öğlenin ilk sünnetinin ilk oturuşunda"_s,
                           u"yalnız (Ettehiyyâtü) okur;"_s, u"(Allahümme salli) okumadan"_s,
                           u"(Allahü ekber) diyerek hemen üçüncü rek'ata kalkar."_s, u"sehiv secdesi"_s}
            << QStringList{u"(Allahümme bârik)"_s};
        QTest::newRow("a woman sits on her left hip, one way only")
            << u"instructions"_s << 40
            << QStringList{u"sol kalçası üzerine oturur."_s, u"sağ taraftan"_s, u"ellerini uyluklarının üzerine koyar"_s,
                           u"(Ettehiyyâtü) okur."_s}
            << QStringList{u"uylukların üzerine oturur"_s};
        QTest::newRow("braids need not be undone in the full ablution")
            << u"gusl"_s << 10 << QStringList{u"örgülerini çözmesi gerekmez"_s, u"saç diplerine"_s} << QStringList{};
        // Looks at the same line as the row before it. The rows are separate so that each point
        // fails under its own name, and this one also demands that the exemption is said of the
        // woman before the man's duty follows.
        QTest::newRow("a man undoes his braids in the full ablution")
            << u"gusl"_s << 10 << QStringList{u"kadının örgülerini çözmesi gerekmez"_s, u"Erkeğin ise örgülerini çözüp"_s}
            << QStringList{};
        QTest::newRow("the full ablution holds the ablution; renewing it at once is waste")
            << u"gusl"_s << 11
            << QStringList{u"abdest bozulmadan ve arada bu abdestle bir ibâdet yapılmadan"_s, u"mekrûhtur"_s, u"isrâftır."_s,
                           u"abdesti de içine alır"_s, u"namaz kılınır."_s, u"Abdest bozulursa"_s}
            << QStringList{u"Gusül tamam olunca, tekrar abdest almak mekrûhtur."_s};
        QTest::newRow("a man raises his hands to the ears before the qunut, then binds them")
            << u"instructions"_s << 16
            << QStringList{u"\"Allahü ekber\" diyerek"_s, u"eller kulağa kaldırılıp"_s, u"göbek altında bağlanır."_s}
            << QStringList{u"omuz"_s, u"göğüs"_s};
        QTest::newRow("a woman raises her hands to the shoulders before the qunut, then binds them")
            << u"instructions"_s << 41
            << QStringList{u"\"Allahü ekber\" diyerek"_s, u"eller omuz hizâsına kaldırılıp"_s, u"göğüs üzerinde bağlanır."_s}
            << QStringList{u"kulak"_s, u"göbek"_s};
        QTest::newRow("Tehiyyât: the blessings, berekâtüh")
            << u"instructions"_s << 63 << QStringList{u"ve rahmetullâhi ve berekâtüh."_s} << QStringList{u"berakât"_s};
        QTest::newRow("Salli: the family of Muhammad and of Abraham, âli")
            << u"instructions"_s << 64 << QStringList{u"ve 'alâ âli Muhammed."_s, u"ve 'alâ âli İbrâhîm."_s}
            << QStringList{u"âl-i"_s};
        QTest::newRow("Bârik: the family of Muhammad and of Abraham, âli")
            << u"instructions"_s << 65 << QStringList{u"ve 'alâ âli Muhammed."_s, u"ve 'alâ âli İbrâhîm."_s}
            << QStringList{u"âl-i"_s};
    }

    void teachingPoints()
    {
        QFETCH(QString, name);
        QFETCH(int, line);
        QFETCH(QStringList, inOrder);
        QFETCH(QStringList, absent);
        const QString text = lineOf(name, line);
        // Holds the first piece that could not be found after the earlier ones. It may well be in
        // the line, only too early, which is why the message speaks of both cases.
        const QString missing = missingInOrder(text, inOrder);
        QVERIFY2(missing.isEmpty(), qPrintable(u"\"%1\" missing or out of order in: %2"_s.arg(missing, text)));
        // An empty list simply skips this loop; some rows have no wording to forbid.
        for (const QString &phrase : absent)
            QVERIFY2(!text.contains(phrase), qPrintable(u"\"%1\" in: %2"_s.arg(phrase, text)));
    }

    void ownWordingSpelling_data()
    {
        QTest::addColumn<QString>("name");
        // The files with the prayer times need no row: their one line is given whole in
        // `fixedLines`, and `ownWording` returns nothing for such a line.
        for (const char16_t *name : {u"instructions", u"ablution", u"gusl", u"about", u"home-prayer", u"home-obligations",
                                     u"home-ablution", u"performance-sabah", u"performance-ogle", u"performance-ikindi", u"performance-aksam", u"performance-yatsi",
                                     u"rakats-sabah", u"rakats-ogle", u"rakats-ikindi", u"rakats-aksam", u"rakats-yatsi"}) {
            const QString file = QString::fromUtf16(name);
            QTest::newRow(file.toUtf8().constData()) << file;
        }
    }

    // Where the wording is our own it follows one spelling; the fixed texts keep theirs.
    void ownWordingSpelling()
    {
        QFETCH(QString, name);
        const QStringList lines = readContent(name).lines;
        // Without this an absent file would have no lines, thus no faults, and would pass.
        QVERIFY(!lines.isEmpty());
        // Faults are gathered over the whole file, so the comparison at the end judges all lines
        // together instead of stopping at the first.
        QStringList faults;
        for (int line = 0; line < lines.size(); ++line) {
            // The line number is passed on because the tables decide by file and line, not by
            // content, which part of the text is exempt.
            const QString own = ownWording(name, line, lines.at(line));
            for (const Spelling &spelling : spellings()) {
                // A line can hold the same spelling several times, and each occurrence becomes a
                // fault of its own, with the form as it stands in the text.
                for (const QRegularExpressionMatch &match : spelling.avoided.globalMatch(own))
                    faults << u"line %1: \"%2\", written %3"_s.arg(line).arg(match.captured(), spelling.written);
            }
        }
        QCOMPARE(faults, QStringList());
    }

    // The spelling check itself: it sees an avoided spelling in any case and inflection, and
    // leaves alone the words that merely begin like one.
    void spellingCheck_data()
    {
        QTest::addColumn<QString>("text");
        // The total of matches over all patterns, so a word that two patterns caught would count
        // twice.
        QTest::addColumn<int>("faults");
        QTest::newRow("capitalised, inflected") << u"Düâdan sonra (Âmîn) denir."_s << 1;
        // "kalb" before the blank is the one match; in "kalbinden" a letter follows the b, and the
        // pattern wants the word to end there.
        QTest::newRow("kalb alone, kalbinden is right") << u"kalbinden niyet eder, kalb ile bilir"_s << 1;
        QTest::newRow("vâcib and vacib") << u"vâcib ve vacib namazlar"_s << 2;
        QTest::newRow("azâb alone, a reading is left alone") << u"azâb olunur; azâbennâr"_s << 1;
        // "onbeş" and "Ellibeş" count, the second through the ignored case; "on beş" has a blank
        // between tens and units and does not.
        QTest::newRow("numbers written together") << u"onbeş gün, Ellibeş yaş, on beş gün"_s << 2;
        QTest::newRow("numbers of the full-ablution page and the tesbîhs")
            << u"doksanaltıncı sahîfe, Onbir türlü, otuzüç tesbîh"_s << 3;
        // One match for each of kerre, başlıyarak, döküşde, tırnakda, oruc and oruclarını makes
        // the six.
        QTest::newRow("kerre, and the softened consonants before a consonant")
            << u"üç kerre, başlıyarak, döküşde, tırnakda, oruc tutar, oruclarını"_s << 6;
        QTest::newRow("the rak'ah summary in capitals") << u"(5 REK'ATTİR. 3 FARZ)"_s << 1;
        QTest::newRow("the written forms") << u"duâ, kalp, müstehaptır, vâcip, niyet, azâp, tesbîh, Âyetel-kürsî"_s << 0;
        // Near misses on purpose: "kerem" begins like "kerre", and "orucunu" has its c before a
        // vowel. Neither may match.
        QTest::newRow("the new written forms")
            << u"üç kere, kerem, başlayarak, döküşte, tırnakta, oruç tutar, orucunu, oruçlarını, REK'ATTIR, otuz üç"_s << 0;
    }

    void spellingCheck()
    {
        QFETCH(QString, text);
        QFETCH(int, faults);
        // Counts matches straight from the patterns, without `ownWording`, since these sample
        // texts belong to no file or line.
        int found = 0;
        for (const Spelling &spelling : spellings()) {
            for (const QRegularExpressionMatch &match : spelling.avoided.globalMatch(text)) {
                Q_UNUSED(match);
                ++found;
            }
        }
        QCOMPARE(found, faults);
    }

    void readingForm_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : shownTexts())
            QTest::newRow(name.toUtf8().constData()) << name;
    }

    // Each reading has one form wherever it is written: the Tehiyyât's first word, the Besmele,
    // the Eûzü, the prostration's tesbîh, the istighfar, the tehlîl in small letters, the Kâbe;
    // in the readings the Sübhâneke read as one, Allâhümme and the long î.
    void readingForm()
    {
        QFETCH(QString, name);
        const QStringList lines = readContent(name).lines;
        // Guards against a missing file, whose empty list of lines would otherwise count as free
        // of faults.
        QVERIFY(!lines.isEmpty());
        QStringList faults;
        for (int line = 0; line < lines.size(); ++line) {
            const bool reading = name == u"instructions"_s && line >= FirstReadingLine && line <= LastReadingLine;
            for (const ReadingForm &form : readingForms()) {
                if (form.readingsOnly && !reading)
                    continue;
                // The line is searched as a whole, so unlike in the spelling test a fixed text is
                // not exempt here.
                for (const QRegularExpressionMatch &match : form.avoided.globalMatch(lines.at(line)))
                    faults << u"line %1: \"%2\", written %3"_s.arg(line).arg(match.captured(), form.written);
            }
        }
        QCOMPARE(faults, QStringList());
    }

    void verseStops_data()
    {
        // The key of the Arabic text in arabic.txt, also used as the tag of the row. `line` is
        // where its reading stands in the instructions.
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("line");
        const struct {
            const char *picture;
            int line;
        } passages[] = {{"FATIHA", 50}, {"FIL", 51},   {"KUREYS", 52}, {"MAUN", 53},   {"KEVSER", 54},
                        {"KAFIRUN", 55}, {"NASR", 56}, {"LEHEB", 57},  {"IHLAS", 58},  {"FELAK", 59},
                        {"NAS", 60},     {"AKURSI", 62}, {"RABBENA", 66}};
        for (const auto &passage : passages)
            QTest::newRow(passage.picture) << QString::fromLatin1(passage.picture) << passage.line;
    }

    // The reading of a Qur'anic passage stops where the Arabic does: a full stop at the end of
    // every verse, a stop at every pause marked inside a verse (Nasr 3, Âyetel-kürsî), none
    // elsewhere; and the word it stops on is read in its pause form, ending in a consonant or a
    // long vowel ("yurâûn", "kâfirûn", "ve tebb", "efvâcâ"), never a short one.
    void verseStops()
    {
        QFETCH(QString, picture);
        QFETCH(int, line);
        const QString arabic = arabicOf(picture);
        // Must come before the counting: with an empty text the verse count would still come out
        // as 1, and the fault would be laid on the reading.
        QVERIFY(!arabic.isEmpty());
        // A passage of one verse may be drawn without its end-of-verse mark (Rabbenâ, 2:201).
        const qsizetype verses = std::max<qsizetype>(arabic.count(QChar(0x06DD)), 1);
        // The range ends just before U+06DD, the end-of-verse mark counted above, so no mark is
        // counted both as a verse and as a pause.
        static const QRegularExpression pauseMarks(u"[\\x{06D6}-\\x{06DC}]"_s);
        const qsizetype pauses = arabic.count(pauseMarks);
        const QString reading = lineOf(u"instructions"_s, line);
        QCOMPARE(reading.count(readingStop()), verses + pauses);
        // The total alone would also be met by commas at verse ends. At least as many full stops
        // as verses are wanted; more are allowed, because a pause inside a verse may be written
        // with one.
        QVERIFY2(reading.count(u'.') >= verses, qPrintable(reading));
        QVERIFY2(reading.endsWith(u'.'), qPrintable(reading));
        // Captures the run of word characters right before a stop. The Unicode option is needed
        // here, or a word would be cut at its first "â" or "ş".
        static const QRegularExpression stoppedOn(u"(\\w+)[.,;:!?]"_s, QRegularExpression::UseUnicodePropertiesOption);
        // The long vowels "â", "î" and "û" are not in the list and therefore pass: "efvâcâ" may
        // stand before a stop, "efvâce" may not.
        static const QString shortVowels = u"aeıioöuü"_s;
        for (const QRegularExpressionMatch &match : stoppedOn.globalMatch(reading)) {
            const QString word = match.captured(1);
            // `back()` needs a non-empty word, which the `\w+` in the pattern guarantees. The
            // letter is made small so that a reading in capitals would be judged the same way.
            QVERIFY2(!shortVowels.contains(word.back().toLower()), qPrintable(word + u" in: "_s + reading));
        }
    }

    void prayerReadingEnds_data()
    {
        QTest::addColumn<int>("line");
        for (int line : {61, 63, 64, 65, 67, 68, 75, 78})
            QTest::newRow(QByteArray::number(line).constData()) << line;
    }

    // The reading of a whole prayer ends with its full stop, as the Tehiyyât's always did.
    void prayerReadingEnds()
    {
        QFETCH(int, line);
        const QString reading = lineOf(u"instructions"_s, line);
        QVERIFY2(reading.endsWith(u'.'), qPrintable(reading));
    }

    // The checks of the readings themselves, on small lines: an old form of a reading and a
    // verse run into the next are seen, the written forms pass.
    void readingChecks_data()
    {
        QTest::addColumn<QString>("text");
        // Stands in for the line range that `readingForm` uses, as these samples belong to no
        // line. It decides whether the forms limited to readings are applied.
        QTest::addColumn<bool>("reading");
        QTest::addColumn<int>("faults");
        // "Tahiyyatta", "Ettehıyyatü", "Ettehıyyâtü" and "Tehıyyât" make the four; "Ettehiyyâtü"
        // between them is the written form and must not add a fifth.
        QTest::newRow("the four forms of the Tehiyyât")
            << u"Tahiyyatta (Ettehıyyatü), Ettehıyyâtü, Ettehiyyâtü, Tehıyyât"_s << false << 4;
        QTest::newRow("Allahümme in the running text") << u"(Allahümme salli) okunur."_s << false << 0;
        QTest::newRow("Allahümme in a reading") << u"Allahümme entesselâm"_s << true << 1;
        // "biddiyn" and "yetiym" end in iyn and iym, and "Sübhâneke Allâhümme" is the third. All
        // three patterns are limited to readings, so the row needs `true`.
        QTest::newRow("long î as iy, and the Sübhâneke apart")
            << u"yükezzibü biddiyn. yedü'ul yetiym. Sübhâneke Allâhümme"_s << true << 3;
        // Marked as a reading so that the full set of patterns runs over it, the limited ones too,
        // and still finds nothing.
        QTest::newRow("the written forms")
            << u"Tehiyyâtta (Ettehiyyâtü) okunur. Eûzü, Rabbiye'l-a'lâ, Estağfirullâh, illallâhü vahdehü, Kâbe'yi, Rükü'dan. Sübhânekellâhümme, biddîn, yetîm"_s
            << true << 0;
    }

    void readingChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, reading);
        QFETCH(int, faults);
        int found = 0;
        for (const ReadingForm &form : readingForms()) {
            if (form.readingsOnly && !reading)
                continue;
            for (const QRegularExpressionMatch &match : form.avoided.globalMatch(text)) {
                Q_UNUSED(match);
                ++found;
            }
        }
        QCOMPARE(found, faults);
    }

    void tabbedParagraphs_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("secondOpening");
        QTest::addColumn<int>("firstLength");
        QTest::addColumn<int>("secondLength");
        QTest::newRow("introduction, then the tooth stick")
            << 0 << 4 << u"Abdest almadan önce misvak kullanmak sünnet-i müekkededir."_s << 323 << 172;
        QTest::newRow("left foot, then the prayers and sayings")
            << 8 << 7 << u"Abdest alırken, her uzvu yıkarken okunacak duâları vardır"_s << 181 << 537;
    }

    // Two ablution steps hold two paragraphs in one line, parted by a run of tabs that the
    // label expands; no other tab may stray into the text.
    void tabbedParagraphs()
    {
        QFETCH(int, line);
        QFETCH(int, tabs);
        QFETCH(QString, secondOpening);
        QFETCH(int, firstLength);
        QFETCH(int, secondLength);
        const QString text = lineOf(u"ablution"_s, line);
        // Counts the tabs of the whole line. Together with the later check that the run from the
        // first tab is just as long, it proves that all tabs stand in one place.
        QCOMPARE(text.count(u'\t'), tabs);
        const qsizetype start = text.indexOf(u'\t');
        // Fails both when there is no tab, where the position is -1, and when the line begins with
        // one and so has no first paragraph.
        QVERIFY(start > 0);
        QCOMPARE(text.mid(start, tabs), QString(tabs, u'\t'));
        QCOMPARE(codePoints(text.left(start)), firstLength);
        const QString second = text.mid(start + tabs);
        QVERIFY(second.startsWith(secondOpening));
        QCOMPARE(codePoints(second), secondLength);
    }

    // The woman's way of going down to the prostration is the man's text without its last
    // sentence, which only men follow.
    void womanProstrationFollowsMan()
    {
        const QString man = lineOf(u"instructions"_s, 20);
        const QString woman = lineOf(u"instructions"_s, 43);
        // Compares whole texts, so an edit to one of the two lines must be made in the other as
        // well. The added sentence with its leading blank has 30 characters, which is the
        // difference between the lengths 337 and 307 in `longLines`.
        QCOMPARE(woman + u" Dirsekler yere yapıştırılmaz."_s, man);
    }

    // The iqâmah is written in capitals in the Hanafi form: the words of the adhan, with
    // "kad kâmetis-salâh" twice after the second call to salvation.
    void iqamahWords()
    {
        const QString text = lineOf(u"instructions"_s, 32);
        // The hyphen is left out on purpose, so "KÂMETİS-SALÂH" stays one word, as the expected
        // list has it.
        static const QRegularExpression separators(u"[\\s,.:;()]+"_s);
        QStringList capitals;
        for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
            // Picks the words of the iqâmah out of the explanation around them by their capitals.
            // A number equals its own upper case too, hence the test for a letter, and a lone
            // capital letter is no word of the call.
            if (word.size() > 1 && word == word.toUpper() && word.front().isLetter())
                capitals << word;
        }
        const QString takbir = u"ALLAHÜ EKBER"_s;
        // The order and the repetitions are both part of the check: four takbîrs at the start,
        // each call twice, two takbîrs at the end and the last sentence once.
        const QStringList expected = {
            takbir, takbir, takbir, takbir,
            u"EŞHEDÜ EN LÂ İLÂHE İLLALLAH"_s, u"EŞHEDÜ EN LÂ İLÂHE İLLALLAH"_s,
            u"EŞHEDÜ ENNE MUHAMMEDEN RASÛLULLAH"_s, u"EŞHEDÜ ENNE MUHAMMEDEN RASÛLULLAH"_s,
            u"HAYYE ALESSALÂH"_s, u"HAYYE ALESSALÂH"_s, u"HAYYE ALELFELÂH"_s, u"HAYYE ALELFELÂH"_s,
            u"KAD KÂMETİS-SALÂH"_s, u"KAD KÂMETİS-SALÂH"_s,
            takbir, takbir, u"LÂ İLÂHE İLLALLAH"_s,
        };
        // Joined before comparing, because one list holds single words and the other whole
        // phrases.
        QCOMPARE(capitals.join(u' '), expected.join(u' '));
    }

    // The full-ablution page names the four things forbidden to the one in need of it, numbered
    // within its paragraph.
    void forbiddenThingsNumbered()
    {
        const QString text = lineOf(u"gusl"_s, 3);
        // Starting each search at the place of the number before it makes the four numbers stand
        // in rising order. A number not found gives -1, and the check stops the test before that
        // value is used again.
        qsizetype from = 0;
        for (const QString &number : {u"1- "_s, u"2- "_s, u"3- "_s, u"4- "_s}) {
            from = text.indexOf(number, from);
            QVERIFY2(from >= 0, qPrintable(number));
        }
        QVERIFY(!text.contains(u"5- "_s));
    }

    // The about text is stored one UTF-16 code unit per character, shifted: it must hold no
    // character outside the basic plane and no control character.
    void aboutTextFitsItsStore()
    {
        const QString text = lineOf(u"about"_s, 0);
        // Equal only when no character needs two UTF-16 units. Once this holds, each QChar in the
        // loop below is a whole character and can be judged by itself.
        QCOMPARE(text.size(), codePoints(text));
        for (const QChar c : text)
            QVERIFY(c.isPrint());
    }

    void performanceText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        // Builds an expectation in the very form that `describe` returns, so rak'ah 2 with acts
        // "a,b" and kind "next" becomes "2|a,b|next". A change to that form has to be made in both
        // places.
        const auto rakah = [](int number, const QString &acts, const QString &closing) {
            return u"%1|%2|%3"_s.arg(number).arg(acts, closing);
        };
        const auto heading = [](const QString &text) { return u"H:"_s + text; };
        const QString next = u"next"_s;
        // The pieces below are lists of short names from `actions()`, put together with plain `+`.
        // Those that begin with a comma are endings to be added to a rak'ah, the others are
        // beginnings, so a comma must stand at the joint once and only once.
        const QString opening = u"Niyet,Tekbîr,Sübhâneke,Eûzü Besmele,Fâtiha,Zamm-ı sûre,Rükü,Secde"_s;
        const QString farzOpening = u"Kâmet,"_s + opening;
        const QString standing = u"Besmele,Fâtiha,Zamm-ı sûre,Rükü,Secde"_s;
        // For the third and fourth rak'ah of a farz: as `standing`, but with no Zamm-ı sûre after
        // the Fâtiha.
        const QString fatihaOnly = u"Besmele,Fâtiha,Rükü,Secde"_s;
        const QString firstSitting = u",İlk oturuş,Ettehiyyâtü"_s;
        // For prayers of two rak'ahs, whose only sitting is worded "Oturulur." without a remark.
        // Longer prayers use `lastSitting`, which differs in that one name.
        const QString sitting = u",Oturuş,Ettehiyyâtü,Salli-Bârik,Rabbenâ,Selâm"_s;
        const QString lastSitting = u",Son oturuş,Ettehiyyâtü,Salli-Bârik,Rabbenâ,Selâm"_s;
        // The third rak'ah after a first sitting that also read Salli-Bârik: it starts anew with
        // Sübhâneke, but without Niyet and Tekbîr. The rows use it for the sünnet of İkindi and
        // the first sünnet of Yatsı, not for the one of Öğle.
        const QString thirdOfFour = u"Sübhâneke,Eûzü Besmele,Fâtiha,Zamm-ı sûre,Rükü,Secde"_s;

        // The entries stand at the line numbers of the file, with `QString()` for its empty lines.
        // This is the one row whose closing has a remark before the praise, the kind "to farz,
        // sünnet complete".
        QTest::newRow("Sabah") << u"performance-sabah"_s << QStringList{
            heading(u"İKİ REK'AT SÜNNETİNİN KILINIŞI"_s), QString(),
            rakah(1, opening, next),
            rakah(2, standing + sitting, u"to farz, sünnet complete"_s),
            QString(), QString(),
            heading(u"İKİ REK'AT FARZININ KILINIŞI"_s), QString(),
            rakah(1, farzOpening, next),
            rakah(2, standing + sitting, u"end"_s)};
        // Unlike in Sabah, no empty line follows the headings here; the expectations record such
        // layout as strictly as the words.
        QTest::newRow("Öğle") << u"performance-ogle"_s << QStringList{
            heading(u"DÖRT REK'AT İLK SÜNNETİN KILINIŞI"_s),
            rakah(1, opening, next),
            rakah(2, standing + firstSitting, next),
            rakah(3, standing, next),
            rakah(4, standing + lastSitting, u"to farz"_s),
            QString(), QString(),
            heading(u"DÖRT REK'AT FARZIN KILINIŞI"_s),
            rakah(1, farzOpening, next),
            rakah(2, standing + firstSitting, next),
            rakah(3, fatihaOnly, next),
            rakah(4, fatihaOnly + lastSitting, u"to son sünnet"_s),
            QString(), QString(),
            heading(u"İKİ REK'AT SON SÜNNETİN KILINIŞI"_s),
            rakah(1, opening, next),
            rakah(2, standing + sitting, u"end"_s)};
        QTest::newRow("İkindi") << u"performance-ikindi"_s << QStringList{
            heading(u"DÖRT REK'AT SÜNNET'İN KILINIŞI"_s), QString(),
            rakah(1, opening, next),
            rakah(2, standing + firstSitting + u",Salli-Bârik"_s, next),
            rakah(3, thirdOfFour, next),
            rakah(4, standing + lastSitting, u"to farz"_s),
            QString(), QString(),
            heading(u"DÖRT REK'AT FARZIN KILINIŞI"_s), QString(),
            rakah(1, farzOpening, next),
            rakah(2, standing + firstSitting, next),
            rakah(3, fatihaOnly, next),
            rakah(4, fatihaOnly + lastSitting, u"end"_s)};
        // The only row in which the farz comes before the sünnet, so Kâmet stands in the first
        // section.
        QTest::newRow("Akşam") << u"performance-aksam"_s << QStringList{
            heading(u"ÜÇ REK'AT FARZIN KILINIŞI"_s), QString(),
            rakah(1, farzOpening, next),
            rakah(2, standing + firstSitting, next),
            rakah(3, fatihaOnly + lastSitting, u"to sünnet"_s),
            QString(), QString(),
            heading(u"İKİ REK'AT SÜNNETİN KILINIŞI"_s), QString(),
            rakah(1, opening, next),
            rakah(2, standing + sitting, u"end"_s)};
        // This text has no empty lines between its sections, and its first heading ends in a blank
        // that belongs to the text. The last rak'ah of the vitir is spelt out by hand because the
        // qunut takbîr and the qunut come between Zamm-ı sûre and Rükü, in the middle of what
        // `standing` would give.
        QTest::newRow("Yatsı") << u"performance-yatsi"_s << QStringList{
            heading(u"DÖRT REK'AT İLK SÜNNETİN KILINIŞI "_s),
            rakah(1, opening, next),
            rakah(2, standing + firstSitting + u",Salli-Bârik"_s, next),
            rakah(3, thirdOfFour, next),
            rakah(4, standing + lastSitting, u"to farz"_s),
            heading(u"DÖRT REK'AT FARZIN KILINIŞI"_s),
            rakah(1, farzOpening, next),
            rakah(2, standing + firstSitting, next),
            rakah(3, fatihaOnly, next),
            rakah(4, fatihaOnly + lastSitting, u"to son sünnet"_s),
            heading(u"İKİ REK'AT SON SÜNNETİN KILINIŞI"_s),
            rakah(1, opening, next),
            rakah(2, standing + sitting, u"to vitir"_s),
            heading(u"ÜÇ REK'AT VİTİR NAMAZININ KILINIŞI"_s),
            rakah(1, opening, next),
            rakah(2, standing + firstSitting, next),
            rakah(3, u"Besmele,Fâtiha,Zamm-ı sûre,Kunut tekbîri,Kunut,Rükü,Secde"_s + lastSitting, u"end"_s)};
    }

    // Each performance text walks its prayer rak'ah by rak'ah: headings, the actions of every
    // rak'ah in order, the sentence that closes it and the empty lines between the sections.
    void performanceText()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        const QStringList lines = readContent(name).lines;
        // Must come before the loop, which runs over the lines of the file and takes the
        // expectation at the same index; with a longer file it would reach past the end of the
        // expectations.
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(describe(lines.at(i)), expected.at(i));
    }

    void oneBowingPerRakah_data()
    {
        QTest::addColumn<QString>("name");
        // How many rak'ahs of the file hold the qunut. Giving the number, and not just allowing
        // the qunut, makes the test fail when it is lost from the vitir or turns up in another
        // prayer.
        QTest::addColumn<int>("qunutRakahs");
        QTest::newRow("Sabah") << u"performance-sabah"_s << 0;
        QTest::newRow("Öğle") << u"performance-ogle"_s << 0;
        QTest::newRow("İkindi") << u"performance-ikindi"_s << 0;
        QTest::newRow("Akşam") << u"performance-aksam"_s << 0;
        QTest::newRow("Yatsı, with the vitir") << u"performance-yatsi"_s << 1;
    }

    // Every rak'ah bows once and then goes down to the prostrations; in the vitir's last rak'ah
    // the takbir of the qunut and the qunut prayers come before that one bowing.
    void oneBowingPerRakah()
    {
        QFETCH(QString, name);
        QFETCH(int, qunutRakahs);
        const QStringList lines = readContent(name).lines;
        int rakahs = 0;
        int withQunut = 0;
        for (int i = 0; i < lines.size(); ++i) {
            // Works on the short names, so the different wordings of one action are treated alike
            // here.
            const QString described = describe(lines.at(i));
            if (described.isEmpty() || described.startsWith(u"H:"_s))
                continue;
            const QStringList parts = described.split(u'|');
            // A line with an unknown action comes back in two parts and is stopped here, before
            // its missing third part could matter.
            QCOMPARE(parts.size(), 3);
            ++rakahs;
            const QStringList acts = parts.at(1).split(u',');
            const QByteArray where = u"line %1: %2"_s.arg(i).arg(parts.at(1)).toUtf8();
            // On a string list `count` compares whole entries, so this counts the action itself
            // and not names that merely contain it.
            QVERIFY2(acts.count(u"Rükü"_s) == 1, where.constData());
            QVERIFY2(acts.count(u"Secde"_s) == 1, where.constData());
            const qsizetype bowing = acts.indexOf(u"Rükü"_s);
            // `value` gives an empty string for an index past the end, so a rak'ah that ends with
            // the bowing fails the check instead of reading outside the list.
            QVERIFY2(acts.value(bowing + 1) == u"Secde"_s, where.constData());
            // Whole entries again: "Kunut tekbîri" is not mistaken for "Kunut", though it comes
            // first and begins with it.
            const qsizetype qunut = acts.indexOf(u"Kunut"_s);
            if (qunut < 0)
                continue;
            ++withQunut;
            // If the qunut were the first act, the index would be -1, for which `value` also
            // returns an empty string, and the check fails as it should.
            QVERIFY2(acts.value(qunut - 1) == u"Kunut tekbîri"_s, where.constData());
            QVERIFY2(qunut < bowing, where.constData());
        }
        // Without it, a missing file or one with no recognisable rak'ah lines would pass in the
        // rows that expect no qunut.
        QVERIFY(rakahs > 0);
        QCOMPARE(withQunut, qunutRakahs);
    }

    void teachingOfThePages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Sabah") << u"performance-sabah"_s;
        QTest::newRow("Öğle") << u"performance-ogle"_s;
        QTest::newRow("İkindi") << u"performance-ikindi"_s;
        QTest::newRow("Akşam") << u"performance-aksam"_s;
        QTest::newRow("Yatsı") << u"performance-yatsi"_s;
    }

    // What a beginner must read on every page: in every rak'ah the rising from the bowing and
    // two prostrations with the sitting between them; the iqâmah is for men; a first sitting has
    // no Rabbenâ; at the end of the time Allahümme entesselâm comes before the istighfar.
    void teachingOfThePages()
    {
        QFETCH(QString, name);
        const QStringList lines = readContent(name).lines;
        // The same line form as in `describe`, without the captures. If the form of the rak'ah
        // lines changes, both patterns have to follow.
        static const QRegularExpression rakah(u"^[1-4]\\. Rek'at : "_s);
        int rakahs = 0;
        for (const QString &line : lines) {
            if (!rakah.match(line).hasMatch())
                continue;
            ++rakahs;
            const QByteArray where = line.toUtf8();
            // Searches the raw line and not the result of `describe`, which turns the short "Secde
            // yapılır." and the full sentence into the same name. The full wording is what has to
            // be on the page.
            const QString missing = missingInOrder(
                line, {u"- Rükü'a eğilinir."_s, u"- Rükü'dan doğrulup"_s, u"iki secde yapılır"_s, u"iki secde arasında oturulur."_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing + u" in: "_s + line));
            QVERIFY2(line.count(u"iki secde yapılır"_s) == 1, where.constData());
            // `actions()` accepts this short wording as Secde, so only this check keeps it off the
            // pages.
            QVERIFY2(!line.contains(u"Secdeye gidilir."_s), where.constData());
            // The two counts are equal when each mention of the Kâmet is the phrase with the
            // remark for men. In a rak'ah without it both are 0, which passes.
            QVERIFY2(line.count(u"Kâmet"_s) == line.count(u"Kâmet getirilir (erkekler için)."_s), where.constData());
            if (line.contains(u"(ilk oturuş)"_s))
                QVERIFY2(!line.contains(u"Rabbenâ"_s), where.constData());
        }
        QVERIFY(rakahs > 0);
        // `constLast` needs a list that is not empty; the check that at least one rak'ah was seen
        // guarantees it. The last line is the close of the last prayer of that time.
        const QString end = lines.constLast();
        QVERIFY(missingInOrder(end, {u"Selâm verilir."_s, u"(Allahümme entesselâmü...)"_s, u"istiğfâr"_s}).isEmpty());
    }

    // The parser of the performance texts itself: a misspelt action or a closing that sends the
    // worshipper to the wrong rak'ah must not pass.
    void performanceLineFaults_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("described");
        // Uses the short "Secde yapılır." to show that the parser knows this wording too; the ban
        // on short wordings is laid on the pages, not on the parser.
        QTest::newRow("well formed")
            << u"3. Rek'at : - Besmele çekilir. - Fâtiha okunur. - Rükü'a eğilinir. - Secde yapılır. Dördüncü rek'at için ayağa kalkılır."_s
            << u"3|Besmele,Fâtiha,Rükü,Secde|next"_s;
        // "Fatiha" without its circumflex matches no phrase. The parse stops there, and the result
        // keeps the rest of the line but not the "Niyet" already read.
        QTest::newRow("unknown action")
            << u"1. Rek'at : - Niyet edilir. - Fatiha okunur. İkinci rek'at için ayağa kalkılır."_s
            << u"1|unknown action: Fatiha okunur. İkinci rek'at için ayağa kalkılır."_s;
        QTest::newRow("closing names the wrong rak'ah")
            << u"1. Rek'at : - Niyet edilir. Üçüncü rek'at için ayağa kalkılır."_s
            << u"1|Niyet|next to the wrong rak'ah"_s;
        // The phrase ends at the bracket, so the full stop behind it is skipped separately before
        // the next "- " is found. The closing holds no praise and is reported as unknown with its
        // text.
        QTest::newRow("qunut takbir is not the opening takbir")
            << u"3. Rek'at : - Tekbîr getirilir (başlangıç tekbîri gibi). - Kunut duâları okunur. - Rükü'a eğilinir. Namaz biter."_s
            << u"3|Kunut tekbîri,Kunut,Rükü|unknown: Namaz biter."_s;
        // Without the praise `closingKind` never gets as far as looking for the words about the
        // farz.
        QTest::newRow("to farz needs the closing praise")
            << u"4. Rek'at : - Selâm verilir. Farz için hemen ayağa kalkılır."_s
            << u"4|Selâm|unknown: Farz için hemen ayağa kalkılır."_s;
        QTest::newRow("heading") << u"İKİ REK'AT FARZININ KILINIŞI"_s << u"H:İKİ REK'AT FARZININ KILINIŞI"_s;
    }

    void performanceLineFaults()
    {
        QFETCH(QString, line);
        QFETCH(QString, described);
        QCOMPARE(describe(line), described);
    }
};

// Starts with a QCoreApplication only: the tests read resources and compare strings, so they need
// no windowing system.
QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
