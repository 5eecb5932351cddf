#include "Recitations.h"

#include <array>

namespace {

// Slots of the texts' pictures: 13 FATIHA, 14..23 the ten suras, 24 SUBHANEKE, 25 AKURSI,
// 26..29 the ka'de prayers, 30..31 the qunut prayers, 32 TEKBIR_, 33 EUZU, 34 RABBLK,
// 35 ESSELAMU, 36 SRAZM, 37 SRALA, 38 AENTES, 39 SEMIA.
constexpr std::array<Recitation, 27> Table{{
    {"tekbir", 32, u"Tekbir: Allâhü ekber"},
    {"dsbhnk", 24, u"Sübhâneke"},
    {"euzu", 33, u"Eûzü ve Besmele"},
    {"s0fatiha", 13, u"Fâtiha"},
    {"S1", 14, u"Fîl sûresi"},
    {"S2", 15, u"Kureyş sûresi"},
    {"S3", 16, u"Mâûn sûresi"},
    {"S4", 17, u"Kevser sûresi"},
    {"S5", 18, u"Kâfirûn sûresi"},
    {"S6", 19, u"Nasr sûresi"},
    {"S7", 20, u"Tebbet sûresi"},
    {"S8", 21, u"İhlâs sûresi"},
    {"S9", 22, u"Felak sûresi"},
    {"S9n", 23, u"Nâs sûresi"},
    {"dknt2", 30, u"Kunut duâsı (birinci)"},
    {"dknt", 31, u"Kunut duâsı (ikinci)"},
    {"srazm", 36, u"Rükû: Sübhâne Rabbiye'l-azîm"},
    {"semia", 39, u"Rükûdan kalkış: Semi'allâhü limen hamideh"},
    {"rblk", 34, u"Kavme: Rabbenâ lekel hamd"},
    {"srala", 37, u"Secde: Sübhâne Rabbiye'l-a'lâ"},
    {"deth1", 26, u"Tehiyyât (Ettehiyyâtü)"},
    {"dasll", 27, u"Allâhümme salli"},
    {"dabrk", 28, u"Allâhümme bârik"},
    {"drbbn", 29, u"Rabbenâ âtinâ"},
    {"selam", 35, u"Selâm: Esselâmü aleyküm ve rahmetullâh"},
    {"daents", 38, u"Allâhümme entesselâm"},
    {"akursi", 25, u"Âyetel-kürsî"},
}};

} // namespace

std::span<const Recitation> Recitations() { return Table; }

const Recitation *FindRecitation(const QString &name)
{
    for (const Recitation &entry : Table)
        if (name == QLatin1String(entry.Name))
            return &entry;
    return nullptr;
}

QString RecitationTitle(const QString &name)
{
    const Recitation *recitation = FindRecitation(name);
    return recitation ? QString::fromUtf16(recitation->What) + QStringLiteral(" (") + name + QLatin1Char(')') : name;
}
