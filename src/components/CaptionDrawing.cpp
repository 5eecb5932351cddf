/*
 * Copies the caption in one pass, adding marks on the way: "A&B" with letter 2 becomes "A&&&B".
 */
#include "CaptionDrawing.h"

QString MarkedForDrawing(const QString &caption, qsizetype letter)
{
    QString marked;
    marked.reserve(caption.size() + 2);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == letter)
            marked += u'&';
        if (caption[i] == u'&')
            marked += u'&';
        marked += caption[i];
    }
    return marked;
}
