/*
 * Holds the fixed table that ties each recitation's base name to its text picture and its wording,
 * and the lookups on it. The table is built at compile time and lives as long as the program, so
 * the span and the entry pointers handed out stay valid and need no owner. A new recitation needs
 * its row here, at its place in the prayer, and the array's size raised with it.
 */
#include "Recitations.h"

#include <array>

namespace {

// Slots of the texts' pictures: 13 FATIHA, 14..23 the ten suras, 24 SUBHANEKE, 25 AKURSI,
// 26..29 the ka'de prayers, 30..31 the qunut prayers, 32 TEKBIR_, 33 EUZU, 34 RABBLK,
// 35 ESSELAMU, 36 SRAZM, 37 SRALA, 38 AENTES, 39 SEMIA.
constexpr std::array<Recitation, 27> Table{{
    {"tekbir", PictureSlot(32), u"Tekbir: Allâhü ekber"},
    {"dsbhnk", PictureSlot(24), u"Sübhâneke"},
    {"euzu", PictureSlot(33), u"Eûzü ve Besmele"},
    {"s0fatiha", PictureSlot(13), u"Fâtiha"},
    {"S1", PictureSlot(14), u"Fîl sûresi"},
    {"S2", PictureSlot(15), u"Kureyş sûresi"},
    {"S3", PictureSlot(16), u"Mâûn sûresi"},
    {"S4", PictureSlot(17), u"Kevser sûresi"},
    {"S5", PictureSlot(18), u"Kâfirûn sûresi"},
    {"S6", PictureSlot(19), u"Nasr sûresi"},
    {"S7", PictureSlot(20), u"Tebbet sûresi"},
    {"S8", PictureSlot(21), u"İhlâs sûresi"},
    {"S9", PictureSlot(22), u"Felak sûresi"},
    {"S9n", PictureSlot(23), u"Nâs sûresi"},
    {"dknt2", PictureSlot(30), u"Kunut duâsı (birinci)"},
    {"dknt", PictureSlot(31), u"Kunut duâsı (ikinci)"},
    {"srazm", PictureSlot(36), u"Rükû: Sübhâne Rabbiye'l-azîm"},
    {"semia", PictureSlot(39), u"Rükûdan kalkış: Semi'allâhü limen hamideh"},
    {"rblk", PictureSlot(34), u"Kavme: Rabbenâ lekel hamd"},
    {"srala", PictureSlot(37), u"Secde: Sübhâne Rabbiye'l-a'lâ"},
    {"deth1", PictureSlot(26), u"Tehiyyât (Ettehiyyâtü)"},
    {"dasll", PictureSlot(27), u"Allâhümme salli"},
    {"dabrk", PictureSlot(28), u"Allâhümme bârik"},
    {"drbbn", PictureSlot(29), u"Rabbenâ âtinâ"},
    {"selam", PictureSlot(35), u"Selâm: Esselâmü aleyküm ve rahmetullâh"},
    {"daents", PictureSlot(38), u"Allâhümme entesselâm"},
    {"akursi", PictureSlot(25), u"Âyetel-kürsî"},
}};

} // namespace

std::span<const Recitation> Recitations() { return Table; }

const Recitation *FindRecitation(const QString &name)
{
    // The whole name is compared with case, so "S9" does not match "S9n", and "s1" finds nothing.
    for (const Recitation &entry : Table)
        if (name == QLatin1String(entry.Name))
            return &entry;
    return nullptr;
}

QString RecitationTitle(const QString &name)
{
    const Recitation *recitation = FindRecitation(name);
    // The name is added as it was passed: "rblk" gives "Kavme: Rabbenâ lekel hamd (rblk)", while
    // "S0B", having no entry, comes back as "S0B".
    return recitation ? QString::fromUtf16(recitation->What) + QStringLiteral(" (") + name + QLatin1Char(')') : name;
}
