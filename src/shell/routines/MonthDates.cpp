#include "shell/routines/MonthDates.h"

#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

#include <array>

namespace shell {

QString mesExtenso(const QDate& date)
{
    static const std::array<const char*, 12> names = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                      "Maio",     "Junho",     "Julho",    "Agosto",
                                                      "Setembro", "Outubro",   "Novembro", "Dezembro"};
    if (!date.isValid())
        return {};
    return QString::fromUtf8(names[date.month() - 1]);
}

QDate montaData(int dia, int mes, int ano)
{
    if (mes > 12 || mes <= 0)
        return kit::text::zeroDate();

    if (mes == 2 && dia > 28)
        dia = 28;
    else if ((mes == 4 || mes == 6 || mes == 9 || mes == 11) && dia > 30)
        dia = 30;

    // Read back the way a typed date is read, so the years are taken exactly
    // as the date boxes take them.
    const auto date = kit::text::parseDate(QStringLiteral("%1/%2/%3").arg(dia).arg(mes).arg(ano));
    if (!date || !date->isValid()) {
        kit::ui::prompts().warning(QStringLiteral("Data Inválida..."));
        return kit::text::zeroDate();
    }
    return *date;
}

}  // namespace shell
