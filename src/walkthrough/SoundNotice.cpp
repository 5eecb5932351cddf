#include "SoundNotice.h"

#include "components/Accessibility.h"

namespace {

// Across the foot of the instruction, under its text, left of the close-up picture.
constexpr QRect NoticePlace{1, 516, 528, 18};

} // namespace

SoundNotice::SoundNotice(QWidget *panel) : QLabel(panel)
{
    setObjectName(QStringLiteral("lSesUyari"));
    setGeometry(NoticePlace);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("color: #800000; background: #fff4d6; font-weight: bold;"));
    setAccessibleDescription(QStringLiteral("Ses uyarısı"));
    hide();
}

void SoundNotice::Show(bool unheard)
{
    setText(unheard ? QStringLiteral("Ses duyulamıyor: ses aygıtı yok ya da kapandı. Adımlar yine sürüyor.")
                    : QString());
    setVisible(unheard);
    AnnounceChange(this);
}
