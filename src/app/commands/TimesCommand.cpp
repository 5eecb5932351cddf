#include "TimesCommand.h"

#include "times/PlaceInput.h"

#include <optional>

namespace {

struct TimesRequest {
    std::optional<PrayerPlace> place;
    QDate date;
};

Reading<TimesRequest> ReadRequest(const TimesQuestion &question, QDate today)
{
    TimesRequest request{std::nullopt, today};
    if (question.Date) {
        const Reading<QDate> date = ReadDate(*question.Date);
        if (!date.value)
            return Reading<TimesRequest>::Wrong(date.problem);
        request.date = *date.value;
    }
    if (question.City && question.Coordinates)
        return Reading<TimesRequest>::Wrong(QStringLiteral("Yalnız bir yer verilebilir: --city ya da --coords."));
    if (!question.City && !question.Coordinates)
        return Reading<TimesRequest>::Wrong(QStringLiteral("Yer verilmedi: --city İL ya da --coords ENLEM,BOYLAM yazın."));
    const Reading<PrayerPlace> place = question.City ? ReadProvince(ProvinceList::Shipped(), *question.City)
                                                     : ReadCoordinates(*question.Coordinates);
    if (!place.value)
        return Reading<TimesRequest>::Wrong(place.problem);
    request.place = place.value;
    return Reading<TimesRequest>::Ok(request);
}

} // namespace

int RunTimesCommand(const TimesQuestion &question, QDate today, QTextStream &out, QTextStream &err)
{
    const Reading<TimesRequest> request = ReadRequest(question, today);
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
