#include "TimesCommand.h"

#include "PlaceInput.h"

#include <optional>

namespace {

struct TimesRequest {
    std::optional<PrayerPlace> place;
    QDate date;
};

Reading<TimesRequest> ReadRequest(const QStringList &arguments, QDate today)
{
    TimesRequest request{std::nullopt, today};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        const bool known = option == u"--city" || option == u"--coords" || option == u"--date";
        if (!known)
            return Reading<TimesRequest>::Wrong(QStringLiteral("Bilinmeyen seçenek: %1").arg(option));
        if (i + 1 == arguments.size())
            return Reading<TimesRequest>::Wrong(QStringLiteral("%1 seçeneğinin değeri eksik.").arg(option));
        const QString &value = arguments[++i];
        if (option == u"--date") {
            const Reading<QDate> date = ReadDate(value);
            if (!date.value)
                return Reading<TimesRequest>::Wrong(date.problem);
            request.date = *date.value;
            continue;
        }
        if (request.place)
            return Reading<TimesRequest>::Wrong(QStringLiteral("Yalnız bir yer verilebilir: --city ya da --coords."));
        const Reading<PrayerPlace> place =
            option == u"--city" ? ReadProvince(ProvinceList::Shipped(), value) : ReadCoordinates(value);
        if (!place.value)
            return Reading<TimesRequest>::Wrong(place.problem);
        request.place = place.value;
    }
    if (!request.place)
        return Reading<TimesRequest>::Wrong(QStringLiteral("Yer verilmedi: --city İL ya da --coords ENLEM,BOYLAM yazın."));
    return Reading<TimesRequest>::Ok(request);
}

} // namespace

int RunTimesCommand(const QStringList &arguments, QDate today, QTextStream &out, QTextStream &err)
{
    const Reading<TimesRequest> request = ReadRequest(arguments, today);
    if (!request.value) {
        err << request.problem << Qt::endl;
        return 2;
    }
    const PrayerDay day = ComputePrayerDay(request.value->date, request.value->place->at, request.value->place->zone);
    for (int i = 0; i < VakitCount; ++i) {
        const auto vakit = static_cast<Vakit>(i);
        out << VakitName(vakit) << u' ' << day.At(vakit).toString(QStringLiteral("HH:mm")) << Qt::endl;
    }
    return 0;
}
