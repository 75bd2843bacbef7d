/*
 * Turns a HistoryFilter into lines and parameters of the shared history query. Each call sets all
 * three spare lines, to a condition or to a blank, so nothing of an earlier search stays behind; a
 * condition's value is bound only when its line is in place.
 */
#include "shell/HistoryFilter.h"

#include "kit/text/Format.h"
#include "shell/SharedQuery.h"

#include <QDateTime>

namespace shell {

namespace {
constexpr int kUserLine = 7;
constexpr int kPlaceLine = 8;
constexpr int kDateLine = 9;
const QString kBlank = QStringLiteral(" ");
}  // namespace

void applyHistoryFilter(SharedQuery& q, const HistoryFilter& f)
{
    // the search ignores the case of the letters a to z only
    q.bind(QStringLiteral("xTexto"),
           QString(QStringLiteral("%") + kit::text::upperAscii(f.text) + QStringLiteral("%")));

    if (f.user) {
        // Matched in the case given, unlike the text and the place, which are upper-cased first.
        q.setLine(kUserLine, QStringLiteral("  and Usuarios.Nome like :xUsuario"));
        q.bind(QStringLiteral("xUsuario"), QString(QStringLiteral("%") + *f.user + QStringLiteral("%")));
    } else {
        q.setLine(kUserLine, kBlank);
    }

    if (!f.place.trimmed().isEmpty()) {
        q.setLine(kPlaceLine, QStringLiteral("  and upper( Historico.hisLocal ) like :xLocal"));
        q.bind(QStringLiteral("xLocal"),
               QString(QStringLiteral("%") + kit::text::upperAscii(f.place) + QStringLiteral("%")));
    } else {
        q.setLine(kPlaceLine, kBlank);
    }

    // A period needs both days; with one alone the line is blanked. From 1 to 3 March gives >= 1
    // March 00:00 and < 4 March 00:00.
    if (f.from && f.to) {
        // up to the end of the last day: before the next day's first moment
        q.setLine(kDateLine, QStringLiteral("  and Historico.hisData >= :xDataIni and Historico.hisData < :xDataFim "));
        q.bind(QStringLiteral("xDataIni"), QDateTime(*f.from, QTime(0, 0)));
        q.bind(QStringLiteral("xDataFim"), QDateTime(f.to->addDays(1), QTime(0, 0)));
    } else {
        q.setLine(kDateLine, kBlank);
    }
}

void resetHistoryFilter(SharedQuery& q)
{
    q.setLine(kUserLine, kBlank);
    q.setLine(kPlaceLine, kBlank);
    q.setLine(kDateLine, kBlank);
}

}  // namespace shell
