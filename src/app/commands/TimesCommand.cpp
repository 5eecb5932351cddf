/*
 * Answers the prayer times and qibla questions of the command line. The typed values are first
 * read into a Reading, which carries either a value or the problem to print; only a complete
 * request reaches the calculation. Both commands read their place through ReadPlace, so they
 * accept and refuse the same input.
 */
#include "TimesCommand.h"

#include "times/PlaceInput.h"
#include "times/Qibla.h"

#include <optional>

namespace {

// Place is optional only while the request is being put together; ReadRequest gives none back as
// Ok without it.
struct TimesRequest {
    std::optional<PrayerPlace> Place;
    QDate Date;
};

// The one place given by "--city" or "--coords".
Reading<PrayerPlace> ReadPlace(const std::optional<QString> &city, const std::optional<QString> &coordinates)
{
    if (city && coordinates)
        return Reading<PrayerPlace>::Wrong(QStringLiteral("Yalnız bir yer verilebilir: --city ya da --coords."));
    if (!city && !coordinates)
        return Reading<PrayerPlace>::Wrong(QStringLiteral("Yer verilmedi: --city İL ya da --coords ENLEM,BOYLAM yazın."));
    // Exactly one of the two is set here, so the one dereferenced holds a value.
    return city ? ReadProvince(ProvinceList::Shipped(), *city) : ReadCoordinates(*coordinates);
}

Reading<TimesRequest> ReadRequest(const TimesQuestion &question, QDate today)
{
    // Today stands unless a date was given. The date is read before the place, so when both are
    // wrong only the date's problem is told.
    TimesRequest request{std::nullopt, today};
    if (question.Date) {
        const Reading<QDate> date = ReadDate(*question.Date);
        if (!date.Value)
            return Reading<TimesRequest>::Wrong(date.Problem);
        request.Date = *date.Value;
    }
    const Reading<PrayerPlace> place = ReadPlace(question.City, question.Coordinates);
    if (!place.Value)
        return Reading<TimesRequest>::Wrong(place.Problem);
    request.Place = place.Value;
    return Reading<TimesRequest>::Ok(request);
}

} // namespace

int RunTimesCommand(const TimesQuestion &question, QDate today, QTextStream &out, QTextStream &err)
{
    const Reading<TimesRequest> request = ReadRequest(question, today);
    if (!request.Value) {
        err << request.Problem << Qt::endl;
        return 2;
    }
    // Place can be dereferenced without a check, since a request with a value has passed
    // ReadRequest.
    const PrayerDay day = ComputePrayerDay(request.Value->Date, request.Value->Place->At, request.Value->Place->Zone);
    // The cast needs the Vakit values to run from 0 to VakitCount - 1 without gaps; their order is
    // the order of the printed lines.
    for (int i = 0; i < VakitCount; ++i) {
        const auto vakit = static_cast<Vakit>(i);
        out << VakitName(vakit) << u' ' << day.At(vakit).toString(QStringLiteral("HH:mm")) << Qt::endl;
    }
    return 0;
}

int RunQiblaCommand(const QiblaQuestion &question, QTextStream &out, QTextStream &err)
{
    const Reading<PrayerPlace> place = ReadPlace(question.City, question.Coordinates);
    if (!place.Value) {
        err << place.Problem << Qt::endl;
        return 2;
    }
    // Only the coordinates are used; a time zone given with them changes nothing in the answer.
    out << QiblaLine(place.Value->At) << Qt::endl;
    return 0;
}
