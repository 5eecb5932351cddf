#include "TimesCommand.h"

#include "times/PlaceInput.h"

#include <optional>

namespace {

struct TimesRequest {
    std::optional<PrayerPlace> Place;
    QDate Date;
};

Reading<TimesRequest> ReadRequest(const TimesQuestion &question, QDate today)
{
    TimesRequest request{std::nullopt, today};
    if (question.Date) {
        const Reading<QDate> date = ReadDate(*question.Date);
        if (!date.Value)
            return Reading<TimesRequest>::Wrong(date.Problem);
        request.Date = *date.Value;
    }
    if (question.City && question.Coordinates)
        return Reading<TimesRequest>::Wrong(QStringLiteral("Yalnız bir yer verilebilir: --city ya da --coords."));
    if (!question.City && !question.Coordinates)
        return Reading<TimesRequest>::Wrong(QStringLiteral("Yer verilmedi: --city İL ya da --coords ENLEM,BOYLAM yazın."));
    const Reading<PrayerPlace> place = question.City ? ReadProvince(ProvinceList::Shipped(), *question.City)
                                                     : ReadCoordinates(*question.Coordinates);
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
    const PrayerDay day = ComputePrayerDay(request.Value->Date, request.Value->Place->At, request.Value->Place->Zone);
    for (int i = 0; i < VakitCount; ++i) {
        const auto vakit = static_cast<Vakit>(i);
        out << VakitName(vakit) << u' ' << day.At(vakit).toString(QStringLiteral("HH:mm")) << Qt::endl;
    }
    return 0;
}
