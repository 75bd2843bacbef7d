// Dates written out and due dates composed from day, month and year: the
// receipts print "15 de Março de 2024", and the payables entry gives every
// instalment after the first the same day of the following months.
#pragma once

#include <QDate>
#include <QString>

namespace shell {

// "Janeiro" ... "Dezembro"; an invalid date gives "".
QString mesExtenso(const QDate& date);

// The date of day `dia` of month `mes` of year `ano`. A day past the end of
// February becomes the 28th (leap years too), past the end of April, June,
// September or November the 30th, so instalments due on the 31st fall on
// those months' last days. A month outside 1 to 12 gives the zero date
// (kit::text::zeroDate()) without a word; a date that still cannot be formed
// (day 0 or below, day 32 or above, a year the date reading refuses) shows
// "Data Inválida..." and gives the zero date.
QDate montaData(int dia, int mes, int ano);

}  // namespace shell
